// Fuzz target: commandLine and its option scanner on arbitrary argument vectors. The
// input is split into words at every zero byte, after the program name "fuzz". Each
// vector is scanned twice from the state of program start (settings and scanner reset)
// and must leave the same settings and the same text; -h ends a scan through the exit
// hook, which here returns to the target instead of ending the process.
// The sanitizers catch any read or write outside the settings; the checks below catch
// settings that are not terminated, an option index past the words, and lines that no
// part of the command line writes.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "MemImage.h"
#include "cmdLine.h"
#include "getopt.h"

namespace {

struct HelpExit {};  // thrown by the exit hook, caught below: -h ends the scan

void helpExit(int code)
{
    if (code != 0) std::abort();
    throw HelpExit();
}

// Every run setting, copied by value, so that program start can be restored and two
// scans compared.
struct Settings {
    int colours[9];
    int earlyExit, connectMuxOnly, displayTime, useX, zSet, zoom[4];
    char functionKeys[25], geometry[20], cursorKeys[25], windowLabel[25];
    int prof[16], user[16], profUses, userUses;
    unsigned long stop;
    std::string keys;

    static int* colourSetting(int k)
    {
        int* const settings[9] = {&red_fg, &green_fg, &blue_fg, &red_bg, &green_bg, &blue_bg,
                                  &red_sw, &green_sw, &blue_sw};
        return settings[k];
    }

    static Settings current()
    {
        Settings s;
        for (int k = 0; k < 9; k++) s.colours[k] = *colourSetting(k);
        s.earlyExit = earlyExitFlag;
        s.connectMuxOnly = connectMuxOnlyFlag;
        s.displayTime = displayTimeFlag;
        s.useX = useXDisplay;
        s.zSet = zFlagSet;
        s.zoom[0] = zSetXa, s.zoom[1] = zSetYa, s.zoom[2] = zSetXb, s.zoom[3] = zSetYb;
        std::memcpy(s.functionKeys, FunctionKeyString, sizeof s.functionKeys);
        std::memcpy(s.geometry, XW_geometry, sizeof s.geometry);
        std::memcpy(s.cursorKeys, CursorKeyString, sizeof s.cursorKeys);
        std::memcpy(s.windowLabel, WindowLabelString, sizeof s.windowLabel);
        std::memcpy(s.prof, profRunTimeFlag, sizeof s.prof);
        std::memcpy(s.user, userRunTimeFlag, sizeof s.user);
        s.profUses = numberOfProfRunTimeFlags;
        s.userUses = numberOfUserRunTimeFlags;
        s.stop = stopTime;
        s.keys = scriptedKeys;
        return s;
    }

    void restore() const
    {
        for (int k = 0; k < 9; k++) *colourSetting(k) = colours[k];
        earlyExitFlag = earlyExit;
        connectMuxOnlyFlag = connectMuxOnly;
        displayTimeFlag = displayTime;
        useXDisplay = useX;
        zFlagSet = zSet;
        zSetXa = zoom[0], zSetYa = zoom[1], zSetXb = zoom[2], zSetYb = zoom[3];
        std::memcpy(FunctionKeyString, functionKeys, sizeof functionKeys);
        std::memcpy(XW_geometry, geometry, sizeof geometry);
        std::memcpy(CursorKeyString, cursorKeys, sizeof cursorKeys);
        std::memcpy(WindowLabelString, windowLabel, sizeof windowLabel);
        std::memcpy(profRunTimeFlag, prof, sizeof prof);
        std::memcpy(userRunTimeFlag, user, sizeof user);
        numberOfProfRunTimeFlags = profUses;
        numberOfUserRunTimeFlags = userUses;
        stopTime = stop;
        scriptedKeys = keys;
    }

