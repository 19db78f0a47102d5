// Gates fed with all five values: constants, an undriven wire (UNINITIALIZED), an
// inverter of it (XXX from 7) and a disabled tri-state buffer (HIZ from 10); one
// probe per gate output.
#include "Schmtc.h"
#include "Signal.h"
#include "ssiPh1.h"

void simnet()
{
    Signal u(1, "u");
    Signal x(1, "x");
    Signal h(1, "h");
    Signal y(8, "y");
    Not(SD("aa", nullptr), u, x);
    Tsb(SD("ab", nullptr), One, Zero, h);
    And(SD("ba", nullptr), (One, h), y[0]);
    Or(SD("bb", nullptr), (Zero, x), y[1]);
    Nand(SD("bc", nullptr), (Zero, x), y[2]);
    Xor(SD("bd", nullptr), (One, h), y[3]);
    Inand(SD("be", nullptr), One, x, y[4]);
    CiNor(SD("bf", nullptr), h, Zero, y[5]);
    MultiLevelCompare(SD("bg", nullptr), (h, h), y[6]);
    Tsb(SD("bh", nullptr), x, One, y[7]);
    Probe(SD("ca", nullptr), y, "", 0, nullptr);
}
