# The helpers a circuit project uses, in this tree and from an installed package
# (QuorilConfig.cmake includes this file): both link the imported-style targets
# Quoril::main (the entry point) and Quoril::quoril (the simulator and its library).

function(quoril_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra)
endfunction()

# A circuit program: one circuit description (defining simnet) linked with the simulator.
function(quoril_add_circuit name)
    add_executable(${name} ${ARGN})
    quoril_warnings(${name})
    target_compile_features(${name} PRIVATE cxx_std_17)
    target_link_libraries(${name} PRIVATE Quoril::main Quoril::quoril)
endfunction()
