// globalSignals: a circuit whose wires are global signals of another file
// (globalSignalsWires.cpp). Zero and One still come first: early is wires 2 and 3.
#include "Schmtc.h"
#include "Signal.h"
#include "addStCmp.h"

extern Signal early;

static void noEvaluation(int) {}

void simnet()
{
    addStandardComponent(noEvaluation, nullptr, "Gate", SD("aa", nullptr), early, Zero, One);
}
