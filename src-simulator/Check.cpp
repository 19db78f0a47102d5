// Check: parses the check file of option -A into operations and expected bits, and
// performs them at the run loop's reading points. Owns the parsed arrays, the run's
// progress through them and the pass and fail counts; reports on standard output.
#include "Check.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <map>
#include <sstream>

#include "Image.h"
#include "Ph2.h"
#include "Ph3.h"
#include "Ph4.h"
#include "Sim.h"
#include "Vcd.h"
#include "WindowIn.h"
#include "cmdLine.h"

const char* checkFileName = nullptr;
std::vector<CheckOp> checkOps;
std::vector<CheckPart> checkParts;
std::vector<signed char> checkExpectedBits;
std::string checkText;
std::vector<std::string_view> checkLineTexts;
std::vector<std::string_view> checkLineComments;
int checksPending = 0;

namespace {

// ---- parsing ----

// Words, names and values are views into checkText, which holds the file while the
// steps are performed; only messages make strings.
using Words = std::vector<std::string_view>;

std::string str(std::string_view v) { return std::string(v); }

struct Parser {
    std::string fileName;
    std::ostream* errors;
    int numberOfErrors = 0;
    int line = 0;
    std::map<std::string, int, std::less<>> groupOfName;        // waveform name -> signal group
    std::map<std::string, std::string, std::less<>> holdersOf;  // repeated plain name -> "x_5, x_9"
    Words words;                  // of the present line, kept to reuse their storage
    std::vector<CheckOp> lineOps;

    void error(const std::string& message)
    {
        *errors << fileName << ":" << line << ": " << message << std::endl;
        numberOfErrors++;
    }
};

void collectNames(Parser& p)
{
    const std::vector<std::string> names = waveformNames();
    for (int g = 0; g < int(names.size()); g++) {
        const std::string& name = names[std::size_t(g)];
        if (name.empty()) continue;
        p.groupOfName[name] = g;
        const std::string plain = phaseTwo->groupNames[g];
        if (plain == name) continue;
        std::string& list = p.holdersOf[plain];
        list += (list.empty() ? "" : ", ") + name;
    }
}

std::string bitsText(int n) { return std::to_string(n) + (n == 1 ? " bit" : " bits"); }

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    return text;
}

// The words of a line up to a word that begins with '#'; the step's text (first to
// last word) and the comment after the '#' characters.
void wordsOf(std::string_view text, Words& words, std::string_view& step, std::string_view& comment)
{
    words.clear();
    std::size_t i = 0;
    while (i < text.size()) {
        if (isBlank(text[i])) {
            i++;
            continue;
        }
        if (text[i] == '#') {
            comment = text.substr(i);
            while (!comment.empty() && comment.front() == '#') comment.remove_prefix(1);
            comment = trimmed(comment);
            break;
        }
        std::size_t end = i;
        while (end < text.size() && !isBlank(text[end])) end++;
        words.push_back(text.substr(i, end - i));
        i = end;
    }
    if (words.empty()) return;
    const std::size_t first = std::size_t(words.front().data() - text.data());
    step = text.substr(first, std::size_t(words.back().data() - text.data()) + words.back().size() - first);
}

// Decimal digits only, within the unsigned 64-bit range.
bool numberIn(std::string_view text, unsigned long& value)
{
    if (text.empty() || text.size() > 20) return false;
    value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        const unsigned long digit = static_cast<unsigned long>(c - '0');
        if (value > (ULONG_MAX - digit) / 10) return false;
        value = value * 10 + digit;
    }
    return true;
}

