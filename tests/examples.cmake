# The examples gallery: every example runs headless through its check file
# (examples/<name>.chk, the notation of docs/checks.md), which must pass; three also
# have their probe lines compared: the half adder, the adder's hexadecimal display and
# the bus conflict report on standard output.
foreach(example halfAdder rippleCounter adder4 trafficLight tristateBus ram)
    add_test(NAME examples.${example}.check
        COMMAND ${example} -X -A examples/${example}.chk WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
endforeach()

set(expected ${CMAKE_CURRENT_SOURCE_DIR}/examples)
quoril_add_circuit_test(examples.halfAdder.probes PROGRAM halfAdder ARGS -X -P ab
    EXPECT_STDERR ${expected}/halfAdder.stderr.txt)
quoril_add_circuit_test(examples.adder4.printsTheSumInHex PROGRAM adder4 ARGS -X -P ah=
    EXPECT_STDERR ${expected}/adder4.stderr.txt)
quoril_add_circuit_test(examples.tristateBus.reportsTheSecondDriver PROGRAM tristateBus
    ARGS -X -P yxyxx
    EXPECT_STDERR ${expected}/tristateBus.stderr.txt EXPECT_STDOUT ${expected}/tristateBus.stdout.txt)
