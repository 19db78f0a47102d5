# Small-scale library: construction and evaluation as unit tests, and circuits run
# headless whose probe lines (standard error) are compared with traces worked out by
# hand from the gate, source and transition rules. Scripted keys (-P) drive switches
# and pulsers.
quoril_add_unit_test(ssiPh1Test ssiPh1Test.cpp)
quoril_add_unit_test(ssiRTTest ssiRTTest.cpp)

foreach(circuit clock stop powerOn gates tsbBus probes probeByte pulser switchKeys keysWaitForClock)
    quoril_add_circuit(ssi_${circuit} circuits/${circuit}.cpp)
endforeach()

set(trace ${CMAKE_CURRENT_SOURCE_DIR}/circuits)
quoril_add_circuit_test(clocksRunThroughTheirPhases PROGRAM ssi_clock ARGS -X -T 130
    EXPECT_STDERR ${trace}/clock.stderr.txt)
quoril_add_circuit_test(stopEndsTheRunWhenItsInputRises PROGRAM ssi_stop ARGS -X
    EXPECT_STDERR ${trace}/stop.stderr.txt)
quoril_add_circuit_test(powerOnMakesOneTransition PROGRAM ssi_powerOn ARGS -X
    EXPECT_STDERR ${trace}/powerOn.stderr.txt)
quoril_add_circuit_test(gatesPassTheFiveValues PROGRAM ssi_gates ARGS -X
    EXPECT_STDERR ${trace}/gates.stderr.txt)
quoril_add_circuit_test(secondTsbOnABusIsReported PROGRAM ssi_tsbBus ARGS -X -P ebe
    EXPECT_STDOUT ${trace}/tsbBus.stdout.txt EXPECT_STDERR ${trace}/tsbBus.stderr.txt)
quoril_add_circuit_test(probesNameTheirPlaces PROGRAM ssi_probes ARGS -X
    EXPECT_STDERR ${trace}/probes.stderr.txt)
quoril_add_circuit_test(byteProbeOfSixteenWiresEndsTheRun PROGRAM ssi_probeByte ARGS -X EXIT_CODE 1
    EXPECT_STDERR ${trace}/probeByte.stderr.txt)

# Scripted keys: each typed once the circuit has settled; the run ends after the last.
quoril_add_circuit_test(scriptedKeysFireAPulser PROGRAM ssi_pulser ARGS -X -P pp
    EXPECT_STDERR ${trace}/pulser.stderr.txt)
quoril_add_circuit_test(scriptedKeysToggleSwitchesAndReportUnboundKeys PROGRAM ssi_switchKeys ARGS -X -P aqba
    EXPECT_STDERR ${trace}/switchKeys.stderr.txt)
quoril_add_circuit_test(scriptedKeysWaitWhileAClockRuns PROGRAM ssi_keysWaitForClock ARGS -X -T 120 -P a
    EXPECT_STDERR ${trace}/keysWaitForClock.stderr.txt)
