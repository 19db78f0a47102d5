// A four-bit counter on a free-running clock, held cleared by the switch on r until a
// check file releases it. Clock: ZERO from 10, ONE from 19, then a cycle of 118 units
// with the ZERO level reached at 68 + 118k; the counter counts on those falls.
#include "Signal.h"
#include "Schmtc.h"
#include "msiPh1.h"
#include "ssiPh1.h"

void simnet()
{
    Signal clear(1, "clear"), clk(1, "clk"), count(4, "count");
    Switch(SD("aa", 0), clear, 'r', Zero, "");   // active ZERO: cleared from the start
    Clock(SD("ba", 0), clk, 40, 0, 100, Zero);
    Counter(SD("ab-bb", 0), (clear, clk), count);
    ProbeH(SD("ac-bc", 0), count, "");
}
