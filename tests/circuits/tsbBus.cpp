// Two tri-state buffers on one bus, each with its own data and enable switch: both
// enabled at once, the lower-indexed one owns the bus and the other is reported;
// released, the bus can be taken over.
#include "Schmtc.h"
#include "Signal.h"
#include "ssiPh1.h"

void simnet()
{
    Signal a(1, "a"), b(1, "b"), enA(1, "enA"), enB(1, "enB"), bus(1, "bus");
    Switch(SD("aa", nullptr), a, 'a', One, "");
    Switch(SD("ab", nullptr), b, 'b', Zero, "");
    Switch(SD("ba", nullptr), enA, 'e', One, "");
    Switch(SD("bb", nullptr), enB, 'f', One, "");
    Tsb(SD("ca", nullptr), a, enA, bus);
    Tsb(SD("cb", nullptr), b, enB, bus);
    Probe(SD("da", nullptr), bus, "", 0, nullptr);
}
