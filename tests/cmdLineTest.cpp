// commandLine: each row is one command line, scanned in a fresh process (the run
// settings are global), with the settings it must leave and the lines it writes.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "Browser.h"
#include "circuitBuilding.h"
#include "cmdLine.h"

namespace {

// One command line with its expected outcome. The words leave out the program name, which Words
// puts in front. The messages are compared with the whole of standard error, so an empty string
// demands silence.
struct Row {
    const char* name;
    std::vector<std::string> words;
    // A plain function pointer, so the lambdas in the table cannot capture anything; they read the
    // global settings directly.
    void (*check)();
    const char* messages;
};

// An entry of -1 means that the flag was never set. The default for except is -1 too, which no
// index equals, so all 16 entries are then checked.
void expectFlagTablesUntouched(const int* table, int except = -1)
{
    for (int n = 0; n < 16; n++) {
        if (n == except) continue;
        EXPECT_EQ(table[n], -1) << "entry " << n;
    }
}

// Of these settings useXDisplay is the one that starts at 1, so the rows with -X look for 0. A
// stopTime of 0 stands for no stop time.
void defaultsKept()
{
    EXPECT_EQ(red_fg + green_fg + blue_fg + red_bg + green_bg + blue_bg, 0);
    EXPECT_EQ(red_sw + green_sw + blue_sw, 0);
    EXPECT_EQ(earlyExitFlag, 0);
    EXPECT_STREQ(FunctionKeyString, "");
    EXPECT_STREQ(XW_geometry, "");
    EXPECT_STREQ(CursorKeyString, "");
    EXPECT_STREQ(WindowLabelString, "");
    EXPECT_EQ(connectMuxOnlyFlag, 0);
    expectFlagTablesUntouched(profRunTimeFlag);
    expectFlagTablesUntouched(userRunTimeFlag);
    EXPECT_EQ(numberOfProfRunTimeFlags + numberOfUserRunTimeFlags, 0);
    EXPECT_EQ(stopTime, 0u);
    EXPECT_EQ(displayTimeFlag, 0);
    EXPECT_EQ(useXDisplay, 1);
    EXPECT_EQ(zFlagSet, 0);
    EXPECT_EQ(zSetXa + zSetYa + zSetXb + zSetYb, 0);
    EXPECT_EQ(scriptedKeys, "");
    EXPECT_EQ(browserViewAddress, nullptr);
}

// Longer than each of the four text settings can hold. It must stay above the table, which copies
// it during static initialisation, and that runs in order of definition within a file.
const std::string longText(40, 'D');

const Row rows[] = {
    {"noArgumentsKeepEveryDefault", {}, defaultsKept, ""},
    {"stopTimeAndHeadless", {"-T", "5000", "-X"}, [] {
         EXPECT_EQ(stopTime, 5000u);
         EXPECT_EQ(useXDisplay, 0);
     }, ""},
    {"profFlagReadAsHex", {"-p", "3", "0x10"}, [] {
         // The 0x prefix selects base 16, so 0x10 is stored as 16. Entry 3 is then left out of the
         // check that the rest of the table is untouched.
         EXPECT_EQ(profRunTimeFlag[3], 16);
         EXPECT_EQ(numberOfProfRunTimeFlags, 1);
         expectFlagTablesUntouched(profRunTimeFlag, 3);
         expectFlagTablesUntouched(userRunTimeFlag);
     }, ""},
    {"userFlagReadAsOctal", {"-u", "0", "010", "-u", "0", "7"}, [] {
         // Both uses name flag 0, so the later value 7 replaces the earlier one while the count
         // goes up to 2.
         EXPECT_EQ(userRunTimeFlag[0], 7);
         EXPECT_EQ(numberOfUserRunTimeFlags, 2);  // uses, not flags
     }, ""},
    {"colourTriplesTakeTheirWords", {"-c", "10", "20", "30", "-C", "1", "-2", "-3", "-S", "4", "5", "6", "-E"}, [] {
         // -c sets the background, -C the foreground and -S the sw colours. The words -2 and -3
         // are taken as values of -C, not as options, and -E is still recognised after the last
         // triple.
         EXPECT_EQ(red_bg, 10);
         EXPECT_EQ(green_bg, 20);
         EXPECT_EQ(blue_bg, 30);
         EXPECT_EQ(red_fg, 1);
         EXPECT_EQ(green_fg, -2);
         EXPECT_EQ(blue_fg, -3);
         EXPECT_EQ(red_sw, 4);
         EXPECT_EQ(green_sw, 5);
         EXPECT_EQ(blue_sw, 6);
         EXPECT_EQ(earlyExitFlag, 1);
     }, ""},
    {"zoomTakesFourNumbers", {"-z", "100", "50", "600", "400", "-m"}, [] {
         // The four words go to Xa, Ya, Xb and Yb in that order. The -m behind them shows that no
         // fifth word is consumed.
         EXPECT_EQ(zFlagSet, 1);
         EXPECT_EQ(zSetXa, 100);
         EXPECT_EQ(zSetYa, 50);
         EXPECT_EQ(zSetXb, 600);
         EXPECT_EQ(zSetYb, 400);
         EXPECT_EQ(connectMuxOnlyFlag, 1);
     }, ""},
    {"timeDisplayTogglesBackOnSecondUse", {"-t", "-t"}, [] { EXPECT_EQ(displayTimeFlag, 0); }, ""},
    {"timeDisplayGroupedWithHeadless", {"-tX"}, [] {
         EXPECT_EQ(displayTimeFlag, 1);
         EXPECT_EQ(useXDisplay, 0);
     }, ""},
    {"textSettingsCopied", {"-F", "23589DD", "-g", "1000x900+100+50", "-K0003", "-W", "my label"}, [] {
         // -K has its value attached, the other three take the next word, and both forms are read
         // alike.
         EXPECT_STREQ(FunctionKeyString, "23589DD");
         EXPECT_STREQ(XW_geometry, "1000x900+100+50");
         EXPECT_STREQ(CursorKeyString, "0003");
         EXPECT_STREQ(WindowLabelString, "my label");
     }, ""},
    {"longTextSettingsCutToFit", {"-F", longText, "-g", longText, "-K", longText, "-W", longText}, [] {
         // Of the 40 characters 24 remain, but only 19 for the geometry. Turning each setting into
         // a std::string reads up to its terminator, so the cut text must still be terminated.
         EXPECT_EQ(std::string(FunctionKeyString), std::string(24, 'D'));
         EXPECT_EQ(std::string(XW_geometry), std::string(19, 'D'));
         EXPECT_EQ(std::string(CursorKeyString), std::string(24, 'D'));
         EXPECT_EQ(std::string(WindowLabelString), std::string(24, 'D'));
     }, ""},
    {"flagNumberOutsideTableSetsNothing", {"-p", "16", "5", "-u", "-1", "5"}, [] {
         // A number outside the table stores nothing but still counts as one use, and its value
         // word is consumed.
         expectFlagTablesUntouched(profRunTimeFlag);
         expectFlagTablesUntouched(userRunTimeFlag);
         EXPECT_EQ(numberOfProfRunTimeFlags, 1);
         EXPECT_EQ(numberOfUserRunTimeFlags, 1);
     }, "quoril: flag number 16 of -p is outside 0..15, nothing set\n"
        "quoril: flag number -1 of -u is outside 0..15, nothing set\n"},
    {"colourWithoutItsLastWordSetsNothing", {"-c", "10", "20"}, [] {
         // The triple is stored only when complete, so even 10 and 20, which were given, leave no
         // trace.
         EXPECT_EQ(red_bg + green_bg + blue_bg, 0);
     }, "quoril: option requires an argument -- c\n"},
    {"flagWithoutValueSetsNothing", {"-X", "-p", "3"}, [] {
         // The missing value is reported for -p alone; the -X before it keeps its effect.
         expectFlagTablesUntouched(profRunTimeFlag);
         EXPECT_EQ(numberOfProfRunTimeFlags, 0);
         EXPECT_EQ(useXDisplay, 0);
     }, "quoril: option requires an argument -- p\n"},
    {"zoomWithoutItsLastWordSetsNothing", {"-z", "1", "2", "3"}, [] {
         EXPECT_EQ(zFlagSet, 0);
         EXPECT_EQ(zSetXa + zSetYa + zSetXb, 0);
     }, "quoril: option requires an argument -- z\n"},
    {"finalStopTimeWithoutValue", {"-X", "-T"}, [] {
         EXPECT_EQ(stopTime, 0u);
         EXPECT_EQ(useXDisplay, 0);
     }, "quoril: option requires an argument -- T\n"},
    {"numbersReadLikeAtoiAndSaturate", {"-C", "99999999999", "-99999999999", " +12abc", "-z", "x", "-0", "7", "2147483648"}, [] {
         // Leading blanks and trailing letters are tolerated, so " +12abc" gives 12, and a word
         // without digits gives 0. Values outside the range of int stop at its ends: 2147483648 is
         // one above INT_MAX and becomes INT_MAX.
         EXPECT_EQ(red_fg, INT_MAX);
         EXPECT_EQ(green_fg, INT_MIN);
         EXPECT_EQ(blue_fg, 12);
         EXPECT_EQ(zSetXa, 0);
         EXPECT_EQ(zSetYa, 0);
         EXPECT_EQ(zSetXb, 7);
         EXPECT_EQ(zSetYb, INT_MAX);
     }, ""},
    {"hugeStopTimeSaturates", {"-T", "99999999999999999999999"}, [] { EXPECT_EQ(stopTime, ULONG_MAX); }, ""},
    {"negativeStopTimeMeansNone", {"-T", "-5"}, [] { EXPECT_EQ(stopTime, 0u); }, ""},
    {"hugeFlagValueSaturates", {"-p", "1", "0x7fffffffffff", "-p", "2", "-99999999999"}, [] {
         // Flag values stop at the ends of int in the same way, also when written in hexadecimal.
         EXPECT_EQ(profRunTimeFlag[1], INT_MAX);
         EXPECT_EQ(profRunTimeFlag[2], INT_MIN);
     }, ""},
    {"browserViewTakesItsAddress", {"-H", "127.0.0.1:8080", "-X"}, [] {
         // The comparison below needs a string, and the pointer is null when -H was not given, so
         // the check ends here in that case.
         ASSERT_NE(browserViewAddress, nullptr);
         EXPECT_STREQ(browserViewAddress, "127.0.0.1:8080");   // opened by Sim, not here
         EXPECT_EQ(useXDisplay, 0);
     }, ""},
    {"scriptedKeysKeptWhole", {"-P", std::string(5000, 'a') + "b"}, [] {
         // The 5000 letters and the final b must all arrive: unlike the text settings above, the
         // keys are not cut.
         EXPECT_EQ(scriptedKeys.size(), 5001u);
         EXPECT_EQ(scriptedKeys.back(), 'b');
     }, ""},
    {"unknownOptionIsReportedAndSkipped", {"-q", "-X"}, [] { EXPECT_EQ(useXDisplay, 0); },
     "quoril: illegal option -- q\n"},
    {"scanStopsAtPlainWord", {"-E", "circuit", "-X"}, [] {
         // The word "circuit" is no option and ends the scan, so the -X behind it is not read and
         // the display stays on.
         EXPECT_EQ(earlyExitFlag, 1);
         EXPECT_EQ(useXDisplay, 1);
     }, ""},
};

// The parameter is a pointer into the static table, which stays valid for the whole run.
class CommandLine : public testing::TestWithParam<const Row*> {};

}  // namespace

