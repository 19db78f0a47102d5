// msiFaults: one length fault of every medium-scale construction function, two for the
// bit-addressable register, and sound components between them. Every fault is reported,
// then the build stops with the count.
#include "Schmtc.h"
#include "Signal.h"
#include "msiPh1.h"

void simnet()
{
    Signal a5(5, "a5"), o2(2, "o2"), o3(3, "o3"), o4(4, "o4"), i1(1, "i1"), i2(2, "i2");
    Signal i3(3, "i3"), d7(7, "d7"), d8(8, "d8"), q1(1, "q1");

    Adder(SD("aa", "add"), a5, o2);
    Adder(SD("ab", 0), (o2, o2), o2);  // sound
    Counter(SD("ac", 0), i1, o3);
    Increment(SD("ad", 0), i3, o4);
    Mux(SD("ae", 0), i2, d7, o2);
    Mux(SD("af", 0), i2, d8, o2);      // sound
    Decoder(SD("ag", "dec"), i2, i2, o4);
    Encoder(SD("ah", 0), d8, o3, i2);
    Gate(SD("ai", 0), i3, q1);
    Dff(SD("ba", 0), i3, q1);
    Jkff(SD("bb", 0), (i2, i3), q1);
    Register(SD("bc", "A"), i1, i2, o4, o4);
    BitAddressibleRegister(SD("bd", 0), i2, i1, i1, i1, i1, i3, i2, i1, o3);
    BitAddressibleRegister(SD("be", "ok"), i1, i1, i1, i1, i1, i2, i2, i1, o4);  // sound
    Stderr(SD("ca", 0), (i1, d8));
    IntOut(SD("cb", 0), i1, d8);
    HexOut(SD("cc", 0), i3, d8);
}
