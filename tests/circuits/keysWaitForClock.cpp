// A switch beside a free-running clock: the queue never empties, so a scripted key
// is never typed and the switch keeps its initial value up to the stop time.
#include "Schmtc.h"
#include "Signal.h"
#include "ssiPh1.h"

void simnet()
{
    Signal clk(1, "clk"), sw(1, "sw");
    Clock(SD("aa", nullptr), clk, 20, 0, 50, Zero);
    Switch(SD("ab", nullptr), sw, 'a', Zero, "");
    Probe(SD("ba", nullptr), sw, "", 0, nullptr);
}
