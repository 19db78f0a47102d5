// The complete machine: the 16-bit datapath run by a microprogram. A control store
// (Rom, 256 words of 32 bits, "cstore", loaded with -L) addressed by the microprogram
// counter mpc, a microinstruction register driving the datapath's mir, a sequencer for
// the Cond and addr fields, a main memory (Ram, 4096 words of 16 bits, "mem") at MAR's
// low 12 bits, and a clock that runs, steps one microinstruction and stops at a halt.
//
// One microinstruction is the four phases of the clock; Tick rises at the start of each
// phase and falls within it (when the clock runs, 7 of its periods after the rise in
// phase 3, which holds the longest carry, and about 1.4 in the others):
//   phase 0, Tick falls   MIR := cstore[mpc]   (also when Reset is released)
//   phase 1, start        A and B latches load the buses; ALU, shifter, N and Z settle
//   phase 2, end          MAR := B bus (MAR bit)
//   phase 3, Tick falls   mem[MAR] := MBR (WR bit); mpc := next address; halt noted
//   phase 3, end          MBR := C bus, or mem[MAR] with RD; register Cbus := C bus (EnC)
// Next address by Cond: 0 mpc + 1, 1 addr if N, 2 addr if Z, 3 addr.
// A microinstruction with Cond 3 whose addr is its own address halts: it is carried
// out once, and the clock stops after the next MIR load, so the run settles.
// Keys: apostrophe Reset, slash Tick (one half phase), s one microinstruction,
// r clock running on and off.
#include "Signal.h"
#include "Schmtc.h"
#include "msiPh1.h"
#include "ssiPh1.h"
#include "vlsiPh1.h"

#include "blocks.h"

static const int controlStoreWords = 256;
static const int mainMemoryWords = 4096;
static const int stepPulseLength = 50;   // the step key's pulse, far shorter than a phase

// Construction contents of the control store: all zero until -L replaces them.
static const unsigned char emptyControlStore[controlStoreWords * 4] = {};

// An oscillator that regenerates its edges: the flip-flop osc is set while notOsc and
// enable are ONE and cleared while either is ZERO (the XXX between changes nothing), so
// the waveform never decays; it is held cleared while enable is ZERO. A counter on it
// is cleared while enable is ZERO, at 8 in the long phase (phase 3) and at 2 in the
// others. The clock line is ONE from the count 1 on: 7 oscillator periods from the rise
// of Tick in phase 3 (the ALU's longest carry, after a MAR load, settles in 6), 1 period
// and the clearing in the others (time for the buses after the MIR load; the rest of
// the cycle is not timed by them), and about 1.5 periods to the next rise, long enough
// for the run control to stop the clock after a MIR load. Tick is that line XOR the
// Tick key.
static void Stoppable_Clock(const SD& coord, const Signal& enable, const Signal& tickKey,
                            const Signal& longPhase, const Signal& Tick)
{
    Module(coord, "Stoppable_Clock", (enable, tickKey, longPhase), Tick);
    Signal osc(1, "osc");
    Signal notOsc(1, "notOsc");
    Signal setOsc(1, "setOsc");
    Signal clearOsc(1, "clearOsc");
    Signal count(4, "count");
    Signal counting(1, "counting");
    Signal shortEnd(1, "shortEnd");
    Signal line(1, "line");
    Dff(SD(coord, "aa", 0), (setOsc, Zero, Zero, clearOsc), osc);
    Not(SD(coord, "ab", 0), osc, notOsc);
    And(SD(coord, "ba", 0), (enable, notOsc), setOsc);
    Nand(SD(coord, "bb", 0), (enable, notOsc), clearOsc);
    Counter(SD(coord, "ac", 0), (counting, osc), count);
    Iand(SD(coord, "bc", 0), count[1], longPhase, shortEnd);
    Iand(SD(coord, "bc", 0), enable, (count[3], shortEnd), counting);
    // count[2] or count[1] or count[0]: never all ZERO between two counts above 0.
    // At 2 outside the long phase the count is cleared, so the line falls with it.
    Or(SD(coord, "cc", 0), (count[2], count[1], count[0]), line);
    Xor(SD(coord, "cc", 0), (line, tickKey), Tick);
}

