// The option scanner: each row scans one command line to its end and lists every
// result with its argument and the index reached, plus the scanner's own messages.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "circuitBuilding.h"
#include "getopt.h"

namespace os = optionScanner;

namespace {

// The expected outcome of one getopt call. The index counts the program's name as word 0, so a
// scan starts at 1 and an empty command line ends there.
struct Step {
    int result;
    const char* optarg;  // null: no argument expected
    // Stays on a word while letters of its group remain: for -tX it is 1 after t and 2 after X.
    int optind;
};

struct Scan {
    const char* name;
    std::vector<std::string> words;
    std::vector<Step> steps;  // the results up to and including -1
    const char* messages;
};

// A colon marks the letter before it as taking an argument: T and p take one, t and X do not.
const char* const letters = "tXT:p:";

const Scan scans[] = {
    {"noWordsEndAtOnce", {}, {{-1, nullptr, 1}}, ""},
    {"groupedFlagsShareAWord", {"-tX"}, {{'t', nullptr, 1}, {'X', nullptr, 2}, {-1, nullptr, 2}}, ""},
    {"argumentInSameWord", {"-T100"}, {{'T', "100", 2}, {-1, nullptr, 2}}, ""},
    {"argumentInNextWord", {"-T", "100", "-X"},
     {{'T', "100", 3}, {'X', nullptr, 4}, {-1, nullptr, 4}}, ""},
    {"argumentMayBeginWithDash", {"-T", "-X"}, {{'T', "-X", 3}, {-1, nullptr, 3}}, ""},
    {"argumentAfterGroupedFlag", {"-tT5"}, {{'t', nullptr, 1}, {'T', "5", 2}, {-1, nullptr, 2}}, ""},
    {"illegalOptionIsReported", {"-q", "-t"}, {{'?', nullptr, 2}, {'t', nullptr, 3}, {-1, nullptr, 3}},
     "quoril: illegal option -- q\n"},
    {"illegalOptionInsideGroup", {"-qt"}, {{'?', nullptr, 1}, {'t', nullptr, 2}, {-1, nullptr, 2}},
     "quoril: illegal option -- q\n"},
    {"colonIsNoOption", {"-:"}, {{'?', nullptr, 2}, {-1, nullptr, 2}}, "quoril: illegal option -- :\n"},
    {"finalOptionWithoutArgument", {"-t", "-T"}, {{'t', nullptr, 2}, {'?', nullptr, 3}, {-1, nullptr, 3}},
     "quoril: option requires an argument -- T\n"},
    {"doubleDashEndsAndIsConsumed", {"-t", "--", "-X"}, {{'t', nullptr, 2}, {-1, nullptr, 3}}, ""},
    {"loneDashEndsAndStays", {"-t", "-", "-X"}, {{'t', nullptr, 2}, {-1, nullptr, 2}}, ""},
    {"plainWordEndsAndStays", {"-t", "file", "-X"}, {{'t', nullptr, 2}, {-1, nullptr, 2}}, ""},
};

}  // namespace

TEST(getopt, scansEachCommandLineAsTheTableSays)
{
    for (const Scan& scan : scans) {
        SCOPED_TRACE(scan.name);
        // The scanner keeps its place between calls, so each row has to start it afresh or it
        // would go on from the index the previous row reached.
        os::reset();
        Words words(scan.words);
        // Capturing spans all calls of the row, so its messages are compared as one text and a row
        // without errors must print nothing.
        testing::internal::CaptureStderr();
        for (const Step& step : scan.steps) {
            const int result = os::getopt(words.argc(), words.argv.data(), letters);
            EXPECT_EQ(result, step.result);
            EXPECT_EQ(os::optind, step.optind);
            if (step.optarg) {
                ASSERT_NE(os::optarg, nullptr);
                EXPECT_STREQ(os::optarg, step.optarg);
            } else if (result != -1 && result != '?') {
                // A null argument is checked only after a valid option; after -1 or '?' the row
                // makes no claim about optarg.
                EXPECT_EQ(os::optarg, nullptr);
            }
        }
        EXPECT_EQ(testing::internal::GetCapturedStderr(), scan.messages);
    }
}

TEST(getopt, optoptHoldsTheLetterOfAnError)
{
    os::reset();
    Words words{"-q"};
    testing::internal::CaptureStderr();
    EXPECT_EQ(os::getopt(words.argc(), words.argv.data(), letters), '?');
    // Ends the capture and drops the message, whose wording the table already checks.
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(os::optopt, 'q');
}

TEST(getopt, silentWhenOpterrIsCleared)
{
    os::reset();
    os::opterr = 0;
    // One word for each kind of error: q is not among the letters, and T is last with no argument
    // after it. Both must still return '?'.
    Words words{"-q", "-T"};
    testing::internal::CaptureStderr();
    EXPECT_EQ(os::getopt(words.argc(), words.argv.data(), letters), '?');
    EXPECT_EQ(os::getopt(words.argc(), words.argv.data(), letters), '?');
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST(getopt, indexFindsTheFirstOccurrenceBeforeTheTerminator)
{
    const char* text = "abcb";
    EXPECT_EQ(os::index(text, 'b'), text + 1);
    EXPECT_EQ(os::index(text, 'a'), text);
    EXPECT_EQ(os::index(text, 'z'), nullptr);
    // Unlike strchr, which would return a pointer to the terminator here, the search stops before
    // it and finds nothing.
    EXPECT_EQ(os::index(text, '\0'), nullptr);
    EXPECT_EQ(os::index("", 'a'), nullptr);
}
