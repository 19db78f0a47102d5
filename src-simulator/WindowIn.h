// Window input: one poll of the window, and the dispatch of a typed character that
// both the window's keys and the scripted keys (-P) go through.
#ifndef QUORIL_WINDOWIN_H
#define QUORIL_WINDOWIN_H

// Reads at most one window event and acts on it; 0 when there was nothing to report.
int anyWindowEvents();
// A character as if typed in the window: a printable one operates the first component
// bound to it, a control character maps to a function-key operation.
void typeCharacter(int c);

#endif
