# The datapath: each building block as a circuit of its own and the shipped program,
# run headless with scripted keys and read from their probe lines; the window under
# Xvfb (label display).

# Block circuits: tests/datapath/<name>.cpp becomes the program datapath_<name>.
set(DATAPATH_BLOCK_CIRCUITS fullAdder resetableReg16 fourPhaseClock alu16 shifter16)
foreach(circuit ${DATAPATH_BLOCK_CIRCUITS})
    quoril_add_circuit(datapath_${circuit} datapath/${circuit}.cpp)
    target_link_libraries(datapath_${circuit} PRIVATE datapath_blocks)
endforeach()

quoril_add_unit_test(DatapathBlocksTest datapath/BlocksTest.cpp datapath/ProbeRun.cpp)
target_compile_definitions(DatapathBlocksTest PRIVATE
    FULL_ADDER_PROGRAM="$<TARGET_FILE:datapath_fullAdder>"
    RESETABLE_REG16_PROGRAM="$<TARGET_FILE:datapath_resetableReg16>"
    FOUR_PHASE_CLOCK_PROGRAM="$<TARGET_FILE:datapath_fourPhaseClock>"
    ALU16_PROGRAM="$<TARGET_FILE:datapath_alu16>"
    SHIFTER16_PROGRAM="$<TARGET_FILE:datapath_shifter16>")
foreach(circuit ${DATAPATH_BLOCK_CIRCUITS})
    add_dependencies(DatapathBlocksTest datapath_${circuit})
endforeach()

quoril_add_unit_test(DatapathTest datapath/DatapathTest.cpp datapath/ProbeRun.cpp)
target_compile_definitions(DatapathTest PRIVATE DATAPATH_PROGRAM="$<TARGET_FILE:datapath>")
add_dependencies(DatapathTest datapath)

# The window under the project's Xvfb: keys typed with xdotool, screenshots checked.
# It leaves datapath.png (the window after one cycle) in datapathWindow/.
quoril_add_window_test(Datapath.windowStepsACycleAndShowsEachDetailLevel
    ${CMAKE_CURRENT_SOURCE_DIR}/datapath/windowTest.sh 180
    $<TARGET_FILE:datapath> ${CMAKE_CURRENT_BINARY_DIR}/datapathWindow)
