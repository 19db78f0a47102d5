// Sim: the phase sequence a circuit program runs, and the five global phase pointers
// through which every module reaches the phase objects (each null until created).
#ifndef QUORIL_SIM_H
#define QUORIL_SIM_H

class PhaseOne;
class PhaseTwo;
class PhaseThree;
class PhaseFour;
class PhaseFive;

extern PhaseOne* phaseOne;      // collection while the circuit is built
extern PhaseTwo* phaseTwo;      // component, key and wire tables
extern PhaseThree* phaseThree;  // wire state and activation lists
extern PhaseFour* phaseFour;    // simulated time, event queue, run loop
extern PhaseFive* phaseFive;    // window and display state

// Runs command line, build, tables, checks, run and teardown; build is the circuit.
void Sim(int argc, char** argv, void (*build)());

#endif
