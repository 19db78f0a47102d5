// MemImage: reads the -L images into the memories before the run and writes the -D
// dumps after it. Owns the requests and the multi-port memories' initial contents;
// Rom images replace the Rom's byte parameters once, before the run.
#include "MemImage.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>

#include "OutputFault.h"
#include "Ph2.h"
#include "Sim.h"
#include "Vcd.h"
#include "vlsiRT.h"

// ---- contents ----

void clearContents(MemoryContents& m, int words, int width)
{
    m.words = words < 0 ? 0 : words;
    m.width = width < 0 ? 0 : width;
    // A bit takes a two-bit code, so one 32-bit store word holds 16 bits: width 16 gives 1, width
    // 17 gives 2, and width 0 still gets 1.
    m.storeWordsPerWord = m.width == 0 ? 1 : (m.width - 1) / 16 + 1;
    // Code 0 is uninitializedCode, so a word that no image line sets stays uninitialized.
    m.codes.assign(std::size_t(m.words) * std::size_t(m.storeWordsPerWord), 0u);
}

// These numbers are a storage format shared with the simulator: presentContents copies a
// multi-port memory's storage into codes unconverted, and memoryImage hands codes out as they are.
enum ValueCode { uninitializedCode = 0, zeroCode = 1, oneCode = 2, xxxCode = 3 };

// Bit 0 is the least significant. For width 20, bit 17 of word 2 lies in store word 2 * 2 + 1 = 5,
// shifted by 2. Nothing checks the range here: callers keep a below words and b below width.
static unsigned int codeOf(const MemoryContents& m, int a, int b)
{
    unsigned int w = m.codes[std::size_t(a) * std::size_t(m.storeWordsPerWord) + std::size_t(b / 16)];
    return (w >> ((b % 16) * 2)) & 3u;
}

static void setCode(MemoryContents& m, int a, int b, unsigned int code)
{
    unsigned int& w = m.codes[std::size_t(a) * std::size_t(m.storeWordsPerWord) + std::size_t(b / 16)];
    const int shift = (b % 16) * 2;
    // The old pair is cleared before the new one goes in, so an address loaded twice ends with its
    // later word.
    w = (w & ~(3u << shift)) | (code << shift);
}

// ---- the image parser ----

static int hexValue(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    // 16 lies above every digit, so isWordText accepts an X while addressIn, which allows 0..15,
    // rejects it.
    if (c == 'X' || c == 'x') return 16;  // undefined
    return -1;
}

static std::string trimmed(const std::string& line)
{
    std::string::size_type end = line.find('#');
    std::string s = line.substr(0, end);
    // The carriage return is among the blanks because getline leaves it on lines that end in CR
    // LF.
    const char* blanks = " \t\r\v\f";
    std::string::size_type first = s.find_first_not_of(blanks);
    if (first == std::string::npos) return "";
    return s.substr(first, s.find_last_not_of(blanks) - first + 1);
}

// Hex digits only, at least one; the address saturates instead of overflowing.
static bool addressIn(const std::string& digits, long long& address)
{
    if (digits.empty()) return false;
    address = 0;
    for (char c : digits) {
        int v = hexValue(c);
        if (v < 0 || v > 15) return false;
        // Growth stops above 2^40, so the largest result, 2^40 * 16 + 15, fits a long long and
        // still exceeds any int word count; the caller then reports it as beyond the memory.
        address = address > (1LL << 40) ? address : address * 16 + v;
    }
    return true;
}

// The word's bits from its digits, least significant last; false when the word has
// more bits than the memory (leading zeros do not count, a leading X counts its
// digit's bits that exist).
static bool wordFits(const std::string& digits, int width)
{
    std::string::size_type first = digits.find_first_not_of('0');
    if (first == std::string::npos) return true;
    const long long n = static_cast<long long>(digits.size() - first);
    const int top = hexValue(digits[first]);
    const long long topBits = top == 16 ? 0 : top >= 8 ? 4 : top >= 4 ? 3 : top >= 2 ? 2 : 1;
    if (n > (width + 3LL) / 4) return false;
    // With width 5, "1F" needs 4 + 1 = 5 bits and fits, while "2F" needs 6 and does not. "XF"
    // passes on its digit count alone, and storeWord drops the X bits above the width.
    return top == 16 || (n - 1) * 4 + topBits <= width;
}

