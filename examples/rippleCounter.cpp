// rippleCounter: a 4-bit counter from four D flip-flops, each one toggling (D = NOT Q).
// The clock drives bit 0; every other bit is clocked by the complement of the bit
// below, so it toggles when that bit falls from 1 to 0: the count ripples upward.
// The reset is active ONE: a power-on pulse at the start, or a pulse from key r.
//   build/examples/rippleCounter -X -T 2000
#include "Signal.h"
#include "Schmtc.h"
#include "ssiPh1.h"
#include "msiPh1.h"

void simnet()
{
    Signal clk(1, "clk"), powerOn(1, "powerOn"), button(1, "button"), reset(1, "reset");
    Signal q(4, "q"), nq(4, "nq");  // q[0] is the least significant bit
    Clock(SD("aa", 0), clk, 50, 0, 100, Zero);  // rises at 19, then every 118 units
    PowerOn(SD("ba", 0), powerOn, 30, One);     // ONE from 10 to 39
    Pulser(SD("ca", 0), button, 'r', 30, Zero); // key r: ONE for 30 units
    Or(SD("bb", 0), (powerOn, button), reset);

    Not(SD("ac-cc", 0), q, nq);  // one inverter per bit
    for (int k = 0; k < 4; k++) {
        const Signal tick = k == 0 ? clk : nq[k - 1];
        // Pins (S, D, C, R): no set, D = NOT Q, rising edge of tick, reset.
        Dff(SD("ad-cd", 0), (Zero, nq[k], tick, reset), q[k]);
    }
    Probe(SD("ae-ce", 0), q, "", 0, nullptr);  // q[3] at the top
}
