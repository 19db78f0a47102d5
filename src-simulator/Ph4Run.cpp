// Ph4Run: PhaseFour::run, the simulation loop. One pass is one step: evaluate the
// activated components in index order (and redraw their panes), clear the marks,
// advance to the earliest event time and apply every event of that time, poll the
// window on every second pass, and slow down when asked (with a window only).
// A signal that ends the run (RunSignal) ends it at the next pass, as F10 does.
// When the circuit has settled (nothing activated, nothing queued) the next scripted
// key (-P) is typed; with no keys left a headless run ends there, since nothing can
// change any more, and a run with a window waits for input instead of spinning.
// With -A the check steps are performed at each reading point, after a pass's
// evaluations and before the time advances; a run with steps left does not end or
// wait when settled, and ends after the last step.
// With -V the applied changes also go to the waveform file (Vcd), which is brought up
// to date whenever the loop waits, and completed when the run ends.
// With -H the page's input is acted on and its picture published wherever the window
// is polled (Browser); a run with a page, like one with a window, waits when settled.
// A pass costs what its events cost: the marked components are found and cleared
// through PhaseThree's index of the marks, and the settled test reads two counts.
// The benchmark build (QUORIL_COUNT_EVENTS) counts the work of the run and writes it
// as one line on standard error when the run ends: "Counters: events=" the events
// applied, " changes=" those that changed their wire, " evaluations=", " passes=",
// " queue_mean=" and " queue_peak=" the queue's length over the passes, " seconds="
// the run loop's time and " events_per_second=".
#include "Ph4.h"

#include <algorithm>
#include <chrono>
#include <iostream>
#include <string>
#include <vector>

#include "Browser.h"
#include "Check.h"
#include "FandCOp.h"
#include "Image.h"
#include "Ph2.h"
#include "Ph3.h"
#include "Ph5.h"
#include "RunSignal.h"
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

#ifdef QUORIL_COUNT_EVENTS
static const bool countingEvents = true;
#else
static const bool countingEvents = false;
#endif

struct RunCounters {
    unsigned long long events = 0;        // applied: taken from the queue in the advance
    unsigned long long changes = 0;       // applied events that changed their wire
    unsigned long long evaluations = 0;   // evaluator calls
    unsigned long long passes = 0;        // passes that reached the evaluation
    unsigned long long queueSum = 0;      // queue length summed over those passes
    int queuePeak = 0;
    std::chrono::steady_clock::time_point start;
};
static RunCounters counters;

static void reportCounters()
{
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - counters.start).count();
    const double rate = seconds > 0 ? static_cast<double>(counters.events) / seconds : 0;
    std::cerr << "Counters: events=" << counters.events << " changes=" << counters.changes
              << " evaluations=" << counters.evaluations << " passes=" << counters.passes
              << " queue_mean=" << (counters.passes ? counters.queueSum / counters.passes : 0)
              << " queue_peak=" << counters.queuePeak
              << " seconds=" << seconds << " events_per_second=" << static_cast<unsigned long long>(rate)
              << std::endl;
}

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
    serveBrowserView();
}

static int settled(const PhaseFour& p4)
{
    return p4.skewHeap.isEmpty() && phaseThree->numberActivated == 0;
}

static int scriptedKeysLeft()
{
    return nextScriptedKey < scriptedKeys.size();
}

// The two handlers of every component side by side, gathered from the tables when the
// run starts: evaluating a component then reads one place instead of two.
struct PassHandlers {
    functionPointer logicEvaluate;
    functionPointer drawDynamic;
};
static std::vector<PassHandlers> passHandlers;

// The marked components of a pass in ascending order, gathered before they are
// evaluated so that the tables of the ones a few places ahead can be fetched early.
static std::vector<int> passList;
static const int fetchAhead = 8;

