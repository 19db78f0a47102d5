// A two-bit switch resting high: s[1] on the key a, s[0] on the key b.
#include "Schmtc.h"
#include "Signal.h"
#include "ssiPh1.h"

void simnet()
{
    Signal s(2, "s");
    Switch(SD("aa", nullptr), s, 'a', One, "");
    Probe(SD("ab", nullptr), s, "", 0, nullptr);
}
