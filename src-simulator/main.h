// main: the entry point of a circuit program: the startup text, then Sim with the
// circuit-building function the circuit description defines.
#ifndef QUORIL_MAIN_H
#define QUORIL_MAIN_H

void simnet();  // defined by the one circuit description linked in

// Writes the key summary and the colour legend to standard output.
void writeStartupText();

#endif
