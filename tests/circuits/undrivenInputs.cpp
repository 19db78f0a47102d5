// undrivenInputs: a latch whose data input in[0] and control input enable have no
// driver (in[1] is driven). Elaborated, it writes the counts, then two warnings.
#include "Schmtc.h"
#include "Signal.h"
#include "addStCmp.h"

static void noEvaluation(int) {}

void simnet()
{
    Signal in(2, "in");          // wires 2 and 3
    Signal enable(1, "enable");  // wire 4
    Signal q(1, "q");            // wire 5
    Signal none(0, "UnNamed");
    addStandardComponent(noEvaluation, nullptr, "Drv", SD("aa", nullptr), Zero, none, in[1]);
    addStandardComponent(noEvaluation, nullptr, "Latch", SD("ab", "L1"), in, enable, q);
}
