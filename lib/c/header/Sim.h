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

// Elaboration of the circuit built so far. buildCircuitTables makes PhaseTwo's tables
// and destroys PhaseOne, which writes the counts or ends the program on fatal faults;
// elaborateCircuit adds PhaseThree's wire state and activation lists, warning first
// about every undriven input when checkConnections is set.
void buildCircuitTables();
void elaborateCircuit(bool checkConnections);

// Runs command line, build, tables, checks, run and teardown; build is the circuit.
void Sim(int argc, char** argv, void (*build)());

#endif