// The clock runs while the run switch is on or a step is under way, unless a halt has
// been noted and the MIR has just been loaded (the rest point), or Reset is ONE.
static void Run_Control(const SD& coord, const Signal& Reset, const Signal& runKey,
                        const Signal& stepKey, const Signal& mirLoad, const Signal& halted,
                        const Signal& enable)
{
    Module(coord, "Run_Control", (Reset, runKey, stepKey, mirLoad, halted), enable);
    Signal stepping(1, "stepping");
    Signal running(1, "running");
    Signal stop(1, "stop");
    // Set by the step key, cleared by the next MIR load: one whole microinstruction.
    Dff(SD(coord, "aa", 0), (stepKey, Zero, mirLoad, Reset), stepping);
    Or(SD(coord, "ab", 0), (runKey, stepping), running);
    And(SD(coord, "ba", 0), (halted, mirLoad), stop);
    Iand(SD(coord, "bb", 0), running, (stop, Reset), enable);
}

// mpc and the next address: mpc + 1, or addr when the condition chosen by Cond holds;
// mpc loads it on mpcLoad. halted notes, at the same edge, a jump to its own address.
static void Sequencer(const SD& coord, const Signal& Cond, const Signal& addr, const Signal& N,
                      const Signal& Z, const Signal& mpcLoad, const Signal& Reset,
                      const Signal& mpc, const Signal& halted)
{
    Module(coord, "Sequencer", (Cond, addr, N, Z, mpcLoad, Reset), (mpc, halted));
    Signal following(8, "following");
    Signal jump(1, "jump");
    Signal next(8, "next");
    Signal same(8, "same");
    Signal selfJump(1, "selfJump");
    Increment(SD(coord, "aa", 0), mpc, following);
    Mux(SD(coord, "ab", 0), Cond, (One, Z, N, Zero), jump);
    Mux(SD(coord, "ac", 0), jump, (addr, following), next);
    for (int i = 7; i >= 0; i--) Dff(SD(coord, "ba", 0), (Zero, next[i], mpcLoad, Reset), mpc[i]);
    for (int i = 7; i >= 0; i--) Xnor(SD(coord, "bb", 0), (addr[i], mpc[i]), same[i]);
    And(SD(coord, "bc", 0), (Cond, same), selfJump);
    Dff(SD(coord, "bc", 0), (Zero, selfJump, mpcLoad, Reset), halted);
}

static void busProbe(const char* position, const Signal& bus)
{
    ProbeH(SD(position, 0), bus, "");
}

static void wireProbe(const char* position, const Signal& wire)
{
    Probe(SD(position, 0), wire, "", 0, nullptr);
}

