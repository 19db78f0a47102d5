// bigCircuit: 100,000 switches, each watched by a probe, for the responsiveness tests
// of the window faults: the first picture and the first pass each draw 200,000
// components, during which F10, a destroyed window and a close request must still be
// heard within half a second. Switches and probes sit in cells of their own, one
// two-letter cell per hundred of them at the top level.
#include <string>

#include "Schmtc.h"
#include "Signal.h"
#include "ssiPh1.h"

static const int numberOfSwitches = 100000;

// Component k's cell: the top level by k / 100, a letter pair each, then k % 100.
static std::string cellOf(int k)
{
    const int top = k / 100, inner = k % 100;
    std::string cell;
    cell += char('a' + top / 26 % 26);
    cell += char('a' + top % 26);
    cell += '.';
    cell += char('a' + inner / 10);
    cell += char('a' + inner % 10);
    return cell;
}

void simnet()
{
    for (int k = 0; k < numberOfSwitches; k++) {
        Signal s(1, "s");
        Switch(SD(cellOf(2 * k).c_str(), nullptr), s, 'a', Zero, "");
        Probe(SD(cellOf(2 * k + 1).c_str(), nullptr), s, "", 0, nullptr);
    }
}
