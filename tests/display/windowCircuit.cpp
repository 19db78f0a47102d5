// The window tests' circuit: a switch on key a in the left half of the schematic
// (cell aa) and a probe on its wire in the right half (cell ab), joined by one
// interconnecting line. The switch starts at ZERO.
#include "Schmtc.h"
#include "Signal.h"
#include "ssiPh1.h"

void simnet()
{
    Signal s(1, "s");
    Switch(SD("aa", 0), s, 'a', Zero, "");
    Probe(SD("ab", 0), s, "", 0, nullptr);
}
