// trafficLight: a state machine on a clock. Two D flip-flops hold the state s, which
// steps green (s = 00), yellow (01), red (10), green ... at each rising clock edge; a
// decoder turns the state into the three lights. A power-on reset starts at green.
//   build/examples/trafficLight -X -T 1000
#include "Signal.h"
#include "Schmtc.h"
#include "ssiPh1.h"
#include "msiPh1.h"

void simnet()
{
    Signal clk(1, "clk"), reset(1, "reset"), s(2, "s"), next0(1, "next0");
    Signal green(1, "green"), yellow(1, "yellow"), red(1, "red"), unused(1, "unused");
    Clock(SD("aa", 0), clk, 100, 0, 200, Zero);  // rises at 19, then every 218 units
    PowerOn(SD("ba", 0), reset, 30, One);         // ONE from 10 to 39

    // Next state: s0 = NOT (s1 OR s0), s1 = s0.
    Nor(SD("ab", 0), s, next0);
    Dff(SD("ac", 0), (Zero, next0, clk, reset), s[0]);  // pins (S, D, C, R)
    Dff(SD("bc", 0), (Zero, s[0], clk, reset), s[1]);

    // Output k of the decoder is ONE while s = k (the enable, One, is always on).
    Decoder(SD("ad-bd", 0), One, s, (unused, red, yellow, green));
    Probe(SD("ae", 0), green, "", 0, nullptr);
    Probe(SD("be", 0), yellow, "", 0, nullptr);
    Probe(SD("ce", 0), red, "", 0, nullptr);
}
