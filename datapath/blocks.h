// The building blocks of the datapath circuit. Each registers a Module box at coord
// (tag = the block's name, inputs and outputs = its ports) and then builds its
// contents one schematic level deeper, at the fields SD(coord, field, 0).
// Ports are written most significant part first, as the comma operator builds them.
#ifndef QUORIL_DATAPATH_BLOCKS_H
#define QUORIL_DATAPATH_BLOCKS_H

#include "Signal.h"
#include "Schmtc.h"

// Sum = a ^ b ^ CarryIn, CarryOut = a & b | CarryIn & (a ^ b); five gates, 1 bit each.
void Full_Adder(const SD& coord, const Signal& CarryIn, const Signal& a, const Signal& b,
                const Signal& CarryOut, const Signal& Sum);

// 16 D flip-flops: out loads in when wr falls; out is ZERO while reset is ONE.
void ResetableReg16(const SD& coord, const Signal& in, const Signal& wr, const Signal& reset,
                    const Signal& out);

// out = 0x0000 and 0xFFFF; One is only shown as the box's input (callers pass One).
void Constant_0(const SD& coord, const Signal& One, const Signal& out);
void Constant_neg1(const SD& coord, const Signal& One, const Signal& out);

// Two-bit counter on the rising edges of Tick, decoded to the one-hot Phase[3..0];
// Reset ONE holds the count at 0 (Phase[0]).
void Four_Phase_Clock(const SD& coord, const Signal& Reset, const Signal& Tick, const Signal& Phase);

// s = a + b (c = 0), a & b (1), a (2), ~a (3), 16 bits; n = s[15], z = (s == 0).
void ALU16(const SD& coord, const Signal& a, const Signal& b, const Signal& c, const Signal& s,
           const Signal& n, const Signal& z);

// One shifter bit: out = a (c = 0), l (1), r (2), ZERO (3).
void BitShifter(const SD& coord, const Signal& l, const Signal& a, const Signal& r, const Signal& c,
                const Signal& out);

// s = a (c = 0), a shifted one place toward bit 0 (1), toward bit 15 (2), ZERO (3).
void SHIFTER16(const SD& coord, const Signal& a, const Signal& c, const Signal& s);

// The 16-bit datapath driven by the 32-bit microinstruction mir and the four clock
// phases: registers R0..R15 (R5..R9 constant), A and B buses and latches, the
// A-multiplexer, ALU, shifter (C bus), MAR, MBR and the C-bus write-back.
void DataPath(const SD& coord, const Signal& mir, const Signal& mbr, const Signal& Phase,
              const Signal& Reset, const Signal& R0, const Signal& R1, const Signal& R2,
              const Signal& R3, const Signal& R4, const Signal& R5, const Signal& R6,
              const Signal& R7, const Signal& R8, const Signal& R9, const Signal& R10,
              const Signal& R11, const Signal& R12, const Signal& R13, const Signal& R14,
              const Signal& R15, const Signal& MAR, const Signal& MBR, const Signal& MemReq,
              const Signal& RW, const Signal& A, const Signal& B, const Signal& ALatch,
              const Signal& BLatch, const Signal& AMUX, const Signal& aluOut, const Signal& C,
              const Signal& N, const Signal& Z);

#endif