TEST_P(CommandLine, leavesTheSettingsOfItsRow)
{
    const Row& row = *GetParam();
    // A named object, because argv points into its strings. It lives until the end of the test, so
    // the argument text still exists when row.check() reads the settings.
    Words words(row.words);
    testing::internal::CaptureStderr();
    commandLine(words.argc(), words.argv.data());
    EXPECT_EQ(testing::internal::GetCapturedStderr(), row.messages);
    row.check();
}

static std::vector<const Row*> allRows()
{
    std::vector<const Row*> all;
    for (const Row& row : rows) all.push_back(&row);
    return all;
}

// The row's name becomes part of the test's name, so it must be unique and, as GoogleTest
// requires, consist of letters, digits and underscores only.
INSTANTIATE_TEST_SUITE_P(Rows, CommandLine, testing::ValuesIn(allRows()),
                         [](const testing::TestParamInfo<const Row*>& info) { return info.param->name; });

TEST(CommandLineHelp, helpEndsTheScanWithExitCodeZero)
{
    // EXPECT_EXIT runs the scan in a child process, since -h ends the program, and the test
    // process itself carries on. The -X before -h adds no output.
    Words words{"-X", "-h", "-q"};
    // The whole of standard error is the help: "-q" after -h is never read.
    EXPECT_EXIT(commandLine(words.argc(), words.argv.data()), testing::ExitedWithCode(0),
                "^Command line options:\n.*\n  -P <keys>\n.*\n  -V <file>\n.*\n Help\n  -h\n$");
}
