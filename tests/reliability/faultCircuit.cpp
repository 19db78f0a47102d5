// faultCircuit: a circuit that never settles, for the window fault tests: a free-running
// clock watched by a probe keeps the run stepping and the window drawing; two switches
// (keys a and b) and a pulser (key p) with their probes take the keys; a module with a
// gate inside and a probe one level further down gives three detail levels.
#include "Schmtc.h"
#include "Signal.h"
#include "ssiPh1.h"

static void probe(const SD& sd, const Signal& s)
{
    Probe(sd, s, "", 0, nullptr);
}

void simnet()
{
    Signal c(1, "c"), a(1, "a"), b(1, "b"), p(1, "p"), m(1, "m");
    Clock(SD("aa", nullptr), c, 20, 0, 40, Zero);
    probe(SD("ab", nullptr), c);
    Switch(SD("ba", nullptr), a, 'a', Zero, "");
    Switch(SD("bb", nullptr), b, 'b', One, "");
    Pulser(SD("ca", nullptr), p, 'p', 30, Zero);
    probe(SD("cb", nullptr), p);
    SD box("da", nullptr);
    Module(box, (a, b), m);
    And(SD(box, "aa", nullptr), (a, b), m);
    probe(SD(SD(box, "ab", nullptr), "aa", nullptr), m);
}
