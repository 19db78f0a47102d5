// vlsiFaults: length faults of the memories, each reported with its own lines and
// counted once, a sound memory between them, then the build stops with the count.
#include "Schmtc.h"
#include "Signal.h"
#include "vlsiPh1.h"

static const unsigned char contents[8] = {1, 2, 3, 4, 5, 6, 7, 8};

void simnet()
{
    Signal c10(10, "c10"), c11(11, "c11"), d8(8, "d8"), q16(16, "q16"), q12(12, "q12");
    Signal a2(2, "a2"), a3(3, "a3"), q8(8, "q8");

    // 4 words of 8 bits, 2-bit addresses, 2 read ports, 1 write port: control 8 bits.
    RegisterFile(SD("aa", 0), c10, d8, q12, 4, 8, 2, 2, 1);
    RegisterFile(SD("ab", 0), c10.sub(7, 0), d8, q16, 4, 8, 2, 2, 1);  // sound
    // 8 words, 3-bit addresses, 1 read port, 2 write ports: control 13 bits.
    Ram(SD("ac", "mem"), c11, (d8, d8), q8, 8, 8, 3, 1, 2);
    Rom(SD("ad", "boot"), a3, q8, 4, 16, contents);
    Rom(SD("ae", 0), a2, (q8, q8), 4, 16, contents);  // sound
}
