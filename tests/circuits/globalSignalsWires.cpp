// Global signals, constructed during static initialisation of this file.
#include "Signal.h"

Signal early(2, "early");
