// Options -L and -D: the image parser and the dump format on their own, then the small
// memory circuit run headless with images loaded, read back through its probes and
// dumped, and every error a user can make, each with its exact line and exit code 1.
#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>
#include <sstream>

#include "EvalHarness.h"
#include "MemImage.h"
#include "ProbeRun.h"
#include "vlsiPh1.h"

namespace {

// ---- the parser and the dump format ----

std::string dumpOf(const MemoryContents& m)
{
    // Contents are compared as text, which shows undefined bits as X as well as the defined
    // values.
    std::ostringstream out;
    writeMemoryImage(m, out);
    return out.str();
}

// One image text, the shape of the memory it is parsed into, and the dump that must follow.
struct ImageRow {
    const char* text;
    int words, width;
    const char* dump;      // the contents after the parse, as dumped
};

TEST(MemoryImage, wordsAddressesAndCommentsGiveTheContents)
{
    // Words that the image does not list keep the X they had before, as word 2 does in the first
    // row, and @ may go backwards, as from 2 to 0 in the third. A width that is no multiple of
    // four leaves a short top digit: 6 bits give two digits, and 3 is the largest value the upper
    // one can hold.
    const ImageRow rows[] = {
        {"1\n2\n", 3, 8, "01\n02\nXX\n"},
        {"# all comment\n\n  \t\nff # the top word\n", 2, 8, "FF\nXX\n"},
        {"@2\nab\n@0\ncd\n", 3, 8, "CD\nXX\nAB\n"},
        {"0000000F\n", 1, 4, "F\n"},                 // leading zeros do not count
        {"1FF\n", 1, 9, "1FF\n"},                   // 9 bits: top digit 1
        {"X5\nx\n", 2, 8, "X5\n0X\n"},              // X: undefined bits; missing digits 0
        {"3X\n", 1, 6, "3X\n"},
        {"12345\n", 1, 20, "12345\n"},
        {"1\r\n2\r\n", 2, 4, "1\n2\n"},             // DOS line ends
        {"@3\n", 3, 4, "X\nX\nX\n"},                // @ just past the end, no word there
    };
    for (const ImageRow& r : rows) {
        MemoryContents m;
        // This sets the size and makes all the words undefined; the parser checks addresses and
        // widths against it, so it has to come first.
        clearContents(m, r.words, r.width);
        std::ostringstream errors;
        EXPECT_EQ(parseMemoryImage(r.text, "f", m, errors), 0) << r.text << errors.str();
        EXPECT_EQ(dumpOf(m), r.dump) << r.text;
    }
}

struct FaultRow {
    const char* text;
    const char* lines;     // every error line, in order
};

TEST(MemoryImage, everyFaultIsOneLineWithFileAndLine)
{
    // The memory here has 4 words of 8 bits. Address 5 is refused, while an @ to 4, just past the
    // end, would be accepted until a word follows it. XXX is too wide because leading X digits
    // count, unlike leading zeros. The address of twenty f's needs 80 bits, so it would overflow a
    // 64-bit number; it must be reported as written and not wrap around to a small address.
    const FaultRow rows[] = {
        {"1\n100\n", "img:2: word 100 is wider than the memory's 8 bits\n"},
        {"1FF\n", "img:1: word 1FF is wider than the memory's 8 bits\n"},
        {"XXX\n", "img:1: word XXX is wider than the memory's 8 bits\n"},
        {"1\n2\n3\n4\n5\n", "img:5: word 5 at address 4 is beyond the memory's 4 words\n"},
        {"@5\n", "img:1: address 5 is beyond the memory's 4 words\n"},
        {"@\n@g\n", "img:1: malformed address line \"@\"\nimg:2: malformed address line \"@g\"\n"},
        {"1 2\n", "img:1: malformed line \"1 2\" (a word in hexadecimal, @address or # comment expected)\n"},
        {"12g\n", "img:1: malformed line \"12g\" (a word in hexadecimal, @address or # comment expected)\n"},
        {"@ffffffffffffffffffff\n", "img:1: address ffffffffffffffffffff is beyond the memory's 4 words\n"},
    };
    for (const FaultRow& r : rows) {
        MemoryContents m;
        clearContents(m, 4, 8);
        std::ostringstream errors;
        parseMemoryImage(r.text, "img", m, errors);
        EXPECT_EQ(errors.str(), r.lines) << r.text;
    }
}

TEST(MemoryImage, dumpWritesEveryWordWithWholeDigits)
{
    MemoryContents m;
    // 33 bits are eight full digits and one bit more, so 1ffffffff sets every bit and the 0 at
    // address 1 is padded to nine digits.
    clearContents(m, 2, 33);   // three storage words per memory word, 9 digits
    std::ostringstream errors;
    ASSERT_EQ(parseMemoryImage("1ffffffff\n@1\n0\n", "f", m, errors), 0) << errors.str();
    EXPECT_EQ(dumpOf(m), "1FFFFFFFF\n000000000\n");
}

// ---- the memory circuit ----

class MemoryFiles : public testing::Test {
protected:
    // Each test gets a folder of its own, made in SetUp and removed with its contents in TearDown.
    std::string dir;

