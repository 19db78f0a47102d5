// faultyBuild: a circuit whose build counts three fatal diagnostics. The tables are
// still built; then the program ends with the count line and exit code 1.
#include "Ph1.h"
#include "Schmtc.h"
#include "Signal.h"
#include "addStCmp.h"

static void noEvaluation(int) {}

void simnet()
{
    Signal a(1, "a");
    addStandardComponent(noEvaluation, nullptr, "Gate", SD("aa", nullptr), a, Signal(0, "UnNamed"), a);
    reportFatalDiagnostic("Fault one");
    reportFatalDiagnostic("Fault two");
    reportFatalDiagnostic("Fault three");
}
