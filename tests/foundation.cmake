# Foundation: the option scanner and command line, signals, descriptors, registration,
# tables and connectivity (unit tests), and circuit programs for the driver's texts
# and exit codes.
foreach(module getopt cmdLine Signal Schmtc addStCmp Ph2 Ph3)
    quoril_add_unit_test(${module}Test ${module}Test.cpp)
endforeach()

quoril_add_circuit(faultyBuild circuits/faultyBuild.cpp)
quoril_add_circuit(undrivenInputs circuits/undrivenInputs.cpp)
quoril_add_circuit(emptyCircuit circuits/emptyCircuit.cpp)
# The file with the global signals comes first, so its initialisation tends to run first.
quoril_add_circuit(globalSignals circuits/globalSignalsWires.cpp circuits/globalSignals.cpp)

set(expected ${CMAKE_CURRENT_SOURCE_DIR}/circuits)
quoril_add_circuit_test(fatalDiagnosticsStopAfterTheTables PROGRAM faultyBuild EXIT_CODE 1
    EXPECT_STDOUT ${expected}/startupText.txt EXPECT_STDERR ${expected}/faultyBuild.stderr.txt)
# -h ends the program before the faulty circuit is built; the options after it are unread.
quoril_add_circuit_test(helpEndsBeforeTheBuild PROGRAM faultyBuild ARGS -X -T 5 -h -q
    EXPECT_STDOUT ${expected}/startupText.txt EXPECT_STDERR ${expected}/help.txt)
quoril_add_circuit_test(earlyExitWarnsAndCounts PROGRAM undrivenInputs ARGS -E -X
    EXPECT_STDOUT ${expected}/startupText.txt EXPECT_STDERR ${expected}/undrivenInputs.stderr.txt)
quoril_add_circuit_test(earlyExitWithInitialZoom PROGRAM undrivenInputs ARGS -X -z 10 20 300 200 -E
    EXPECT_STDERR ${expected}/undrivenInputs.stderr.txt)
quoril_add_circuit_test(emptyCircuitRunsAndEnds PROGRAM emptyCircuit ARGS -X
    EXPECT_STDOUT ${expected}/startupText.txt EXPECT_STDERR ${expected}/emptyCircuit.stderr.txt)
quoril_add_circuit_test(blinkerExampleElaborates PROGRAM blinker ARGS -E -X
    EXPECT_STDOUT ${expected}/startupText.txt EXPECT_STDERR ${expected}/blinker.stderr.txt)
quoril_add_circuit_test(globalSignalsComeAfterTheConstants PROGRAM globalSignals ARGS -E -X
    EXPECT_STDERR ${expected}/globalSignals.stderr.txt)