    void SetUp() override
    {
        char name[] = "/tmp/memImageXXXXXX";
        // A fatal failure in SetUp makes the framework skip the test body, so no test runs without
        // its folder.
        ASSERT_NE(mkdtemp(name), nullptr);
        dir = name;
    }
    void TearDown() override { EXPECT_EQ(system(("rm -rf " + dir).c_str()), 0); }

    // Writes the text, replacing a file of that name, and returns the full path as the options
    // need it.
    std::string file(const std::string& name, const std::string& text)
    {
        const std::string path = dir + "/" + name;
        std::ofstream(path) << text;
        return path;
    }
    // A file that does not exist reads as an empty string, so a dump that was never written fails
    // the comparison with its expected text.
    std::string read(const std::string& name)
    {
        std::ifstream in(dir + "/" + name);
        std::ostringstream all;
        all << in.rdbuf();
        return all.str();
    }
    ProbeRun run(const std::string& keys, const std::vector<std::string>& options)
    {
        return runHeadless(MEMORY_PROGRAM, keys, options);
    }
};

TEST_F(MemoryFiles, romImageReplacesTheContentsAndUnlistedWordsAreZero)
{
    const std::string image = file("rom.img", "aa\n@3\n05\n");
    // The Rom's own contents at addresses 1 and 2 are 22 and 33, so the zeros show that an image
    // replaces everything and is not laid over the old words.
    const long expected[] = {0xAA, 0x00, 0x00, 0x05};
    for (unsigned a = 0; a < 4; a++) {
        // One run for each address, because the probes are read only as they stand at the end of a
        // run.
        ProbeRun r = run(keysFor(a, 'a', 2), {"-L", "romData=" + image});
        EXPECT_EQ(r.exitCode, 0) << r.errText;
        EXPECT_EQ(r.word("romData", 8), expected[a]) << "address " << a;
    }
}

TEST_F(MemoryFiles, withoutAnImageTheRomKeepsItsContents)
{
    ProbeRun r = run(keysFor(2, 'a', 2), {});
    EXPECT_EQ(r.word("romData", 8), 0x33);
}

TEST_F(MemoryFiles, ramImageIsTheInitialContentsAndUnlistedWordsStayUninitialized)
{
    // Word 2 becomes ABC and word 3 becomes X0F, since the address goes on by one after each word.
    // Word 1 is not listed.
    const std::string image = file("ram.img", "@2\nabc\nX0F\n");
    ProbeRun r = run(keysFor(2, 'c', 3), {"-L", "ramData=" + image});
    EXPECT_EQ(r.word("ramData", 12), 0xABC) << r.errText;
    r = run(keysFor(3, 'c', 3), {"-L", "ramData=" + image});
    // Only the low eight bits are read as a number; the top four are undefined and are checked
    // through bit 11.
    EXPECT_EQ(r.word("ramData", 8), 0x0F);
    EXPECT_EQ(r.value("ramData[11]"), "XXX");
    r = run(keysFor(1, 'c', 3), {"-L", "ramData=" + image});
    EXPECT_EQ(r.value("ramData[0]"), "UNINITIALIZED");
}

TEST_F(MemoryFiles, dumpHoldsTheLoadedAndTheWrittenWords)
{
    const std::string image = file("ram.img", "1\n2\n");
    // Address 5, then w rises: word 5 := 123.
    ProbeRun r = run(keysFor(5, 'c', 3) + "w", {"-L", "ramData=" + image, "-D", "ramData=" + dir + "/ram.dump"});
    EXPECT_EQ(r.exitCode, 0) << r.errText;
    // Words 0 and 1 come from the image, word 5 from the write during the run, and the rest were
    // never given a value. Twelve bits make three digits, so the loaded 1 is dumped as 001.
    EXPECT_EQ(read("ram.dump"), "001\n002\nXXX\nXXX\nXXX\n123\nXXX\nXXX\n");
}

TEST_F(MemoryFiles, romAndRegisterFileDumpTheirWords)
{
    const std::string image = file("reg.img", "f\n9\n");
    ProbeRun r = run("", {"-L", "regData=" + image, "-D", "romData=" + dir + "/rom.dump", "-D",
                          "regData=" + dir + "/reg.dump"});
    EXPECT_EQ(r.exitCode, 0) << r.errText;
    // No image is given for the Rom here, so the dump shows the contents it was built with.
    EXPECT_EQ(read("rom.dump"), "11\n22\n33\n44\n");
    // The dump shows what is stored: word 0 holds the loaded F, even though reading it through the
    // data output gives 0.
    EXPECT_EQ(read("reg.dump"), "F\n9\nX\nX\n");
    EXPECT_EQ(r.word("regData", 4), 0);   // a RegisterFile's word 0 always reads ZERO
    r = run(keysFor(1, 'f', 2), {"-L", "regData=" + image});
    EXPECT_EQ(r.word("regData", 4), 9);
}

struct OptionFault {
    const char* option;
    const char* argument;     // $ stands for the test's folder
    const char* line;         // the one line on standard error, $ likewise
};

std::string inDir(const std::string& text, const std::string& dir)
{
    std::string s = text;
    // Each search starts again from the beginning, so the loop ends only if dir itself contains no
    // $. With dir /tmp/m, "romData=$/x.img" becomes "romData=/tmp/m/x.img".
    for (std::string::size_type p; (p = s.find('$')) != std::string::npos;) s.replace(p, 1, dir);
    return s;
}

TEST_F(MemoryFiles, faultsEndTheProgramBeforeTheRunWithExitCodeOne)
{
    file("wide.img", "1\n100\n");
    file("far.img", "@9\n1\n");
    file("x.img", "01\nX1\n");
    const OptionFault rows[] = {
        {"-L", "nothing=$/wide.img", "-L nothing=$/wide.img: no Rom, Ram or RegisterFile has the output signal nothing\n"},
        {"-D", "written=$/d", "-D written=$/d: no Rom, Ram or RegisterFile has the output signal written\n"},
        {"-L", "romData", "-L romData: <name>=<file> expected\n"},
        {"-L", "romData=$/wide.img", "$/wide.img:2: word 100 is wider than the memory's 8 bits\n"},
        {"-L", "ramData=$/far.img", "$/far.img:1: address 9 is beyond the memory's 8 words\n"},
        {"-L", "romData=$/x.img", "$/x.img:2: word X1 has undefined bits (X), which a Rom cannot hold\n"},
        {"-L", "romData=$/missing.img", "$/missing.img:0: cannot read the image for romData: No such file or directory\n"},
        {"-D", "romData=$/no/such/dir", "$/no/such/dir:0: cannot create the memory dump of romData: No such file or directory\n"},
    };
    for (const OptionFault& f : rows) {
        ProbeRun r = run("", {f.option, inDir(f.argument, dir)});
        EXPECT_EQ(r.exitCode, 1) << f.argument;
        const std::string expected = inDir(f.line, dir);
        EXPECT_NE(r.errText.find(expected), std::string::npos) << "expected:\n" << expected << "in:\n" << r.errText;
        // The text "Time = " must be absent, which shows that the fault was found before the
        // simulation began.
        EXPECT_EQ(r.errText.find("Time = "), std::string::npos) << "the run started: " << f.argument;
    }
}

TEST_F(MemoryFiles, everyFaultOfAllRequestsIsReported)
{
    file("wide.img", "100\n");
    // The word 100 needs 9 bits: too wide for the Rom's 8 but not for the Ram's 12, so only the
    // first load is at fault. The unknown name in the -D that follows must still be reported,
    // which shows that checking does not stop at the first fault.
    ProbeRun r = run("", {"-L", "romData=" + dir + "/wide.img", "-L", "ramData=" + dir + "/wide.img",
                          "-D", "nothing=x"});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.errText.find(dir + "/wide.img:1: word 100 is wider than the memory's 8 bits\n"), std::string::npos);
    EXPECT_NE(r.errText.find("-D nothing=x: no Rom"), std::string::npos) << r.errText;
}

