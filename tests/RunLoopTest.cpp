// The run loop with small test components: the order of a pass, the stop time,
// restart, same-time events, the graphic-level rule, the end of a headless run, and
// the scripted keys (-P). Each test runs in its own process.
#include <gtest/gtest.h>

#include <unistd.h>

#include "Ph3.h"
#include "RTSigSup.h"
#include "RunTime.h"
#include "kernelCircuit.h"

static int wa, wb;   // the wires the test components drive and watch

static SignalValue scheduledValue(int s) { return phaseThree->scheduledSignals[s]; }

// Evaluators and handlers of the test components; each writes one trace line.
static void watch(int c)
{
    trace << phaseFour->time << " " << c << ": " << valueName(valueOf(wa)) << " state " << phaseTwo->state[c]
          << "\n";
    phaseTwo->state[c] = 1;
}

static void watchBoth(int)
{
    trace << phaseFour->time << ": " << valueName(valueOf(wa)) << " " << valueName(valueOf(wb)) << "\n";
}

static void note(int c) { trace << "eval " << c << "\n"; }
static void drawNote(int c) { trace << "draw " << c << "\n"; }

static void queueEvents(std::initializer_list<std::pair<unsigned long, SignalValue>> events)
{
    for (auto [t, v] : events) phaseFour->recordEventQueueInput(Event(t, signalChange, wa, v));
}

// A switch: ZERO at the start of a run, the opposite of its last request on a key.
static void keyedSwitch(int c)
{
    int out = phaseTwo->outputs[c][0];
    trace << "key " << c << " at " << phaseFour->time << "\n";
    SignalValue next = phaseTwo->state[c] == 0 ? ZERO : complement(scheduledValue(out));
    phaseTwo->state[c] = 1;
    phaseFour->signalTransition(out, next, 7, 10);
}

// Self-activating: requests the other value each time its output has settled.
static void freeRunningClock(int c)
{
    int out = phaseTwo->outputs[c][0];
    if (valueOf(out) == scheduledValue(out))
        phaseFour->signalTransition(out, valueOf(out) == ONE ? ZERO : ONE, 7, 10);
}

static SD at(const char* position) { return SD(position, nullptr); }

class RunLoop : public testing::Test {
protected:
    void SetUp() override { alarm(60); }   // a run that never ends fails instead of hanging
    void TearDown() override { tearDownPhases(); }

    static Signal wire(const char* name, int& serial)
    {
        Signal s(1, name);
        serial = s.serialNumber[0];
        return s;
    }
    // A source at aa whose start handler is start, and a watcher of wa at ab.
    static void sourceAndWatcher(functionPointer start, functionPointer watcher = watch)
    {
        Signal a = wire("a", wa);
        addTestComponent({nullptr, nullptr, start}, at("aa"), noWires(), a);
        addTestComponent({watcher}, at("ab"), a, noWires());
    }
    static void run()
    {
        buildPhases();
        phaseFour->run();
    }
};

TEST_F(RunLoop, stopTimeEndsTheRunAfterApplyingTheFirstLaterEvents)
{
    sourceAndWatcher([](int) { queueEvents({{95, ONE}, {100, ZERO}, {105, ONE}}); });
    stopTime = 100;
    run();
    EXPECT_EQ(trace.str(),
              "0 1: UNINITIALIZED state 0\n"
              "95 1: ONE state 1\n"
              "100 1: ZERO state 1\n");
    EXPECT_EQ(phaseFour->time, 105u);
    EXPECT_EQ(valueOf(wa), ONE);
}

// The first run's far event is dropped by the restart; the second run ends settled.
TEST_F(RunLoop, restartStartsAgainFromTimeZero)
{
    static int restarts = 0;
    sourceAndWatcher(
        [](int) {
            trace << "start " << phaseFour->time << "\n";
            phaseFour->signalTransition(wa, ONE, 7, 10);
            if (restarts == 0) queueEvents({{500, ZERO}});
        },
        [](int c) {
            watch(c);
            if (valueOf(wa) == ONE && restarts++ == 0) reStart = 1;
        });
    run();
    const char* oneRun =
        "start 0\n"
        "0 1: UNINITIALIZED state 0\n"
        "7 1: XXX state 1\n"
        "10 1: ONE state 1\n";
    EXPECT_EQ(trace.str(), std::string(oneRun) + oneRun);
    EXPECT_EQ(reStart, 0);
    EXPECT_EQ(phaseFour->time, 10u);
}

