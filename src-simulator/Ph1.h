// PhaseOne: everything collected while the circuit is built: the signal list, the
// key bindings, the component records and the count of fatal diagnostics.
// Created by the first Signal, destroyed by Sim once the tables exist.
#ifndef QUORIL_PH1_H
#define QUORIL_PH1_H

#include "Signal.h"
#include "SwList.h"
#include "CompList.h"

class PhaseOne {
public:
    SignalList signalList;
    SwitchList switchList;
    ComponentList componentList;
    int fatalDiagnosticCount;
    PhaseOne();
    // With fatal diagnostics: "<n> Fatal Diagnostic(s)--Can't Continue." and exit 1;
    // otherwise the component and signal counts.
    ~PhaseOne();
};

// Counts one fatal diagnostic of the build after writing its line to standard error.
void reportFatalDiagnostic(const char* line);

#endif
