// A half adder that does not compile: the carry signal is never declared.
#include "Signal.h"
#include "Schmtc.h"
#include "ssiPh1.h"

void simnet()
{
    Signal a(1, "a"), b(1, "b"), sum(1, "sum");
    Switch(SD("aa", 0), a, 'a', Zero, "");
    Switch(SD("ba", 0), b, 'b', Zero, "");
    Xor(SD("ab", 0), (a, b), sum);
    And(SD("bb", 0), (a, b), carry);
}
