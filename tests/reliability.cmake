# Reliability: the bad-input catalogue (every row a command line of badInputCircuit,
# run in a child process, with its exact lines and exit code) and a memcheck run of the
# datapath (label memcheck; normal build only, valgrind and the sanitizers do not mix).
quoril_add_circuit(badInputCircuit reliability/badInputCircuit.cpp)
target_include_directories(badInputCircuit PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/reliability)

quoril_add_unit_test(BadInputTest BadInputTest.cpp)
target_include_directories(BadInputTest PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
target_compile_definitions(BadInputTest PRIVATE
    BAD_INPUT_PROGRAM="$<TARGET_FILE:badInputCircuit>"
    STARTUP_TEXT_FILE="${CMAKE_CURRENT_SOURCE_DIR}/circuits/startupText.txt")
add_dependencies(BadInputTest badInputCircuit)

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