    // Every value in words, for comparing two scans.
    std::string text() const
    {
        std::ostringstream t;
        for (int v : colours) t << v << ' ';
        t << earlyExit << ' ' << connectMuxOnly << ' ' << displayTime << ' ' << useX << ' ' << zSet;
        for (int v : zoom) t << ' ' << v;
        t << '|' << functionKeys << '|' << geometry << '|' << cursorKeys << '|' << windowLabel << '|';
        for (int v : prof) t << v << ' ';
        for (int v : user) t << v << ' ';
        t << profUses << ' ' << userUses << ' ' << stop << '|' << keys;
        return t.str();
    }
};

const Settings& atProgramStart()
{
    static const Settings start = Settings::current();
    return start;
}

[[noreturn]] void fail(const char* what, const std::string& text)
{
    std::fprintf(stderr, "%s\n--- text written:\n%s---\n", what, text.c_str());
    std::abort();
}

template <size_t size>
void expectTerminated(const char (&setting)[size], const char* name, const std::string& text)
{
    if (!std::memchr(setting, '\0', size)) fail(name, text);
}

struct Scan {
    Settings settings;
    std::string text;
    int optind;
    bool helped;
};

// One scan from program start; what it wrote on standard error is kept.
Scan scan(std::vector<std::string> words)
{
    atProgramStart().restore();
    optionScanner::reset();
    clearMemoryRequests();   // -L and -D would pile up over the scans
    std::vector<char*> argv;
    for (std::string& w : words) argv.push_back(&w[0]);
    argv.push_back(nullptr);
    std::ostringstream text;
    std::streambuf* errors = std::cerr.rdbuf(text.rdbuf());
    bool helped = false;
    try {
        commandLine(int(words.size()), argv.data());
    } catch (const HelpExit&) {
        helped = true;
    }
    std::cerr.rdbuf(errors);
    return {Settings::current(), text.str(), optionScanner::optind, helped};
}

// The length of the report line at position at of t, 0 when none begins there: the
// scanner's two reports end in the option character (any byte, a line end too), the
// flag tables' report in its fixed text.
size_t reportLength(const std::string& t, size_t at)
{
    for (const char* scanner : {"fuzz: illegal option -- ", "fuzz: option requires an argument -- "}) {
        const size_t n = std::strlen(scanner);
        if (t.compare(at, n, scanner) == 0) return at + n + 1 < t.size() && t[at + n + 1] == '\n' ? n + 2 : 0;
    }
    static const std::string flag = "fuzz: flag number ", outside = " is outside 0..15, nothing set\n";
    if (t.compare(at, flag.size(), flag) != 0) return 0;
    const size_t end = t.find('\n', at);
    if (end == std::string::npos || end + 1 < at + flag.size() + outside.size()) return 0;
    return t.compare(end + 1 - outside.size(), outside.size(), outside) == 0 ? end + 1 - at : 0;
}

// Before the help text every line is a report of the scanner or of a flag table.
void checkLines(const Scan& s, size_t numberOfWords)
{
    const std::string& t = s.text;
    const size_t helpStart = s.helped ? t.find("Command line options:\n") : t.size();
    if (helpStart == std::string::npos) fail("-h wrote no help", t);
    if (s.helped && t.compare(t.size() - 5, 5, "  -h\n") != 0) fail("the help text is cut short", t);
    for (size_t at = 0; at < helpStart;) {
        const size_t n = reportLength(t, at);
        if (n == 0) fail("a line that is no report of the command line", t);
        at += n;
    }
    if (s.optind < 1 || size_t(s.optind) > numberOfWords) fail("the option index left the words", t);
    const Settings& set = s.settings;
    expectTerminated(set.functionKeys, "-F setting not terminated", t);
    expectTerminated(set.geometry, "-g setting not terminated", t);
    expectTerminated(set.cursorKeys, "-K setting not terminated", t);
    expectTerminated(set.windowLabel, "-W setting not terminated", t);
    if (size_t(set.profUses + set.userUses) > numberOfWords) fail("more flag uses than words", t);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    atProgramStart();
    commandLineExit = helpExit;
    return 0;
}

// Words split at zero bytes. The waveform option -V keeps a pointer to the word naming
// its file (created only when a run starts), which would outlive the words here, and
// the image option -I creates the file it names, so the letters V and I are replaced
// by v and i (unknown options) and no file is ever created.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::vector<std::string> words{"fuzz"};
    std::string word;
    for (size_t k = 0; k < size; k++) {
        const char c = data[k] == 'V' ? 'v' : data[k] == 'I' ? 'i' : char(data[k]);
        if (c == '\0') {
            words.push_back(word);
            word.clear();
        } else {
            word += c;
        }
    }
    words.push_back(word);

    const Scan first = scan(words);
    checkLines(first, words.size());
    const Scan second = scan(words);
    checkLines(second, words.size());
    if (second.settings.text() != first.settings.text() || second.text != first.text || second.optind != first.optind ||
        second.helped != first.helped)
        fail("a second scan of the same words differs: the scanner kept state", first.text + second.text);
    return 0;
}