int hexDigit(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// '0' '1' 'X' 'U' 'Z' '?' as a bit value; -2 for any other character.
int bitDigit(char c)
{
    switch (c) {
    case '0': return ZERO;
    case '1': return ONE;
    case 'X': return XXX;
    case 'U': return UNINITIALIZED;
    case 'Z': return HIZ;
    case '?': return checkAnyValue;
    default: return -2;
    }
}

const char* const valueNames[] = {"ZERO", "UNINITIALIZED", "XXX", "HIZ", "ONE"};

// The keys of a key or press word with the escapes \s, \\ and \xHH decoded.
bool keysIn(Parser& p, std::string_view word, std::string& keys)
{
    for (std::size_t i = 0; i < word.size(); i++) {
        if (word[i] != '\\') {
            keys += word[i];
            continue;
        }
        const std::string_view rest = word.substr(i + 1);
        const int code = rest.size() >= 3 && rest[0] == 'x' && hexDigit(rest[1]) >= 0 && hexDigit(rest[2]) >= 0
                             ? hexDigit(rest[1]) * 16 + hexDigit(rest[2])
                             : 0;
        if (!rest.empty() && rest[0] == 's') {
            keys += ' ';
            i += 1;
        } else if (!rest.empty() && rest[0] == '\\') {
            keys += '\\';
            i += 1;
        } else if (code > 0) {
            keys += char(code);
            i += 3;
        } else {
            p.error("bad key escape in " + str(word) + " (use \\s, \\\\ or \\xHH)");
            return false;
        }
    }
    return true;
}

// ---- signals and values ----

struct Wires {
    int firstSerial;
    int width;
};

bool bitNumberIn(std::string_view text, int limit, int& bit)
{
    unsigned long n;
    if (!numberIn(text, n) || n >= static_cast<unsigned long>(limit)) return false;
    bit = int(n);
    return true;
}

// A name the waveform file gives, whole or with a bit or range; a name that is itself
// written with brackets is found whole first.
bool signalIn(Parser& p, std::string_view text, Wires& wires)
{
    auto whole = p.groupOfName.find(text);
    std::string_view name = text, subscript;
    const std::size_t open = text.rfind('[');
    if (whole == p.groupOfName.end() && open != std::string_view::npos && open > 0 && text.back() == ']') {
        name = text.substr(0, open);
        subscript = text.substr(open + 1, text.size() - open - 2);
    }
    auto found = whole != p.groupOfName.end() ? whole : p.groupOfName.find(name);
    if (found == p.groupOfName.end()) {
        auto repeated = p.holdersOf.find(name);
        if (repeated != p.holdersOf.end())
            p.error("unknown signal " + str(name) + "; several signals carry this name: " + repeated->second);
        else
            p.error("unknown signal " + str(name));
        return false;
    }
    const int g = found->second;
    const int width = phaseTwo->groupWidth[g];
    wires = {phaseTwo->groupFirstSerial[g], width};
    if (found == whole || open == std::string_view::npos) return true;
    const std::string range =
        str(name) + (width == 1 ? std::string(" has only bit 0") : " has bits " + std::to_string(width - 1) + " to 0");
    const std::size_t colon = subscript.find(':');
    int high, low;
    if (colon == std::string_view::npos) {
        if (!bitNumberIn(subscript, width, high)) {
            p.error("bad bit " + str(text) + ": " + range);
            return false;
        }
        low = high;
    } else if (!bitNumberIn(subscript.substr(0, colon), width, high) ||
               !bitNumberIn(subscript.substr(colon + 1), width, low)) {
        p.error("bad range " + str(text) + ": " + range);
        return false;
    } else if (high < low) {
        p.error("bad range " + str(text) + ": write the higher bit first");
        return false;
    }
    wires = {wires.firstSerial + low, high - low + 1};
    return true;
}

void badValue(Parser& p, const CheckPart& part)
{
    p.error("bad value " + str(part.valueText) + " for " + str(part.signalText));
}

void doesNotFit(Parser& p, const CheckPart& part)
{
    p.error(str(part.valueText) + " does not fit " + str(part.signalText) + " (" + bitsText(part.width) + ")");
}

// The value's bits go onto checkExpectedBits, lowest first, from part.firstBit; false
// with an error when the value is wrong or does not fit.
bool binaryIn(Parser& p, std::string_view digits, const CheckPart& part)
{
    for (auto c = digits.rbegin(); c != digits.rend(); ++c) {
        if (*c == '_') continue;
        const int v = bitDigit(*c);
        if (v == -2) {
            badValue(p, part);
            return false;
        }
        checkExpectedBits.push_back(static_cast<signed char>(v));
    }
    const int given = int(checkExpectedBits.size()) - part.firstBit;
    if (given != part.width) {
        p.error("width mismatch: " + str(part.signalText) + " is " + bitsText(part.width) + " wide, " +
                str(part.valueText) + " gives " + bitsText(given));
        return false;
    }
    return true;
}

// Digits beyond the width: those of 0-9 a-f must be 0 there; X U Z ? are cut.
bool hexIn(Parser& p, std::string_view digits, const CheckPart& part)
{
    int nibbles = 0, bits = 0;
    for (auto c = digits.rbegin(); c != digits.rend(); ++c) {
        if (*c == '_') continue;
        const int h = hexDigit(*c), v = bitDigit(*c);
        if (h < 0 && (v == -2 || v == ZERO || v == ONE)) {
            badValue(p, part);
            return false;
        }
        for (int k = 0; k < 4; k++, bits++) {
            const signed char bit = static_cast<signed char>(h >= 0 ? ((h >> k) & 1 ? ONE : ZERO) : v);
            if (bits < part.width)
                checkExpectedBits.push_back(bit);
            else if (bit == ONE) {
                doesNotFit(p, part);
                return false;
            }
        }
        nibbles++;
    }
    if (nibbles == 0) {
        badValue(p, part);
        return false;
    }
    for (; bits < part.width; bits++) checkExpectedBits.push_back(ZERO);
    return true;
}

bool decimalIn(Parser& p, std::string_view digits, const CheckPart& part)
{
    unsigned long n;
    if (!numberIn(digits, n)) {
        badValue(p, part);
        return false;
    }
    if (part.width < 64 && n >> part.width != 0) {
        doesNotFit(p, part);
        return false;
    }
    for (int k = 0; k < part.width; k++) checkExpectedBits.push_back(k < 64 && (n >> k) & 1 ? ONE : ZERO);
    return true;
}

// The value name v stands for, -1 when it is none.
int valueNameOf(std::string_view v)
{
    for (int k = ZERO; k <= ONE; k++)
        if (v == valueNames[k]) return k;
    return -1;
}

// A value name for one wire; otherwise binary digits, so that XXX is also three bits.
bool valueIn(Parser& p, CheckPart& part)
{
    const std::string_view v = part.valueText;
    const std::string_view prefix = v.substr(0, 2), rest = v.size() > 2 ? v.substr(2) : std::string_view();
    if (prefix == "0x") {
        part.notation = checkHex;
        return hexIn(p, rest, part);
    }
    if (prefix == "0d") {
        part.notation = checkDecimal;
        return decimalIn(p, rest, part);
    }
    const int name = valueNameOf(v);
    if (name >= 0 && part.width == 1) {
        part.notation = checkValueName;
        checkExpectedBits.push_back(static_cast<signed char>(name));
        return true;
    }
    if (name >= 0 && name != XXX) {
        p.error("value name " + str(v) + " needs a single wire, " + str(part.signalText) + " has " +
                bitsText(part.width));
        return false;
    }
    part.notation = checkBinary;
    const std::string_view digits = prefix == "0b" ? rest : v;
    if (digits.empty()) {
        badValue(p, part);
        return false;
    }
    return binaryIn(p, digits, part);
}

// One SIGNAL=VALUE, the value checked against the signal's width.
bool partIn(Parser& p, std::string_view signalText, std::string_view valueText)
{
    CheckPart part{0, 0, int(checkExpectedBits.size()), checkBinary, signalText, valueText};
    Wires wires{0, 0};
    if (signalText.empty() || valueText.empty()) {
        p.error("expected SIGNAL=VALUE, found " + str(signalText) + "=" + str(valueText));
        return false;
    }
    if (!signalIn(p, signalText, wires)) return false;
    part.firstSerial = wires.firstSerial;
    part.width = wires.width;
    if (!valueIn(p, part)) {
        checkExpectedBits.resize(std::size_t(part.firstBit));
        return false;
    }
    checkParts.push_back(part);
    return true;
}

bool isCondEnd(const Words& words, std::size_t i)
{
    const std::string_view w = words[i];
    const bool keyword = w == "within" || w == "key" || w == "press" || w == "expect";
    return keyword && (i + 1 == words.size() || words[i + 1][0] != '=');
}

// COND from words[i]: SIGNAL=VALUE parts, with or without blanks around '='. Moves i
// past them; false after an error.
bool condIn(Parser& p, const Words& words, std::size_t& i, int& first, int& count)
{
    first = int(checkParts.size());
    count = 0;
    while (i < words.size() && !isCondEnd(words, i)) {
        std::string_view signal = words[i++], value;
        std::size_t eq = signal.find('=');
        if (eq != std::string_view::npos) {
            value = signal.substr(eq + 1);
            signal = signal.substr(0, eq);
        } else if (i < words.size() && words[i][0] == '=') {
            value = words[i++].substr(1);
        } else {
            p.error("expected SIGNAL=VALUE, found " + str(signal));
            return false;
        }
        if (value.empty() && i < words.size() && !isCondEnd(words, i)) value = words[i++];
        if (!partIn(p, signal, value)) return false;
        count++;
    }
    if (count == 0) p.error("expected SIGNAL=VALUE after " + str(words[i - 1]));
    return count > 0;
}

CheckOp op(CheckOpKind kind, int line, unsigned long time = 0, int key = 0)
{
    return CheckOp{kind, line, 0, time, key, 0, 0};
}

bool timeWord(Parser& p, const Words& words, std::size_t& i, unsigned long& t)
{
    if (i >= words.size()) {
        p.error("expected a time after " + str(words[i - 1]));
        return false;
    }
    if (!numberIn(words[i], t)) {
        p.error("bad time " + str(words[i]));
        return false;
    }
    i++;
    return true;
}

// "within N" when it follows, else the default limit.
bool limitIn(Parser& p, const Words& words, std::size_t& i, unsigned long& limit)
{
    limit = checkDefaultLimit;
    if (i >= words.size() || words[i] != "within") return true;
    i++;
    return timeWord(p, words, i, limit);
}

bool waitIn(Parser& p, const Words& words, std::size_t& i)
{
    const std::string_view w = words[i++];
    CheckOp o = op(checkSettle, p.line);
    if (w == "settle") {
        if (!limitIn(p, words, i, o.time)) return false;
    } else if (w == "at" || w == "after") {
        o.kind = w == "at" ? checkAt : checkAfter;
        if (!timeWord(p, words, i, o.time)) return false;
    } else {
        o.kind = checkUntil;
        if (!condIn(p, words, i, o.firstPart, o.numberOfParts) || !limitIn(p, words, i, o.time)) return false;
    }
    p.lineOps.push_back(o);
    return true;
}

bool actionIn(Parser& p, const Words& words, std::size_t& i)
{
    const std::string_view w = words[i++];
    if (w == "expect") {
        CheckOp o = op(checkExpect, p.line);
        if (!condIn(p, words, i, o.firstPart, o.numberOfParts)) return false;
        p.lineOps.push_back(o);
        return true;
    }
    if (i >= words.size()) {
        p.error("expected keys after " + str(w));
        return false;
    }
    std::string keys;
    if (!keysIn(p, words[i++], keys)) return false;
    for (char c : keys) {
        if (w == "key") p.lineOps.push_back(op(checkSettle, p.line, checkDefaultLimit));
        p.lineOps.push_back(op(checkPress, p.line, 0, static_cast<signed char>(c)));
    }
    if (w == "key") p.lineOps.push_back(op(checkSettle, p.line, checkDefaultLimit));
    return true;
}

bool isWait(std::string_view w) { return w == "settle" || w == "at" || w == "after" || w == "until"; }

// The operations of one line, added to checkOps only when the whole line is right.
void lineIn(Parser& p, std::string_view text)
{
    std::string_view step, comment;
    Words& words = p.words;
    wordsOf(text, words, step, comment);
    checkLineTexts.push_back(step);
    checkLineComments.push_back(comment);
    if (words.empty()) return;
    p.lineOps.clear();
    const std::size_t parts = checkParts.size(), bits = checkExpectedBits.size();
    std::size_t i = 0;
    bool right = !isWait(words[i]) || waitIn(p, words, i);
    if (right && i < words.size() && (words[i] == "key" || words[i] == "press")) right = actionIn(p, words, i);
    if (right && i < words.size() && words[i] == "expect") right = actionIn(p, words, i);
    if (right && i < words.size()) {
        p.error((i == 0 ? "unknown step " : "unexpected ") + str(words[i]) +
                (i == 0 ? " (settle, at, after, until, key, press or expect)" : ""));
        right = false;
    }
    if (!right) {   // the parts of a wrong line are dropped with it
        checkParts.resize(parts);
        checkExpectedBits.resize(bits);
        return;
    }
    p.lineOps[0].startsLine = 1;   // a line with words and no error has an operation
    checkOps.insert(checkOps.end(), p.lineOps.begin(), p.lineOps.end());
}

// ---- the run ----

struct Progress {
    std::size_t op = 0;             // the operation under way
    int started = 0;                // its start time is set
    unsigned long startTime = 0;    // when it began (after: the end of the previous step)
    int lineFailed = 0;
    int passed = 0;
    int failed = 0;
};
Progress progress;

char digitOf(SignalValue v)
{
    static const char digits[] = {'0', 'U', 'X', 'Z', '1'};
    return static_cast<unsigned>(v) <= ONE ? digits[v] : '?';
}

std::string binaryText(int firstSerial, int width)
{
    std::string text;
    for (int s = firstSerial + width - 1; s >= firstSerial; s--) text += digitOf(phaseThree->currentSignals[s]);
    return text;
}

// The present value of a part in the part's notation, with the binary digits in
// brackets for hexadecimal and decimal vectors.
std::string actualText(const CheckPart& part)
{
    const std::string binary = binaryText(part.firstSerial, part.width);
    if (part.notation == checkValueName) return valueNames[phaseThree->currentSignals[part.firstSerial]];
    if (part.notation == checkBinary || binary.find_first_not_of("01") != std::string::npos) return binary;
    std::ostringstream text;
    if (part.notation == checkHex) {
        text << "0x";
        for (int k = (part.width + 3) / 4 - 1; k >= 0; k--) {
            int nibble = 0;
            for (int b = 3; b >= 0; b--) {
                const int bit = k * 4 + b;
                nibble = nibble * 2 + (bit < part.width && binary[std::size_t(part.width - 1 - bit)] == '1');
            }
            text << "0123456789ABCDEF"[nibble];
        }
    } else {
        if (part.width > 64) return binary;
        unsigned long n = 0;
        for (char c : binary) n = n * 2 + (c == '1');
        text << "0d" << n;
    }
    if (part.width > 1) text << " (" << binary << ")";
    return text.str();
}

std::string expectedText(const CheckPart& part)
{
    std::string text = str(part.valueText);
    if (part.width == 1 || part.notation == checkBinary || part.notation == checkValueName) return text;
    text += " (";
    for (int k = part.width - 1; k >= 0; k--) {
        const signed char v = checkExpectedBits[std::size_t(part.firstBit + k)];
        text += v == checkAnyValue ? '?' : digitOf(SignalValue(v));
    }
    return text + ")";
}

bool partHolds(const CheckPart& part)
{
    for (int k = 0; k < part.width; k++) {
        const signed char v = checkExpectedBits[std::size_t(part.firstBit + k)];
        if (v != checkAnyValue && v != phaseThree->currentSignals[part.firstSerial + k]) return false;
    }
    return true;
}

bool condHolds(const CheckOp& o)
{
    for (int k = 0; k < o.numberOfParts; k++)
        if (!partHolds(checkParts[std::size_t(o.firstPart + k)])) return false;
    return true;
}

// "R0 expected 0x0002 (...), got 0x0001 (...)" for each part that does not hold.
std::string mismatches(const CheckOp& o)
{
    std::string text;
    for (int k = 0; k < o.numberOfParts; k++) {
        const CheckPart& part = checkParts[std::size_t(o.firstPart + k)];
        if (partHolds(part)) continue;
        text += (text.empty() ? "" : "; ") + str(part.signalText) + " expected " + expectedText(part) + ", got " +
                actualText(part);
    }
    return text;
}

void reportLine(const std::string& text)
{
    std::cout << checkFileName << ":" << text << std::endl;
}

std::string lineHead(const CheckOp& o) { return std::to_string(o.line) + ": "; }

// The line's comment, where it has one, follows the reason: the check file's author
// can say there what the step is about.
void failStep(const std::string& why)
{
    const CheckOp& o = checkOps[progress.op];
    const std::string_view comment = checkLineComments[std::size_t(o.line - 1)];
    reportLine(lineHead(o) + why + (comment.empty() ? "" : " -- " + str(comment)));
    progress.lineFailed = 1;
}

// The operation is over: on to the next, counting its line when that ends here.
void finishOp()
{
    progress.op++;
    progress.started = 0;
    if (progress.lineFailed)
        while (progress.op < checkOps.size() && !checkOps[progress.op].startsLine) progress.op++;
    if (progress.op < checkOps.size() && !checkOps[progress.op].startsLine) return;
    if (progress.lineFailed)
        progress.failed++;
    else
        progress.passed++;
    progress.lineFailed = 0;
    imageNextFrame();   // -I with frames: one picture of each step as it ends
}

unsigned long later(unsigned long t, unsigned long d) { return ULONG_MAX - t < d ? ULONG_MAX : t + d; }

enum Outcome { pending, reached, endRun };

// The time t can be read now when no queued event comes at or before it; the time
// moves there unless that is beyond the stop time.
Outcome reach(PhaseFour& p4, unsigned long t)
{
    if (!p4.skewHeap.isEmpty() && p4.skewHeap.minTime() <= t) return pending;
    if (stopTime != 0 && t > stopTime) return endRun;
    p4.time = t;
    return reached;
}

// A wait for the condition ready, failing at its limit. The reason is written only
// then: a wait is tested at every reading point and must cost no more than the test.
Outcome waitWithLimit(PhaseFour& p4, const CheckOp& o, bool ready)
{
    if (ready) return reached;
    const unsigned long limit = later(progress.startTime, o.time);
    const Outcome outcome = reach(p4, limit);
    if (outcome == reached) {
        const std::string step = str(checkLineTexts[std::size_t(o.line - 1)]);
        const std::string why = o.kind == checkSettle ? "the circuit had not settled" : mismatches(o);
        failStep("\"" + step + "\" did not happen by time " + std::to_string(limit) + ": " + why);
    }
    return outcome;
}

Outcome perform(PhaseFour& p4, const CheckOp& o)
{
    switch (o.kind) {
    case checkAt:
        if (p4.time > o.time) {
            failStep("time " + std::to_string(o.time) + " had passed already (time is " + std::to_string(p4.time) +
                     ")");
            return reached;
        }
        return reach(p4, o.time);
    case checkAfter: return reach(p4, later(progress.startTime, o.time));
    case checkSettle: return waitWithLimit(p4, o, p4.skewHeap.isEmpty());
    case checkUntil: return waitWithLimit(p4, o, condHolds(o));
    case checkPress: typeCharacter(o.key); return reached;
    case checkExpect:
        if (!condHolds(o)) failStep("time " + std::to_string(p4.time) + ": " + mismatches(o));
        return reached;
    }
    return reached;
}

}  // namespace