static void storeWord(MemoryContents& m, int a, const std::string& digits)
{
    const int n = static_cast<int>(digits.size());
    for (int b = 0; b < m.width; b++) {
        const int k = n - 1 - b / 4;  // the digit holding bit b
        // A word with too few digits is extended with zeros. In "A5", bit 5 comes from k = 2 - 1 -
        // 1 = 0, digit A (10), whose bit 1 is set, so it is stored as one.
        const int v = k < 0 ? 0 : hexValue(digits[std::size_t(k)]);
        setCode(m, a, b, v == 16 ? xxxCode : ((v >> (b % 4)) & 1) ? oneCode : zeroCode);
    }
}

static bool isWordText(const std::string& s)
{
    if (s.empty()) return false;
    for (char c : s)
        if (hexValue(c) < 0) return false;
    return true;
}

// Returns the number of faults and reads on after each, so one run reports them all. The caller
// sizes m and sets holdsUndefined first. Good words are stored even when others fail, so m is to
// be used only when the result is 0.
int parseMemoryImage(const std::string& text, const std::string& fileName, MemoryContents& m,
                     std::ostream& errors)
{
    std::istringstream lines(text);
    long long address = 0;
    int lineNumber = 0, errorCount = 0;
    auto fault = [&](const std::string& message) {
        errors << fileName << ":" << lineNumber << ": " << message << std::endl;
        errorCount++;
    };
    for (std::string line; std::getline(lines, line);) {
        lineNumber++;
        const std::string s = trimmed(line);
        if (s.empty()) continue;
        if (s[0] == '@') {
            long long a;
            // An address equal to the word count is accepted, since it does harm only if a word
            // follows, which is then reported itself. A rejected address line leaves the address
            // unchanged.
            if (!addressIn(s.substr(1), a)) fault("malformed address line \"" + s + "\"");
            else if (a > m.words) fault("address " + s.substr(1) + " is beyond the memory's " + std::to_string(m.words) + " words");
            else address = a;
        } else if (!isWordText(s)) {
            fault("malformed line \"" + s + "\" (a word in hexadecimal, @address or # comment expected)");
        } else if (address >= m.words) {
            fault("word " + s + " at address " + std::to_string(address) + " is beyond the memory's " + std::to_string(m.words) + " words");
            // A word that is refused still takes up its address, so the words after it are checked
            // at the places they were meant for.
            address++;
        } else if (!wordFits(s, m.width)) {
            fault("word " + s + " is wider than the memory's " + std::to_string(m.width) + " bits");
            address++;
        } else if (!m.holdsUndefined && s.find_first_of("Xx") != std::string::npos) {
            fault("word " + s + " has undefined bits (X), which a Rom cannot hold");
            address++;
        } else {
            storeWord(m, static_cast<int>(address++), s);
        }
    }
    return errorCount;
}

// Writes one line per word from address 0, without address lines, in a form parseMemoryImage
// reads. Uninitialized bits come out as X, so reading the dump back makes them undefined instead.
void writeMemoryImage(const MemoryContents& m, std::ostream& out)
{
    static const char digits[] = "0123456789ABCDEF";
    const int n = (m.width + 3) / 4;
    std::string line(std::size_t(n) + 1, '\n');
    for (int a = 0; a < m.words; a++) {
        for (int k = 0; k < n; k++) {  // digit k holds bits 4(n-1-k) .. +3
            int v = 0;
            bool known = true;
            for (int j = 3; j >= 0; j--) {
                const int b = 4 * (n - 1 - k) + j;
                // Bits above the width count as known zeros, so they cannot turn the top digit
                // into X: with width 5 the first of two digits holds bit 4 and three such zeros.
                const unsigned int code = b < m.width ? codeOf(m, a, b) : unsigned(zeroCode);
                known = known && (code == zeroCode || code == oneCode);
                v = v * 2 + (code == oneCode);
            }
            // One unknown bit makes the whole digit X, and the digit's known bits are lost in the
            // text.
            line[std::size_t(k)] = known ? digits[v] : 'X';
        }
        out << line;
    }
}

// ---- the requests ----

struct MemoryRequest {
    std::string option;   // "-L" or "-D"
    std::string name;
    std::string file;
    bool wellFormed;
    // Stays -1 until resolve finds the memory; loadImage and writeMemoryDumps use it as an index
    // without a check.
    int cind = -1;
};

static std::vector<MemoryRequest> loads, dumps;
static std::map<int, MemoryContents> initialContents;   // by component index

