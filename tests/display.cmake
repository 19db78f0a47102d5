# Display tests: the window arithmetic and the key operations without a server, and
# the window itself under a private Xvfb (label display).
quoril_add_unit_test(WindowTest display/WindowTest.cpp)
quoril_add_unit_test(FandCOpTest display/FandCOpTest.cpp)

quoril_add_circuit(windowCircuit display/windowCircuit.cpp)
quoril_add_circuit(levelCircuit display/levelCircuit.cpp)

# No server to connect to: two lines (the second says why and names -X), then the run
# goes on without a window (and ends, the circuit having settled).
quoril_add_circuit_test(windowMissingServerIsReported PROGRAM windowCircuit
    EXPECT_STDERR ${CMAKE_CURRENT_SOURCE_DIR}/display/noDisplay.stderr.txt)
quoril_add_circuit_test(windowUnreachableServerIsReported PROGRAM windowCircuit
    EXPECT_STDERR ${CMAKE_CURRENT_SOURCE_DIR}/display/unreachableDisplay.stderr.txt)
set_tests_properties(windowUnreachableServerIsReported PROPERTIES ENVIRONMENT "DISPLAY=:9999")
# -X: no connection is tried at all, and the probe writes its lines.
quoril_add_circuit_test(windowSwitchedOffTriesNoServer PROGRAM windowCircuit ARGS -X
    EXPECT_STDERR ${CMAKE_CURRENT_SOURCE_DIR}/display/headless.stderr.txt)
set_tests_properties(windowMissingServerIsReported windowSwitchedOffTriesNoServer
    PROPERTIES ENVIRONMENT "DISPLAY=")

# Each case starts its own Xvfb through the project's script, so they run in parallel.
set(quorilWindowCases
    defaultGeometryAndTitle userGeometryAndLabel geometryClampedToWindowLimits
    exitKeyEndsRunWithCodeZero subWindowFrameAtComputedPlace optionColours
    iconOutlineAndInterconnectLine lineAndLeadKeys switchKeyTogglesSwitchAndProbe
    unboundKeysAreReported superProbesShowValues detailLevelKeys timeLineAndRedrawKey
    cursorKeysSetSpeedAndPause mouseZoomIntoSubWindowAndReset mouseDragMovesFrame
    twoClickZoomAndReset zoomOptionSetsFirstView startupKeysReplayed exposureRedraws
    serverLossEndsProgram)
foreach(case IN LISTS quorilWindowCases)
    quoril_add_window_test(window.${case} ${CMAKE_CURRENT_SOURCE_DIR}/display/windowTest.sh 120
        ${case} $<TARGET_FILE:windowCircuit> $<TARGET_FILE:levelCircuit>)
endforeach()
