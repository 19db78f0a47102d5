// Window arithmetic without an X server: a Windex opened with the display switched
// off, given a window size by the test. Scaling, the view and sub-window formulas,
// the pointer zones and drags, the time line text, the event packing and key codes.
#include <gtest/gtest.h>

#include "Window.h"
#include "WindowIn.h"
#include "cmdLine.h"

namespace {

const int H = 16777215;  // end of the schematic on both axes
const int A = H >> 3;    // one eighth of it, the sub-window's unit

// The full view of a 1025 by 825 window, the size a window has by default.
struct WindowFullView : ::testing::Test {
    Windex* w = nullptr;
    void SetUp() override
    {
        useXDisplay = 0;
        w = new Windex("Quoril v20200116");
        w->xPixels = 1025;
        w->yPixels = 825;
    }
    void TearDown() override { delete w; }
    void expectView(int xs, int ys, int xe, int ye)
    {
        EXPECT_EQ(w->viewXs, xs);
        EXPECT_EQ(w->viewYs, ys);
        EXPECT_EQ(w->viewXe, xe);
        EXPECT_EQ(w->viewYe, ye);
    }
    void expectSubWin(int xs, int ys, int xe, int ye)
    {
        EXPECT_EQ(w->subWinXs, xs);
        EXPECT_EQ(w->subWinYs, ys);
        EXPECT_EQ(w->subWinXe, xe);
        EXPECT_EQ(w->subWinYe, ye);
    }
};

TEST(WindowHeadless, noDisplayGivesWholeSchematicOnOnePixel)
{
    useXDisplay = 0;
    Windex w("Quoril v20200116");
    EXPECT_FALSE(w.isOpen());
    EXPECT_EQ(w.xPixels, 1);
    EXPECT_EQ(w.yPixels, 1);
    EXPECT_EQ(w.viewXs, 0);
    EXPECT_EQ(w.viewYs, 0);
    EXPECT_EQ(w.viewXe, H);
    EXPECT_EQ(w.viewYe, H);
    EXPECT_EQ(w.subWinXs, 3 * A);
    EXPECT_EQ(w.subWinXe, 5 * A);
    // Drawing and polling do nothing and read nothing from a server.
    w.clear();
    w.clearArea(0, 0, H, H);
    w.drawLine(0, 0, H, H);
    w.drawRectangle(0, 0, H, H);
    w.drawFilledRectangle_ONE(0, 0, H, H);
    w.drawText(0, 0, "text");
    w.drawSubWindow();
    w.drawTimeAndQueue(1, 2, 3);
    w.setCursor(1);
    w.waitForEvent();
    int type = -1, key = 0;
    w.checkEvent(type, key);
    EXPECT_EQ(type, 0);
}

// -z without a window: the pixel sizes of 1 keep every quotient finite.
TEST(WindowHeadless, zoomWithoutDisplayComputesWithoutFault)
{
    useXDisplay = 0;
    Windex w("Quoril v20200116");
    w.reviseView(0, 0, 1, 1);
    EXPECT_EQ(w.viewXe, H);
    EXPECT_EQ(w.viewYe, H);
    w.reviseView(100, 200, 4000, 3000);  // far beyond the schematic: bounded, no overflow
    EXPECT_GT(w.viewXe, w.viewXs);
    EXPECT_GT(w.viewYe, w.viewYs);
}

TEST_F(WindowFullView, scalingTruncatesSinglePrecisionQuotients)
{
    EXPECT_EQ(w->xScale(0), 0);
    EXPECT_EQ(w->xScale(H), 1025);
    EXPECT_EQ(w->yScale(H), 825);
    // The sub-window frame of the full view: (384, 309) to (640, 515).
    EXPECT_EQ(w->xScale(3 * A), 384);
    EXPECT_EQ(w->yScale(3 * A), 309);
    EXPECT_EQ(w->wScale(2 * A), 256);
    EXPECT_EQ(w->hScale(2 * A), 206);
    EXPECT_EQ(w->xScale(5 * A), 640);
    EXPECT_EQ(w->yScale(5 * A), 515);
    // Truncation toward zero on both sides of the view.
    EXPECT_EQ(w->xScale(-H / 1025 - 100), -1);
    EXPECT_EQ(w->wScale(-3 * A), -384);
}

TEST_F(WindowFullView, reviseViewOfWholeWindowLosesOneUnitInX)
{
    w->reviseView(0, 0, 1025, 825);
    expectView(0, 0, H - 1, H);
}

// Two-click zoom: button 1 at (0, 0), button 3 at (512, 412).
TEST_F(WindowFullView, reviseViewToMiddleEndsJustBelowHalf)
{
    w->reviseView(0, 0, 512, 412);
    expectView(0, 0, 8380423, 8378439);
}

TEST_F(WindowFullView, reviseViewKeepsCornersInGivenOrder)
{
    w->reviseView(512, 412, 0, 0);
    expectView(8380423, 8378439, 0, 0);
    EXPECT_EQ(w->xScale(8380423), 0);
    EXPECT_EQ(w->xScale(0), 1025);
}

TEST_F(WindowFullView, zoomToZeroWidthOrHeightKeepsView)
{
    w->reviseView(300, 100, 300, 500);
    expectView(0, 0, H, H);
    w->reviseView(100, 300, 500, 300);
    expectView(0, 0, H, H);
    w->subWinXe = w->subWinXs;
    w->subWinToViewWin();
    expectView(0, 0, H, H);
}

TEST_F(WindowFullView, setSubWinTakesMiddleQuarterOfView)
{
    expectSubWin(3 * A, 3 * A, 5 * A, 5 * A);
    w->viewXs = 1000;
    w->viewXe = 1000 + 8 * 100 + 7;  // eighth 100, rounded down
    w->viewYs = -800;
    w->viewYe = 0;
    w->setSubWin();
    expectSubWin(1300, -500, 1500, -300);
}

TEST_F(WindowFullView, zoomIntoSubWinThenResetRestoresFullView)
{
    w->subWinToViewWin();
    expectView(3 * A, 3 * A, 5 * A, 5 * A);
    EXPECT_EQ(w->xScale(w->subWinXs), 0);
    EXPECT_EQ(w->xScale(w->subWinXe), 1025);
    w->resetView();
    expectView(0, 0, H, H);
}

// Zones of the frame (384, 309) to (640, 515); its eighths are 32 by 25 pixels.
TEST_F(WindowFullView, pointInSubWindowZones)
{
    struct Case {
        int x, y, zone;
    } cases[] = {
        {383, 400, 0}, {641, 400, 0}, {500, 308, 0}, {500, 516, 0},    // outside
        {384, 309, 2}, {415, 333, 2}, {416, 309, 3}, {608, 333, 3},    // top
        {609, 309, 4}, {640, 333, 4},                                  // top right
        {384, 334, 5}, {415, 489, 5}, {416, 334, 1}, {608, 489, 1},    // middle
        {609, 334, 6}, {640, 489, 6},                                  // middle right
        {384, 490, 7}, {500, 490, 8}, {640, 515, 9}, {609, 490, 9}};  // bottom
    for (const Case& c : cases)
        EXPECT_EQ(w->pointInSubWindow(c.x, c.y), c.zone) << "at " << c.x << "," << c.y;
}

// 10 pixels right on a 1025-pixel full view: a hundredth of the schematic's width
// added to each x edge in single precision.
TEST_F(WindowFullView, dragInsideMovesWholeFrame)
{
    w->adjustSubWindow(1, 510, 400, 500, 400);
    expectSubWin(6455133, 3 * A, 10649435, 5 * A);
}

TEST_F(WindowFullView, dragOfZoneMovesOnlyItsEdges)
{
    struct Case {
        int zone;
        bool xs, ys, xe, ye;
    } cases[] = {{0, false, false, false, false}, {2, true, true, false, false},
                 {3, false, true, false, false},  {4, false, true, true, false},
                 {5, true, false, false, false},  {6, false, false, true, false},
                 {7, true, false, false, true},   {8, false, false, false, true},
                 {9, false, false, true, true}};
    const float dx = 16777215.0f * 10 / 1025, dy = 16777215.0f * -20 / 825;
    for (const Case& c : cases) {
        w->setSubWin();
        w->adjustSubWindow(c.zone, 510, 380, 500, 400);
        EXPECT_EQ(w->subWinXs, c.xs ? int(3 * A + dx) : 3 * A) << "zone " << c.zone;
        EXPECT_EQ(w->subWinYs, c.ys ? int(3 * A + dy) : 3 * A) << "zone " << c.zone;
        EXPECT_EQ(w->subWinXe, c.xe ? int(5 * A + dx) : 5 * A) << "zone " << c.zone;
        EXPECT_EQ(w->subWinYe, c.ye ? int(5 * A + dy) : 5 * A) << "zone " << c.zone;
    }
}

TEST_F(WindowFullView, edgesDraggedPastEachOtherStayUnordered)
{
    w->adjustSubWindow(6, 0, 400, 1000, 400);
    EXPECT_LT(w->subWinXe, w->subWinXs);
    EXPECT_EQ(w->pointInSubWindow(500, 400), 0);
}

// Deep zooms and far drags stay in range: no float converts out of an int.
TEST_F(WindowFullView, extremeViewsStayBounded)
{
    for (int i = 0; i < 40; i++) {
        w->adjustSubWindow(6, 4095, 0, 0, 0);
        w->subWinToViewWin();
        w->setSubWin();
    }
    EXPECT_LE(w->viewXe, 1 << 28);
    EXPECT_LE(w->xScale(H), 1 << 28);
    for (int i = 0; i < 40; i++) {
        w->subWinToViewWin();
        w->setSubWin();
    }
    EXPECT_GE(w->xScale(0), -(1 << 28));
}

TEST(WindowText, timeLineReadsTimeQueueAndSlownessThenEightBlanks)
{
    char text[80];
    timeAndQueueText(text, 120, 7, 0);
    EXPECT_STREQ(text, "T=120 Q=7 S=0        ");
    timeAndQueueText(text, 18446744073709551615UL, -1, 30);
    EXPECT_STREQ(text, "T=18446744073709551615 Q=-1 S=30        ");
}

TEST(WindowEvents, pointerPackingAndClamping)
{
    struct Case {
        int button, x, y, packed;
    } cases[] = {{1, 300, 200, (1 << 24) | (300 << 12) | 200},
                 {3, 0, 0, 3 << 24},
                 {0, 4095, 4095, (4095 << 12) | 4095},
                 {1, -5, -1, 1 << 24},                      // beyond the top left edge
                 {2, 5000, 9999, (2 << 24) | (4095 << 12) | 4095}};
    for (const Case& c : cases) {
        const int k = packPointer(c.button, c.x, c.y);
        EXPECT_EQ(k, c.packed);
        EXPECT_EQ(k >> 24, c.button);
        EXPECT_EQ((k >> 12) & 0xFFF, std::min(std::max(c.x, 0), 4095));
        EXPECT_EQ(k & 0xFFF, std::min(std::max(c.y, 0), 4095));
    }
}

TEST(WindowEvents, keysymClassification)
{
    struct Case {
        unsigned long keysym;
        int type, code;
    } cases[] = {{0xFFBE, 2, 1},  {0xFFC7, 2, 10}, {0xFFE0, 2, 35},  // F1, F10, F35
                 {0xFF50, 3, -1}, {0xFF51, 3, 0},  {0xFF54, 3, 3},   // Home, Left, Down
                 {0xFF55, 3, 4},  {0xFF57, 3, 6},  {0xFF5F, 3, 14},  // Prior, End, last
                 {0xFFE1, 0, 0},  {0xFFBD, 0, 0},  {0xFF60, 0, 0},   // Shift_L, neighbours
                 {0x61, 0, 0},    {0xFF0D, 0, 0}};                   // a, Return
    for (const Case& c : cases) {
        int code = 0;
        EXPECT_EQ(classifyKeysym(c.keysym, code), c.type) << std::hex << c.keysym;
        if (c.type != 0) {
            EXPECT_EQ(code, c.code) << std::hex << c.keysym;
        }
    }
}

}  // namespace
