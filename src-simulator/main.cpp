// main: the entry point of every circuit program (libquoril_main): the startup text
// on standard output, then Sim with the circuit description's simnet; the exit status
// says whether every result was written and whether a signal ended the run.
#include "main.h"

#include <iostream>

#include "OutputFault.h"
#include "Sim.h"

static const char* const keySummary[] = {
    "F1 Reset Simulation to Time Zero (restart)",
    "F2 Toggle Interconnecting Lines Drawing",
    "F3 Toggle Component Labels Drawing",
    "F4 Toggle Connection Tabs Drawing",
    "F5 Toggle Interconnecting Lines Labeling (show signal names !)",
    "F6 Toggle Time, QueueLength, Slowness Display",
    "F7 Toggle Interconnecting Lines for Mux'es Only",
    "F8 Toggle SuperProbe Display",
    "F9 Toggle Windowing Mode",
    "F10 Exit",
    "",
    "Control-a:  give the least detail (with macros)",
    "Control-n:  give a little less detail (with macros)",
    "Control-m:  give a little more detail (with macros)",
    "Control-z:  give the most detail (with macros)",
    "Control-l:  re-paint",
    "",
};

// Three blanks in black on a 256-colour background per value.
static const char* const colourLegend[] = {
    "\033[30;48;5;151m   \033[0m <-- ZERO signal\t\t\033[30;48;5;208m   \033[0m <-- XXX signal    \n",
    "\033[30;48;5;28m   \033[0m <-- ONE signal\t\t\033[30;48;5;222m   \033[0m <-- HIZ signal    \n",
    "\t\t\t\t\033[30;48;5;231m   \033[0m <-- UNINITIALIZED signal    \n\n",
};

void writeStartupText()
{
    for (const char* line : keySummary) std::cout << line << std::endl;
    for (const char* text : colourLegend) std::cout << text;
    std::cout << std::flush;
}

int main(int argc, char** argv)
{
    guardStandardStreams();
    writeStartupText();
    checkStandardStreams();
    Sim(argc, argv, simnet);
    return programExitStatus();
}
