// tristateBus: two drivers share one bus wire through tri-state buffers. A buffer
// drives its input onto the bus while its enable is ONE and lets go (HIZ) otherwise,
// so with neither enabled the bus floats at HIZ. Enabling both at once is a conflict:
// the buffer that took the bus keeps it, and the other is reported on standard output.
// Keys: a and b the data, x and y the enables.
//   build/examples/tristateBus -X -P xxy
#include "Signal.h"
#include "Schmtc.h"
#include "ssiPh1.h"

void simnet()
{
    Signal a(1, "a"), b(1, "b"), enA(1, "enA"), enB(1, "enB"), bus(1, "bus");
    Switch(SD("aa", 0), a, 'a', One, "");   // driver A offers ONE
    Switch(SD("ba", 0), b, 'b', Zero, "");  // driver B offers ZERO
    Switch(SD("ca", 0), enA, 'x', Zero, "");
    Switch(SD("da", 0), enB, 'y', Zero, "");
    Tsb(SD("ab-bb", 0), a, enA, bus);        // pins (in, control, out)
    Tsb(SD("cb-db", 0), b, enB, bus);
    Probe(SD("bc-cc", 0), bus, "", 0, nullptr);
}
