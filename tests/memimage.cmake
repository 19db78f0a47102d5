# Memory images (-L, -D): the parser and dump format, and a circuit of three small
# memories run headless with images loaded, read back and dumped.
quoril_add_circuit(memoryCircuit memimage/memoryCircuit.cpp)
quoril_add_unit_test(MemImageTest memimage/MemImageTest.cpp datapath/ProbeRun.cpp)
target_include_directories(MemImageTest PRIVATE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/datapath)
target_compile_definitions(MemImageTest PRIVATE MEMORY_PROGRAM="$<TARGET_FILE:memoryCircuit>")
add_dependencies(MemImageTest memoryCircuit)
