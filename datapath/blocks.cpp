// The datapath's building blocks: full adder, reset register, constants, four-phase
// clock, ALU, shifter and the datapath itself. Signals and components are created in
// a fixed order, which fixes the component indices and the stacking in each cell.
#include "blocks.h"

#include <vector>

#include "msiPh1.h"
#include "ssiPh1.h"

// The half sum x = a ^ b serves both outputs. y and z can't both be ONE, since y needs a = b =
// ONE, which makes x ZERO. With all three inputs ONE, x is 0, so Sum is 1, y is 1, z is 0 and
// CarryOut is 1.
void Full_Adder(const SD& coord, const Signal& CarryIn, const Signal& a, const Signal& b,
                const Signal& CarryOut, const Signal& Sum)
{
    Module(coord, "Full_Adder", (CarryIn, a, b), (CarryOut, Sum));
    Signal x(1, "x");
    Signal y(1, "y");
    Signal z(1, "z");

    Xor(SD(coord, "aa", 0), (a, b), x);
    Xor(SD(coord, "ab", 0), (x, CarryIn), Sum);
    And(SD(coord, "bb", 0), (a, b), y);
    And(SD(coord, "cb", 0), (CarryIn, x), z);
    Or(SD(coord, "bc-cc", 0), (y, z), CarryOut);
}

// The input must hold its value until wr falls, because nothing is captured while wr is ONE.
// DataPath relies on this: it gates wr with a clock phase, so a register changes only as that
// phase ends.
void ResetableReg16(const SD& coord, const Signal& in, const Signal& wr, const Signal& reset,
                    const Signal& out)
{
    Module(coord, "ResetableReg16", (in, wr, reset), out);
    Signal ld(1, "ld");

    // The flip-flops load on the rising edge of ld, which is the falling edge of wr.
    Not(SD(coord, "aa", 0), wr, ld);
    for (int i = 15; i >= 0; i--)
        Dff(SD(coord, "aa", 0), (Zero, in[i], ld, reset), out[i]);
}

// One-input OR gates from a constant: sixteen gates, out[15] first.
static void constantBlock(const SD& coord, const char* tag, unsigned mask, const Signal& One,
                          const Signal& out)
{
    Module(coord, tag, One, out);
    Signal temp(16, mask, "temp");
    Or(SD(coord, "xx", 0), temp, out);
}

void Constant_0(const SD& coord, const Signal& One, const Signal& out)
{
    constantBlock(coord, "Constant_0", 0x0000, One, out);
}

void Constant_neg1(const SD& coord, const Signal& One, const Signal& out)
{
    constantBlock(coord, "Constant_neg1", 0xFFFF, One, out);
}

void Four_Phase_Clock(const SD& coord, const Signal& Reset, const Signal& Tick, const Signal& Phase)
{
    Module(coord, "Four_Phase_Clock", (Reset, Tick), Phase);
    Signal Q1(1, "Q1");
    Signal Q0(1, "Q0");
    Signal NQ1(1, "NQ1");
    Signal NQ0(1, "NQ0");
    Signal D1(1, "D1");

    Dff(SD(coord, "aa", 0), (Zero, D1, Tick, Reset), Q1);
    Dff(SD(coord, "ab", 0), (Zero, NQ0, Tick, Reset), Q0);
    Not(SD(coord, "aa", 0), Q1, NQ1);
    Not(SD(coord, "aa", 0), Q0, NQ0);
    // The next count is D1 = Q1 ^ Q0 and D0 = NQ0, so Q1Q0 runs 00, 01, 10, 11, 00. From 01, for
    // example, D1 is 1 and NQ0 is 0, giving 10. Each phase therefore lasts one whole Tick period,
    // and four rising edges make a cycle.
    Xor(SD(coord, "ac", 0), (Q1, Q0), D1);
    And(SD(coord, "ba", 0), (NQ1, NQ0), Phase[0]);
    And(SD(coord, "bb", 0), (NQ1, Q0), Phase[1]);
    And(SD(coord, "bc", 0), (Q1, NQ0), Phase[2]);
    And(SD(coord, "bd", 0), (Q1, Q0), Phase[3]);
}

// Names of the ALU's one-bit signals; a signal keeps a pointer to its creator's text.
static const char* const carryNames[16] = {"c0", "c1", "c2", "c3", "c4", "c5", "c6", "c7",
                                           "c8", "c9", "c10", "c11", "c12", "c13", "c14", "c15"};
static const char* const sumNames[16] = {"sum0", "sum1", "sum2", "sum3", "sum4", "sum5",
                                         "sum6", "sum7", "sum8", "sum9", "sum10", "sum11",
                                         "sum12", "sum13", "sum14", "sum15"};
static const char* const andNames[16] = {"and0", "and1", "and2", "and3", "and4", "and5",
                                         "and6", "and7", "and8", "and9", "and10", "and11",
                                         "and12", "and13", "and14", "and15"};
