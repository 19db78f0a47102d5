// Function-key and cursor-key operations by code, headless: the flags, the detail
// level within its bounds, the run-control globals and the exact messages for codes
// without a function. Also the display phase's initial flags and the headless poll.
#include <gtest/gtest.h>

#include <string>

#include "FandCOp.h"
#include "Ph2.h"
#include "Ph5.h"
#include "RunTime.h"
#include "Sim.h"
#include "Window.h"
#include "WindowIn.h"
#include "cmdLine.h"

namespace {

// A display phase without a window, over tables whose deepest level is 3.
struct FunctionAndCursorKeys : ::testing::Test {
    void SetUp() override
    {
        useXDisplay = 0;
        phaseTwo = new PhaseTwo;
        phaseTwo->maxGraphicDisplayLevel = 3;
        phaseFive = new PhaseFive;
    }
    void TearDown() override
    {
        delete phaseFive;
        phaseFive = nullptr;
        delete phaseTwo;
        phaseTwo = nullptr;
    }
    static std::string errorsOf(void (*operate)(int), int code)
    {
        ::testing::internal::CaptureStderr();
        operate(code);
        return ::testing::internal::GetCapturedStderr();
    }
};

TEST_F(FunctionAndCursorKeys, displayPhaseStartsWithDocumentedFlags)
{
    const PhaseFive& p = *phaseFive;
    EXPECT_EQ(p.superProbeCollect, 1);
    EXPECT_EQ(p.superProbeSelect, 0);
    EXPECT_EQ(p.newWindowingMode, 1);
    EXPECT_EQ(p.currentGraphicDisplayLevel, 1);
    EXPECT_EQ(p.interconnectFlag, 1);
    EXPECT_EQ(p.labelGateFlag, 1);
    EXPECT_EQ(p.drawComponentLeadsFlag, 1);
    EXPECT_EQ(p.labelLinesFlag, 0);
    EXPECT_EQ(p.windowOpen(), 0);
    EXPECT_EQ(anyWindowEvents(), 0);
    phaseFive->waitForInput();  // returns at once without a window
}

TEST_F(FunctionAndCursorKeys, functionKeysToggleTheirFlags)
{
    struct Case {
        int code;
        int* flag;
    } cases[] = {{2, &phaseFive->interconnectFlag},     {3, &phaseFive->labelGateFlag},
                 {4, &phaseFive->drawComponentLeadsFlag}, {5, &phaseFive->labelLinesFlag},
                 {6, &displayTimeFlag},                   {7, &connectMuxOnlyFlag},
                 {8, &phaseFive->superProbeSelect},       {9, &phaseFive->newWindowingMode}};
    for (const Case& c : cases) {
        const int before = *c.flag;
        FunctionKeyOperate(c.code);
        EXPECT_EQ(*c.flag, !before) << "F" << c.code;
        FunctionKeyOperate(c.code);
        EXPECT_EQ(*c.flag, before) << "F" << c.code;
    }
}

TEST_F(FunctionAndCursorKeys, restartAndExitKeys)
{
    reStart = 0;
    done = 0;
    FunctionKeyOperate(1);
    EXPECT_EQ(reStart, 1);
    EXPECT_EQ(done, 0);
    FunctionKeyOperate(10);
    EXPECT_EQ(done, 1);
}

// Every code of each level command, from a given level; the level stays in 1..3.
TEST_F(FunctionAndCursorKeys, levelCommandsStayWithinBounds)
{
    struct Case {
        int code, from, to;
    } cases[] = {{20, 1, 2}, {35, 2, 3}, {35, 3, 3}, {20, 3, 3},   // more detail
                 {21, 1, 3}, {33, 2, 3},                           // most detail
                 {24, 3, 1}, {27, 2, 1},                           // least detail
                 {29, 3, 2}, {37, 2, 1}, {29, 1, 1}, {37, 1, 1}};  // less detail
    for (const Case& c : cases) {
        phaseFive->currentGraphicDisplayLevel = c.from;
        FunctionKeyOperate(c.code);
        EXPECT_EQ(phaseFive->currentGraphicDisplayLevel, c.to) << "code " << c.code << " from " << c.from;
    }
}

TEST_F(FunctionAndCursorKeys, controlCharactersReachLevelCommands)
{
    typeCharacter(26);  // Control-z: most detail
    EXPECT_EQ(phaseFive->currentGraphicDisplayLevel, 3);
    typeCharacter(14);  // Control-n: less
    EXPECT_EQ(phaseFive->currentGraphicDisplayLevel, 2);
    typeCharacter(1);   // Control-a: least
    EXPECT_EQ(phaseFive->currentGraphicDisplayLevel, 1);
    typeCharacter(13);  // Return: more
    EXPECT_EQ(phaseFive->currentGraphicDisplayLevel, 2);
    EXPECT_EQ(errorsOf(typeCharacter, 12), "");  // Control-l: a redraw, silent
}

TEST_F(FunctionAndCursorKeys, functionCodesWithoutOperationAreReported)
{
    for (int code : {0, 11, 19, 22, 23, 25, 26, 28, 30, 32, 34, 36, 38, -5})
        EXPECT_EQ(errorsOf(FunctionKeyOperate, code),
                  "Unused Function key F" + std::to_string(code) + "\n");
    for (int code : {1, 2, 10, 20, 21, 24, 29, 31, 33, 35, 37})
        EXPECT_EQ(errorsOf(FunctionKeyOperate, code), "") << "code " << code;
}

TEST_F(FunctionAndCursorKeys, cursorKeysSetSpeedAndPause)
{
    stallLevel = 0;
    haltFlag = 0;
    CursorKeyOperate(0);
    CursorKeyOperate(0);
    CursorKeyOperate(0);
    EXPECT_EQ(stallLevel, 3);
    CursorKeyOperate(2);
    EXPECT_EQ(stallLevel, 2);
    CursorKeyOperate(1);
    EXPECT_EQ(stallLevel, 0);
    CursorKeyOperate(2);
    EXPECT_EQ(stallLevel, 0);  // not below full speed
    CursorKeyOperate(3);
    EXPECT_EQ(haltFlag, 1);
    CursorKeyOperate(3);
    EXPECT_EQ(haltFlag, 0);
    for (int i = 0; i < 40; i++) CursorKeyOperate(0);
    EXPECT_EQ(stallLevel, maxStallLevel);  // 2^stallLevel still fits an int
}

TEST_F(FunctionAndCursorKeys, cursorCodesWithoutOperationAreReported)
{
    for (int code : {-1, 4, 5, 6, 7, 14, 9})
        EXPECT_EQ(errorsOf(CursorKeyOperate, code), "Unused Cursor key = " + std::to_string(code) + "\n");
}

}  // namespace
