// The machine run headless: a microprogram assembled into a control-store image, a
// main-memory image, the keys apostrophe (release Reset) and r (clock running) or s
// (one microinstruction), and the main memory dumped with -D when the run ends.
// Registers are read from the last line of every bit's probe.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "MicroAsm.h"
#include "ProbeRun.h"

namespace {

const std::string runClock = "'r";

class Machine : public testing::Test {
protected:
    std::string dir;
    std::vector<std::string> dump;   // the main memory's words when the run ended

    void SetUp() override
    {
        char name[] = "/tmp/machineXXXXXX";
        ASSERT_NE(mkdtemp(name), nullptr);
        dir = name;
    }
    void TearDown() override { EXPECT_EQ(std::system(("rm -rf " + dir).c_str()), 0); }

    void readDump()
    {
        std::ifstream in(dir + "/mem.dump");
        dump.clear();
        for (std::string line; std::getline(in, line);) dump.push_back(line);
    }

    // Runs the image files given (control store, main memory) with the keys.
    ProbeRun runImages(const std::string& cstore, const std::string& mem, const std::string& keys)
    {
        std::vector<std::string> options{"-L", "cstore=" + cstore, "-D", "mem=" + dir + "/mem.dump"};
        if (!mem.empty()) options.insert(options.end(), {"-L", "mem=" + mem});
        ProbeRun run = runHeadless(MACHINE_PROGRAM, keys, options);
        readDump();
        return run;
    }

    ProbeRun run(const std::string& source, const std::string& memory, const std::string& keys = runClock)
    {
        std::vector<MicroWord> words;
        std::ostringstream errors;
        EXPECT_EQ(assembleMicroprogram(source, "src", words, errors), 0) << errors.str();
        std::ofstream image(dir + "/cstore.rom");
        writeControlStoreImage(words, image);
        image.close();
        std::ofstream(dir + "/mem.img") << memory;
        return runImages(dir + "/cstore.rom", dir + "/mem.img", keys);
    }
};

TEST_F(Machine, buildsWithoutDiagnosticsAndHaltsAtOnce)
{
    ProbeRun r = run("halt\n", "");
    EXPECT_EQ(r.exitCode, 0) << r.errText;
    for (const char* bad : {"Warning", "Fatal", "TIME WARP", "ERROR", "error", "Keyboard input"})
        EXPECT_EQ(r.errText.find(bad), std::string::npos) << bad << " in:\n" << r.errText;
    EXPECT_EQ(r.value("halted"), "ONE");
    EXPECT_EQ(dump.size(), 4096u);
}

struct SequencerRow {
    const char* what;
    const char* source;
    long r0, r1, r2;
};

// Each program marks the way it went in r0 .. r2.
TEST_F(Machine, sequencerFollowsTheFourConditions)
{
    const SequencerRow rows[] = {
        {"0: next address", "r0 := one\nr1 := one\nhalt\n", 1, 1, 0},
        {"1: N ONE jumps", "alu := minus1; if n goto yes\nr0 := one\nyes: r1 := one\nhalt\n", 0, 1, 0},
        {"1: N ZERO goes on", "alu := one; if n goto yes\nr0 := one\nhalt\nyes: r1 := one\nhalt\n", 1, 0, 0},
        {"2: Z ONE jumps", "alu := zero; if z goto yes\nr0 := one\nyes: r1 := one\nhalt\n", 0, 1, 0},
        {"2: Z ZERO goes on", "alu := one; if z goto yes\nr0 := one\nhalt\nyes: r1 := one\nhalt\n", 1, 0, 0},
        {"3: always", "goto there\nr0 := one\nthere: r2 := one\nhalt\n", 0, 0, 1},
        {"N and Z of the same cycle", "r1 := r1 + minus1; if n goto neg\nhalt\nneg: r2 := one\nhalt\n", 0, 0xFFFF, 1},
    };
    for (const SequencerRow& row : rows) {
        ProbeRun r = run(row.source, "");
        EXPECT_EQ(r.exitCode, 0) << row.what;
        EXPECT_EQ(r.word("R0"), row.r0) << row.what;
        EXPECT_EQ(r.word("R1"), row.r1) << row.what;
        EXPECT_EQ(r.word("R2"), row.r2) << row.what;
    }
}

TEST_F(Machine, haltIsCarriedOutOnceThenTheClockStopsInPhaseZero)
{
    ProbeRun r = run("r0 := r0 + one\nr0 := r0 + one; halt\nr0 := r0 + one\n", "");
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.word("R0"), 2);
    EXPECT_EQ(r.word("mpc", 8), 1);
    EXPECT_EQ(r.value("halted"), "ONE");
    EXPECT_EQ(r.value("Ph[0]"), "ONE");
    EXPECT_EQ(r.value("Ph[3]"), "ZERO");
}

TEST_F(Machine, stepKeyRunsOneMicroinstruction)
{
    const std::string program = "r0 := r0 + one\nr0 := r0 + one\nr0 := r0 + one\nhalt\n";
    ProbeRun r = run(program, "", "'s");
    EXPECT_EQ(r.word("R0"), 1);
    EXPECT_EQ(r.word("mpc", 8), 1);
    EXPECT_EQ(r.word("addr", 8), 0);             // MIR holds the next one: r0 := r0 + one
    EXPECT_EQ(r.value("EnC"), "ONE");
    r = run(program, "", "'ss");
    EXPECT_EQ(r.word("R0"), 2);
    EXPECT_EQ(r.value("Ph[0]"), "ONE");
    EXPECT_EQ(r.value("halted"), "ZERO");
}

