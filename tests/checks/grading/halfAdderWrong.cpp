// A wrong half adder: Or where the sum needs Xor, so a = b = 1 gives sum ONE.
#include "Signal.h"
#include "Schmtc.h"
#include "ssiPh1.h"

void simnet()
{
    Signal a(1, "a"), b(1, "b"), sum(1, "sum"), carry(1, "carry");
    Switch(SD("aa", 0), a, 'a', Zero, "");
    Switch(SD("ba", 0), b, 'b', Zero, "");
    Or(SD("ab", 0), (a, b), sum);
    And(SD("bb", 0), (a, b), carry);
    Probe(SD("ac", 0), sum, "", 0, nullptr);
    Probe(SD("bc", 0), carry, "", 0, nullptr);
}
