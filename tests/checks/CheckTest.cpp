// The check-file notation: a table of lines against the operations and expected bits
// they become, and a table of wrong lines against their messages. Each parses against
// a small circuit built in this process: a (1 wire), bus (8), x twice (2 each).
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "Check.h"
#include "circuitBuilding.h"

namespace {

// The circuit's wires: a, then bus[0..7], then the two x groups (x_<first serial>).
struct NotationCircuit {
    // Each field is the first wire of its group, and the other bits follow upwards, so bus[4] is
    // wire bus + 4. Both x signals have the same name, and only these numbers tell them apart.
    int a, bus, x1, x2;
};

// Builds one gate with a and bus as inputs and both x signals as outputs, then elaborates it, so
// that parseChecks has a circuit to look names up in. The Signal objects end with this function,
// which is why callers receive plain wire numbers.
NotationCircuit buildCircuit()
{
    Signal a(1, "a"), bus(8, "bus"), x1(2, "x"), x2(2, "x");
    addGate("aa", (a, bus), noWires(), (x1, x2));
    // What elaboration writes to standard error is caught and dropped. Each capture must be closed
    // by its matching Get call before another one starts.
    testing::internal::CaptureStderr();
    elaborate();
    testing::internal::GetCapturedStderr();
    return {a.serialNumber[0], bus.serialNumber[0], x1.serialNumber[0], x2.serialNumber[0]};
}

char digitOf(signed char v)
{
    switch (v) {
    case ZERO: return '0';
    case ONE: return '1';
    case XXX: return 'X';
    case UNINITIALIZED: return 'U';
    case HIZ: return 'Z';
    default: return '?';
    }
}

// "w<first wire>:<bits highest first>" for a part, e.g. "w3:0101".
std::string partText(const CheckPart& part)
{
    std::string text = "w" + std::to_string(part.firstSerial) + ":";
    // Expected bits are stored lowest first from firstBit, so the loop runs downwards to print
    // them as written. For bus=0x0F it reads offsets 7 to 4 as zeros, then 3 to 0 as ones, giving
    // 00001111.
    for (int k = part.width - 1; k >= 0; k--) text += digitOf(checkExpectedBits[std::size_t(part.firstBit + k)]);
    return text;
}

// The operations of the parsed file, one word per operation joined by " | ":
// "at 5", "after 5", "settle 100", "until w3:1 100", "press 97", "expect w3:1 w4:0";
// a '>' before the first operation of each line.
std::string operationsText()
{
    // Indexed by the operation's kind, so the order of these words must stay that of the kind's
    // enumerators.
    static const char* const names[] = {"settle", "at", "after", "until", "press", "expect"};
    std::string text;
    // Reads the global tables that the last parse filled. Rows are parsed one after another and
    // compared with their own operations alone, so each parse has to begin with empty tables.
    for (const CheckOp& o : checkOps) {
        if (!text.empty()) text += " | ";
        text += std::string(o.startsLine ? ">" : "") + names[o.kind];
        for (int k = 0; k < o.numberOfParts; k++) text += " " + partText(checkParts[std::size_t(o.firstPart + k)]);
        if (o.kind == checkPress) text += " " + std::to_string(o.key);
        // A press carries a key and an expect only its parts, so neither prints a time. An until
        // prints both its parts and its limit, as in "until w3:1 100".
        if (o.kind != checkPress && o.kind != checkExpect) text += " " + std::to_string(o.time);
    }
    return text;
}

struct Parsed {
    int errors;
    std::string messages;
};

// Returns the error count together with the collected messages. The name "t.chk" names no real
// file; it only supplies the prefix of each message, as in "t.chk:2: ".
Parsed parse(const std::string& text)
{
    std::ostringstream messages;
    const int errors = parseChecks(text, "t.chk", messages);
    return {errors, messages.str()};
}

// Replaces each "{a}", "{bus}", "{x1}", "{x2}" by the wire number, and "{bus+4}" and
// the like by the number of that element.
std::string withWires(std::string text, const NotationCircuit& c)
{
    // The closing brace belongs to each search text, so "{bus}" cannot match inside "{bus+4}" and
    // the order of the entries does not matter.
    const std::pair<const char*, int> names[] = {{"{a}", c.a},         {"{bus}", c.bus},     {"{bus+1}", c.bus + 1},
                                                 {"{bus+4}", c.bus + 4}, {"{x1}", c.x1},       {"{x2}", c.x2},
                                                 {"{x2+1}", c.x2 + 1}};
    // The search restarts from the beginning after each replacement. It ends because the digits
    // put in contain no brace and so never form a new placeholder. If bus starts at wire 3,
    // "{bus+4}" becomes "7".
    for (const auto& [name, wire] : names)
        for (std::size_t at; (at = text.find(name)) != std::string::npos;)
            text.replace(at, std::string(name).size(), std::to_string(wire));
    return text;
}

}  // namespace