TEST_F(MemoryFiles, aDumpThatCannotBeWrittenIsReportedWithExitCodeOne)
{
    // /dev/full can be opened, but every write to it fails with "No space left on device". The
    // failure therefore comes when the dump is written, unlike the dump into an absent folder
    // above. The dump is only 12 bytes, few enough to wait in a stream buffer until it is flushed
    // or closed.
    ProbeRun r = run("", {"-D", "romData=/dev/full"});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.errText.find("Cannot write memory dump /dev/full: No space left on device\n"), std::string::npos)
        << r.errText;
}

// In-process: the image is the contents again after a restart (state 0), even after
// the run wrote over it.
TEST(MemoryImageRestart, everyRunStartsFromTheImage)
{
    char name[] = "/tmp/memRestartXXXXXX";
    // mkstemp creates the file and puts its real name into the array, which is then used for
    // writing, loading and removing it.
    ASSERT_GE(mkstemp(name), 0);
    std::ofstream(name) << "5\n6\n";
    Signal ra(1, "ra"), wa(1, "wa"), wc(1, "wc"), we(1, "we"), din(4, "din"), q(4, "q");
    Ram(SD("aa", 0), (we, wc, wa, ra), din, q, 2, 4, 1, 1, 1);
    elaborate();
    // The image is requested and prepared before the first evaluation, so the first read already
    // gives word 0 as 5, that is 0101.
    addMemoryLoad((std::string("q=") + name).c_str());
    prepareMemoryImages();
    drive(we, "1");
    // The write clock starts at ZERO so that driving it to ONE below is a rise, which is what
    // writes din into word 0.
    drive(wc, "0");
    drive(wa, "0");
    drive(ra, "0");
    evaluateAndSettle(0);
    EXPECT_EQ(current(q), "0101");
    drive(din, "1111");
    drive(wc, "1");
    evaluateAndSettle(0);   // word 0 := 1111
    EXPECT_EQ(current(q), "1111");
    // The restart: word 0 holds 1111 at this point and would still read so if the image were not
    // put back.
    phaseFour->runInitialize();
    drive(we, "1");
    drive(wc, "0");
    drive(ra, "0");
    evaluateAndSettle(0);
    EXPECT_EQ(current(q), "0101");
    // Word 1 was not written during the run; reading 6 (0110) shows that the restart restores the
    // rest of the image too.
    drive(ra, "1");
    evaluateAndSettle(0);
    EXPECT_EQ(current(q), "0110");
    std::remove(name);
}

}  // namespace
