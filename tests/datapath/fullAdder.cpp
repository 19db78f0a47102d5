// Full_Adder alone: switches on CarryIn (key c), a (key a) and b (key b), probes on
// CarryOut and Sum.
#include "Signal.h"
#include "Schmtc.h"
#include "ssiPh1.h"

#include "blocks.h"

void simnet()
{
    Signal CarryIn(1, "CarryIn");
    Signal a(1, "a");
    Signal b(1, "b");
    Signal CarryOut(1, "CarryOut");
    Signal Sum(1, "Sum");

    Switch(SD("aa", 0), CarryIn, 'c', Zero, "");
    Switch(SD("ba", 0), a, 'a', Zero, "");
    Switch(SD("ca", 0), b, 'b', Zero, "");
    Full_Adder(SD("ab-cb", 0), CarryIn, a, b, CarryOut, Sum);
    Probe(SD("ac", 0), CarryOut, "", 0, nullptr);
    Probe(SD("cc", 0), Sum, "", 0, nullptr);
}