static const char* const notNames[16] = {"not_a0", "not_a1", "not_a2", "not_a3", "not_a4",
                                         "not_a5", "not_a6", "not_a7", "not_a8", "not_a9",
                                         "not_a10", "not_a11", "not_a12", "not_a13", "not_a14",
                                         "not_a15"};

// Sixteen one-bit signals with the given names, created in order.
static std::vector<Signal> bitSignals(const char* const names[16])
{
    std::vector<Signal> bits;
    // Reserving first keeps the vector from relocating signals that are already built while later
    // ones are added.
    bits.reserve(16);
    for (int i = 0; i < 16; i++)
        bits.emplace_back(1, names[i]);
    return bits;
}

// All four functions are computed at once and c only picks which one reaches s. The carry ripples
// from bit 0 to bit 15, so a sum is valid only after the longest chain settles: a = 0xFFFF with b
// = 0x0001 sets every carry and ends at s = 0x0000, z ONE, n ZERO.
void ALU16(const SD& coord, const Signal& a, const Signal& b, const Signal& c, const Signal& s,
           const Signal& n, const Signal& z)
{
    Module(coord, "ALU16", (a, b, c), (s, n, z));
    std::vector<Signal> carry;
    std::vector<Signal> sum;
    carry.reserve(16);
    sum.reserve(16);
    for (int i = 0; i < 16; i++) {  // interleaved: c0, sum0, c1, sum1, ...
        carry.emplace_back(1, carryNames[i]);
        sum.emplace_back(1, sumNames[i]);
    }
    std::vector<Signal> andBit = bitSignals(andNames);
    std::vector<Signal> notA = bitSignals(notNames);
    Signal one(1, "one");

    // The adder's a takes b[i] and its b takes a[i]; the last carry goes nowhere.
    for (int i = 0; i < 16; i++)
        Full_Adder(SD(coord, "aa", 0), i == 0 ? Zero : carry[i - 1], b[i], a[i], carry[i], sum[i]);
    for (int i = 0; i < 16; i++)
        And(SD(coord, "ab", 0), (b[i], a[i]), andBit[i]);
    for (int i = 0; i < 16; i++)
        Not(SD(coord, "ac", 0), a[i], notA[i]);
    // Mux data is listed highest select value first, so reordering this list changes the meaning
    // of the Alu field.
    for (int i = 0; i < 16; i++)  // data 0 sum, 1 and, 2 a, 3 not a
        Mux(SD(coord, "bb", 0), (c[1], c[0]), (notA[i], a[i], andBit[i], sum[i]), s[i]);
    // The one-bit output makes this a single OR across all of s, whereas constantBlock's 16-bit
    // output makes sixteen gates. Both flags come from s after the multiplexer, so they describe
    // the AND, pass and NOT results as well as the sum.
    Or(SD(coord, "ba", 0), s, one);
    Not(SD(coord, "ba", 0), one, z);
    And(SD(coord, "bb", 0), (s[15], One), n);
}

// Three AND gates each pass one source for one value of c, and the OR merges them. For c = 2,
// b_not is ZERO and closes the first two gates while a_not lets r through. For c = 3 both inverted
// bits are ZERO, so no gate opens.
void BitShifter(const SD& coord, const Signal& l, const Signal& a, const Signal& r, const Signal& c,
                const Signal& out)
{
    Module(coord, "BitShifter", (l, a, r, c), out);
    Signal b_not(1, "b_not");
    Signal a_not(1, "a_not");
    Signal c_out(1, "c_out");
    Signal l_out(1, "l_out");
    Signal r_out(1, "r_out");

    Not(SD(coord, "aa", 0), c[1], b_not);
    Not(SD(coord, "aa", 0), c[0], a_not);
    And(SD(coord, "aa", 0), (b_not, a_not, a), c_out);
    And(SD(coord, "aa", 0), (b_not, c[0], l), l_out);
    And(SD(coord, "aa", 0), (c[1], a_not, r), r_out);
    Or(SD(coord, "aa", 0), (c_out, l_out, r_out), out);
}

void SHIFTER16(const SD& coord, const Signal& a, const Signal& c, const Signal& s)
{
    Module(coord, "SHIFTER16", (a, c), s);
    // Bit i gets its upper neighbour as l and its lower neighbour as r, with Zero filling the
    // vacated end, so the sign bit is not kept. For a = 0x8001, c = 1 gives 0x4000 and c = 2 gives
    // 0x0002.
    for (int i = 0; i < 16; i++)
        BitShifter(SD(coord, "aa", 0), i == 15 ? Zero : a[i + 1], a[i], i == 0 ? Zero : a[i - 1],
                   (c[1], c[0]), s[i]);
}

