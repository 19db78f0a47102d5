# A fuzzing build (QUORIL_FUZZ=ON with clang): every object gets libFuzzer's coverage
# instrumentation and the address and undefined-behaviour sanitizers, halting at the
# first report. Included by the top-level CMakeLists.txt before the simulator. With
# another compiler the fuzz targets are left out.
if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(WARNING "QUORIL_FUZZ needs clang (libFuzzer): the fuzz targets are left out. "
                    "fuzz/run.sh configures a clang build of its own.")
    set(QUORIL_FUZZ OFF)
    return()
endif()
add_compile_options(-fsanitize=fuzzer-no-link,address,undefined,float-divide-by-zero,float-cast-overflow
                    -fno-sanitize-recover=all -fno-omit-frame-pointer)
add_link_options(-fsanitize=address,undefined,float-divide-by-zero,float-cast-overflow)
