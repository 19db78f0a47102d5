# Generated benchmark circuits: accumulators (acc) and XOR chains (xor) at about 1k, 10k
# and 100k gates, each as a circuit program and as Verilog for Icarus. Not built by
# default and never run by ctest: bench/run-circuits.sh builds, runs and compares them.
add_executable(genCircuits genCircuits.cpp)
quoril_warnings(genCircuits)

set(QUORIL_CIRCUITS_DIR ${CMAKE_CURRENT_BINARY_DIR}/circuits)
add_custom_target(benchCircuits)
foreach(family acc xor)
    foreach(size 1k 10k 100k)
        set(name ${family}${size})
        set(source ${QUORIL_CIRCUITS_DIR}/${name}.cpp)
        set(verilog ${QUORIL_CIRCUITS_DIR}/${name}.v)
        add_custom_command(OUTPUT ${source} ${verilog}
            COMMAND ${CMAKE_COMMAND} -E make_directory ${QUORIL_CIRCUITS_DIR}
            COMMAND genCircuits cpp ${family} ${size} ${source}
            COMMAND genCircuits verilog ${family} ${size} ${verilog}
            DEPENDS genCircuits
            COMMENT "Generating the ${name} benchmark circuit"
            VERBATIM)
        quoril_add_circuit(${name}Circuit ${source})
        set_target_properties(${name}Circuit PROPERTIES EXCLUDE_FROM_ALL TRUE
            RUNTIME_OUTPUT_DIRECTORY ${QUORIL_CIRCUITS_DIR})
        add_dependencies(benchCircuits ${name}Circuit)
    endforeach()
endforeach()
