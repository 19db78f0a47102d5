# One example microprogram as a user runs it: microasm translates NAME.mal into
# IMAGE_DIR/NAME.rom, then the machine runs headless with the control store and the
# main memory NAME.mem loaded and the check file NAME.chk, whose status must be 0;
# the main memory is dumped to IMAGE_DIR/NAME.dump.
set(source ${MICROPROGRAMS}/${NAME})
file(MAKE_DIRECTORY ${IMAGE_DIR})
execute_process(COMMAND ${MICROASM} ${source}.mal ${IMAGE_DIR}/${NAME}.rom RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "microasm ${source}.mal: exit code ${rc}")
endif()
execute_process(COMMAND ${MACHINE} -X -L cstore=${IMAGE_DIR}/${NAME}.rom -L mem=${source}.mem
                        -D mem=${IMAGE_DIR}/${NAME}.dump -A ${source}.chk
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_QUIET INPUT_FILE /dev/null)
if(NOT rc EQUAL 0)
    string(REGEX REPLACE "^.*UNINITIALIZED signal[^\n]*\n" "" report "${out}")
    message(FATAL_ERROR "${NAME}: the check file ${source}.chk failed (exit code ${rc}):\n${report}")
endif()
