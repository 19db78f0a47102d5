// The shipped datapath program run headless with keys (-X -P): the apostrophe releases
// Reset, each slash flips Tick (eight presses are one microinstruction cycle), the
// other keys toggle microinstruction bits. Registers and buses are read from the last
// line of every bit's probe.
#include <gtest/gtest.h>

#include "ProbeRun.h"

namespace {

const std::string releaseReset = "'";

std::string cycles(int n) { return std::string(8 * n, '/'); }
// Presses of slash that end on the k-th rising edge of Tick.
std::string risingEdges(int k) { return std::string(2 * k - 1, '/'); }

ProbeRun runDatapath(const std::string& keys) { return runHeadless(DATAPATH_PROGRAM, keys); }

const char* writableRegisters[] = {"R0", "R1", "R2", "R3", "R4", "R10", "R11", "R12",
                                   "R13", "R14", "R15"};

struct Constant {
    const char* name;
    long value;
};
const Constant constantRegisters[] = {
    {"R5", 0x0000}, {"R6", 0x0001}, {"R7", 0xFFFF}, {"R8", 0x000F}, {"R9", 0x00FB}};

void expectConstants(const ProbeRun& run)
{
    for (const Constant& k : constantRegisters) EXPECT_EQ(run.word(k.name), k.value) << k.name;
}

void expectPhase(const ProbeRun& run, int phase)
{
    for (int k = 0; k < 4; k++)
        EXPECT_EQ(run.value("Ph[" + std::to_string(k) + "]"), k == phase ? "ONE" : "ZERO") << "Ph[" << k << "]";
}

TEST(Datapath, buildsWithoutDiagnostics)
{
    ProbeRun run = runDatapath(releaseReset);
    EXPECT_EQ(run.exitCode, 0) << run.errText;
    // Counted from the block tables: 1058 components, 786 wires with Zero and One.
    EXPECT_NE(run.errText.find("There are 1058 components.\n"), std::string::npos) << run.errText;
    EXPECT_NE(run.errText.find("There are 786 signals.\n"), std::string::npos) << run.errText;
    for (const char* bad : {"Warning", "Fatal", "TIME WARP", "ERROR", "error", "Keyboard input"})
        EXPECT_EQ(run.errText.find(bad), std::string::npos) << bad << " in:\n" << run.errText;
}

struct PlaceRow {
    const char* decal;
    const char* position;
};

// A row probe puts bit 0 at the right end (1z) of its place and bit 15 at 1k.
TEST(Datapath, probesSitAtTheirPlaces)
{
    const PlaceRow rows[] = {
        {"Ph[0]", "ju"}, {"Ph[1]", "jv"}, {"Ph[2]", "jw"}, {"Ph[3]", "jx"},
        {"DB[0]", "wa-wh.1z"}, {"DB[15]", "wa-wh.1k"},
        {"mar[0]", "oa-oh.1z"}, {"mbr[15]", "qa-qh.1k"}, {"MemReq", "ra"}, {"RW", "sa"},
        {"R0[0]", "aa-ah.1z"}, {"R0[15]", "aa-ah.1k"}, {"R3[0]", "da-dh.1z"}, {"R7[1]", "ha-hh.1y"},
        {"R8[0]", "aj-aq.1z"}, {"R12[0]", "ej-eq.1z"}, {"R15[15]", "hj-hq.1k"},
        {"ABus[0]", "lj-lq.1z"}, {"BBus[0]", "ls-lz.1z"}, {"A[0]", "oj-oq.1z"}, {"B[0]", "os-oz.1z"},
        {"AMUX[0]", "qk-qr.1z"}, {"ALU[0]", "so-sv.1z"}, {"N", "sm"}, {"Z", "sm"}, {"C[0]", "uo-uv.1z"},
    };
    ProbeRun run = runDatapath(releaseReset);
    for (const PlaceRow& r : rows) {
        auto it = run.place.find(r.decal);
        ASSERT_NE(it, run.place.end()) << r.decal << " wrote nothing";
        EXPECT_EQ(it->second, r.position) << r.decal;
    }
}

TEST(Datapath, startsClearedWithTheConstantsAndTheInitialBuses)
{
    ProbeRun run = runDatapath(releaseReset);
    for (const char* r : writableRegisters) EXPECT_EQ(run.word(r), 0x0000) << r;
    expectConstants(run);
    EXPECT_EQ(run.word("mar"), 0x0000);
    EXPECT_EQ(run.word("mbr"), 0x0000);
    EXPECT_EQ(run.word("DB"), 0xCCCC);
    EXPECT_EQ(run.word("ABus"), 0x0001);  // Abus = 6 selects the constant 1
    EXPECT_EQ(run.word("BBus"), 0x0000);
    EXPECT_EQ(run.value("A[0]"), "UNINITIALIZED");  // latches load at the first phase 1
    EXPECT_EQ(run.value("B[15]"), "UNINITIALIZED");
    EXPECT_EQ(run.value("MemReq"), "ZERO");
    EXPECT_EQ(run.value("RW"), "ZERO");
    expectPhase(run, 0);
}

struct CountRow {
    const char* what;
    std::string keys;
    long r0;
};

TEST(Datapath, initialMicroinstructionCountsUpInR0)
{
    const CountRow rows[] = {
        {"Reset held", cycles(2), 0x0000},
        {"three rising edges", releaseReset + risingEdges(3), 0x0000},
        {"four rising edges", releaseReset + risingEdges(4), 0x0001},
        {"one cycle", releaseReset + cycles(1), 0x0001},
        {"eight rising edges", releaseReset + risingEdges(8), 0x0002},
        {"two cycles", releaseReset + cycles(2), 0x0002},
        {"five cycles", releaseReset + cycles(5), 0x0005},
    };
    for (const CountRow& r : rows) {
        SCOPED_TRACE(r.what);
        ProbeRun run = runDatapath(r.keys);
        EXPECT_EQ(run.exitCode, 0) << run.errText;
        EXPECT_EQ(run.word("R0"), r.r0);
    }
}

TEST(Datapath, phaseLinesFollowTheRisingEdgesOfTick)
{
    for (int edges = 0; edges <= 5; edges++) {
        SCOPED_TRACE(testing::Message() << edges << " rising edges");
        ProbeRun run = runDatapath(releaseReset + (edges ? risingEdges(edges) : ""));
        expectPhase(run, edges % 4);
    }
}

TEST(Datapath, readWithMbrLoadsTheMemoryDataIntoMbr)
{
    ProbeRun run = runDatapath(releaseReset + "08" + cycles(1));  // RD and MBR
    EXPECT_EQ(run.word("mbr"), 0xCCCC);
    EXPECT_EQ(run.value("RW"), "ONE");
    EXPECT_EQ(run.value("MemReq"), "ONE");
    EXPECT_EQ(run.word("R0"), 0x0001);  // the write-back goes on
}

TEST(Datapath, mbrWithoutReadLoadsTheCBus)
{
    ProbeRun run = runDatapath(releaseReset + "8" + cycles(1));
    EXPECT_EQ(run.word("C"), 0x0001);
    EXPECT_EQ(run.word("mbr"), 0x0001);
}

TEST(Datapath, writeRequestsMemoryWithoutRead)
{
    ProbeRun run = runDatapath(releaseReset + "-");
    EXPECT_EQ(run.value("MemReq"), "ONE");
    EXPECT_EQ(run.value("RW"), "ZERO");
}

struct MarRow {
    const char* what;
    std::string keys;
    long mar;
};

// After phase 1 has latched R0 (0), Bbus is switched to R7 (0xFFFF): the B bus then
// differs from the B latch, and MAR must take the bus when phase 2 ends.
TEST(Datapath, marLoadsTheBBusAtTheEndOfPhaseTwo)
{
    const std::string toR7 = "uio";
    const MarRow rows[] = {
        {"still in phase 2", releaseReset + "9" + risingEdges(1) + toR7 + "///", 0x0000},
        {"phase 2 ended", releaseReset + "9" + risingEdges(1) + toR7 + "////", 0xFFFF},
        {"whole cycle", releaseReset + "9" + risingEdges(1) + toR7 + "///////", 0xFFFF},
        {"MAR bit off", releaseReset + risingEdges(1) + toR7 + "///////", 0x0000},
    };
    for (const MarRow& r : rows) {
        SCOPED_TRACE(r.what);
        ProbeRun run = runDatapath(r.keys);
        EXPECT_EQ(run.word("mar"), r.mar);
        EXPECT_EQ(run.word("BBus"), 0xFFFF);
        EXPECT_EQ(run.word("B"), 0x0000);
        EXPECT_EQ(run.word("ALU"), 0x0001);  // the ALU adds the latch, not the bus
    }
}

TEST(Datapath, eachDestinationNumberWritesOnlyItsRegister)
{
    for (unsigned k = 0; k < 16; k++) {
        SCOPED_TRACE(testing::Message() << "Cbus " << k);
        ProbeRun run = runDatapath(releaseReset + keysFor(k, "wert") + cycles(1));
        EXPECT_EQ(run.word("C"), 0x0001);
        for (const char* r : writableRegisters) {
            bool target = std::string(r) == "R" + std::to_string(k);
            EXPECT_EQ(run.word(r), target ? 0x0001 : 0x0000) << r;
        }
        expectConstants(run);  // 5 to 9 store nothing
    }
}

// Cycle 1 puts 1 in R0; cycle 2 (Cbus 15, MAR and MBR on) latches R6 and R0, puts
// R0 on MAR at the end of phase 2 and 2 in R15 and MBR.
const std::string twoCycles = releaseReset + cycles(1) + "wert" "89" + cycles(1);

TEST(Datapath, twoCyclesFillRegistersLatchesMarAndMbr)
{
    ProbeRun run = runDatapath(twoCycles);
    EXPECT_EQ(run.word("R0"), 0x0001);
    EXPECT_EQ(run.word("R15"), 0x0002);
    EXPECT_EQ(run.word("mar"), 0x0001);
    EXPECT_EQ(run.word("mbr"), 0x0002);
    EXPECT_EQ(run.word("A"), 0x0001);
    EXPECT_EQ(run.word("B"), 0x0001);
}

TEST(Datapath, resetClearsRegistersMarAndMbrButNotConstantsOrLatches)
{
    ProbeRun run = runDatapath(twoCycles + "'");
    for (const char* r : writableRegisters) EXPECT_EQ(run.word(r), 0x0000) << r;
    EXPECT_EQ(run.word("mar"), 0x0000);
    EXPECT_EQ(run.word("mbr"), 0x0000);
    expectConstants(run);
    EXPECT_EQ(run.word("A"), 0x0001);
    EXPECT_EQ(run.word("B"), 0x0001);
    EXPECT_EQ(run.word("ALU"), 0x0002);
    expectPhase(run, 0);
}

TEST(Datapath, resetInTheMiddleOfACycleReturnsTheClockToPhaseZero)
{
    ProbeRun run = runDatapath(releaseReset + risingEdges(2) + "'");
    expectPhase(run, 0);
}

struct BitRow {
    const char* keys;  // toggled before one cycle
    long aBus, bBus, alu, c, r0;
    const char* n;
    const char* z;
};

// Every field's keys, seen through the buses, the ALU, the shifter and R0 after one
// cycle of the otherwise initial microinstruction (A bus R6 = 1, B bus R0, which
// holds 0 at phase 1 and the written value at the end).
TEST(Datapath, microinstructionKeysSetTheirFields)
{
    const BitRow rows[] = {
        {"", 0x0001, 0x0001, 0x0001, 0x0001, 0x0001, "ZERO", "ZERO"},
        {"1", 0x0001, 0xCCCC, 0xCCCC, 0xCCCC, 0xCCCC, "ONE", "ZERO"},     // AMux: memory data
        {"23", 0x0001, 0x0001, 0x0001, 0x0001, 0x0001, "ZERO", "ZERO"},   // Cond: unused
        {"5", 0x0001, 0x0000, 0x0000, 0x0000, 0x0000, "ZERO", "ONE"},     // Alu 1: A AND B
        {"4", 0x0001, 0x0001, 0x0001, 0x0001, 0x0001, "ZERO", "ZERO"},    // Alu 2: A
        {"45", 0x0001, 0xFFFE, 0xFFFE, 0xFFFE, 0xFFFE, "ONE", "ZERO"},    // Alu 3: NOT A
        {"6", 0x0001, 0x0002, 0x0001, 0x0002, 0x0002, "ZERO", "ZERO"},    // SHF 2: toward bit 15
        {"7", 0x0001, 0x0000, 0x0001, 0x0000, 0x0000, "ZERO", "ZERO"},    // SHF 1: toward bit 0
        {"67", 0x0001, 0x0000, 0x0001, 0x0000, 0x0000, "ZERO", "ZERO"},   // SHF 3: ZERO
        {"q", 0x0001, 0x0000, 0x0001, 0x0001, 0x0000, "ZERO", "ZERO"},    // EnC off
        {"f", 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, "ONE", "ZERO"},     // Abus 7
        {"a", 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, "ZERO", "ONE"},     // Abus 14
        {"sd", 0x0000, 0x0000, 0x0000, 0x0000, 0x0000, "ZERO", "ONE"},    // Abus 0
        {"ui", 0x0001, 0x0001, 0x0002, 0x0002, 0x0002, "ZERO", "ZERO"},   // Bbus 6
        {"y", 0x0001, 0x000F, 0x0010, 0x0010, 0x0010, "ZERO", "ZERO"},    // Bbus 8
        {"yo", 0x0001, 0x00FB, 0x00FC, 0x00FC, 0x00FC, "ZERO", "ZERO"},   // Bbus 9
        {"zxcvbnm,", 0x0001, 0x0001, 0x0001, 0x0001, 0x0001, "ZERO", "ZERO"},  // addr: unused
    };
    for (const BitRow& r : rows) {
        SCOPED_TRACE(testing::Message() << "keys \"" << r.keys << "\"");
        ProbeRun run = runDatapath(releaseReset + r.keys + cycles(1));
        EXPECT_EQ(run.exitCode, 0) << run.errText;
        EXPECT_EQ(run.word("ABus"), r.aBus);
        EXPECT_EQ(run.word("BBus"), r.bBus);
        EXPECT_EQ(run.word("ALU"), r.alu);
        EXPECT_EQ(run.word("C"), r.c);
        EXPECT_EQ(run.word("R0"), r.r0);
        EXPECT_EQ(run.value("N"), r.n);
        EXPECT_EQ(run.value("Z"), r.z);
    }
}

}  // namespace