TEST(CheckNotation, linesBecomeTheirOperations)
{
    const NotationCircuit c = buildCircuit();
    const struct {
        const char* line;
        const char* operations;
    } rows[] = {
        {"", ""},
        {"   # only a comment", ""},
        {"settle", ">settle 100000"},
        {"settle within 30", ">settle 30"},
        {"at 100", ">at 100"},
        {"at 18446744073709551615", ">at 18446744073709551615"},
        {"after 0", ">after 0"},
        {"until a=1", ">until w{a}:1 100000"},
        {"until a = 1 bus=0x0F within 7", ">until w{a}:1 w{bus}:00001111 7"},
        {"press ab", ">press 97 | press 98"},
        {"key ab", ">settle 100000 | press 97 | settle 100000 | press 98 | settle 100000"},
        {"key a\\sb\\\\\\x23\\x0d", ">settle 100000 | press 97 | settle 100000 | press 32 | settle 100000 | press 98 | "
                                    "settle 100000 | press 92 | settle 100000 | press 35 | settle 100000 | press 13 | "
                                    "settle 100000"},
        {"key a#b # the # in a word is a key", ">settle 100000 | press 97 | settle 100000 | press 35 | settle 100000 "
                                               "| press 98 | settle 100000"},
        {"at 5 press a expect a=1", ">at 5 | press 97 | expect w{a}:1"},
        {"until a=0 within 9 expect bus[0]=1", ">until w{a}:0 9 | expect w{bus}:1"},
        {"expect a=1 bus=1010_0101", ">expect w{a}:1 w{bus}:10100101"},
        {"\texpect a =ONE\r", ">expect w{a}:1"},
        {"expect a= ZERO", ">expect w{a}:0"},
        {"expect a=XXX a=HIZ a=UNINITIALIZED", ">expect w{a}:X w{a}:Z w{a}:U"},
        {"expect bus=0b01XUZ?10", ">expect w{bus}:01XUZ?10"},
        {"expect bus=0xC?", ">expect w{bus}:1100????"},
        {"expect bus=0x5", ">expect w{bus}:00000101"},
        {"expect bus=0x00_A5", ">expect w{bus}:10100101"},
        {"expect bus[3:0]=0xZ", ">expect w{bus}:ZZZZ"},
        {"expect bus[2:0]=0x?", ">expect w{bus}:???"},
        {"expect bus=0d200", ">expect w{bus}:11001000"},
        {"expect bus[7:4]=0d15", ">expect w{bus+4}:1111"},
        {"expect bus[1]=1", ">expect w{bus+1}:1"},
        {"expect x_{x1}=10 x_{x2}[1]=0", ">expect w{x1}:10 w{x2+1}:0"},
        {"expect bus[2:0]=XXX", ">expect w{bus}:XXX"},
    };
    for (const auto& row : rows) {
        // The line needs the substitution as well as the expected text, since a name such as
        // x_{x1} contains a wire number.
        const std::string line = withWires(row.line, c);
        const Parsed parsed = parse(line + "\n");
        EXPECT_EQ(parsed.messages, "") << line;
        EXPECT_EQ(operationsText(), withWires(row.operations, c)) << line;
    }
}

TEST(CheckNotation, lineNumbersCountEveryLine)
{
    buildCircuit();
    // Five lines, of which only the third and fifth give operations. The last has no newline at
    // its end and must still be parsed.
    parse("# head\n\nat 5\n   \nexpect a=1 # last");
    // Stops the test here on a wrong count, because the next lines index the table.
    ASSERT_EQ(checkOps.size(), 2u);
    EXPECT_EQ(checkOps[0].line, 3);
    EXPECT_EQ(checkOps[1].line, 5);
    EXPECT_EQ(checkLineTexts[4], "expect a=1");
    EXPECT_EQ(checkLineComments[4], "last");
}

