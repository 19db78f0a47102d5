// Medium-scale evaluators: arithmetic and selection blocks, flip-flops and registers
// (outputs requested with the delays 13 quick and 17 lazy), and the text outputs, which
// write on standard error and schedule nothing. Each is void f(int cind) and keeps its
// clocking in state[cind], 0 after every run (re)start.
#ifndef QUORIL_MSIRT_H
#define QUORIL_MSIRT_H

#include "Signal.h"

// Arithmetic and selection.
void adder(int cind);      // ripple sum of data 0..n-1 and n..2n-1, carry-in ZERO, no carry out
void counter(int cind);    // data 0 clock, 1 clear (active ZERO); counts on the clock's fall;
                           // 0 idle until clear ZERO, 1 cleared, 2 waiting clock ONE, 3 clock ONE
void increment(int cind);  // out = in + 1; an indefinite bit under the carry gives XXX, carry kept
void mux(int cind);        // out = data group number (control); indeterminate select: all XXX
void decoder(int cind);    // control 0 enable: ZERO all ZERO; ONE one-hot of the address; else XXX
void encoder(int cind);    // (valid, position of the highest ONE); any indefinite input: all XXX
void gate(int cind);       // data 0 clock, 1 enable: passes a pulse whose rise saw enable ONE;
                           // 0 first, 1 waiting definite enable, 2 armed, 3 blocked, 4 passed

// Flip-flops and registers.
void dff(int cind);        // (S, D, C, R): rising edge; S or R alone forces Q; 0 first, 1, 2 armed
void jkff(int cind);       // (S, J, C, K, R) -> (Q, QP): samples J, K on the rise, acts on the fall
void enabledRegister(int cind);         // control 0 write, 1 enable: loads on write's rise
void bitAddressibleRegister(int cind);  // 2^a bits, clear/set whole, one bit written and read

// Text output on standard error.
void _stderr(int cind);    // data 0..7 character, 8 clock, 9 enable
void intOut(int cind);     // control 0 clock, 1 enable; the data in decimal and a line end
void hexOut(int cind);     // the data in hexadecimal, top digit from the leftover bits, no line end

// The enabled rising-edge clocking that the register, the text outputs and the memory
// write ports share. States: 0 first evaluation, 1 waiting for a definite enable,
// 2 armed, 3 clock high without acting, 4 clock high after acting. Steps state and
// returns 1 exactly when the caller is to act (clock rose, or was high, while armed
// and enable ONE).
int enabledClockEdge(int& state, SignalValue clock, SignalValue enable);

#endif
