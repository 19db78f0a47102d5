// Ph4: the run phase object's life and the run initialisation that puts the
// simulation back to time zero (at the start of a run and at every restart).
#include "Ph4.h"

#include "Ph2.h"
#include "Ph3.h"
#include "Sim.h"
#include "Vcd.h"

PhaseFour::PhaseFour() : time(0) {}

PhaseFour::~PhaseFour() {}

// Drops every pending event; wires take their initial values (constants) or
// UNINITIALIZED; every component is activated in state 0. The tri-state owner map,
// the components' internal variables and the display state are kept.
void PhaseFour::runInitialize()
{
    while (!skewHeap.isEmpty()) skewHeap.removeMin();
    time = 0;
    for (int w = 0; w < phaseTwo->numberOfSignals; w++) {
        SignalValue v = phaseTwo->constSignals[w] ? phaseTwo->signalInitializations[w] : UNINITIALIZED;
        phaseThree->currentSignals[w] = v;
        phaseThree->scheduledSignals[w] = v;
        phaseThree->scheduledTimes[w] = 0;
        phaseThree->whenScheduled[w] = 0;
    }
    for (int c = 0; c < phaseTwo->numberOfComponents; c++) {
        phaseThree->activate(c);
        phaseTwo->state[c] = 0;
    }
    if (vcdDumping) vcdBeginFile();   // these values are the waveform's time 0
}
