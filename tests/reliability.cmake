# Reliability: the output faults and ending signals (OutputFaultTest), the bad-input catalogue (every row a command line of badInputCircuit,
# run in a child process, with its exact lines and exit code), the window faults and
# random input under a private Xvfb (label display), and a memcheck run of the datapath
# (label memcheck; normal build only, valgrind and the sanitizers do not mix).
quoril_add_circuit(badInputCircuit reliability/badInputCircuit.cpp)
target_include_directories(badInputCircuit PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/reliability)

quoril_add_unit_test(BadInputTest BadInputTest.cpp)
target_include_directories(BadInputTest PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
target_compile_definitions(BadInputTest PRIVATE
    BAD_INPUT_PROGRAM="$<TARGET_FILE:badInputCircuit>"
    STARTUP_TEXT_FILE="${CMAKE_CURRENT_SOURCE_DIR}/circuits/startupText.txt")
add_dependencies(BadInputTest badInputCircuit)

# Results that cannot be written (full devices, closed streams, a file-size limit) and
# runs ended by a signal, each row a child process.
quoril_add_unit_test(OutputFaultTest reliability/OutputFaultTest.cpp)
target_link_libraries(OutputFaultTest PRIVATE vcd_read)
target_compile_definitions(OutputFaultTest PRIVATE
    DATAPATH_PROGRAM="$<TARGET_FILE:datapath>"
    BLINKER_PROGRAM="$<TARGET_FILE:blinker>")
add_dependencies(OutputFaultTest datapath blinker)

# The window faults: the server or the client killed, the window destroyed by another
# client (destroyWindow, also as a window manager that never maps it or holds its map
# request), the close button of a real window manager, a refused zoom, an off-screen
# geometry, random input, and F10 or a destroy while a 200,000-component schematic draws.
quoril_add_circuit(faultCircuit reliability/faultCircuit.cpp)
quoril_add_circuit(bigCircuit reliability/bigCircuit.cpp)
find_package(X11 REQUIRED)
add_executable(destroyWindow reliability/destroyWindow.cpp)
quoril_warnings(destroyWindow)
target_link_libraries(destroyWindow PRIVATE X11::X11)
set(quorilWindowFaultCases
    serverKilledMidRun windowKilledWithXkill clientKilledWhileWaiting windowDestroyedMidRun
    windowDestroyedWhileHalted windowDestroyedBeforeExposure zeroSizeZoomKeepsFullView offScreenGeometryStaysReachable
    randomInputLeavesProgramResponsive windowClosedByWindowManager mapRequestHeldDoesNotHoldTheRun
    signalWhileWaitingForInput bigSchematicEndsSoonAfterF10 bigSchematicEndsSoonAfterDestroy)
foreach(case IN LISTS quorilWindowFaultCases)
    quoril_add_window_test(windowFault.${case} ${CMAKE_CURRENT_SOURCE_DIR}/reliability/windowFaults.sh 180
        ${case} $<TARGET_FILE:faultCircuit> $<TARGET_FILE:windowCircuit> $<TARGET_FILE:destroyWindow>
        $<TARGET_FILE:vcdCheck> $<TARGET_FILE:bigCircuit>)
endforeach()
# Their bound is a time: alone on the machine, the rest of the suite does not stretch it.
set_tests_properties(windowFault.bigSchematicEndsSoonAfterF10 windowFault.bigSchematicEndsSoonAfterDestroy
    PROPERTIES RUN_SERIAL TRUE)

if(NOT QUORIL_SANITIZE)
    find_program(QUORIL_VALGRIND valgrind)
    if(QUORIL_VALGRIND)
        # Reset released, a memory read into MBR and three more cycles; any error or
        # lost block fails the run (the schematic tree is kept to the end by design and
        # shows as still reachable).
        add_test(NAME memcheck.datapathHeadlessSession
            COMMAND ${QUORIL_VALGRIND} --error-exitcode=99 --leak-check=full
                    --errors-for-leak-kinds=definite,indirect,possible
                    $<TARGET_FILE:datapath> -X -P "'08////////////////////////////////")
        set_tests_properties(memcheck.datapathHeadlessSession PROPERTIES LABELS memcheck TIMEOUT 300)
    else()
        message(STATUS "valgrind not found: the memcheck test is left out (scripts/setup.sh installs it)")
    endif()
endif()
