// The probe forms on one four-bit switch: stacked with a partition, side by side,
// labelled, one level deeper (silent at the first display level) and a byte probe
// (no text).
#include "Schmtc.h"
#include "Signal.h"
#include "ssiPh1.h"

void simnet()
{
    Signal s(4, "s");
    const int groups[] = {2};
    Switch(SD("aa", nullptr), s, 'a', Zero, "");
    Probe(SD("ba", nullptr), s, "", 1, groups);
    ProbeH(SD("ca", nullptr), s, "bus");
    Probe(SD("db", nullptr), s.sub(1, 0), "L", 0, nullptr);
    Probe(SD(SD("dc", nullptr), "aa", nullptr), s[0], "", 0, nullptr);
    ProbeByte(SD("ea", nullptr), (s, s), "");
}