// Registers R0..R4 and R10..R15 load the C bus at the end of phase 3 when the decoder
// selects them; R5..R9 are constants, so destinations 5 to 9 store nothing.
void DataPath(const SD& coord, const Signal& mir, const Signal& mbr, const Signal& Phase,
              const Signal& Reset, const Signal& R0, const Signal& R1, const Signal& R2,
              const Signal& R3, const Signal& R4, const Signal& R5, const Signal& R6,
              const Signal& R7, const Signal& R8, const Signal& R9, const Signal& R10,
              const Signal& R11, const Signal& R12, const Signal& R13, const Signal& R14,
              const Signal& R15, const Signal& MAR, const Signal& MBR, const Signal& MemReq,
              const Signal& RW, const Signal& A, const Signal& B, const Signal& ALatch,
              const Signal& BLatch, const Signal& AMUX, const Signal& aluOut, const Signal& C,
              const Signal& N, const Signal& Z)
{
    const Signal* R[16] = {&R0, &R1, &R2, &R3, &R4, &R5, &R6, &R7,
                           &R8, &R9, &R10, &R11, &R12, &R13, &R14, &R15};
    // R15 comes first so that select value k on the A and B multiplexers picks Rk.
    Signal registers = (R15, R14, R13, R12, R11, R10, R9, R8, R7, R6, R5, R4, R3, R2, R1, R0);
    Module(coord, "DataPath", (mir, mbr, Phase, Reset),
           (R0, R1, R2, R3, R4, R5, R6, R7, R8, R9, R10, R11, R12, R13, R14, R15, MAR, MBR,
            MemReq, RW, A, B, ALatch, BLatch, AMUX, aluOut, C, N, Z));
    Signal wrMAR(1, "wrMAR");
    Signal MBRData(16, "MBRData");
    Signal wrMBR(1, "wrMBR");
    Signal clkAndC(1, "clkAndC");
    Signal regW(16, "regW");

    Or(SD(coord, "cc", 0), (Zero, mir[22]), RW);
    Or(SD(coord, "cc", 0), (mir[21], mir[22]), MemReq);
    // MAR takes the B bus itself, not BLatch. The bus is steady here because registers change only
    // at the end of phase 3.
    And(SD(coord, "cc", 0), (Phase[2], mir[23]), wrMAR);
    ResetableReg16(SD(coord, "ac", 0), B, wrMAR, Reset, MAR);
    // With mir[22] ONE the memory data input mbr is chosen, otherwise the C bus. The choice is
    // stored only if mir[24] is also ONE, since that bit gates wrMBR.
    Mux(SD(coord, "cc", 0), mir[22], (mbr, C), MBRData);
    And(SD(coord, "cc", 0), (Phase[3], mir[24]), wrMBR);
    ResetableReg16(SD(coord, "ac", 0), MBRData, wrMBR, Reset, MBR);
    Mux(SD(coord, "aa", 0), mir.sub(11, 8), registers, A);
    Mux(SD(coord, "aa", 0), mir.sub(15, 12), registers, B);
    // The latches hold the operands from the start of phase 1. Without them, a microinstruction
    // that writes one of its own sources would change the ALU input, and so the C bus, while
    // registers are loading from it.
    Register(SD(coord, "cc", 0), One, Phase[1], A, ALatch);
    Register(SD(coord, "cc", 0), One, Phase[1], B, BLatch);
    Mux(SD(coord, "cc", 0), mir[31], (mbr, ALatch), AMUX);
    ALU16(SD(coord, "cd", 0), AMUX, BLatch, (mir[28], mir[27]), aluOut, N, Z);
    SHIFTER16(SD(coord, "ce", 0), aluOut, (mir[26], mir[25]), C);
    // Gating the decoder with phase 3 keeps regW all ZERO at other times. With mir[20] ONE and
    // destination 10, regW[10] is ONE during phase 3, and its fall loads R10.
    And(SD(coord, "ba", 0), (Phase[3], mir[20]), clkAndC);
    Decoder(SD(coord, "aa", 0), clkAndC, mir.sub(19, 16), regW);
    for (int k = 15; k >= 10; k--)
        ResetableReg16(SD(coord, "ac", 0), C, regW[k], Reset, *R[k]);

    // Each tempN holds the complement of the constant wanted: 0xFFF0 makes R8 0x000F, and 0xFFFE
    // makes R6 0x0001.
    Signal temp1(16, 0xFF04, "temp1");
    Not(SD(coord, "bb", 0), temp1, R9);
    Signal temp2(16, 0xFFF0, "temp2");
    Not(SD(coord, "bb", 0), temp2, R8);
    Constant_neg1(SD(coord, "bb", 0), One, R7);
    Signal temp4(16, 0xFFFE, "temp4");
    Not(SD(coord, "bb", 0), temp4, R6);
    Constant_0(SD(coord, "bb", 0), One, R5);

    // This continues the loop for R15 to R10, split around the constants so that creation runs
    // from R15 down to R0. Joining the loops would change the component indices.
    for (int k = 4; k >= 0; k--)
        ResetableReg16(SD(coord, "ac", 0), C, regW[k], Reset, *R[k]);
}
