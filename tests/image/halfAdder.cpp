// The picture tests' half adder: switches a and b (keys a and b, both starting at
// ZERO), an Xor for the sum and an And for the carry, and a probe on each of the four
// wires, registered in the order a, b, sum, carry (the order their panes are drawn).
#include "Schmtc.h"
#include "Signal.h"
#include "ssiPh1.h"

void simnet()
{
    Signal a(1, "a"), b(1, "b"), sum(1, "sum"), carry(1, "carry");
    Switch(SD("aa", 0), a, 'a', Zero, "");
    Switch(SD("ba", 0), b, 'b', Zero, "");
    Xor(SD("ab", 0), (a, b), sum);
    And(SD("bb", 0), (a, b), carry);
    Probe(SD("ac", 0), a, "", 0, nullptr);
    Probe(SD("bc", 0), b, "", 0, nullptr);
    Probe(SD("ad", 0), sum, "", 0, nullptr);
    Probe(SD("bd", 0), carry, "", 0, nullptr);
}
