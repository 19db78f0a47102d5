// Four_Phase_Clock alone: Reset on r (starts ONE), Tick on t (starts ZERO), a probe on
// each phase line.
#include "Signal.h"
#include "Schmtc.h"
#include "ssiPh1.h"

#include "blocks.h"

void simnet()
{
    Signal Reset(1, "Reset");
    Signal Tick(1, "Tick");
    Signal Phase(4, "Phase");

    Switch(SD("aa", 0), Reset, 'r', One, "");
    Switch(SD("ba", 0), Tick, 't', Zero, "");
    Four_Phase_Clock(SD("ab-bb", 0), Reset, Tick, Phase);
    Probe(SD("ac-bc", 0), Phase, "", 0, nullptr);
}
