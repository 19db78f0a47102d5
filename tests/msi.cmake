# Medium- and large-scale library: evaluator state machines and values as unit tests
# (one process per test case), the construction diagnostics with their exact lines, and
# a headless run of a ROM read out through the three text outputs.
quoril_add_unit_test(msiRTTest msiRTTest.cpp)
quoril_add_unit_test(vlsiRTTest vlsiRTTest.cpp)

foreach(circuit msiFaults vlsiFaults romPrinter)
    quoril_add_circuit(msi_${circuit} circuits/${circuit}.cpp)
endforeach()

set(msiTrace ${CMAKE_CURRENT_SOURCE_DIR}/circuits)
quoril_add_circuit_test(msiLengthFaultsAreAllReportedThenTheBuildStops PROGRAM msi_msiFaults
    EXIT_CODE 1 EXPECT_STDERR ${msiTrace}/msiFaults.stderr.txt)
quoril_add_circuit_test(memoryLengthFaultsAreAllReportedThenTheBuildStops PROGRAM msi_vlsiFaults
    EXIT_CODE 1 EXPECT_STDERR ${msiTrace}/vlsiFaults.stderr.txt)
quoril_add_circuit_test(romWordsPrintAsCharacterHexAndDecimal PROGRAM msi_romPrinter
    ARGS -X -T 500 EXPECT_STDERR ${msiTrace}/romPrinter.stderr.txt)