TEST(CheckNotation, wrongLinesAreReportedWithTheirLineNumbers)
{
    const NotationCircuit c = buildCircuit();
    // Plain digits must match the width exactly, so 0101 is refused for the eight-bit bus, while
    // prefixed numbers only have to fit: 0x100 needs nine bits and fails. The prefix is lower case
    // only, so 0X1 counts as three plain digits. The time 18446744073709551616 is one above the
    // largest value accepted in the table of correct lines.
    const struct {
        const char* line;
        const char* message;
    } rows[] = {
        {"wait 5", "unknown step wait (settle, at, after, until, key, press or expect)"},
        {"at", "expected a time after at"},
        {"at 12x", "bad time 12x"},
        {"at -1", "bad time -1"},
        {"after 18446744073709551616", "bad time 18446744073709551616"},
        {"at 5 at 6", "unexpected at"},
        {"settle within", "expected a time after within"},
        {"settle now", "unexpected now"},
        {"expect", "expected SIGNAL=VALUE after expect"},
        {"expect a", "expected SIGNAL=VALUE, found a"},
        {"expect a 1", "expected SIGNAL=VALUE, found a"},
        {"expect =1", "expected SIGNAL=VALUE, found =1"},
        {"expect a=", "expected SIGNAL=VALUE, found a="},
        {"expect b=1", "unknown signal b"},
        {"expect Zero=0", "unknown signal Zero"},
        {"expect x=01", "unknown signal x; several signals carry this name: x_{x1}, x_{x2}"},
        {"expect bus[8]=1", "bad bit bus[8]: bus has bits 7 to 0"},
        {"expect a[1]=1", "bad bit a[1]: a has only bit 0"},
        {"expect bus[]=1", "bad bit bus[]: bus has bits 7 to 0"},
        {"expect bus[2:5]=0000", "bad range bus[2:5]: write the higher bit first"},
        {"expect bus[9:0]=0", "bad range bus[9:0]: bus has bits 7 to 0"},
        {"expect bus[1:x]=0", "bad range bus[1:x]: bus has bits 7 to 0"},
        {"expect bus=0101", "width mismatch: bus is 8 bits wide, 0101 gives 4 bits"},
        {"expect a=01", "width mismatch: a is 1 bit wide, 01 gives 2 bits"},
        {"expect a=x", "bad value x for a"},
        {"expect a=0X1", "width mismatch: a is 1 bit wide, 0X1 gives 3 bits"},
        {"expect a=0b", "bad value 0b for a"},
        {"expect a=0x", "bad value 0x for a"},
        {"expect a=0d", "bad value 0d for a"},
        {"expect a=0d1x", "bad value 0d1x for a"},
        {"expect bus=0xG0", "bad value 0xG0 for bus"},
        {"expect bus=0x100", "0x100 does not fit bus (8 bits)"},
        {"expect bus[3:0]=0x1F", "0x1F does not fit bus[3:0] (4 bits)"},
        {"expect bus=0d256", "0d256 does not fit bus (8 bits)"},
        {"expect bus=0d99999999999999999999", "bad value 0d99999999999999999999 for bus"},
        {"expect bus=ONE", "value name ONE needs a single wire, bus has 8 bits"},
        {"expect a=one", "bad value one for a"},
        {"press", "expected keys after press"},
        {"key a\\q", "bad key escape in a\\q (use \\s, \\\\ or \\xHH)"},
        {"key \\x00", "bad key escape in \\x00 (use \\s, \\\\ or \\xHH)"},
        {"key \\", "bad key escape in \\ (use \\s, \\\\ or \\xHH)"},
        {"until a=1 within x", "bad time x"},
        {"expect a=1 press a", "unexpected press"},
    };
    for (const auto& row : rows) {
        const Parsed parsed = parse(std::string("at 1\n") + row.line + "\n");
        // One faulty line counts as one error, with a single message.
        EXPECT_EQ(parsed.errors, 1) << row.line;
        EXPECT_EQ(parsed.messages, withWires(std::string("t.chk:2: ") + row.message + "\n", c)) << row.line;
    }
}

TEST(CheckNotation, everyWrongLineIsReported)
{
    buildCircuit();
    const Parsed parsed = parse("at x\nexpect a=1\nexpect b=1\n\nkey\n");
    EXPECT_EQ(parsed.errors, 3);
    EXPECT_EQ(parsed.messages, "t.chk:1: bad time x\nt.chk:3: unknown signal b\nt.chk:5: expected keys after key\n");
}
