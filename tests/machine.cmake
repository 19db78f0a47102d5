# The machine (datapath/machine.cpp) and its micro-assembler: the translator's table of
# lines and errors, the program microasm, and the machine run headless with its
# microprograms: the sequencer, the halt rule, the memory timing and every example.
quoril_add_unit_test(MicroAsmTest machine/MicroAsmTest.cpp)
target_link_libraries(MicroAsmTest PRIVATE microasm_core)
target_compile_definitions(MicroAsmTest PRIVATE MICROASM_PROGRAM="$<TARGET_FILE:microasm>")
add_dependencies(MicroAsmTest microasm)

quoril_add_unit_test(MachineTest machine/MachineTest.cpp datapath/ProbeRun.cpp)
target_include_directories(MachineTest PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/datapath)
target_link_libraries(MachineTest PRIVATE microasm_core)
target_compile_definitions(MachineTest PRIVATE
    MACHINE_PROGRAM="$<TARGET_FILE:machine>"
    MICROASM_PROGRAM="$<TARGET_FILE:microasm>"
    MICROPROGRAMS="${PROJECT_SOURCE_DIR}/datapath/microprograms")
add_dependencies(MachineTest machine microasm)

# Each example with its check file, as the README runs them.
foreach(example count add multiply sum interpreter)
    add_test(NAME machine.example.${example}
        COMMAND ${CMAKE_COMMAND} -DNAME=${example}
            -DMICROPROGRAMS=${PROJECT_SOURCE_DIR}/datapath/microprograms
            -DIMAGE_DIR=${CMAKE_CURRENT_BINARY_DIR}/machineExamples
            -DMICROASM=$<TARGET_FILE:microasm> -DMACHINE=$<TARGET_FILE:machine>
            -P ${CMAKE_CURRENT_SOURCE_DIR}/machine/runExample.cmake)
endforeach()

# The window under the project's Xvfb: the README's commands, keys typed with xdotool,
# screenshots checked. It leaves machine.png (the halted machine) in machineWindow/.
quoril_add_window_test(Machine.windowStepsRunsAndKeepsTheHaltedState
    ${CMAKE_CURRENT_SOURCE_DIR}/machine/windowTest.sh 180
    ${PROJECT_SOURCE_DIR} ${CMAKE_BINARY_DIR} ${CMAKE_CURRENT_BINARY_DIR}/machineWindow)

# The README's headless commands for the machine, as written.
add_test(NAME Machine.readmeCommandsRunAsWritten
    COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/machine/readmeCommands.sh ${PROJECT_SOURCE_DIR} ${CMAKE_BINARY_DIR})
