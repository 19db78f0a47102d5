// RunTime: the run-control globals that the run loop tests and the keys, Stop and the
// X error handlers set, and the one-millisecond wait of the slow-down.
#include "RunTime.h"

#include <time.h>

int done = 0;
int reStart = 0;
int stallLevel = 0;
int haltFlag = 0;
int endHeardWhileDrawing = 0;

// An interrupted sleep is not resumed: the wait is only a slow-down.
void msWait()
{
    struct timespec request = {0, 1000000};
    nanosleep(&request, nullptr);
}
