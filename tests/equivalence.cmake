# Equivalence of the kernel's fast paths, on small versions of the benchmark circuits
# (bench/genCircuits: accumulators and XOR chains): every probe line, the printed
# registers and the waveform file against the build before the speed work, the
# registers also against genCircuits' own working-out, and every removal from the
# queue of a whole run against the merge rule (a build of the kernel that records its
# queue operations, QUORIL_TRACE_QUEUE).
add_executable(equivalence_genCircuits ${PROJECT_SOURCE_DIR}/bench/genCircuits.cpp)
quoril_warnings(equivalence_genCircuits)

add_executable(QueueTraceCheck equivalence/QueueTraceCheck.cpp)
quoril_warnings(QueueTraceCheck)
target_include_directories(QueueTraceCheck PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})

# The kernel once more, recording every queue operation; only the circuits below use it.
get_target_property(coreSources quoril_core SOURCES)
list(TRANSFORM coreSources PREPEND ${PROJECT_SOURCE_DIR}/src-simulator/)
add_library(equivalence_tracedCore STATIC ${coreSources} $<TARGET_OBJECTS:quoril_x11>)
quoril_warnings(equivalence_tracedCore)
target_compile_definitions(equivalence_tracedCore PRIVATE QUORIL_TRACE_QUEUE)
target_include_directories(equivalence_tracedCore PUBLIC ${PROJECT_SOURCE_DIR}/lib/c/header
    ${PROJECT_SOURCE_DIR}/src-simulator)
get_target_property(coreLibraries quoril_core LINK_LIBRARIES)
target_link_libraries(equivalence_tracedCore PUBLIC X11::X11 ${coreLibraries})

set(equivalenceDir ${CMAKE_CURRENT_BINARY_DIR}/equivalence)
set(equivalenceStop 10000)
foreach(circuit acc:300 xor:100)
    string(REPLACE ":" ";" parts ${circuit})
    list(GET parts 0 family)
    list(GET parts 1 size)
    set(name ${family}${size})
    set(source ${equivalenceDir}/${name}.cpp)
    add_custom_command(OUTPUT ${source}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${equivalenceDir}
        COMMAND equivalence_genCircuits cpp ${family} ${size} ${source}
        DEPENDS equivalence_genCircuits
        VERBATIM)
    quoril_add_circuit(equivalence_${name} ${source})
    add_executable(equivalence_${name}Traced ${source})
    quoril_warnings(equivalence_${name}Traced)
    target_link_libraries(equivalence_${name}Traced PRIVATE quoril_main equivalence_tracedCore)

    add_test(NAME equivalence.${name}ProbesRegistersAndWaveform
        COMMAND ${CMAKE_COMMAND}
            -DPROGRAM=$<TARGET_FILE:equivalence_${name}>
            -DGEN=$<TARGET_FILE:equivalence_genCircuits>
            -DFAMILY=${family} -DSIZE=${size} -DSTOP=${equivalenceStop}
            -DEXPECTED=${CMAKE_CURRENT_SOURCE_DIR}/equivalence/${name}
            -DWAVE=${equivalenceDir}/${name}.vcd
            -P ${CMAKE_CURRENT_SOURCE_DIR}/equivalence/compareBenchRun.cmake)
    add_test(NAME equivalence.${name}QueueRemovalsFollowTheMergeRule
        COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/equivalence/queueTrace.sh
            $<TARGET_FILE:equivalence_${name}Traced> $<TARGET_FILE:QueueTraceCheck>
            ${equivalenceDir}/${name}.trace ${equivalenceStop})
endforeach()
