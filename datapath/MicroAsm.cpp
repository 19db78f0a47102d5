// MicroAsm: translates the symbolic microprogram notation into control-store words.
// Two passes over the lines: the first numbers the microinstructions and binds the
// labels, the second translates each line's parts into the fields of its word.
#include "MicroAsm.h"

#include <cctype>
#include <cstdio>
#include <map>
#include <sstream>

namespace {

// ---- fields of a word ----

enum Field { amuxBit = 31, condBit = 29, aluBit = 27, shfBit = 25, mbrBit = 24, marBit = 23,
             // Each value is the lowest bit of its field, and a field reaches up to the next one:
             // two bits each for cond, alu and shf, four for a bus, and the address in the eight
             // bits below abusBit. encode shifts without masking, so a value too wide for its
             // field would spill into the neighbour.
             rdBit = 22, wrBit = 21, encBit = 20, cbusBit = 16, bbusBit = 12, abusBit = 8 };

enum AluFunction { aluAdd = 0, aluAnd = 1, aluPass = 2, aluNot = 3 };
enum Condition { nextWord = 0, ifN = 1, ifZ = 2, always = 3 };
// r5 to r9 may be read but destination refuses to write them. Only three of them have names; r8
// and r9 are reached by number.
const int firstConstantRegister = 5, lastConstantRegister = 9;

struct Register {
    const char* name;
    int number;
};
const Register registerNames[] = {{"zero", 5}, {"one", 6}, {"minus1", 7}};

// ---- tokens ----

bool isNameChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// Names, ":=" and the single characters + ( ) ; : , in order.
std::vector<std::string> tokensOf(const std::string& s)
{
    std::vector<std::string> tokens;
    for (std::size_t i = 0; i < s.size();) {
        const char c = s[i];
        if (std::isspace(static_cast<unsigned char>(c))) {
            i++;
        } else if (isNameChar(c)) {
            std::size_t j = i;
            while (j < s.size() && isNameChar(s[j])) j++;
            tokens.push_back(s.substr(i, j - i));
            i = j;
        } else if (c == ':' && i + 1 < s.size() && s[i + 1] == '=') {
            // Taken as one token, so that a lone ':' stays distinct from an assignment. Unknown
            // characters are not refused here: they become tokens of their own, which the parser
            // rejects with a message.
            tokens.push_back(":=");
            i += 2;
        } else {
            tokens.push_back(std::string(1, c));
            i++;
        }
    }
    return tokens;
}

std::string lowerCase(std::string s)
{
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// r0 .. r15 or a constant's name; -1 for anything else.
int registerNumber(const std::string& token)
{
    const std::string t = lowerCase(token);
    for (const Register& r : registerNames)
        if (t == r.name) return r.number;
    // At most two digits get past this test, so stoi below cannot overflow.
    if (t.size() < 2 || t.size() > 3 || t[0] != 'r') return -1;
    for (std::size_t i = 1; i < t.size(); i++)
        if (!std::isdigit(static_cast<unsigned char>(t[i]))) return -1;
    // Leading zeros are refused: r0 has two characters and passes, r07 does not.
    if (t.size() == 3 && t[1] == '0') return -1;
    const int n = std::stoi(t.substr(1));
    return n <= 15 ? n : -1;
}

bool isLabelName(const std::string& t)
{
    // Testing the two ends is enough for a token from tokensOf, which is either made of name
    // characters throughout or is punctuation.
    return !t.empty() && (std::isalpha(static_cast<unsigned char>(t[0])) || t[0] == '_') &&
           isNameChar(t.back());
}

// ---- one microinstruction being translated ----

struct Operand {
    bool memory = false;   // the memory data input (AMux 1)
    int reg = -1;
};

// What the parts of one line have asked for so far. The buses start at -1 and not 0, because 0 is
// r0 and a claimed r0 must be told from a free bus; encode turns a free bus into 0.
struct Instruction {
    int amux = 0, cond = nextWord, alu = aluAdd, shf = 0;
    int mbrAssigned = 0;           // mbr := ...
    int readPart = 0;              // rd: MBR := the memory word
    int mar = 0, wr = 0, enc = 0, cbus = 0;
    int abus = -1, bbus = -1;      // -1: the bus is free
    std::string target;            // jump label, or "" with halt
    bool halt = false, hasJump = false, hasExpression = false, expressionIsMemory = false;
};

// Recursive descent over the tokens of one part, with no backtracking. The parts of a line each
// get their own parser but share one Instruction, which is how a second jump, a second written
// register or a bus claimed twice is noticed across semicolons. The token vector is held by
// reference and must outlive the parser.
struct LineParser {
    const std::vector<std::string>& t;
    std::size_t at;
    Instruction& in;
    std::string error;

    bool atEnd() const { return at >= t.size(); }
    std::string peek() const { return atEnd() ? std::string() : lowerCase(t[at]); }
    std::string take() { return atEnd() ? std::string() : t[at++]; }
    bool fail(const std::string& message)
    {
        // The first message is kept, as it comes from the place where the parse went wrong;
        // callers just pass the false on.
        if (error.empty()) error = message;
        return false;
    }
    bool expect(const std::string& token)
    {
        if (peek() == token) {
            at++;
            return true;
        }
        return fail("\"" + token + "\" expected" + (atEnd() ? " at the end of the part" : " before \"" + t[at] + "\""));
    }

    bool operand(Operand& o)
    {
        const std::string word = take();
        if (lowerCase(word) == "mem") {
            o.memory = true;
            return true;
        }
        o.reg = registerNumber(word);
        if (o.reg >= 0) return true;
        return fail(word.empty() ? "an operand (a register or mem) expected" : "\"" + word + "\" is not a register (r0 .. r15, zero, one, minus1) or mem");
    }

    bool useBus(int& bus, int reg, const char* busName)
    {
        // Claiming a bus again for the same register is allowed, so mar := r1; r2 := r0 + r1
        // shares r1 on the B bus.
        if (bus >= 0 && bus != reg)
            return fail(std::string("the ") + busName + " bus cannot carry both r" + std::to_string(bus) + " and r" + std::to_string(reg));
        bus = reg;
        return true;
    }

    // a op b: a goes on the A side (memory or the A bus), b on the B bus; + and "and"
    // are symmetric, so the operands swap when only that puts memory on the A side.
    bool binary(Operand a, Operand b)
    {
        if (a.memory && b.memory) return fail("only one operand can be mem");
        if (b.memory) std::swap(a, b);
        // The B bus is already claimed here only if an earlier part was mar := r. For mar := r1;
        // r2 := r1 + r3 the operands swap, r3 goes on A and r1 stays on B; unswapped, B would be
        // asked to carry both r1 and r3.
        if (!a.memory && in.bbus >= 0 && a.reg == in.bbus && b.reg != in.bbus) std::swap(a, b);
        return sideA(a) && useBus(in.bbus, b.reg, "B");
    }

    bool sideA(const Operand& a)
    {
        if (a.memory) {
            in.amux = 1;   // the memory data input, which RD puts the memory word on
            return true;
        }
        return useBus(in.abus, a.reg, "A");
    }

    bool aluPart()
    {
        // One-operand forms use the A side alone, leaving the B bus to a mar part: mar := one; mbr
        // := r0 has r6 on B and r0 on A.
        if (peek() == "not") {
            at++;
            in.alu = aluNot;
            Operand a;
            return operand(a) && sideA(a);
        }
        Operand a;
        if (!operand(a)) return false;
        const std::string op = peek();
        if (op != "+" && op != "and") {
            in.alu = aluPass;
            // Set for an operand without an operator, so conflictOf refuses mbr := not mem and mbr
            // := mem + r1.
            in.expressionIsMemory = a.memory;
            return sideA(a);
        }
        at++;
        in.alu = op == "+" ? aluAdd : aluAnd;
        Operand b;
        return operand(b) && binary(a, b);
    }

    bool expression()
    {
        if (in.hasExpression) return fail("a microinstruction has one ALU expression");
        in.hasExpression = true;
        const std::string f = peek();
        // "zero" is both a register and a shift function; the parenthesis after it decides. zero +
        // r1 goes to aluPart with the register, zero(r1) gives shift code 3.
        const int shift = f == "rsh" ? 1 : f == "lsh" ? 2 : f == "zero" && at + 1 < t.size() && t[at + 1] == "(" ? 3 : 0;
        if (shift == 0) return aluPart();
        at++;
        in.shf = shift;
        return expect("(") && aluPart() && expect(")");
    }

    bool destination(const std::string& d)
    {
        const std::string name = lowerCase(d);
        if (name == "mbr") return setOnce(in.mbrAssigned, "mbr");
        // Sets no field, so the result is written to no register; a jump part on the same line can
        // still test n or z.
        if (name == "alu") return true;
        const int r = registerNumber(d);
        if (r < 0) return fail("\"" + d + "\" cannot be assigned (a register, mbr, mar or alu)");
        if (r >= firstConstantRegister && r <= lastConstantRegister)
            return fail("r" + std::to_string(r) + " is a constant register and cannot be written");
        // Even the same register named twice is refused, since enc is already set by the first.
        if (in.enc) return fail("only one register can be written in a microinstruction");
        in.enc = 1;
        in.cbus = r;
        return true;
    }

    bool setOnce(int& bit, const char* what)
    {
        if (bit) return fail(std::string(what) + " is given twice");
        bit = 1;
        return true;
    }

    // mar := r: MAR loads the B bus.
    bool marAssignment()
    {
        if (!setOnce(in.mar, "mar")) return false;
        const std::string word = take();
        const int r = registerNumber(word);
        if (r < 0) return fail("mar takes a register (it loads the B bus), not \"" + word + "\"");
        if (!atEnd()) return fail("mar takes one register (it loads the B bus)");
        return useBus(in.bbus, r, "B");
    }

    // d := d := ... := expression
    bool assignment()
    {
        std::vector<std::string> targets;
        // Collects targets as long as a ":=" follows. In r1 := mbr := r2 it takes r1 and mbr and
        // stops with the cursor on r2, where the expression begins.
        while (at + 1 < t.size() && t[at + 1] == ":=") {
            targets.push_back(t[at]);
            at += 2;
        }
        // mar loads the B bus and not the ALU result, so it leaves the expression path here and
        // may not stand in a chain of targets.
        if (targets.size() == 1 && lowerCase(targets[0]) == "mar") return marAssignment();
        for (const std::string& d : targets) {
            if (lowerCase(d) == "mar") return fail("mar is assigned on its own: mar := <register>");
            if (!destination(d)) return false;
        }
        return expression() && (atEnd() || fail("unexpected \"" + t[at] + "\" after the expression"));
    }

    bool jump(int condition)
    {
        if (in.hasJump) return fail("a microinstruction has one jump");
        in.hasJump = true;
        in.cond = condition;
        if (!expect("goto")) return false;
        // take keeps the letter case, so labels are case-sensitive although keywords and registers
        // are not. The parser only stores the name; assembleMicroprogram looks it up.
        const std::string label = take();
        if (!isLabelName(label)) return fail(label.empty() ? "a label expected after goto" : "\"" + label + "\" is not a label");
        in.target = label;
        return atEnd() || fail("unexpected \"" + t[at] + "\" after the label");
    }

    bool part()
    {
        const std::string first = peek();
        if (first.empty()) return fail("empty part between semicolons");
        if (first == "rd" && t.size() == 1) return setOnce(in.readPart, "rd");
        if (first == "wr" && t.size() == 1) return setOnce(in.wr, "wr");
        if (first == "halt" && t.size() == 1) {
            if (in.hasJump) return fail("a microinstruction has one jump");
            // halt occupies the line's one jump; encode makes it a jump to its own address.
            in.hasJump = in.halt = true;
            in.cond = always;
            return true;
        }
        if (first == "goto") return jump(always);
        if (first == "if") {
            at++;
            const std::string flag = peek();
            if (flag != "n" && flag != "z") return fail("if takes the flag n or z");
            at++;
            return jump(flag == "n" ? ifN : ifZ);
        }
        if (t.size() >= 2 && t[1] == ":=") return assignment();
        // An expression without a target acts like alu := expression.
        return expression() && (atEnd() || fail("unexpected \"" + t[at] + "\""));
    }
};

std::string withoutComment(const std::string& line)
{
    // Without a '#', find gives npos and substr keeps the whole line. Trimming '\r' as well lets
    // files with CRLF line ends through.
    std::string s = line.substr(0, line.find('#'));
    const char* blanks = " \t\r\v\f";
    const std::size_t first = s.find_first_not_of(blanks);
    if (first == std::string::npos) return "";
    return s.substr(first, s.find_last_not_of(blanks) - first + 1);
}

std::vector<std::string> partsOf(const std::string& s)
{
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(s);
    while (std::getline(in, part, ';')) parts.push_back(part);
    // getline yields nothing after a final ';', so the empty part is added by hand and "rd;" is
    // reported instead of accepted.
    if (!s.empty() && s.back() == ';') parts.push_back("");
    return parts;
}

// "name:" at the start of a line (not ":=").
bool takeLabel(std::string& s, std::string& label)
{
    std::size_t i = 0;
    while (i < s.size() && isNameChar(s[i])) i++;
    std::size_t j = i;
    while (j < s.size() && (s[j] == ' ' || s[j] == '\t')) j++;
    // Blanks may stand before the colon. s and label are changed only when a label is found.
    if (i == 0 || j >= s.size() || s[j] != ':' || (j + 1 < s.size() && s[j + 1] == '=')) return false;
    label = s.substr(0, i);
    s = withoutComment(s.substr(j + 1));
    return true;
}

// Example: r0 := r0 + one has enc 1, r0 on A and C and r6 on B, which gives 00106000. A halt at
// address 8 has condition always and its own address, 60000008.
std::uint32_t encode(const Instruction& in, int address, int target)
{
    const int a = in.abus < 0 ? 0 : in.abus, b = in.bbus < 0 ? 0 : in.bbus;
    const int next = in.halt ? address : in.hasJump ? target : 0;
    // A mem operand turns RD on without loading MBR, while a rd part turns on both.
    const int mbr = in.mbrAssigned || in.readPart, rd = in.readPart || in.amux;
    // Widened to unsigned before shifting, because amux lands in bit 31, the sign bit of an int.
    return std::uint32_t(in.amux) << amuxBit | std::uint32_t(in.cond) << condBit |
           std::uint32_t(in.alu) << aluBit | std::uint32_t(in.shf) << shfBit |
           std::uint32_t(mbr) << mbrBit | std::uint32_t(in.mar) << marBit |
           std::uint32_t(rd) << rdBit | std::uint32_t(in.wr) << wrBit |
           std::uint32_t(in.enc) << encBit | std::uint32_t(in.cbus) << cbusBit |
           std::uint32_t(b) << bbusBit | std::uint32_t(a) << abusBit | std::uint32_t(next);
}

// With RD on (rd, or mem as an operand) the MBR's input is the memory word, not the C
// bus: mbr := then only takes mem itself.
std::string conflictOf(const Instruction& in)
{
    // Needs the whole line, as rd may come before or after the mbr part.
    const bool reading = in.readPart || in.amux;
    if (in.mbrAssigned && reading && !in.expressionIsMemory)
        return "mbr := <expression> cannot be used while the memory is read (rd or mem); MBR then takes the memory word";
    return "";
}

struct SourceLine {
    int number;
    std::string text;      // without label and comment
    std::string label;
};

}  // namespace

// Returns the number of faults written to errors. When it is not 0, words may lack lines, so an
// index in it need not be the address; if the control store overflows, words is left as it was.
int assembleMicroprogram(const std::string& text, const std::string& fileName,
                         std::vector<MicroWord>& words, std::ostream& errors)
{
    int errorCount = 0;
    auto fault = [&](int line, const std::string& message) {
        errors << fileName << ":" << line << ": " << message << std::endl;
        errorCount++;
    };
    std::vector<SourceLine> lines;
    std::map<std::string, int> labels;   // label -> address
    std::istringstream input(text);
    int lineNumber = 0;
    for (std::string raw; std::getline(input, raw);) {
        lineNumber++;
        SourceLine l{lineNumber, withoutComment(raw), ""};
        // A label is bound to the number of lines kept so far, so one alone on its line marks the
        // next microinstruction. A faulty label is reported but its text still takes an address.
        if (takeLabel(l.text, l.label)) {
            if (registerNumber(l.label) >= 0 || lowerCase(l.label) == "mem")
                fault(lineNumber, "\"" + l.label + "\" is a register name and cannot be a label");
            else if (labels.count(l.label))
                fault(lineNumber, "label \"" + l.label + "\" is defined twice");
            else
                labels[l.label] = static_cast<int>(lines.size());
        } else if (!l.text.empty() && l.text.back() == ':') {
            fault(lineNumber, "\"" + l.text + "\" is not a label name");
            continue;
        }
        // Blank, comment and label-only lines take no address.
        if (!l.text.empty()) lines.push_back(l);
    }
    if (lines.size() > std::size_t(controlStoreSize)) {
        fault(lines[controlStoreSize].number, "the control store holds " + std::to_string(controlStoreSize) + " microinstructions");
        return errorCount;
    }
    words.clear();
    for (std::size_t k = 0; k < lines.size(); k++) {
        const SourceLine& l = lines[k];
        Instruction in;
        std::string error;
        for (const std::string& p : partsOf(l.text)) {
            const std::vector<std::string> tokens = tokensOf(p);
            LineParser parser{tokens, 0, in, ""};
            // Stops at the first bad part, so a line gives at most one fault in this pass.
            if (!parser.part()) {
                error = parser.error;
                break;
            }
        }
        if (error.empty()) error = conflictOf(in);
        int target = 0;
        // A label after the last microinstruction is bound to lines.size() and is refused when
        // jumped to. halt has no target to look up.
        if (error.empty() && in.hasJump && !in.halt) {
            auto it = labels.find(in.target);
            if (it == labels.end()) error = "label \"" + in.target + "\" is not defined";
            else if (it->second >= static_cast<int>(lines.size())) error = "label \"" + in.target + "\" marks no microinstruction";
            else target = it->second;
        }
        if (!error.empty()) {
            fault(l.number, error);
            continue;
        }
        // The address is k, the place in lines, and not words.size(), which falls behind once a
        // line has been skipped.
        words.push_back(MicroWord{encode(in, static_cast<int>(k), target), l.number, l.text});
    }
    return errorCount;
}

void writeControlStoreImage(const std::vector<MicroWord>& words, std::ostream& out)
{
    char hex[16];
    // The index is printed as the address, so words should come from an assembly without faults. A
    // line reads 00106000  # 3: r0 := r0 + one.
    for (std::size_t a = 0; a < words.size(); a++) {
        std::snprintf(hex, sizeof hex, "%08X", static_cast<unsigned>(words[a].word));
        out << hex << "  # " << a << ": " << words[a].text << "\n";
    }
}
