// Transition delays and the tri-state bus owner map used by the PhaseFour transition
// functions (defined in Transit.cpp).
#ifndef QUORIL_TRANSIT_H
#define QUORIL_TRANSIT_H

#include <map>
#include "Ph4.h"

const int defaultQuickTimeDelta = 4;
const int defaultLazyTimeDelta = 9;

// Bus wire serial number -> index of the Tsb that last took it out of HIZ.
// Never cleared, not even at a restart.
extern std::map<int, int> m;

#endif