static MemoryRequest requestFrom(const char* option, const char* text)
{
    std::string t(text ? text : "");
    std::string::size_type eq = t.find('=');
    // The first '=' divides the text, so "m=a=b" means name m and file a=b; "=f" and "m=" are
    // malformed. A malformed request keeps its whole text as the name, for resolve's message.
    bool wellFormed = eq != std::string::npos && eq > 0 && eq + 1 < t.size();
    return MemoryRequest{option, wellFormed ? t.substr(0, eq) : t, wellFormed ? t.substr(eq + 1) : "",
                         wellFormed};
}

void addMemoryLoad(const char* text) { loads.push_back(requestFrom("-L", text)); }
void addMemoryDump(const char* text) { dumps.push_back(requestFrom("-D", text)); }

void clearMemoryRequests()
{
    loads.clear();
    dumps.clear();
}

static bool isRom(int c) { return phaseTwo->logicEvaluate[c] == rom; }

static bool isMemory(int c)
{
    // The parameter counts are checked because sizeFor and replaceRomBytes read the parameters by
    // fixed index.
    return (phaseTwo->logicEvaluate[c] == multiPortRam &&
            phaseTwo->numberOfIntegerParameters[c] >= numberOfMultiPortParameters) ||
           (isRom(c) && phaseTwo->numberOfIntegerParameters[c] >= 3);
}

static int groupOfWire(int s)
{
    for (int g = 0; g < phaseTwo->numberOfSignalGroups; g++)
        if (s >= phaseTwo->groupFirstSerial[g] && s < phaseTwo->groupFirstSerial[g] + phaseTwo->groupWidth[g])
            return g;
    return -1;
}

// The memory whose data output (its first output wire's group) carries the name.
static int memoryNamed(const std::string& name, const std::vector<std::string>& names)
{
    // The names are indexed by signal group. If several memories match, the lowest component index
    // wins.
    for (int c = 0; c < phaseTwo->numberOfComponents; c++) {
        if (!isMemory(c) || phaseTwo->numberOfOutputs[c] == 0) continue;
        const int g = groupOfWire(phaseTwo->outputs[c][0]);
        if (g >= 0 && names[std::size_t(g)] == name) return c;
    }
    return -1;
}

// Rom parameters: words, bits per word, bytes per word; multi-port: words, width, ...
static void sizeFor(int c, MemoryContents& m)
{
    const int* p = phaseTwo->integerParameters[c];
    clearContents(m, p[0], isRom(c) ? p[1] : p[bitWordWidthParameter]);
}

static bool readFile(const std::string& file, std::string& text)
{
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    std::ostringstream all;
    // An empty file sets the fail bit on all, not on in, so it counts as read and gives an empty
    // text.
    all << in.rdbuf();
    text = all.str();
    return !in.bad();
}

// Bit k of word a: bit k mod 8 of byte (a+1) * bytesPerWord - 1 - k / 8; unset bits 0.
static void replaceRomBytes(int c, const MemoryContents& m)
{
    const int bytesPerWord = phaseTwo->integerParameters[c][2];
    const long long n = static_cast<long long>(m.words) * bytesPerWord;
    // The byte count has to fit the int that numberOfByteParameters holds; otherwise the Rom keeps
    // its present bytes.
    if (bytesPerWord <= 0 || n > (1LL << 31) - 1) return;
    // The array starts zeroed, so only one bits need setting. The most significant byte comes
    // first: with 2 bytes per word, bit 9 of word 1 is bit 1 of byte 2 * 2 - 1 - 1 = 2.
    unsigned char* bytes = new unsigned char[std::size_t(n)]();
    for (int a = 0; a < m.words; a++)
        for (int k = 0; k < m.width && k / 8 < bytesPerWord; k++)
            if (codeOf(m, a, k) == oneCode)
                bytes[std::size_t((a + 1LL) * bytesPerWord - 1 - k / 8)] |= static_cast<unsigned char>(1u << (k % 8));
    // The parameter table owns its array, which must come from new[]; the new one takes its place
    // there.
    delete[] phaseTwo->byteParameters[c];
    phaseTwo->byteParameters[c] = bytes;
    phaseTwo->numberOfByteParameters[c] = static_cast<int>(n);
}

