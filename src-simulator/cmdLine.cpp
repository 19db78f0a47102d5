// commandLine: scans the options with the system's own scanner and sets the run
// settings every other module reads. Text settings are cut to fit their buffers;
// numbers saturate at the limits of their type instead of overflowing.
#include "cmdLine.h"

#include <cctype>
#include <climits>
#include <cstdlib>
#include <iostream>

#include "Browser.h"
#include "Check.h"
#include "Image.h"
#include "MemImage.h"
#include "OutputFault.h"
#include "Vcd.h"
#include "getopt.h"

namespace os = optionScanner;

// ---- run settings, with their defaults ----
int red_fg = 0, green_fg = 0, blue_fg = 0;
int red_bg = 0, green_bg = 0, blue_bg = 0;
int red_sw = 0, green_sw = 0, blue_sw = 0;
int earlyExitFlag = 0;
char FunctionKeyString[25] = "";
char XW_geometry[20] = "";
char CursorKeyString[25] = "";
int connectMuxOnlyFlag = 0;
int profRunTimeFlag[16] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
int numberOfProfRunTimeFlags = 0;
unsigned long stopTime = 0;
int displayTimeFlag = 0;
int userRunTimeFlag[16] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
int numberOfUserRunTimeFlags = 0;
char WindowLabelString[25] = "";
int useXDisplay = 1;
int zFlagSet = 0;
int zSetXa = 0, zSetYa = 0, zSetXb = 0, zSetYb = 0;
std::string scriptedKeys;

static const char optionLetters[] = "A:C:c:D:S:EF:g:H:I:K:hL:mp:P:T:tu:V:W:Xz:";

static const char* const helpText[] = {
    "Command line options:",
    " Colors (ForeGround,BackGround,SubWindow) (0-255 for each component)",
    "  -C <redFG> <greenFG> <blueFG>",
    "  -c <redBG> <greenBG> <blueBG>",
    "  -S <redSW> <greenSW> <blueSW>",
    " Early Exit",
    "  -E",
    " Function Key Operate",
    "  -F <string of operations> ops from {23456789HUDE}>",
    "     {H:Home; U:PgUp; D:PgDn; E:End}",
    "   for example:  -F 23589DD",
    " Geometry (standard X Window geometry format)",
    "  -g wxh+x+y",
    "   for example:  -g 1000x900+100+50",
    " Cursor Key Operate",
    "  -K <digit string> , digits from {0123}>",
    "     {0:left; 1:up; 2:right; 3:down}",
    "   for example:  -K 0003",
    " ProfRunTimeFlags",
    "  -p <flagNr> <flag> ",
    "   (flag[0..15]: octal, hex or int accepted)",
    " StopTime",
    "  -T <time>",
    " Time Display",
    "  -t",
    " UserRunTimeFlags",
    "  -u <flagNr> <flag> ",
    "   (flag[0..15]: octal, hex or int accepted)",
    " WindowLabelString",
    "  -W <windowLabel>",
    " Don't use X-Display",
    "  -X",
    " ZoomIn (to upper left and lower right coordinates)",
    "  -z <xul> <yul> <xlr> <ylr>",
    " Scripted Key Presses (typed once the circuit has settled)",
    "  -P <keys>",
    " Waveform File (Value Change Dump, for GTKWave)",
    "  -V <file>",
    "   (a restart goes on in <file> with .1, .2, ... before the extension)",
    " Check File (timed keys and expected values; exit status 0 passed, 1 failed, 2 bad file)",
    "  -A <file>",
    " Image File (the schematic as the window shows it, .svg or .png)",
    "  -I <file>",
    "   (written when the run ends; a name with %d or %03d makes frames,",
    "    one once settled and one after each scripted key or check step)",
    " Browser View (the schematic in a web page while the run goes on)",
    "  -H <port>  or  -H <address>:<port>",
    "   (on 127.0.0.1 unless an address is given; the page's address goes to stderr)",
    " Memory Images (a Rom, Ram or RegisterFile named by its output signal)",
    "  -L <name>=<file>",
    "   (words loaded before the run, one hexadecimal word a line)",
    "  -D <name>=<file>",
    "   (words written when the run ends, X for undefined bits)",
    " Help",
    "  -h",
};

void (*commandLineExit)(int) = std::exit;

// Exit status 0, or 1 when the help could not be written (OutputFault).
static void writeHelpAndExit()
{
    for (const char* line : helpText) std::cerr << line << std::endl;
    commandLineExit(programExitStatus());
}

// ---- number conversion ----

// The magnitude of the decimal number at the start of s in the manner of atoi
// (leading blanks, optional sign, digits up to the first other character; 0 without
// digits), saturated at the largest unsigned 64-bit value.
static unsigned long long decimalMagnitude(const char* s, bool& negative)
{
    while (std::isspace((unsigned char)*s)) s++;
    negative = *s == '-';
    if (*s == '-' || *s == '+') s++;
    unsigned long long magnitude = 0;
    for (; std::isdigit((unsigned char)*s); s++) {
        const unsigned digit = unsigned(*s - '0');
        magnitude = magnitude > (ULLONG_MAX - digit) / 10 ? ULLONG_MAX : magnitude * 10 + digit;
    }
    return magnitude;
}

