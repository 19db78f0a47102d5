// majority: a circuit in a folder of its own, built against an installed Quoril.
// The output is ONE while at least two of the three switches (keys a, b, c) are ONE.
#include "Signal.h"
#include "Schmtc.h"
#include "ssiPh1.h"

void simnet()
{
    Signal in(3, "in"), pair(3, "pair"), vote(1, "vote");
    Switch(SD("aa-ca", 0), in, 'a', Zero, "");  // keys a, b, c: in[2], in[1], in[0]
    And(SD("ab", 0), (in[2], in[1]), pair[2]);
    And(SD("bb", 0), (in[2], in[0]), pair[1]);
    And(SD("cb", 0), (in[1], in[0]), pair[0]);
    Or(SD("bc", 0), pair, vote);
    Probe(SD("bd", 0), vote, "", 0, nullptr);
}
