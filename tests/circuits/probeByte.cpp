// A byte probe over sixteen wires: the run ends at its first drawing.
#include "Schmtc.h"
#include "Signal.h"
#include "ssiPh1.h"

void simnet()
{
    ProbeByte(SD("aa", nullptr), 16 * Zero, "");
}