static void gatherPassHandlers()
{
    passHandlers.resize(static_cast<std::size_t>(phaseTwo->numberOfComponents));
    passList.resize(static_cast<std::size_t>(phaseTwo->numberOfComponents));
    for (int c = 0; c < phaseTwo->numberOfComponents; c++)
        passHandlers[static_cast<std::size_t>(c)] = {phaseTwo->logicEvaluate[c], phaseTwo->drawDynamic[c]};
}

// Evaluating a component reads its handlers, its pin record and state, then its
// pins, then the present values of its inputs and the scheduling state of its first
// output. A pass starts loading each of these a few components ahead, one step at a
// time, so that the loads of several components overlap instead of following one
// another (in a large circuit each is likely a cache miss).
static void fetchTables(int c)
{
    __builtin_prefetch(&passHandlers[static_cast<std::size_t>(c)]);
    __builtin_prefetch(&phaseThree->pinsOf(c));
    __builtin_prefetch(&phaseTwo->state[c]);
}

static void fetchPins(int c)
{
    __builtin_prefetch(phaseThree->pinsOf(c).dataInputs);
    __builtin_prefetch(phaseThree->pinsOf(c).outputs);
}

static const int fetchedInputs = 4;   // a wide gate's further inputs come unaided

static void fetchValues(int c)
{
    const ComponentPins& pins = phaseThree->pinsOf(c);
    const int inputs = std::min(pins.numberOfDataInputs, fetchedInputs);
    for (int k = 0; k < inputs; k++) __builtin_prefetch(&phaseThree->currentSignals[pins.dataInputs[k]]);
    if (pins.numberOfOutputs > 0) {
        const int w = pins.outputs[0];
        __builtin_prefetch(&phaseThree->scheduledSignals[w]);
        __builtin_prefetch(&phaseThree->scheduledTimes[w]);
        __builtin_prefetch(&phaseThree->whenScheduled[w]);
    }
}

static void evaluate(int c)
{
    const PassHandlers& h = passHandlers[static_cast<std::size_t>(c)];
    if (h.logicEvaluate) {
        h.logicEvaluate(c);
        if (countingEvents) counters.evaluations++;
    }
    if (h.drawDynamic && componentVisible(c)) h.drawDynamic(c);
}

// The counting build takes the queue's length at every pass that evaluates.
static void countPass(int queueLength)
{
    counters.passes++;
    counters.queueSum += static_cast<unsigned long long>(queueLength);
    counters.queuePeak = std::max(counters.queuePeak, queueLength);
}

// Evaluation by index; the panes of a component are redrawn when its level is shown.
// An end heard while they are drawn leaves the rest of the pass unevaluated.
static void evaluateActivated()
{
    int* list = passList.data();
    int n = 0;
    phaseThree->forEachActivated([list, &n](int c) { list[n++] = c; });
    for (int i = 0; i < n && !endHeardWhileDrawing; i++) {
        if (i + fetchAhead < n) fetchTables(list[i + fetchAhead]);
        if (i + fetchAhead / 2 < n) fetchPins(list[i + fetchAhead / 2]);
        if (i + fetchAhead / 4 < n) fetchValues(list[i + fetchAhead / 4]);
        evaluate(list[i]);
    }
}

// The events of one time in queue order. They are all taken from the queue before
// any is applied (applying schedules nothing), so that the wires of the ones a few
// places ahead can be fetched early. The array keeps the largest size it reached.
struct DueEvent {
    int signalSerialNumber;
    SignalValue sigValue;
};
static std::vector<DueEvent> dueEvents;

static void takeDueEvents(PhaseFour& p4)
{
    dueEvents.clear();
    while (!p4.skewHeap.isEmpty() && p4.skewHeap.minTime() == p4.time) {
        const SkewHeap::Change& c = p4.skewHeap.minChange();
        dueEvents.push_back({c.signalSerialNumber, c.sigValue});
        p4.skewHeap.removeMin();
    }
}

