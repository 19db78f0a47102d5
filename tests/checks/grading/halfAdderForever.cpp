// A half adder whose building never ends: a loop waiting for a condition that never
// comes, as a student's mistake might.
#include "Signal.h"
#include "Schmtc.h"
#include "ssiPh1.h"

static volatile int ready = 0;

void simnet()
{
    Signal a(1, "a"), b(1, "b"), sum(1, "sum"), carry(1, "carry");
    while (!ready) {
    }
    Xor(SD("ab", 0), (a, b), sum);
    And(SD("bb", 0), (a, b), carry);
}
