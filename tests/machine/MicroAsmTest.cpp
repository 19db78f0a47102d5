// The micro-assembler: source lines against the words they give (worked out from the
// word layout in MicroAsm.h), every error with its line, and the program microasm,
// which writes no image when the source has an error.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "MicroAsm.h"

namespace {

// One source line, given without its newline because the test adds it, and the complete 32-bit
// word it must give.
struct WordRow {
    const char* line;
    std::uint32_t word;
};

// Each line is assembled at address 1, after "top: alu := r0" at address 0.
TEST(MicroAsm, linesGiveTheirWords)
{
    // The words are built from fields: Cond from bit 29, Alu from bit 27, SHF from bit 25, EnC at
    // bit 20, the C, B and A registers from bits 16, 12 and 8, and the jump address in the low
    // eight bits. For example "r1 := r2 and r3" is Alu 1 (0x08000000), EnC (0x00100000), C 1
    // (0x00010000), B 3 (0x3000) and A 2 (0x200), which add up to 0x08113200.
    const WordRow rows[] = {
        {"r0 := r0 + one", 0x00106000},            // EnC, Cbus 0, Bbus 6, Abus 0
        {"r1 := r2 and r3", 0x08113200},           // Alu 1
        {"r15 := not r14", 0x181F0E00},            // Alu 3
        {"r4 := rsh(r1)", 0x12140100},             // Alu 2, SHF 1
        {"r4 := lsh(r1 + r2)", 0x04142100},        // SHF 2
        {"r3 := zero(r1)", 0x16130100},            // SHF 3
        {"r3 := zero", 0x10130500},                // zero alone is r5
        {"mar := r2", 0x00802000},                 // MAR, Bbus 2
        {"r1 := mem", 0x90510000},                 // AMux, Alu 2, RD
        {"r1 := r2 + mem", 0x80512000},            // mem goes to the A side
        {"mbr := r1", 0x11000100},
        {"mbr := mem", 0x91400000},
        {"rd", 0x01400000},                        // RD and MBR
        {"wr", 0x00200000},
        {"mar := r3; r1 := r2 + r3", 0x00913200},  // r3 moved to the B bus for MAR
        {"r1 := mbr := r2", 0x11110200},
        {"R1 := R2   # comment", 0x10110200},
        {"alu := r1; if n goto top", 0x30000100},  // Cond 1, addr 0
        {"if z goto top", 0x40000000},
        {"goto top", 0x60000000},
        {"halt", 0x60000001},                      // a jump to its own address
        {"r2 := r2 + minus1; if z goto top", 0x40127200},
        {"later: r0 := r1; goto later", 0x70100101},
    };
    for (const WordRow& r : rows) {
        std::vector<MicroWord> words;
        std::ostringstream errors;
        const std::string source = std::string("top: alu := r0\n") + r.line + "\n";
        // The two ASSERTs end the test at the first bad row, because words[0] and words[1] may
        // only be read once both words are known to exist.
        ASSERT_EQ(assembleMicroprogram(source, "src", words, errors), 0) << r.line << "\n" << errors.str();
        ASSERT_EQ(words.size(), 2u) << r.line;
        // "alu := r0" is Alu 2 with EnC clear, so no register is written. Checking it in every row
        // shows that the second line leaves the first word alone.
        EXPECT_EQ(words[0].word, 0x10000000u);
        EXPECT_EQ(words[1].word, r.word) << r.line << std::hex << " gave " << words[1].word;
    }
}

// A faulty source and the whole error text it must give, each line with its newline and in order
// of appearance.
struct ErrorRow {
    const char* source;
    const char* lines;
};

TEST(MicroAsm, everyErrorNamesFileAndLine)
{
    const ErrorRow rows[] = {
        {"r5 := r1\n", "src:1: r5 is a constant register and cannot be written\n"},
        {"r1 := r16\n", "src:1: \"r16\" is not a register (r0 .. r15, zero, one, minus1) or mem\n"},
        {"goto nowhere\n", "src:1: label \"nowhere\" is not defined\n"},
        {"x: r0 := r1\nx: r1 := r0\n", "src:2: label \"x\" is defined twice\n"},
        {"mar := r1 + r2\n", "src:1: mar takes one register (it loads the B bus)\n"},
        {"mar := mem\n", "src:1: mar takes a register (it loads the B bus), not \"mem\"\n"},
        {"mar := r1; r0 := r2 + r3\n", "src:1: the B bus cannot carry both r1 and r3\n"},
        {"r1 := mem + mem\n", "src:1: only one operand can be mem\n"},
        {"r0 := r1; r2 := r3\n", "src:1: only one register can be written in a microinstruction\n"},
        {"r0 := r1; alu := r3\n", "src:1: a microinstruction has one ALU expression\n"},
        {"goto a; goto b\n", "src:1: a microinstruction has one jump\n"},
        {"mbr := r1 + r2; rd\n", "src:1: mbr := <expression> cannot be used while the memory is read (rd or mem); MBR then takes the memory word\n"},
        {"r1 :=\n", "src:1: an operand (a register or mem) expected\n"},
        {"r1 := r2 +\n", "src:1: an operand (a register or mem) expected\n"},
        {"if x goto top\n", "src:1: if takes the flag n or z\n"},
        {"r1 := r2 r3\n", "src:1: unexpected \"r3\" after the expression\n"},
        {"goto end\nend:\n", "src:1: label \"end\" marks no microinstruction\n"},
        {"r1: r0 := r0\n", "src:1: \"r1\" is a register name and cannot be a label\n"},
        {"rd; rd\n", "src:1: rd is given twice\n"},
        {"r1 := lsh(r2\n", "src:1: \")\" expected at the end of the part\n"},
        {"r1 := r2;\n", "src:1: empty part between semicolons\n"},
        {"mar := r1; mar := r2\n", "src:1: mar is given twice\n"},
        {"r0 := mar := r1\n", "src:1: mar is assigned on its own: mar := <register>\n"},
        {"r0 := r1\n\nr5 := r0\ngoto nowhere\n",
         "src:3: r5 is a constant register and cannot be written\nsrc:4: label \"nowhere\" is not defined\n"},
    };
    for (const ErrorRow& r : rows) {
        std::vector<MicroWord> words;
        std::ostringstream errors;
        // Here the returned count only has to be positive; the exact comparison below catches
        // missing, extra or reordered lines.
        EXPECT_GT(assembleMicroprogram(r.source, "src", words, errors), 0) << r.source;
        EXPECT_EQ(errors.str(), r.lines) << r.source;
    }
}

TEST(MicroAsm, theControlStoreHoldsTwoHundredFiftySixWords)
{
    std::string source;
    for (int k = 0; k < controlStoreSize; k++) source += "r0 := r0 + one\n";
    std::vector<MicroWord> words;
    std::ostringstream errors;
    EXPECT_EQ(assembleMicroprogram(source, "src", words, errors), 0);
    EXPECT_EQ(words.size(), 256u);
    source += "halt\n";
    // The same errors stream is used again; since the first call reported nothing, it must now
    // hold exactly one line.
    EXPECT_EQ(assembleMicroprogram(source, "src", words, errors), 1);
    EXPECT_EQ(errors.str(), "src:257: the control store holds 256 microinstructions\n");
}

TEST(MicroAsm, imageHasOneWordALineWithItsSource)
{
    std::vector<MicroWord> words;
    std::ostringstream errors, image;
    // The comment and the indentation are dropped from the image, and so is the label. The number
    // after # is the word's address, not its source line: "# start" takes no address, so the loop
    // line is 0 and the goto jumps to 0.
    ASSERT_EQ(assembleMicroprogram("# start\nloop: r0 := r0 + one\n  goto loop  # again\n", "s", words, errors), 0);
    writeControlStoreImage(words, image);
    EXPECT_EQ(image.str(), "00106000  # 0: r0 := r0 + one\n60000000  # 1: goto loop\n");
}

// ---- the program ----

std::string folder()
{
    // mkdtemp replaces the six X's in place, so the name has to be a writable array. The returned
    // string is a copy that outlives it.
    char name[] = "/tmp/microAsmXXXXXX";
    return mkdtemp(name) ? name : "";
}

// True for anything stat can reach, a folder as well as a file.
bool exists(const std::string& path)
{
    struct stat s;
    return stat(path.c_str(), &s) == 0;
}

// std::system returns a wait status, which is decoded here into the exit code. A program the shell
// cannot find gives 127, so it is not mistaken for the expected 1.
int runMicroasm(const std::string& arguments)
{
    const int status = std::system((std::string(MICROASM_PROGRAM) + " " + arguments + " 2>/dev/null").c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(MicroAsmProgram, writesTheImageOrNothing)
{
    const std::string dir = folder();
    // The temporary stream is closed at the end of the statement, so the source is completely
    // written before microasm reads it.
    std::ofstream(dir + "/good.mal") << "r0 := r0 + one\nhalt\n";
    std::ofstream(dir + "/bad.mal") << "r0 := r0 + one\nr5 := r0\n";
    EXPECT_EQ(runMicroasm(dir + "/good.mal " + dir + "/good.rom"), 0);
    std::ifstream image(dir + "/good.rom");
    std::string first;
    std::getline(image, first);
    EXPECT_EQ(first, "00106000  # 0: r0 := r0 + one");
    // The first line of bad.mal is correct and only the second is refused, so an image written
    // word by word would leave a file behind here.
    EXPECT_EQ(runMicroasm(dir + "/bad.mal " + dir + "/bad.rom"), 1);
    EXPECT_FALSE(exists(dir + "/bad.rom"));
    EXPECT_EQ(runMicroasm(dir + "/missing.mal " + dir + "/missing.rom"), 1);
    EXPECT_FALSE(exists(dir + "/missing.rom"));
    // A good source still has to end with 1 when the image cannot be created, here because the
    // folder is absent.
    EXPECT_EQ(runMicroasm(dir + "/good.mal " + dir + "/no/such/dir.rom"), 1);
    EXPECT_EQ(runMicroasm(dir + "/good.mal"), 1);   // usage
    // The checks above are all EXPECTs, so the folder is removed even after one of them has
    // failed.
    EXPECT_EQ(std::system(("rm -rf " + dir).c_str()), 0);
}

}  // namespace
