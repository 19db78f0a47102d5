# Check files (-A): the notation parsed in-process; small circuits driven and checked
# at given times with their reports and exit status compared; the check files of the
# shipped programs; grade.sh on a folder of student circuits.
quoril_add_unit_test(CheckTest checks/CheckTest.cpp)
target_include_directories(CheckTest PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})

quoril_add_circuit(checks_counter checks/counter.cpp)
quoril_add_circuit(checks_edges checks/edges.cpp)
quoril_add_circuit(checks_halfAdder checks/grading/halfAdder.cpp)
quoril_add_circuit(checks_halfAdderWrong checks/grading/halfAdderWrong.cpp)

# quoril_add_check_test(NAME PROGRAM target CHECKS file [ARGS ...] [EXIT_CODE n]
#                       [REPORT file] [STDERR file])
# Runs the program headless with -A CHECKS from the source folder (so that the report
# names the check file as given) and compares the exit code and, when given, the
# report after the startup text (REPORT) and standard error (STDERR), files in checks/.
function(quoril_add_check_test name)
    cmake_parse_arguments(T "" "PROGRAM;CHECKS;EXIT_CODE;REPORT;STDERR" "ARGS" ${ARGN})
    if(NOT DEFINED T_EXIT_CODE)
        set(T_EXIT_CODE 0)
    endif()
    set(report "")
    if(T_REPORT)
        set(report ${CMAKE_CURRENT_SOURCE_DIR}/checks/${T_REPORT})
    endif()
    set(stderr "")
    if(T_STDERR)
        set(stderr ${CMAKE_CURRENT_SOURCE_DIR}/checks/${T_STDERR})
    endif()
    add_test(NAME ${name}
        COMMAND ${CMAKE_COMMAND}
            -DPROGRAM=$<TARGET_FILE:${T_PROGRAM}>
            "-DARGS=-X;-A;${T_CHECKS};${T_ARGS}"
            -DEXIT_CODE=${T_EXIT_CODE}
            -DSTARTUP_TEXT=${CMAKE_CURRENT_SOURCE_DIR}/circuits/startupText.txt
            -DEXPECT_REPORT=${report}
            -DEXPECT_STDERR=${stderr}
            -P ${CMAKE_CURRENT_SOURCE_DIR}/checks/compareReport.cmake
        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
endfunction()

quoril_add_check_test(checks.counterCountsFromItsReleaseAtAGivenTime
    PROGRAM checks_counter CHECKS tests/checks/counter.chk REPORT counter.report)
quoril_add_check_test(checks.aCheckAtAnEdgeTimeReadsTheValuesAfterItsEvents
    PROGRAM checks_edges CHECKS tests/checks/edges.chk REPORT edges.report)
quoril_add_check_test(checks.failedStepsReportLineValuesAndTime
    PROGRAM checks_counter CHECKS tests/checks/counterFails.chk EXIT_CODE 1 REPORT counterFails.report)
quoril_add_check_test(checks.stepsBeyondTheStopTimeAreNotReached
    PROGRAM checks_counter CHECKS tests/checks/counter.chk ARGS -T 500 EXIT_CODE 1 REPORT counterStopped.report)
quoril_add_check_test(checks.wrongFileIsReportedBeforeAnythingRuns
    PROGRAM checks_counter CHECKS tests/checks/errors.chk EXIT_CODE 2 STDERR errors.stderr.txt)
quoril_add_check_test(checks.unreadableFileExitsWithTwo
    PROGRAM checks_counter CHECKS tests/checks/missing.chk EXIT_CODE 2 STDERR missing.stderr.txt)
quoril_add_check_test(checks.earlyExitOnlyReadsTheFile
    PROGRAM checks_counter CHECKS tests/checks/counter.chk ARGS -E)
quoril_add_check_test(checks.correctHalfAdderPasses
    PROGRAM checks_halfAdder CHECKS tests/checks/grading/halfAdder.chk REPORT halfAdder.report)
quoril_add_check_test(checks.wrongHalfAdderTellsWhatToFix
    PROGRAM checks_halfAdderWrong CHECKS tests/checks/grading/halfAdder.chk EXIT_CODE 1
    REPORT halfAdderWrong.report)

# The check files of the shipped programs, headless and with the window.
quoril_add_check_test(checks.datapathPassesItsCheckFile PROGRAM datapath CHECKS datapath/datapath.chk)
quoril_add_check_test(checks.blinkerPassesItsCheckFile PROGRAM blinker CHECKS examples/blinker.chk)
foreach(program blinker datapath)
    set(checks examples/blinker.chk)
    if(program STREQUAL datapath)
        set(checks datapath/datapath.chk)
    endif()
    add_test(NAME checks.${program}WindowRunEndsAfterTheLastStep
        COMMAND bash ${PROJECT_SOURCE_DIR}/tests/display/xvfb-run.sh
                bash ${CMAKE_CURRENT_SOURCE_DIR}/checks/windowTest.sh $<TARGET_FILE:${program}> ${checks}
        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
    set_tests_properties(checks.${program}WindowRunEndsAfterTheLastStep PROPERTIES LABELS display TIMEOUT 120)
endforeach()

# grade.sh on a folder of student circuits (builds them with g++: a few seconds).
add_test(NAME checks.gradeScriptWritesARowPerCircuit
    COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/checks/gradeTest.sh ${PROJECT_SOURCE_DIR} ${CMAKE_BINARY_DIR})
set_tests_properties(checks.gradeScriptWritesARowPerCircuit PROPERTIES TIMEOUT 300)
