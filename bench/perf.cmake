# Performance measurements of the kernel's own: the run loop's counters and the
# benchmarks of bench/perf/.
# QUORIL_COUNT_EVENTS builds a simulator that counts the run's work (applied events,
# changes, evaluations, passes) and writes it as one "Counters: ..." line on standard
# error at the end of the run; the product's output is otherwise unchanged. Only for
# benchmark builds: the tests compare standard error and fail with it.
option(QUORIL_COUNT_EVENTS "Count applied events and report them at the end of a run (benchmarks only)" OFF)
if(QUORIL_COUNT_EVENTS)
    target_compile_definitions(quoril_core PRIVATE QUORIL_COUNT_EVENTS)
endif()

# QUORIL_TRACE_QUEUE builds a simulator that writes every queue operation to the file
# named by the environment variable QUORIL_QUEUE_TRACE; queueReplay, built only
# without it (so that it runs the queue untraced), replays such a trace against the
# queue alone. queueFloor.sh builds both and runs them.
option(QUORIL_TRACE_QUEUE "Write every event queue operation to a trace file (benchmarks only)" OFF)
if(QUORIL_TRACE_QUEUE)
    target_compile_definitions(quoril_core PRIVATE QUORIL_TRACE_QUEUE)
else()
    add_executable(queueReplay perf/queueReplay.cpp)
    quoril_warnings(queueReplay)
    target_link_libraries(queueReplay PRIVATE quoril)
endif()

# footprint.sh measures the bytes a component and a wire cost with this program.
quoril_add_circuit(footprintCircuit perf/footprint.cpp)

# Elaboration of 100,000 components with the tiling (the 0.5 s goal), stage by stage.
quoril_add_benchmark(elaborationTilingBench perf/ElaborationTilingBench.cpp)