void simnet()
{
    Signal Reset(1, "Reset");
    Signal TickKey(1, "TickKey");
    Signal RunKey(1, "RunKey");
    Signal StepKey(1, "StepKey");
    Signal Tick(1, "Tick");
    Signal Ph(4, "Ph");
    Signal AMux(1, "AMux"), Cond(2, "Cond"), Alu(2, "Alu"), SHF(2, "SHF");
    Signal MBR(1, "MBR"), MAR(1, "MAR"), RD(1, "RD"), WR(1, "WR"), EnC(1, "EnC");
    Signal Cbus(4, "Cbus"), Bbus(4, "Bbus"), Abus(4, "Abus"), addr(8, "addr");
    Signal R0(16, "R0"), R1(16, "R1"), R2(16, "R2"), R3(16, "R3");
    Signal R4(16, "R4"), R5(16, "R5"), R6(16, "R6"), R7(16, "R7");
    Signal R8(16, "R8"), R9(16, "R9"), R10(16, "R10"), R11(16, "R11");
    Signal R12(16, "R12"), R13(16, "R13"), R14(16, "R14"), R15(16, "R15");
    Signal mar(16, "mar"), mbr(16, "mbr");
    Signal MemReq(1, "MemReq"), RW(1, "RW");
    Signal ABus(16, "ABus"), BBus(16, "BBus"), A(16, "A"), B(16, "B");
    Signal AMUX(16, "AMUX"), ALU(16, "ALU"), C(16, "C"), N(1, "N"), Z(1, "Z");
    Signal mpc(8, "mpc");
    Signal cstore(32, "cstore");
    Signal mem(16, "mem");
    Signal DB(16, "DB");
    Signal enable(1, "enable"), halted(1, "halted");
    Signal mirLoad(1, "mirLoad"), mirWrite(1, "mirWrite"), mpcLoad(1, "mpcLoad");
    Signal memWrite(1, "memWrite");
    Signal noData(16, 0, "noData");
    Signal notTick(1, "notTick");

    Switch(SD("jz", 0), Reset, '\'', One, "");
    Switch(SD("kz", 0), TickKey, '/', Zero, "");
    Switch(SD("iz", 0), RunKey, 'r', Zero, "");
    Pulser(SD("hz", 0), StepKey, 's', stepPulseLength, Zero);
    Run_Control(SD("mt-mu", 0), Reset, RunKey, StepKey, mirLoad, halted, enable);
    Stoppable_Clock(SD("mw-mx", 0), enable, TickKey, Ph[3], Tick);
    Four_Phase_Clock(SD("kw-ky", 0), Reset, Tick, Ph);
    wireProbe("ju", Ph[0]);
    wireProbe("jv", Ph[1]);
    wireProbe("jw", Ph[2]);
    wireProbe("jx", Ph[3]);

    // The moments of the cycle: Tick falling in phase 0 (not while Reset is ONE) and in phase 3.
    Not(SD("ns", 0), Tick, notTick);
    Iand(SD("nt", 0), (Ph[0], notTick), Reset, mirLoad);
    Not(SD("nt", 0), mirLoad, mirWrite);
    And(SD("nu", 0), (Ph[3], notTick), mpcLoad);

    Rom(SD("gs-gv", 0), mpc, cstore, controlStoreWords, 32, emptyControlStore);
    ResetableReg16(SD("gw", 0), cstore.sub(31, 16), mirWrite, Reset,
                   (AMux, Cond, Alu, SHF, MBR, MAR, RD, WR, EnC, Cbus));
    ResetableReg16(SD("gx", 0), cstore.sub(15, 0), mirWrite, Reset, (Bbus, Abus, addr));
    Sequencer(SD("gy", 0), Cond, addr, N, Z, mpcLoad, Reset, mpc, halted);

    // Main memory: read port and write port both at MAR's low 12 bits.
    And(SD("tc", 0), (Ph[3], notTick, WR), memWrite);
    Ram(SD("tb-te", 0), (One, memWrite, mar.sub(11, 0), mar.sub(11, 0)), mbr, mem,
        mainMemoryWords, 16, 12, 1, 1);
    Mux(SD("tf", 0), RD, (mem, noData), DB);

    DataPath(SD("ih-kk", 0), (AMux, Cond, Alu, SHF, MBR, MAR, RD, WR, EnC, Cbus, Bbus, Abus, addr),
             DB, Ph, Reset, R0, R1, R2, R3, R4, R5, R6, R7, R8, R9, R10, R11, R12, R13, R14, R15,
             mar, mbr, MemReq, RW, ABus, BBus, A, B, AMUX, ALU, C, N, Z);

    // The microinstruction register by field, bit 31 first, and the counter.
    wireProbe("as", AMux);
    busProbe("at-au", Cond);
    busProbe("av-aw", Alu);
    busProbe("ax-ay", SHF);
    wireProbe("bv", MBR);
    wireProbe("bw", MAR);
    wireProbe("bx", RD);
    wireProbe("by", WR);
    wireProbe("ct", EnC);
    busProbe("cv-cy", Cbus);
    busProbe("dv-dy", Bbus);
    busProbe("ev-ey", Abus);
    busProbe("fs-fz", addr);
    busProbe("hs-hv", mpc);
    wireProbe("hx", halted);

    busProbe("wa-wh", DB);
    busProbe("wj-wq", mem);
    busProbe("oa-oh", mar);
    busProbe("qa-qh", mbr);
    wireProbe("ra", MemReq);
    wireProbe("sa", RW);
    busProbe("aa-ah", R0);
    busProbe("ba-bh", R1);
    busProbe("ca-ch", R2);
    busProbe("da-dh", R3);
    busProbe("ea-eh", R4);
    busProbe("fa-fh", R5);
    busProbe("ga-gh", R6);
    busProbe("ha-hh", R7);
    busProbe("aj-aq", R8);
    busProbe("bj-bq", R9);
    busProbe("cj-cq", R10);
    busProbe("dj-dq", R11);
    busProbe("ej-eq", R12);
    busProbe("fj-fq", R13);
    busProbe("gj-gq", R14);
    busProbe("hj-hq", R15);
    busProbe("lj-lq", ABus);
    busProbe("ls-lz", BBus);
    busProbe("oj-oq", A);
    busProbe("os-oz", B);
    busProbe("qk-qr", AMUX);
    busProbe("so-sv", ALU);
    wireProbe("sm", N);
    wireProbe("sm", Z);
    busProbe("uo-uv", C);
}
