// PhaseOne: the collection object of the build (signal list, key bindings, component
// records, fatal-diagnostic count) and the end-of-build check in its destructor.
#include "Ph1.h"

#include <cstdlib>
#include <iostream>

#include "Sim.h"

PhaseOne::PhaseOne() : fatalDiagnosticCount(0) {}

// Faults stop the program here, after the tables were built; otherwise the members
// go in reverse order: the component count line, then the signal count line.
PhaseOne::~PhaseOne()
{
    if (fatalDiagnosticCount > 0) {
        std::cerr << fatalDiagnosticCount << " Fatal Diagnostic(s)--Can't Continue." << std::endl;
        std::exit(1);
    }
}

void reportFatalDiagnostic(const char* line)
{
    std::cerr << line << std::endl;
    phaseOne->fatalDiagnosticCount++;
}
