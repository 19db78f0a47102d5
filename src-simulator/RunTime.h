// Run-control globals, written by the run loop, Stop, the keys and the X error
// handlers, and read by the run loop at every test; all 0 at program start.
#ifndef QUORIL_RUNTIME_H
#define QUORIL_RUNTIME_H

extern int done;        // nonzero ends the simulation at the next test
extern int reStart;     // nonzero asks for a restart at time zero
extern int stallLevel;  // n > 0 waits 2^n milliseconds after every step (at most 30)
extern int haltFlag;    // nonzero freezes the simulation
// Nonzero once an end of the run (F10, the window destroyed or closed, a signal) was
// heard while the window was being drawn: the long loops of drawing and evaluating stop early, and
// the event is left for the run's poll to act on as usual.
extern int endHeardWhileDrawing;

const int maxStallLevel = 30;

void msWait();          // sleeps one millisecond

#endif
