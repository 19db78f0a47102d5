// PhaseFive: the display phase object: creates and owns the window, holds the
// display flags and the detail level, and forwards the window operations that the
// kernel and Sim use.
#include "Ph5.h"

#include "Browser.h"
#include "Window.h"

// The lists exist (as members) before the window is opened; the flags come last.
PhaseFive::PhaseFive()
{
    windexPointer = new Windex("Quoril v20200116");
    superProbeCollect = 1;
    superProbeSelect = 0;
    newWindowingMode = 1;
    currentGraphicDisplayLevel = 1;
    interconnectFlag = 1;
    labelGateFlag = 1;
    drawComponentLeadsFlag = 1;
    labelLinesFlag = 0;
}

// The window goes first; the lists free their nodes as members afterwards.
PhaseFive::~PhaseFive()
{
    delete windexPointer;
}

int PhaseFive::windowOpen() const
{
    return windexPointer->isOpen();
}

void PhaseFive::drawSubWindow()
{
    windexPointer->drawSubWindow();
}

void PhaseFive::drawTimeAndQueue(unsigned long t, int q, int s)
{
    windexPointer->drawTimeAndQueue(t, q, s);
}

void PhaseFive::reviseView(int xa, int ya, int xb, int yb)
{
    windexPointer->reviseView(xa, ya, xb, yb);
}

int PhaseFive::inputOpen() const
{
    return windexPointer->isOpen() || browserViewOpen();
}

void PhaseFive::waitForInput()
{
    if (browserViewOpen())
        waitForWindowOrPage(*windexPointer);
    else
        windexPointer->waitForEvent();
}
