// A power-on source starting high that falls after 20; the run ends once it settles.
#include "Schmtc.h"
#include "Signal.h"
#include "ssiPh1.h"

void simnet()
{
    Signal p(1, "p");
    PowerOn(SD("aa", nullptr), p, 20, One);
    Probe(SD("ab", nullptr), p, "", 0, nullptr);
}
