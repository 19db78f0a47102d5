// waveCircuit: a small circuit for the waveform tests. Two switches feed a half
// adder and a three-state buffer; a four-bit switch feeds four inverters; two
// signals share the name x; a constant and an empty signal; a switch stops the run.
// Every gate reads switches only, so the circuit settles 20 units after each key.
// Serial numbers (Zero 0, One 1): a 2, b 3, sum 4, carry 5, d 6-9, nd 10-13,
// bus 14, x 15 and 16, k 17-20, stop 21.
#include "Signal.h"
#include "Schmtc.h"
#include "ssiPh1.h"

void simnet()
{
    Signal a(1, "a"), b(1, "b"), sum(1, "sum"), carry(1, "carry");
    Signal d(4, "d"), nd(4, "nd");
    Signal bus(1, "bus");
    Signal x1(1, "x"), x2(1, "x");
    Signal k(4, 0x5u, "k");
    Signal stop(1, "stop");
    Signal none(0, "UnNamed");

    Switch(SD("aa", 0), a, 'a', Zero, "");
    Switch(SD("ba", 0), b, 'b', Zero, "");
    Switch(SD("ca", 0), d, 'e', Zero, "");      // keys e f g h: d[3] to d[0]
    Switch(SD("da", 0), stop, 's', Zero, "");
    Xor(SD("ab", 0), (a, b), sum);
    And(SD("bb", 0), (a, b), carry);
    Not(SD("cb", 0), d, nd);
    Tsb(SD("db", 0), a, b, bus);                // a while b is ONE, else HIZ
    Not(SD("eb", 0), a, x1);
    Not(SD("fb", 0), b, x2);
    Stop(SD("hb", 0), stop);
    Probe(SD("ac", 0), a, "", 0, nullptr);
    Probe(SD("bc", 0), b, "", 0, nullptr);
    Probe(SD("ad", 0), sum, "", 0, nullptr);
    Probe(SD("bd", 0), carry, "", 0, nullptr);
    ProbeH(SD("cc-cf", 0), d, "");
    ProbeH(SD("dc-df", 0), nd, "");
    Probe(SD("ed", 0), bus, "", 0, nullptr);
}
