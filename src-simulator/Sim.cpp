// Sim: the phase sequence of a circuit program and the five global phase pointers.
// Each phase object is created once, in order, and destroyed in reverse at teardown.
// The elaboration steps are the tests', benchmarks' and fuzz targets' too.
#include "Sim.h"

#include <cstdlib>

#include "Browser.h"
#include "Check.h"
#include "Image.h"
#include "MemImage.h"
#include "OutputFault.h"
#include "Ph1.h"
#include "Ph2.h"
#include "Ph3.h"
#include "Ph4.h"
#include "Ph5.h"
#include "RunSignal.h"
#include "Vcd.h"
#include "cmdLine.h"

PhaseOne* phaseOne = nullptr;
PhaseTwo* phaseTwo = nullptr;
PhaseThree* phaseThree = nullptr;
PhaseFour* phaseFour = nullptr;
PhaseFive* phaseFive = nullptr;

// The tables are built even after faults; destroying PhaseOne then ends the program
// with the count of fatal diagnostics, or writes the component and signal counts.
void buildCircuitTables()
{
    phaseTwo = new PhaseTwo;
    phaseTwo->listsToArrays();
    if (phaseOne) {
        delete phaseOne;
        phaseOne = nullptr;
    }
}

void elaborateCircuit(bool checkConnections)
{
    buildCircuitTables();
    phaseThree = new PhaseThree;
    if (checkConnections) phaseThree->checkConnectivity();
    phaseThree->formActivationLists();
    phaseThree->formComponentPins();
}

// The browser view first (its pages lose the stream), then the display (closes the
// window), run, signal state and tables.
static void tearDown()
{
    closeBrowserView();
    delete phaseFive;
    phaseFive = nullptr;
    delete phaseFour;
    phaseFour = nullptr;
    delete phaseThree;
    phaseThree = nullptr;
    delete phaseTwo;
    phaseTwo = nullptr;
}

// The waveform file is created only now that a run will happen (the last -V given
// counts), so that -E and a build that stops leave an existing file alone.
static void run(const char* programPath)
{
    if (vcdFileName) vcdCreate(programPath);
    catchRunEndingSignals();
    phaseFour->run();
    if (runEndingSignal) reportRunEndingSignal();
}

void Sim(int argc, char** argv, void (*build)())
{
    commandLine(argc, argv);
    if (browserViewAddress) openBrowserView(argv[0]);
    build();
    elaborateCircuit(true);
    prepareMemoryImages();
    if (checkFileName) loadChecks();
    phaseFour = new PhaseFour;
    phaseFive = new PhaseFive;
    imageSizeWithoutWindow();
    if (zFlagSet) phaseFive->reviseView(zSetXa, zSetYa, zSetXb, zSetYb);
    if (!earlyExitFlag) run(argv[0]);
    writeMemoryDumps();
    // With -A the report's status ends the program; -E only checked the file.
    const int checkStatus = checkFileName && !earlyExitFlag ? finishChecks(phaseFour->time) : 0;
    imageRunEnded();   // -I: the picture of the end, while the display still exists
    tearDown();
    // A signal or a lost output decides the status first (main returns it).
    if (checkStatus != 0 && programExitStatus() == 0) std::exit(checkStatus);
}
