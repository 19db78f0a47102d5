// ResetableReg16 alone: in on the keys A (in[15]) to P (in[0]), wr on w, reset on r
// (starts ONE); the output on a row of probes out[15] .. out[0].
#include "Signal.h"
#include "Schmtc.h"
#include "ssiPh1.h"

#include "blocks.h"

void simnet()
{
    Signal in(16, "in");
    Signal wr(1, "wr");
    Signal reset(1, "reset");
    Signal out(16, "out");

    Switch(SD("aa-ba", 0), in, 'A', Zero, "");
    Switch(SD("ca", 0), wr, 'w', Zero, "");
    Switch(SD("da", 0), reset, 'r', One, "");
    ResetableReg16(SD("ab-db", 0), in, wr, reset, out);
    ProbeH(SD("bc-cc", 0), out, "");
}
