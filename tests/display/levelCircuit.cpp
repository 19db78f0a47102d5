// The detail-level tests' circuit: the switch of windowCircuit at level 1 (cell aa)
// and its probe one level deeper (cell aa inside ab): the probe and the line to it
// appear only from detail level 2 on, at the same places as in windowCircuit.
#include "Schmtc.h"
#include "Signal.h"
#include "ssiPh1.h"

void simnet()
{
    Signal s(1, "s");
    Switch(SD("aa", 0), s, 'a', Zero, "");
    Probe(SD(SD("ab", 0), "aa", 0), s, "", 0, nullptr);
}
