// A pulser on the key p (duration 30, resting low), fired by scripted keys.
#include "Schmtc.h"
#include "Signal.h"
#include "ssiPh1.h"

void simnet()
{
    Signal q(1, "q");
    Pulser(SD("aa", nullptr), q, 'p', 30, Zero);
    Probe(SD("ab", nullptr), q, "", 0, nullptr);
}