int parseChecks(const std::string& text, const std::string& fileName, std::ostream& errors)
{
    checkText = text;
    checkOps.clear();
    checkParts.clear();
    checkExpectedBits.clear();
    checkLineTexts.clear();
    checkLineComments.clear();
    progress = Progress();
    Parser p;
    p.fileName = fileName;
    p.errors = &errors;
    collectNames(p);
    const std::string_view all = checkText;
    std::size_t start = 0;
    while (start < all.size()) {
        std::size_t end = all.find('\n', start);
        if (end == std::string_view::npos) end = all.size();
        p.line++;
        lineIn(p, all.substr(start, end - start));
        start = end + 1;
    }
    return p.numberOfErrors;
}

// The whole file through read(2), so that a folder or a fault reports its reason.
static bool readFile(const char* name, std::string& text)
{
    const int fd = open(name, O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    char buffer[1 << 16];
    ssize_t n;
    while ((n = read(fd, buffer, sizeof buffer)) != 0) {
        if (n > 0)
            text.append(buffer, std::size_t(n));
        else if (errno != EINTR)
            break;
    }
    const int saved = errno;
    close(fd);
    errno = saved;
    return n == 0;
}

void loadChecks()
{
    std::string text;
    if (!readFile(checkFileName, text)) {
        std::cerr << "Cannot read check file " << checkFileName << ": " << std::strerror(errno) << std::endl;
        std::exit(2);
    }
    const int errors = parseChecks(text, checkFileName, std::cerr);
    if (errors > 0) {
        std::cerr << checkFileName << ": " << errors << " error(s), nothing run" << std::endl;
        std::exit(2);
    }
    checksPending = 1;
}

int checkReadingPoint(PhaseFour& p4)
{
    while (progress.op < checkOps.size()) {
        const CheckOp& o = checkOps[progress.op];
        if (!progress.started) {
            progress.started = 1;
            progress.startTime = p4.time;
        }
        const Outcome outcome = perform(p4, o);
        if (outcome == pending) return 0;
        if (outcome == endRun) return 1;
        finishOp();
    }
    checksPending = 0;
    return 1;
}

int finishChecks(unsigned long endTime)
{
    while (progress.op < checkOps.size()) {
        failStep("not reached: the run ended at time " + std::to_string(endTime));
        finishOp();
    }
    std::cout << checkFileName << ": " << progress.passed << " passed, " << progress.failed << " failed" << std::endl;
    return progress.failed > 0 ? 1 : 0;
}
