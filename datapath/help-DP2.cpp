// The shipped circuit: the 16-bit datapath operated from the keyboard. One switch per
// microinstruction bit, Reset on the apostrophe key, the clock stepped with the slash
// key (eight presses per microinstruction), and a probe on every register and bus.
// The memory data input is the constant 0xCCCC.
#include "Signal.h"
#include "Schmtc.h"
#include "ssiPh1.h"

#include "blocks.h"

// A one-bit switch that starts ZERO, on its own key.
static void bitSwitch(const char* position, const Signal& bit, char key)
{
    Switch(SD(position, 0), bit, key, Zero, "");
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
    Signal Tick(1, "Tick");
    Signal Ph(4, "Ph");
    Signal AMux(1, "AMux");
    Signal Cond(2, "Cond");
    Signal Alu(2, "Alu");
    Signal SHF(2, "SHF");
    Signal MBR(1, "MBR");
    Signal MAR(1, "MAR");
    Signal RD(1, "RD");
    Signal WR(1, "WR");
    Signal EnC(1, "EnC");
    Signal Cbus(4, "Cbus");
    Signal Bbus(4, "Bbus");
    Signal Abus(4, "Abus");
    Signal addr(8, "addr");
    Signal R0(16, "R0"), R1(16, "R1"), R2(16, "R2"), R3(16, "R3");
    Signal R4(16, "R4"), R5(16, "R5"), R6(16, "R6"), R7(16, "R7");
    Signal R8(16, "R8"), R9(16, "R9"), R10(16, "R10"), R11(16, "R11");
    Signal R12(16, "R12"), R13(16, "R13"), R14(16, "R14"), R15(16, "R15");
    Signal mar(16, "mar");
    Signal mbr(16, "mbr");
    Signal MemReq(1, "MemReq");
    Signal RW(1, "RW");
    Signal ABus(16, "ABus");
    Signal BBus(16, "BBus");
    Signal A(16, "A");
    Signal B(16, "B");
    Signal AMUX(16, "AMUX");
    Signal ALU(16, "ALU");
    Signal C(16, "C");
    Signal N(1, "N");
    Signal Z(1, "Z");

    Switch(SD("jz", 0), Reset, '\'', One, "");
    Switch(SD("kz", 0), Tick, '/', Zero, "");
    Four_Phase_Clock(SD("kw-ky", 0), Reset, Tick, Ph);
    wireProbe("ju", Ph[0]);
    wireProbe("jv", Ph[1]);
    wireProbe("jw", Ph[2]);
    wireProbe("jx", Ph[3]);

    // The microinstruction, bit 31 first, along the keyboard rows.
    bitSwitch("as", AMux, '1');
    bitSwitch("at", Cond[1], '2');
    bitSwitch("au", Cond[0], '3');
    bitSwitch("av", Alu[1], '4');
    bitSwitch("aw", Alu[0], '5');
    bitSwitch("ax", SHF[1], '6');
    bitSwitch("ay", SHF[0], '7');
    bitSwitch("bv", MBR, '8');
    bitSwitch("bw", MAR, '9');
    bitSwitch("bx", RD, '0');
    bitSwitch("by", WR, '-');
    Switch(SD("ct", 0), EnC, 'q', One, "");
    bitSwitch("cv", Cbus[3], 'w');
    bitSwitch("cw", Cbus[2], 'e');
    bitSwitch("cx", Cbus[1], 'r');
    bitSwitch("cy", Cbus[0], 't');
    bitSwitch("dv", Bbus[3], 'y');
    bitSwitch("dw", Bbus[2], 'u');
    bitSwitch("dx", Bbus[1], 'i');
    bitSwitch("dy", Bbus[0], 'o');
    // Abus starts at 6: the A bus reads R6, the constant 1.
    bitSwitch("ev", Abus[3], 'a');
    Switch(SD("ew", 0), Abus[2], 's', One, "");
    Switch(SD("ex", 0), Abus[1], 'd', One, "");
    bitSwitch("ey", Abus[0], 'f');
    bitSwitch("fs", addr[7], 'z');
    bitSwitch("ft", addr[6], 'x');
    bitSwitch("fu", addr[5], 'c');
    bitSwitch("fv", addr[4], 'v');
    bitSwitch("fw", addr[3], 'b');
    bitSwitch("fx", addr[2], 'n');
    bitSwitch("fy", addr[1], 'm');
    bitSwitch("fz", addr[0], ',');

    Signal DB(16, 0xCCCC, "DB");  // every memory read returns 0xCCCC
    busProbe("wa-wh", DB);

    // mir: AMux is bit 31, addr[0] bit 0.
    DataPath(SD("ih-kk", 0), (AMux, Cond, Alu, SHF, MBR, MAR, RD, WR, EnC, Cbus, Bbus, Abus, addr),
             DB, Ph, Reset, R0, R1, R2, R3, R4, R5, R6, R7, R8, R9, R10, R11, R12, R13, R14, R15,
             mar, mbr, MemReq, RW, ABus, BBus, A, B, AMUX, ALU, C, N, Z);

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
