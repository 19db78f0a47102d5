// Two free-running clocks, each watched by a probe: one starting low (duration 20,
// offset 0, period 50), one starting high with an offset (duration 10, offset 30,
// period 40). Run headless up to a stop time.
#include "Schmtc.h"
#include "Signal.h"
#include "ssiPh1.h"

void simnet()
{
    Signal clk(1, "clk"), clk2(1, "clk2");
    Clock(SD("aa", nullptr), clk, 20, 0, 50, Zero);
    Clock(SD("ba", nullptr), clk2, 10, 30, 40, One);
    Probe(SD("ab", nullptr), clk, "", 0, nullptr);
    Probe(SD("bb", nullptr), clk2, "", 0, nullptr);
}
