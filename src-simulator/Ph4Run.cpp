// Ph4Run: PhaseFour::run, the simulation loop. One pass is one step: evaluate the
// activated components in index order (and redraw their panes), clear the marks,
// advance to the earliest event time and apply every event of that time, poll the
// window on every second pass, and slow down when asked.
// When the circuit has settled (nothing activated, nothing queued) the next scripted
// key (-P) is typed; with no keys left a headless run ends there, since nothing can
// change any more, and a run with a window waits for input instead of spinning.
// With -V the applied changes also go to the waveform file (Vcd), which is brought up
// to date whenever the loop waits, and completed when the run ends.
#include "Ph4.h"

#include <string>

#include "FandCOp.h"
#include "Ph2.h"
#include "Ph3.h"
#include "Ph5.h"
#include "RunTime.h"
#include "SchCell.h"
#include "Sim.h"
#include "Vcd.h"
#include "WindowIn.h"
#include "cmdLine.h"

// The schematic tree of the first tiling, kept for the program's lifetime.
static SchematicCell schematicRoot;
// Index in scriptedKeys of the next key to type; a restart does not replay the keys.
static std::string::size_type nextScriptedKey = 0;

// -F and -K: a character stands for the key number it exceeds the digit zero by.
static void replayStartupKeys()
{
    for (const char* p = FunctionKeyString; *p; p++) FunctionKeyOperate(*p - '0');
    for (const char* p = CursorKeyString; *p; p++) CursorKeyOperate(*p - '0');
}

static void drawFirstPicture()
{
    phaseFive->componentTiling(&schematicRoot);
    phaseFive->drawSchematic();
    phaseFive->superProbeCollect = 0;
    if (phaseFive->interconnectFlag) phaseFive->connect();
    phaseFive->drawPanes();
    if (phaseFive->superProbeSelect) phaseFive->displaySuperProbes();
    phaseFive->drawSubWindow();
}

// Switches and pulsers put out their initial values.
static void callStartHandlers()
{
    for (int c = 0; c < phaseTwo->numberOfComponents; c++)
        if (phaseTwo->xEventTriggered[c]) phaseTwo->xEventTriggered[c](c);
}

static void pollWindow()
{
    while (anyWindowEvents()) {}
}

static int anyComponentActivated()
{
    for (int c = 0; c < phaseTwo->numberOfComponents; c++)
        if (phaseThree->componentsActivated[c]) return 1;
    return 0;
}

static int settled(const PhaseFour& p4)
{
    return p4.skewHeap.isEmpty() && !anyComponentActivated();
}

static int scriptedKeysLeft()
{
    return nextScriptedKey < scriptedKeys.size();
}

// Evaluation by index; the panes of a component are redrawn when its level is shown.
static void evaluateActivated()
{
    for (int c = 0; c < phaseTwo->numberOfComponents; c++) {
        if (!phaseThree->componentsActivated[c]) continue;
        if (phaseTwo->logicEvaluate[c]) phaseTwo->logicEvaluate[c](c);
        if (phaseTwo->drawDynamic[c] && componentVisible(c)) phaseTwo->drawDynamic[c](c);
    }
}

static void clearActivations()
{
    for (int c = 0; c < phaseTwo->numberOfComponents; c++) phaseThree->componentsActivated[c] = 0;
}

// Applies every event of the earliest time, in queue order; a change activates the
// components on the wire's activation list.
static void applyNextEvents(PhaseFour& p4)
{
    if (p4.skewHeap.isEmpty()) return;
    p4.time = p4.skewHeap.root->time;
    while (!p4.skewHeap.isEmpty() && p4.skewHeap.root->time == p4.time) {
        Event thisEvent = p4.skewHeap.min();
        int s = thisEvent.signalSerialNumber;
        if (thisEvent.sigValue != phaseThree->currentSignals[s]) {
            if (vcdDumping) vcdChange(s, p4.time);   // before the store: it may end a time step
            phaseThree->currentSignals[s] = thisEvent.sigValue;
            const int* list = phaseThree->activationList[s];
            for (int k = 0; k < phaseThree->lengthOfActivationList[s]; k++)
                phaseThree->componentsActivated[list[k]] = 1;
        }
        p4.skewHeap.removeMin();
    }
}

// 2^stallLevel waits of a millisecond, the level bounded so that the count fits an int.
static int stallCount()
{
    return 1 << (stallLevel < maxStallLevel ? stallLevel : maxStallLevel);
}

// Polls after every wait; a restart or the end cuts the wait short.
static void stall(const PhaseFour& p4)
{
    for (int stalls = 0; stalls < stallCount(); stalls++) {
        msWait();
        while (anyWindowEvents())
            if (displayTimeFlag) phaseFive->drawTimeAndQueue(p4.time, p4.skewHeap.getLength(), stallLevel);
        if (done || reStart) return;
    }
}

void PhaseFour::run()
{
    int checkEventCountDown = 1;
    replayStartupKeys();
    drawFirstPicture();
    runInitialize();
    callStartHandlers();
    done = phaseTwo->numberOfComponents == 0;
    while (!done) {
        if (stopTime != 0 && time > stopTime) break;
        if (haltFlag) {
            if (!phaseFive->windowOpen()) break;   // headless, nothing can lift the halt
            if (vcdDumping) vcdFlush();
            phaseFive->waitForInput();
            pollWindow();
            continue;
        }
        if (reStart) {
            if (vcdDumping) vcdNextFile(time);   // time 0 again: the dump goes on in a new file
            runInitialize();
            callStartHandlers();
            reStart = 0;
        }
        if (displayTimeFlag) phaseFive->drawTimeAndQueue(time, skewHeap.getLength(), stallLevel);
        // Typed here, the key's events are applied by this pass's advance and the
        // components they activate are evaluated in the next pass.
        if (settled(*this)) {
            if (scriptedKeysLeft())
                typeCharacter(static_cast<signed char>(scriptedKeys[nextScriptedKey++]));
            else if (!phaseFive->windowOpen())
                break;
        }
        evaluateActivated();
        if (phaseFive->superProbeSelect) phaseFive->displaySuperProbes();
        clearActivations();
        applyNextEvents(*this);
        if (checkEventCountDown <= 0) {
            checkEventCountDown = 1;
            if (settled(*this) && !scriptedKeysLeft()) {
                if (vcdDumping) vcdFlush();
                phaseFive->waitForInput();
            }
            pollWindow();
        } else {
            checkEventCountDown--;
        }
        if (stallLevel > 0) stall(*this);
    }
    if (vcdDumping) vcdEndFile(time);
}