// Queue order at 20: ONE, ZERO; at 30: ZERO, then ONE (the merge order, not insertion).
TEST_F(RunLoop, sameTimeEventsOnOneWireAreAppliedInQueueOrder)
{
    sourceAndWatcher([](int) { queueEvents({{20, ONE}, {20, ZERO}, {30, ONE}, {30, ZERO}, {40, ZERO}}); });
    run();
    EXPECT_EQ(trace.str(),
              "0 1: UNINITIALIZED state 0\n"
              "20 1: ZERO state 1\n"
              "30 1: ONE state 1\n"
              "40 1: ZERO state 1\n");
}

TEST_F(RunLoop, changeUndoneAtTheSameTimeStillActivates)
{
    sourceAndWatcher([](int) { queueEvents({{20, ONE}, {20, UNINITIALIZED}}); });
    run();
    EXPECT_EQ(trace.str(),
              "0 1: UNINITIALIZED state 0\n"
              "20 1: UNINITIALIZED state 1\n");
}

TEST_F(RunLoop, eventEqualToThePresentValueActivatesNothing)
{
    sourceAndWatcher([](int) { queueEvents({{20, ONE}, {30, ONE}}); });
    run();
    EXPECT_EQ(trace.str(),
              "0 1: UNINITIALIZED state 0\n"
              "20 1: ONE state 1\n");
    EXPECT_EQ(phaseFour->time, 30u);
}

// At level 2: plain components of levels 1 and 2 are drawn, overloadable ones of 2 only.
TEST_F(RunLoop, panesFollowTheGraphicLevelRule)
{
    SD parent = at("ab");
    SD nested(parent, "aa", nullptr);
    SD deeper(nested, "aa", nullptr);
    for (int overloadable = 0; overloadable < 2; overloadable++) {
        Handlers h{note, drawNote};
        h.outputOverloadable = overloadable;
        addTestComponent(h, overloadable ? at("ac") : at("aa"), noWires(), noWires());
        addTestComponent(h, SD(parent, overloadable ? "ab" : "aa", nullptr), noWires(), noWires());
        addTestComponent(h, SD(nested, overloadable ? "ab" : "aa", nullptr), noWires(), noWires());
    }
    buildPhases();
    phaseFive->currentGraphicDisplayLevel = 2;
    phaseFour->run();
    EXPECT_EQ(trace.str(),
              "eval 0\ndraw 0\neval 1\ndraw 1\neval 2\n"
              "eval 3\neval 4\ndraw 4\neval 5\n");
}

TEST_F(RunLoop, circuitWithoutComponentsEndsWithoutAPass)
{
    scriptedKeys = "q";
    buildPhases();
    testing::internal::CaptureStderr();
    phaseFour->run();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(done, 1);
    EXPECT_EQ(phaseFour->time, 0u);
}

TEST_F(RunLoop, headlessRunEndsOnceTheCircuitHasSettled)
{
    sourceAndWatcher([](int) { phaseFour->signalTransition(wa, ONE, 7, 10); });
    stopTime = 5000;
    run();
    EXPECT_EQ(trace.str(),
              "0 1: UNINITIALIZED state 0\n"
              "7 1: XXX state 1\n"
              "10 1: ONE state 1\n");
    EXPECT_EQ(phaseFour->time, 10u);
    EXPECT_EQ(done, 0);
}

// -K 3 halts before the first pass; headless, nothing could resume the run, which ends
// with one line saying so.
TEST_F(RunLoop, headlessHaltedRunEnds)
{
    sourceAndWatcher([](int) { trace << "start\n"; phaseFour->signalTransition(wa, ONE, 7, 10); });
    std::snprintf(CursorKeyString, sizeof CursorKeyString, "3");
    buildPhases();
    testing::internal::CaptureStderr();
    phaseFour->run();
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "The run is halted and no window is open to resume it; the run ends.\n");
    EXPECT_EQ(haltFlag, 1);
    EXPECT_EQ(trace.str(), "start\n");
    EXPECT_EQ(phaseFour->time, 0u);
}

