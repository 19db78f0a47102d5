// nameCircuit: signals whose names meet the waveform's suffixes for repeated names:
// x and x (serials 2 and 3), then x_2 and x_2_2 (4 and 5). A switch drives the first.
#include "Signal.h"
#include "Schmtc.h"
#include "ssiPh1.h"

void simnet()
{
    Signal x1(1, "x"), x2(1, "x"), x3(1, "x_2"), x4(1, "x_2_2");
    Switch(SD("aa", 0), x1, 'a', Zero, "");
}
