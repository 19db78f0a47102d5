// The byte pane test's circuit: the constant 0xA5 shown twice, by a ProbeByteH in the
// left half of the schematic (cell aa, bars in a row) and a ProbeByte in the right
// half (cell ab, bars in a column). Bit 7 is leftmost or topmost.
#include "Schmtc.h"
#include "Signal.h"
#include "ssiPh1.h"

void simnet()
{
    Signal bits(8, 0xA5u, "bits");
    ProbeByteH(SD("aa", nullptr), bits, "");
    ProbeByte(SD("ab", nullptr), bits, "");
}