// The wait's count is bounded (an unbounded 2^1000 would be caught by the sanitizer
// build); the end cuts the wait short after the first millisecond.
TEST_F(RunLoop, slowDownIsBoundedAndEndsWithTheRun)
{
    sourceAndWatcher(nullptr, [](int c) {
        watch(c);
        stallLevel = 1000;
        done = 1;
    });
    run();
    EXPECT_EQ(trace.str(), "0 1: UNINITIALIZED state 0\n");
}

// The switches settle at 10; each key is typed once the previous one has settled.
TEST_F(RunLoop, scriptedKeysAreTypedEachTimeTheCircuitHasSettled)
{
    Signal a = wire("a", wa), b = wire("b", wb);
    bindKey(a, 'a');
    addTestComponent({nullptr, nullptr, keyedSwitch}, at("aa"), noWires(), a);
    bindKey(b, 'b');
    addTestComponent({nullptr, nullptr, keyedSwitch}, at("ab"), noWires(), b);
    addTestComponent({watchBoth}, at("ac"), (a, b), noWires());
    scriptedKeys = "aqb";
    buildPhases();
    testing::internal::CaptureStderr();
    phaseFour->run();
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "Keyboard input:  Character (char=q,int=113) with no corresponding component activation "
              "defined.\n");
    EXPECT_EQ(trace.str(),
              "key 0 at 0\nkey 1 at 0\n"
              "0: UNINITIALIZED UNINITIALIZED\n"
              "7: XXX XXX\n"
              "10: ZERO ZERO\n"
              "key 0 at 10\n"
              "17: XXX ZERO\n"
              "20: ONE ZERO\n"
              "key 1 at 20\n"
              "27: ONE XXX\n"
              "30: ONE ONE\n");
    EXPECT_EQ(phaseFour->time, 30u);
}

TEST_F(RunLoop, restartDoesNotReplayTheScriptedKeys)
{
    static int restarts = 0;
    Signal a = wire("a", wa), b = wire("b", wb);
    bindKey(a, 'a');
    addTestComponent({nullptr, nullptr, keyedSwitch}, at("aa"), noWires(), a);
    addTestComponent({nullptr, nullptr, keyedSwitch}, at("ab"), noWires(), b);
    addTestComponent({[](int c) {
                          watchBoth(c);
                          if (valueOf(wa) == ONE && restarts++ == 0) reStart = 1;
                      }},
                     at("ac"), (a, b), noWires());
    scriptedKeys = "a";
    run();
    const char* settling =
        "key 0 at 0\nkey 1 at 0\n"
        "0: UNINITIALIZED UNINITIALIZED\n"
        "7: XXX XXX\n"
        "10: ZERO ZERO\n";
    EXPECT_EQ(trace.str(), std::string(settling) +
                               "key 0 at 10\n"
                               "17: XXX ZERO\n"
                               "20: ONE ZERO\n" +
                               settling);
    EXPECT_EQ(phaseFour->time, 10u);
}

TEST_F(RunLoop, scriptedKeysWaitWhileAClockKeepsTheQueueBusy)
{
    Signal a = wire("a", wa);
    Handlers clock{freeRunningClock};
    clock.selfActivating = 1;
    addTestComponent(clock, at("aa"), noWires(), a);
    scriptedKeys = "q";
    stopTime = 100;
    buildPhases();
    testing::internal::CaptureStderr();
    phaseFour->run();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_GT(phaseFour->time, 100u);
}

// F10 in the start-up replay sets done; the run starts all the same.
TEST_F(RunLoop, exitKeyInTheStartupReplayIsOverridden)
{
    sourceAndWatcher([](int) { phaseFour->signalTransition(wa, ONE, 7, 10); });
    std::snprintf(FunctionKeyString, sizeof FunctionKeyString, ":");
    run();
    EXPECT_EQ(trace.str(),
              "0 1: UNINITIALIZED state 0\n"
              "7 1: XXX state 1\n"
              "10 1: ONE state 1\n");
}
