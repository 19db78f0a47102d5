// Three small memories for options -L and -D, each read back through its probes:
// a Rom of 4 words x 8 bits (contents 11 22 33 44) at the address keys a, b; a Ram of
// 8 words x 12 bits at c, d, e, written with the constant 123 when w rises; a
// RegisterFile of 4 words x 4 bits at f, g.
#include "Signal.h"
#include "Schmtc.h"
#include "ssiPh1.h"
#include "vlsiPh1.h"

static const unsigned char romContents[] = {0x11, 0x22, 0x33, 0x44};

void simnet()
{
    Signal romAddress(2, "romAddress"), romData(8, "romData");
    Signal ramAddress(3, "ramAddress"), ramWrite(1, "ramWrite"), ramData(12, "ramData");
    Signal regAddress(2, "regAddress"), regData(4, "regData"), none(0, "UnNamed");
    Signal written(12, 0x123, "written");

    Switch(SD("aa-ab", 0), romAddress, 'a', Zero, "");
    Switch(SD("ac-ae", 0), ramAddress, 'c', Zero, "");
    Switch(SD("af", 0), ramWrite, 'w', Zero, "");
    Switch(SD("ag-ah", 0), regAddress, 'f', Zero, "");
    Rom(SD("ba", 0), romAddress, romData, 4, 8, romContents);
    Ram(SD("bb", 0), (One, ramWrite, ramAddress, ramAddress), written, ramData, 8, 12, 3, 1, 1);
    RegisterFile(SD("bc", 0), regAddress, none, regData, 4, 4, 2, 1, 0);
    ProbeH(SD("ca-cd", 0), romData, "");
    ProbeH(SD("da-dd", 0), ramData, "");
    ProbeH(SD("ea-ed", 0), regData, "");
}