// A change activates the components on the wire's activation list.
static void applyEvent(const DueEvent& e, unsigned long time)
{
    const int s = e.signalSerialNumber;
    if (countingEvents) counters.events++;
    if (e.sigValue == phaseThree->currentSignals[s]) return;
    if (countingEvents) counters.changes++;
    if (vcdDumping) vcdChange(s, time);   // before the store: it may end a time step
    phaseThree->currentSignals[s] = e.sigValue;
    const int* entries = phaseThree->activationEntries;
    const int end = phaseThree->activationStart[s + 1];
    for (int k = phaseThree->activationStart[s]; k < end; k++) phaseThree->activate(entries[k]);
}

// Applies every event of the earliest time, in queue order.
static void applyNextEvents(PhaseFour& p4)
{
    if (p4.skewHeap.isEmpty()) return;
    p4.time = p4.skewHeap.minTime();
    takeDueEvents(p4);
    const int n = static_cast<int>(dueEvents.size());
    const DueEvent* due = dueEvents.data();
    for (int i = 0; i < n; i++) {
        if (i + fetchAhead < n) {
            const int s = due[i + fetchAhead].signalSerialNumber;
            __builtin_prefetch(&phaseThree->currentSignals[s]);
            __builtin_prefetch(&phaseThree->activationStart[s]);
        }
        if (i + fetchAhead / 2 < n) {
            const int s = due[i + fetchAhead / 2].signalSerialNumber;
            __builtin_prefetch(&phaseThree->activationEntries[phaseThree->activationStart[s]]);
        }
        applyEvent(due[i], p4.time);
    }
}

// 2^stallLevel waits of a millisecond, the level bounded so that the count fits an int.
static int stallCount()
{
    return 1 << (stallLevel < maxStallLevel ? stallLevel : maxStallLevel);
}

// Polls after every wait; a restart or the end cuts the wait short. Without a window
// nothing could lift a slow-down, so a headless run ignores it.
static void stall(const PhaseFour& p4)
{
    if (!phaseFive->windowOpen()) return;
    for (int stalls = 0; stalls < stallCount(); stalls++) {
        msWait();
        while (anyWindowEvents())
            if (displayTimeFlag) phaseFive->drawTimeAndQueue(p4.time, p4.skewHeap.getLength(), stallLevel);
        serveBrowserView();
        if (done || reStart || runEndingSignal) return;
    }
}

void PhaseFour::run()
{
    int checkEventCountDown = 1;
    replayStartupKeys();
    drawFirstPicture();
    gatherPassHandlers();
    runInitialize();
    callStartHandlers();
    if (countingEvents) counters.start = std::chrono::steady_clock::now();
    done = phaseTwo->numberOfComponents == 0;
    while (!done) {
        if (runEndingSignal) break;   // ends as F10 does
        if (stopTime != 0 && time > stopTime) break;
        if (haltFlag) {
            if (!phaseFive->inputOpen()) {   // headless, nothing can lift the halt
                std::cerr << "The run is halted and no window is open to resume it; the run ends." << std::endl;
                break;
            }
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
            if (imageFrameDue) imageNextFrame();   // the start, or a scripted key has settled
            if (scriptedKeysLeft()) {
                typeCharacter(static_cast<signed char>(scriptedKeys[nextScriptedKey++]));
                imageFrameDue = imageFrames;
            } else if (!phaseFive->inputOpen() && !checksPending) {
                break;
            }
        }
        if (countingEvents) countPass(skewHeap.getLength());
        evaluateActivated();
        if (phaseFive->superProbeSelect) phaseFive->displaySuperProbes();
        phaseThree->clearActivations();
        if (checksPending && checkReadingPoint(*this)) break;   // -A: the values of this time are final
        applyNextEvents(*this);
        if (checkEventCountDown <= 0) {
            checkEventCountDown = 1;
            if (settled(*this) && !scriptedKeysLeft() && !checksPending) {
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
    if (countingEvents) reportCounters();
}
