// Run-control globals, written by the run loop, Stop, the keys and the X error
// handlers, and read by the run loop at every test; all 0 at program start.
#ifndef QUORIL_RUNTIME_H
#define QUORIL_RUNTIME_H

extern int done;        // nonzero ends the simulation at the next test
extern int reStart;     // nonzero asks for a restart at time zero
extern int stallLevel;  // n > 0 waits 2^n milliseconds after every step (at most 30)
extern int haltFlag;    // nonzero freezes the simulation

const int maxStallLevel = 30;

void msWait();          // sleeps one millisecond

#endif
