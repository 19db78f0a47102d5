// ALU16 alone: a on the keys A (a[15]) to P (a[0]), b on a (b[15]) to p (b[0]), the
// function select on 0 (c[1]) and 1 (c[0]); probes on s, n and z.
// With -u 0 1 the ALU reads an indefinite constant as c[0] in place of its switch.
#include "Signal.h"
#include "Schmtc.h"
#include "cmdLine.h"
#include "ssiPh1.h"

#include "blocks.h"

void simnet()
{
    Signal a(16, "a");
    Signal b(16, "b");
    Signal c(2, "c");
    Signal s(16, "s");
    Signal n(1, "n");
    Signal z(1, "z");
    Signal indefinite(1, XXX, 1, "indefinite");

    Switch(SD("aa", 0), a, 'A', Zero, "");
    Switch(SD("ba", 0), b, 'a', Zero, "");
    Switch(SD("ca", 0), c, '0', Zero, "");
    ALU16(SD("ab-cb", 0), a, b, userRunTimeFlag[0] == 1 ? (c[1], indefinite) : c, s, n, z);
    ProbeH(SD("ac", 0), s, "");
    Probe(SD("bc", 0), n, "", 0, nullptr);
    Probe(SD("cc", 0), z, "", 0, nullptr);
}
