// The benchmarks' datapath: built headless and run once per process through the
// README's first cycle (Reset released, eight Ticks), with the function keys given
// replayed at the start; the probe lines of the run go to /dev/null.
#ifndef QUORIL_BENCH_DATAPATHAFTERONECYCLE_H
#define QUORIL_BENCH_DATAPATHAFTERONECYCLE_H

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

#include "Image.h"
#include "Ph4.h"
#include "Ph5.h"
#include "Sim.h"
#include "cmdLine.h"

void simnet();   // the datapath (datapath/help-DP2.cpp)

inline void datapathAfterOneCycle(const char* functionKeys)
{
    static bool built = false;
    if (built) return;
    built = true;
    useXDisplay = 0;
    std::snprintf(FunctionKeyString, sizeof FunctionKeyString, "%s", functionKeys);
    scriptedKeys = "'////////";
    const int savedErr = dup(2);
    const int devNull = open("/dev/null", O_WRONLY);
    dup2(devNull, 2);
    simnet();
    elaborateCircuit(true);
    phaseFour = new PhaseFour;
    phaseFive = new PhaseFive;
    imageSizeWithoutWindow();
    phaseFour->run();
    dup2(savedErr, 2);
    close(devNull);
    close(savedErr);
}

#endif
