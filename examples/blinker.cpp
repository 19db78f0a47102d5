// blinker: a switch, a clock and an And gate, each watched by a probe.
// Run it with a window, or headless for a few hundred time units:
//   build/examples/blinker -X -T 300
#include "Signal.h"
#include "Schmtc.h"
#include "ssiPh1.h"

void simnet()
{
    Signal enable(1, "enable");
    Signal clk(1, "clk");
    Signal blink(1, "blink");

    Switch(SD("aa", 0), enable, 'e', One, "");
    Clock(SD("ba", 0), clk, 20, 0, 50, Zero);
    And(SD("ab-bb", 0), (enable, clk), blink);
    Probe(SD("ac", 0), enable, "", 0, nullptr);
    Probe(SD("bc", 0), clk, "", 0, nullptr);
    Probe(SD("ad-bd", 0), blink, "", 0, nullptr);
}
