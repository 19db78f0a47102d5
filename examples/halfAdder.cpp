// halfAdder: the sum and carry of two one-bit numbers, each set with a switch.
// Press a and b (or run headless: build/examples/halfAdder -X -P ab).
#include "Signal.h"
#include "Schmtc.h"
#include "ssiPh1.h"

void simnet()
{
    Signal a(1, "a"), b(1, "b"), sum(1, "sum"), carry(1, "carry");
    Switch(SD("aa", 0), a, 'a', Zero, "");  // key a, starts ZERO
    Switch(SD("ba", 0), b, 'b', Zero, "");  // key b
    Xor(SD("ab", 0), (a, b), sum);          // sum = a XOR b
    And(SD("bb", 0), (a, b), carry);        // carry = a AND b
    Probe(SD("ac", 0), sum, "", 0, nullptr);
    Probe(SD("bc", 0), carry, "", 0, nullptr);
}
