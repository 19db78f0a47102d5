// A half adder whose building crashes: it reads a signal's wires past their end.
#include <cstdlib>

#include "Signal.h"
#include "Schmtc.h"
#include "ssiPh1.h"

void simnet()
{
    Signal a(1, "a"), b(1, "b"), sum(1, "sum");
    Xor(SD("ab", 0), (a, b), sum);
    std::abort();   // stands for any fault that ends the program with a signal
}
