# The machine: microinstructions per second headless, and the memory images' load and
# dump against size.
quoril_add_benchmark(machineBench machineBench.cpp)
target_link_libraries(machineBench PRIVATE microasm_core)
target_compile_definitions(machineBench PRIVATE MACHINE_PROGRAM="$<TARGET_FILE:machine>")
add_dependencies(machineBench machine)
