// A power-on step and its inverse, for checks at and around edge times: p is ZERO
// from 10, XXX from 104 and ONE from 109. np = NOT p is ONE well before 100; p's XXX
// at 104 asks for XXX, which from ONE comes lazily at 114; p's ONE at 109 asks for
// ZERO, which from XXX comes lazily at 119.
#include "Signal.h"
#include "Schmtc.h"
#include "ssiPh1.h"

void simnet()
{
    Signal p(1, "p"), np(1, "np");
    PowerOn(SD("aa", 0), p, 100, Zero);
    Not(SD("ab", 0), p, np);
    Probe(SD("ac", 0), np, "", 0, nullptr);
}
