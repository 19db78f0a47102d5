# Helpers, one per kind of target: a circuit program (QuorilCircuit.cmake, shared with
# the installed package), a unit test, a circuit test.

include(${CMAKE_CURRENT_LIST_DIR}/QuorilCircuit.cmake)

# A GoogleTest executable; every test case becomes its own CTest entry (own process),
# since the simulator's state is global.
function(quoril_add_unit_test name)
    add_executable(${name} ${ARGN})
    quoril_warnings(${name})
    target_link_libraries(${name} PRIVATE quoril GTest::gtest GTest::gtest_main)
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60)
endfunction()

# A circuit program run with arguments, its exit code and output compared with files:
#   quoril_add_circuit_test(NAME PROGRAM target [ARGS ...] [EXIT_CODE n]
#                           [EXPECT_STDERR file] [EXPECT_STDOUT file] [LABELS ...])
# Expected files are plain text; a missing EXPECT_ file means that stream is not compared.
function(quoril_add_circuit_test name)
    cmake_parse_arguments(T "" "PROGRAM;EXIT_CODE;EXPECT_STDERR;EXPECT_STDOUT" "ARGS;LABELS" ${ARGN})
    if(NOT DEFINED T_EXIT_CODE)
        set(T_EXIT_CODE 0)
    endif()
    # The quoted -DARGS keeps the words a list, which the script expands word by word.
    add_test(NAME ${name}
        COMMAND ${CMAKE_COMMAND}
            -DPROGRAM=$<TARGET_FILE:${T_PROGRAM}>
            "-DARGS=${T_ARGS}"
            -DEXIT_CODE=${T_EXIT_CODE}
            -DEXPECT_STDERR=${T_EXPECT_STDERR}
            -DEXPECT_STDOUT=${T_EXPECT_STDOUT}
            -P ${PROJECT_SOURCE_DIR}/tests/compareRun.cmake)
    if(T_LABELS)
        set_tests_properties(${name} PROPERTIES LABELS "${T_LABELS}")
    endif()
endfunction()

# A test script run inside the project's private X server (tests/display/xvfb-run.sh),
# label display:
#   quoril_add_window_test(NAME SCRIPT TIMEOUT [ARG ...])
function(quoril_add_window_test name script timeout)
    add_test(NAME ${name}
        COMMAND bash ${PROJECT_SOURCE_DIR}/tests/display/xvfb-run.sh bash ${script} ${ARGN})
    set_tests_properties(${name} PROPERTIES LABELS display TIMEOUT ${timeout})
endfunction()
