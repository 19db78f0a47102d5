// Small-scale evaluators and handlers: the run-time side of the gates, the sources
// and control components, and the probes built by ssiPh1. Each takes the component
// index cind, reads its pins through the tables of phaseTwo and the present values
// of phaseThree, and requests outputs with the delays 7 (quick) and 10 (lazy).
#ifndef QUORIL_SSIRT_H
#define QUORIL_SSIRT_H

// Gates: one value v requested for output 0 (data inputs d, control inputs c).
void andGate(int cind);            // lowest d; ONE with none
void orGate(int cind);             // highest d; ZERO with none
void notGate(int cind);            // ONE -> ZERO, ZERO -> ONE, otherwise XXX
void nand(int cind);               // the and value inverted as notGate does
void nor(int cind);                // the or value inverted as notGate does
void xorGate(int cind);            // XXX at the first d neither ZERO nor ONE, else parity
void xnor(int cind);               // xorGate with ZERO and ONE exchanged
void iand(int cind);               // lowest of c and the complements of d; ONE with none
void inand(int cind);              // complement of iand
void cior(int cind);               // highest of the complements of d and c; ZERO with none
void cinor(int cind);              // complement of cior
void multiLevelCompare(int cind);  // ONE when d0 equals d1, else ZERO; XXX with fewer than 2
void tsb(int cind);                // c0 ONE: d0 if binary, else HIZ; c0 not ONE: HIZ

// Sources (state in phaseTwo->state, 0 after every run (re)start; i the initial value).
void toggleSwitch(int cind);   // key handler: state 0: i, state 1; state 1: ~i, state 0
void togglePulser(int cind);   // key handler: state 0: i, state 1; then ~i and back to i
void powerOn(int cind);        // state 0 only: i, then ~i after its time
void clock(int cind);          // 0: i; 1: at i, ~i after offset; 2: at ~i, i after duration;
                               // 3: at i, ~i after period - duration (back to 2)
void stop(int cind);           // data input 0 ONE sets done; an empty input never fires
void switchPane(int cind);     // the source's output value as a symbol pane

// Probes (drawing handlers). Headless, probe writes
// "Time = <t>  Probe for <decal> at <rcpos>  Value = <value name>" on standard error.
void probe(int cind);
void probebyte(int cind);      // eight inputs, input 7 topmost; other counts end with exit 1
void probebyteh(int cind);     // the same, input 7 leftmost

#endif