static int loadImage(const MemoryRequest& r)
{
    std::string text;
    if (!readFile(r.file, text)) {
        std::cerr << r.file << ":0: cannot read the image for " << r.name << ": " << std::strerror(errno) << std::endl;
        return 1;
    }
    MemoryContents m;
    sizeFor(r.cind, m);
    m.holdsUndefined = !isRom(r.cind);
    const int errors = parseMemoryImage(text, r.file, m, std::cerr);
    // Nothing reaches the memory unless the whole image parsed without a fault.
    if (errors > 0) return errors;
    // Each image starts from cleared contents, so a second load of the same memory replaces the
    // first instead of merging with it.
    if (isRom(r.cind)) replaceRomBytes(r.cind, m);
    else initialContents[r.cind] = std::move(m);
    return 0;
}

static int resolve(MemoryRequest& r, const std::vector<std::string>& names)
{
    if (!r.wellFormed) {
        std::cerr << r.option << " " << r.name << ": <name>=<file> expected" << std::endl;
        return 1;
    }
    r.cind = memoryNamed(r.name, names);
    if (r.cind < 0) {
        std::cerr << r.option << " " << r.name << "=" << r.file << ": no Rom, Ram or RegisterFile has the output signal "
                  << r.name << std::endl;
        return 1;
    }
    return 0;
}

// Created (emptied) now, so that an unwritable file stops the program before the run.
static int createDumpFile(const MemoryRequest& r)
{
    std::ofstream out(r.file, std::ios::trunc);
    if (out) return 0;
    std::cerr << r.file << ":0: cannot create the memory dump of " << r.name << ": " << std::strerror(errno) << std::endl;
    return 1;
}

// Needs the component and signal tables filled, and must come before the run and before
// writeMemoryDumps, which relies on the indices resolved here. Faults are summed over all
// requests, so the user sees every one before the exit.
void prepareMemoryImages()
{
    if (loads.empty() && dumps.empty()) return;
    const std::vector<std::string> names = waveformNames();
    int errors = 0;
    for (MemoryRequest& r : loads) {
        int e = resolve(r, names);
        errors += e == 0 ? loadImage(r) : e;
    }
    for (MemoryRequest& r : dumps) {
        int e = resolve(r, names);
        errors += e == 0 ? createDumpFile(r) : e;
    }
    if (errors > 0) std::exit(1);
}

// Null means that no image was loaded for this component. Otherwise the pointer leads into
// initialContents, storeWordsPerWord entries per word, and holds until that entry is replaced.
const unsigned int* memoryImage(int cind)
{
    if (initialContents.empty()) return nullptr;
    auto it = initialContents.find(cind);
    return it == initialContents.end() ? nullptr : it->second.codes.data();
}

// The present words: a multi-port memory's storage, a Rom's bytes.
static void presentContents(int c, MemoryContents& m)
{
    sizeFor(c, m);
    if (!isRom(c)) {
        // The smaller of the two sizes keeps the copy inside both arrays; words the storage does
        // not cover stay uninitialized and are dumped as X.
        const long long n = std::min<long long>(static_cast<long long>(m.codes.size()),
                                                phaseTwo->numberOfInternal32BitVariables[c]);
        std::copy(phaseTwo->internal32BitVariables[c], phaseTwo->internal32BitVariables[c] + n, m.codes.begin());
        return;
    }
    const int bytesPerWord = phaseTwo->integerParameters[c][2];
    const unsigned char* bytes = phaseTwo->byteParameters[c];
    for (int a = 0; a < m.words; a++)
        for (int k = 0; k < m.width; k++) {
            const long long i = (a + 1LL) * bytesPerWord - 1 - k / 8;
            // Without the first test, a bit beyond the word's bytes would be read from the word
            // before: with 1 byte per word, bit 8 of word 1 would give i = 0, word 0's byte.
            bool held = k / 8 < bytesPerWord && i < phaseTwo->numberOfByteParameters[c];
            setCode(m, a, k, !held ? xxxCode : ((bytes[i] >> (k % 8)) & 1) ? oneCode : zeroCode);
        }
}

void writeMemoryDumps()
{
    for (const MemoryRequest& r : dumps) {
        MemoryContents m;
        presentContents(r.cind, m);
        // Cleared so that an older error is not reported as this dump's; a stream that fails
        // without setting errno is reported as EIO.
        errno = 0;
        std::ofstream out(r.file, std::ios::trunc);
        if (out) writeMemoryImage(m, out);
        // Forces the buffered text out now, so that a full disk shows in the test below; a failure
        // in the destructor's close would go unnoticed.
        if (out) out.flush();
        if (!out) reportOutputFault("memory dump " + r.file, errno ? errno : EIO);
    }
}
