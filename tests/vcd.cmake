# The waveform file (-V): dumps of the small wave circuit, the blinker example and
# the datapath read back and compared with their probe lines and with GTKWave's own
# reader; the file while a run with a window halts, restarts and ends (label display).
quoril_add_circuit(vcd_waveCircuit vcd/waveCircuit.cpp)
quoril_add_circuit(vcd_nameCircuit vcd/nameCircuit.cpp)

add_library(vcd_read STATIC vcd/VcdRead.cpp)
quoril_warnings(vcd_read)

add_executable(vcdCheck vcd/vcdCheck.cpp)
quoril_warnings(vcdCheck)
target_link_libraries(vcdCheck PRIVATE vcd_read)

quoril_add_unit_test(VcdTest vcd/VcdTest.cpp datapath/ProbeRun.cpp)
target_link_libraries(VcdTest PRIVATE vcd_read)
target_compile_definitions(VcdTest PRIVATE
    WAVE_PROGRAM="$<TARGET_FILE:vcd_waveCircuit>"
    BLINKER_PROGRAM="$<TARGET_FILE:blinker>"
    DATAPATH_PROGRAM="$<TARGET_FILE:datapath>"
    NAMES_PROGRAM="$<TARGET_FILE:vcd_nameCircuit>"
    FAULTY_PROGRAM="$<TARGET_FILE:faultyBuild>")
add_dependencies(VcdTest vcd_waveCircuit vcd_nameCircuit blinker datapath faultyBuild)

quoril_add_window_test(vcd.windowRunHaltsRestartsAndExits ${CMAKE_CURRENT_SOURCE_DIR}/vcd/windowTest.sh 120
    $<TARGET_FILE:blinker> $<TARGET_FILE:vcdCheck>)

# GTKWave itself opens the datapath's dump and draws it; the picture is left in
# vcdGtkwave/gtkwave.png (the one in docs/ is made the same way).
add_test(NAME vcd.gtkwaveDrawsTheDatapathDump
    COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/vcd/gtkwaveShot.sh
            ${CMAKE_CURRENT_BINARY_DIR}/vcdGtkwave/gtkwave.png $<TARGET_FILE:datapath>)
set_tests_properties(vcd.gtkwaveDrawsTheDatapathDump PROPERTIES LABELS display TIMEOUT 120)
