// Function-key and cursor-key operations, shared by the keys, the control characters
// and the -F and -K replays.
#ifndef QUORIL_FANDCOP_H
#define QUORIL_FANDCOP_H

void FunctionKeyOperate(int keyChar);
void CursorKeyOperate(int keyChar);

#endif