static int intIn(const char* s)
{
    bool negative;
    const unsigned long long magnitude = decimalMagnitude(s, negative);
    if (negative) return magnitude >= 1ULL + INT_MAX ? INT_MIN : -int(magnitude);
    return magnitude > (unsigned long long)INT_MAX ? INT_MAX : int(magnitude);
}

// A negative stop time is below the type's range and gives 0 (no stop time).
static unsigned long timeIn(const char* s)
{
    bool negative;
    const unsigned long long magnitude = decimalMagnitude(s, negative);
    return negative ? 0 : (unsigned long)magnitude;
}

// Base 0 as strtol reads it: 0x.. hexadecimal, 0.. octal, otherwise decimal.
static int flagValueIn(const char* s)
{
    const long value = std::strtol(s, nullptr, 0);
    return value < INT_MIN ? INT_MIN : value > INT_MAX ? INT_MAX : int(value);
}

// ---- options ----

// The count extra value words after the option's argument, taken as they stand;
// null, with the scanner's line for the option, when the command line ends first.
static char** extraWords(int count, int option, int argc, char** argv)
{
    if (os::optind > argc - count) {
        os::reportMissingArgument(argv[0], option);
        os::optind = argc;
        return nullptr;
    }
    char** words = argv + os::optind;
    os::optind += count;
    return words;
}

static void setTriple(int& r, int& g, int& b, int option, int argc, char** argv)
{
    char** words = extraWords(2, option, argc, argv);
    if (!words) return;
    r = intIn(os::optarg);
    g = intIn(words[0]);
    b = intIn(words[1]);
}

// Entry n of a flag table; every use counts, but a number outside 0..15 sets nothing.
static void setFlag(int* table, int& count, int option, int argc, char** argv)
{
    char** words = extraWords(1, option, argc, argv);
    if (!words) return;
    const int n = intIn(os::optarg);
    count++;
    if (n < 0 || n > 15) {
        std::cerr << argv[0] << ": flag number " << n << " of -" << char(option)
                  << " is outside 0..15, nothing set" << std::endl;
        return;
    }
    table[n] = flagValueIn(words[0]);
}

static void setZoom(int argc, char** argv)
{
    char** words = extraWords(3, 'z', argc, argv);
    if (!words) return;
    zFlagSet = 1;
    zSetXa = intIn(os::optarg);
    zSetYa = intIn(words[0]);
    zSetXb = intIn(words[1]);
    zSetYb = intIn(words[2]);
}

// Copies as much of text as fits, always terminated.
template <int size>
static void copyCut(char (&setting)[size], const char* text)
{
    int i = 0;
    for (; i < size - 1 && text[i]; i++) setting[i] = text[i];
    setting[i] = '\0';
}

static void applyOption(int option, int argc, char** argv)
{
    switch (option) {
    case 'A': checkFileName = os::optarg; break;
    case 'C': setTriple(red_fg, green_fg, blue_fg, option, argc, argv); break;
    case 'c': setTriple(red_bg, green_bg, blue_bg, option, argc, argv); break;
    case 'S': setTriple(red_sw, green_sw, blue_sw, option, argc, argv); break;
    case 'D': addMemoryDump(os::optarg); break;
    case 'E': earlyExitFlag = 1; break;
    case 'F': copyCut(FunctionKeyString, os::optarg); break;
    case 'g': copyCut(XW_geometry, os::optarg); break;
    case 'H': browserViewAddress = os::optarg; break;
    case 'K': copyCut(CursorKeyString, os::optarg); break;
    case 'h': writeHelpAndExit(); break;
    case 'I': imageFileName = os::optarg; break;
    case 'L': addMemoryLoad(os::optarg); break;
    case 'm': connectMuxOnlyFlag = 1; break;
    case 'p': setFlag(profRunTimeFlag, numberOfProfRunTimeFlags, option, argc, argv); break;
    case 'P': scriptedKeys = os::optarg; break;
    case 'T': stopTime = timeIn(os::optarg); break;
    case 't': displayTimeFlag = !displayTimeFlag; break;
    case 'u': setFlag(userRunTimeFlag, numberOfUserRunTimeFlags, option, argc, argv); break;
    case 'V': vcdFileName = os::optarg; break;
    case 'W': copyCut(WindowLabelString, os::optarg); break;
    case 'X': useXDisplay = 0; break;
    case 'z': setZoom(argc, argv); break;
    default: break;  // '?': the scanner has reported it
    }
}

void commandLine(int gargc, char** gargv)
{
    int option;
    while ((option = os::getopt(gargc, gargv, optionLetters)) != -1) applyOption(option, gargc, gargv);
    // After the scan, so that -h creates nothing; the last -I given counts.
    imageCreate();
}
