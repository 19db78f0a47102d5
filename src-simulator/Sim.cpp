// Sim: the phase sequence of a circuit program and the five global phase pointers.
// Each phase object is created once, in order, and destroyed in reverse at teardown.
// The elaboration steps are the tests', benchmarks' and fuzz targets' too.
#include "Sim.h"

#include "Ph1.h"
#include "Ph2.h"
#include "Ph3.h"
#include "Ph4.h"
#include "Ph5.h"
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

// Display first (closes the window), then run, signal state and tables.
static void tearDown()
{
    delete phaseFive;
    phaseFive = nullptr;
    delete phaseFour;
    phaseFour = nullptr;
    delete phaseThree;
    phaseThree = nullptr;
    delete phaseTwo;
    phaseTwo = nullptr;
}

void Sim(int argc, char** argv, void (*build)())
{
    commandLine(argc, argv);
    build();
    elaborateCircuit(true);
    phaseFour = new PhaseFour;
    phaseFive = new PhaseFive;
    if (zFlagSet) phaseFive->reviseView(zSetXa, zSetYa, zSetXb, zSetYb);
    if (!earlyExitFlag) phaseFour->run();
    tearDown();
}
