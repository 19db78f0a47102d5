// Window input: the dispatch of one typed character (from the window's keys or the
// scripted -P keys), the action taken on one classified window event, and the poll
// that classifies one event and acts on it.
#include "WindowIn.h"

#include <iostream>

#include "FandCOp.h"
#include "Ph2.h"
#include "Ph5.h"
#include "Sim.h"
#include "Window.h"

// A printable character operates the first component bound to it.
static void operateBoundComponent(int c)
{
    for (int j = 0; j < phaseTwo->numberOfSwitches; j++) {
        if (phaseTwo->activationsFromWindow[j][0] != c) continue;
        int cind = phaseTwo->activationsFromWindow[j][1];
        if (phaseTwo->xEventTriggered[cind])
            phaseTwo->xEventTriggered[cind](cind);
        else
            std::cerr << "Keyboard input maps to a component, but no function exists" << std::endl;
        return;
    }
    std::cerr << "Keyboard input:  Character (char=" << static_cast<char>(c) << ",int=" << c
              << ") with no corresponding component activation defined." << std::endl;
}

// Control characters stand for the detail-level and redraw operations.
static void operateControlCharacter(int c)
{
    switch (c) {
    case 1: FunctionKeyOperate(27); break;   // Control-a: least detail
    case 12: FunctionKeyOperate(31); break;  // Control-l: re-paint
    case 13: FunctionKeyOperate(35); break;  // Control-m, Return: more detail
    case 14: FunctionKeyOperate(29); break;  // Control-n: less detail
    case 26: FunctionKeyOperate(33); break;  // Control-z: most detail
    default:
        std::cerr << "Keyboard input:  Control character (int=" << c << ") unmapped." << std::endl;
    }
}

void typeCharacter(int c)
{
    if (c > 31)
        operateBoundComponent(c);
    else
        operateControlCharacter(c);
}

// Pointer state kept between polls: the zone dragged in sub-window mode and the
// last pointer position of the drag, and the first corner of a two-click zoom.
static int panState = 0;
static int lastPanX = 0, lastPanY = 0;
static int viewXlast = 0, viewYlast = 0;

// The schematic redrawn after a change of view; lines only when asked for.
static void redrawView(bool withLines)
{
    Windex& w = *phaseFive->windexPointer;
    w.clear();
    phaseFive->drawSchematic();
    if (withLines && phaseFive->interconnectFlag) phaseFive->connect();
    phaseFive->drawPanes();
}

// Sub-window mode: button 1 picks a zone to drag, 2 zooms into the frame, 3 resets.
static void subWindowPress(int button, int x, int y)
{
    Windex& w = *phaseFive->windexPointer;
    switch (button) {
    case 1:
        panState = w.pointInSubWindow(x, y);
        if (panState != 0) {
            lastPanX = x;
            lastPanY = y;
        }
        break;
    case 2:
        w.subWinToViewWin();
        redrawView(false);
        w.drawSubWindow();
        break;
    case 3:
        w.resetView();
        redrawView(false);
        w.setSubWin();
        w.drawSubWindow();
        break;
    }
}

// Two-click mode: button 1 marks a corner, 3 zooms to the opposite one, 2 resets.
static void twoClickPress(int button, int x, int y)
{
    Windex& w = *phaseFive->windexPointer;
    switch (button) {
    case 1:
        viewXlast = x;
        viewYlast = y;
        break;
    case 2:
        w.resetView();
        redrawView(true);
        w.drawSubWindow();
        break;
    case 3:
        w.reviseView(viewXlast, viewYlast, x, y);
        redrawView(true);
        w.drawSubWindow();
        break;
    }
}

int actOnWindowEvent(int eventType, int keyChar)
{
    Windex& w = *phaseFive->windexPointer;
    const int x = (keyChar >> 12) & 0xFFF, y = keyChar & 0xFFF, button = keyChar >> 24;
    switch (eventType) {
    case 0: return 0;
    case 1: typeCharacter(keyChar); break;
    case 2: FunctionKeyOperate(keyChar); break;
    case 3: CursorKeyOperate(keyChar); break;
    case 8:
        if (phaseFive->newWindowingMode)
            subWindowPress(button, x, y);
        else
            twoClickPress(button, x, y);
        break;
    case 9:
        if (button == 1) {
            panState = 0;
            w.setCursor(0);
        }
        break;
    case 10:
        w.adjustSubWindow(panState, x, y, lastPanX, lastPanY);
        lastPanX = x;
        lastPanY = y;
        break;
    default:
        std::cerr << "Unused EventType = " << eventType << " keyChar = " << keyChar << std::endl;
    }
    return 1;
}

int anyWindowEvents()
{
    int eventType = 0, keyChar = 0;
    phaseFive->windexPointer->checkEvent(eventType, keyChar);
    return actOnWindowEvent(eventType, keyChar);
}