TEST_F(Machine, tickKeyStepsHalfPhases)
{
    // Reset released: MIR holds word 0; four rising edges of Tick end the cycle.
    ProbeRun r = run("r0 := r0 + one\nhalt\n", "", "'///////");
    EXPECT_EQ(r.value("Ph[0]"), "ONE");
    EXPECT_EQ(r.word("R0"), 1);
    EXPECT_EQ(r.word("mpc", 8), 1);
}

TEST_F(Machine, readTakesTheWordAtMarInOneMicroinstruction)
{
    // MAR loads at the end of phase 2; MBR and the registers take the memory word at
    // the end of phase 3, so the word is the one at the new MAR.
    ProbeRun r = run("mar := one; rd\nmar := zero; r1 := mem\nhalt\n", "00AA\n00BB\n");
    EXPECT_EQ(r.word("mbr"), 0x00BB);
    EXPECT_EQ(r.word("R1"), 0x00AA);
    EXPECT_EQ(r.word("mar"), 0x0000);
}

TEST_F(Machine, writeTakesMbrAsItWasBeforeTheCycleAndTheNewMar)
{
    // mem[MAR] := MBR when Tick falls in phase 3: after the MAR load of the same cycle,
    // before its MBR load.
    ProbeRun r = run("mbr := one\nmar := one; mbr := minus1; wr\nhalt\n", "1234\n5678\n");
    ASSERT_EQ(dump.size(), 4096u) << r.errText;
    EXPECT_EQ(dump[0], "1234");
    EXPECT_EQ(dump[1], "0001");
    EXPECT_EQ(dump[2], "XXXX");
    EXPECT_EQ(r.word("mbr"), 0xFFFF);
}

TEST_F(Machine, withoutRdTheMemoryDataInputIsZero)
{
    ProbeRun r = run("mar := one\nhalt\n", "1234\n5678\n");
    EXPECT_EQ(r.word("DB"), 0);
    EXPECT_EQ(r.word("mem"), 0x5678);
}

TEST_F(Machine, marAddressesTheMemoryWithItsLowTwelveBits)
{
    // r1 := NOT r9 = 0xFF04: MAR's top four bits are not part of the address.
    ProbeRun r = run("r1 := not r9\nmar := r1; r3 := mem\nhalt\n", "@F04\n4242\n");
    EXPECT_EQ(r.word("mar"), 0xFF04);
    EXPECT_EQ(r.word("R3"), 0x4242);
}

TEST_F(Machine, theLongestCarryHasSettledWhenTheSequencerAndTheRegistersTakeIt)
{
    // MAR loads at the end of phase 2; the word 0xFFFF then passes the memory, the
    // A-multiplexer and a carry through all sixteen bits (0xFFFF + 1) before Tick falls
    // in phase 3 (Z for the sequencer) and before the phase ends (r3).
    ProbeRun r = run("mar := one; r3 := mem + one; if z goto isZero\nhalt\nisZero: r4 := one\nhalt\n", "0\nFFFF\n");
    EXPECT_EQ(r.word("R3"), 0x0000);
    EXPECT_EQ(r.word("R4"), 0x0001);
    r = run("mar := one; r3 := mem + one; if n goto negative\nhalt\nnegative: r4 := one\nhalt\n", "0\n7FFF\n");
    EXPECT_EQ(r.word("R3"), 0x8000);
    EXPECT_EQ(r.word("R4"), 0x0001);
}

struct ExampleRow {
    const char* name;
    int address;          // a word of the dump
    const char* word;
    const char* reg;      // and a register
    long value;
};

// The example microprograms as a user runs them: microasm, then the machine.
TEST_F(Machine, examplesRunToTheirEnd)
{
    const ExampleRow rows[] = {
        {"count", 1, "0005", "R0", 5},
        {"add", 2, "2225", "R1", 0x2225},
        {"multiply", 2, "002A", "R0", 42},
        {"sum", 5, "3215", "R0", 0x3215},
        {"interpreter", 0x23, "0015", "R2", 0x8000},   // IR holds the HALT instruction
    };
    for (const ExampleRow& e : rows) {
        const std::string source = std::string(MICROPROGRAMS) + "/" + e.name;
        const std::string rom = dir + "/" + e.name + ".rom";
        ASSERT_EQ(std::system((std::string(MICROASM_PROGRAM) + " " + source + ".mal " + rom).c_str()), 0);
        ProbeRun r = runImages(rom, source + ".mem", runClock);
        EXPECT_EQ(r.exitCode, 0) << e.name;
        EXPECT_EQ(r.value("halted"), "ONE") << e.name;
        ASSERT_GT(dump.size(), std::size_t(e.address)) << e.name;
        EXPECT_EQ(dump[std::size_t(e.address)], e.word) << e.name;
        EXPECT_EQ(r.word(e.reg), e.value) << e.name;
    }
}

}  // namespace
