// Window input: one poll of the window, the action on one classified event, and the
// dispatch of a typed character that both the window's keys and the scripted keys
// (-P) go through.
#ifndef QUORIL_WINDOWIN_H
#define QUORIL_WINDOWIN_H

// Reads at most one window event and acts on it; 0 when there was nothing to report.
int anyWindowEvents();
// Acts on one event as Windex::checkEvent classifies it: 1 a character, 2 a function
// key (1..35), 3 a cursor key, 8 and 9 a button press and release, 10 a drag, the
// pointer ones with keyChar (button << 24) | (x << 12) | y. Returns 0 for type 0
// (nothing to act on), else 1.
int actOnWindowEvent(int eventType, int keyChar);
// A character as if typed in the window: a printable one operates the first component
// bound to it, a control character maps to a function-key operation.
void typeCharacter(int c);

#endif
