// adder4: adds two 4-bit numbers set with switches and shows the 5-bit sum, bit by
// bit in probes and, each time = is pressed, as hexadecimal digits on standard error.
// a is on the keys a b c d, b on e f g h (highest bit first).
//   build/examples/adder4 -X -P ah=     (a = 8, b = 1: prints 09)
#include "Signal.h"
#include "Schmtc.h"
#include "ssiPh1.h"
#include "msiPh1.h"

void simnet()
{
    Signal a(4, "a"), b(4, "b"), sum(5, "sum"), show(1, "show");
    Switch(SD("aa", 0), a, 'a', Zero, "");
    Switch(SD("ba", 0), b, 'e', Zero, "");
    // The Adder has no carry out: a ZERO on top of each operand gives the fifth bit.
    // Its input is (b, a): a in the low half.
    Adder(SD("ab-bb", 0), ((Zero, b), (Zero, a)), sum);
    Probe(SD("ac-bc", 0), sum, "", 0, nullptr);

    // The display: the pulser's rising edge clocks HexOut (pins E, C), then a Stderr
    // component (E, C, character) that ends the line with the constant code 10.
    Pulser(SD("ca", 0), show, '=', 20, Zero);
    HexOut(SD("cb", 0), (One, show), sum);
    Stderr(SD("cc", 0), (One, show, Signal(8, 10, "newline")));
}
