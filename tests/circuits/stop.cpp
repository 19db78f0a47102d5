// A power-on source that rises at 109 feeds a Stop: the run ends there although a
// clock keeps running.
#include "Schmtc.h"
#include "Signal.h"
#include "ssiPh1.h"

void simnet()
{
    Signal clk(1, "clk"), p(1, "p");
    Clock(SD("aa", nullptr), clk, 20, 0, 50, Zero);
    PowerOn(SD("ab", nullptr), p, 100, Zero);
    Stop(SD("ac", nullptr), p);
    Probe(SD("ba", nullptr), clk, "", 0, nullptr);
    Probe(SD("bb", nullptr), p, "", 0, nullptr);
}
