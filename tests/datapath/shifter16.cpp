// SHIFTER16 alone: a on the keys A (a[15]) to P (a[0]), the shift select on 0 (c[1])
// and 1 (c[0]); probes on s.
#include "Signal.h"
#include "Schmtc.h"
#include "ssiPh1.h"

#include "blocks.h"

void simnet()
{
    Signal a(16, "a");
    Signal c(2, "c");
    Signal s(16, "s");

    Switch(SD("aa", 0), a, 'A', Zero, "");
    Switch(SD("ba", 0), c, '0', Zero, "");
    SHIFTER16(SD("ab-bb", 0), a, c, s);
    ProbeH(SD("ac-bc", 0), s, "");
}
