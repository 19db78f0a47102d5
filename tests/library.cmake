# The library reference (docs/library.md) is correct by construction: every circuit in
# it is taken out of the page (library/extract.awk), built, run with the arguments the
# page shows, and its standard error compared with the output the page shows.
set(libraryPage ${PROJECT_SOURCE_DIR}/docs/library.md)
set(libraryRaw ${CMAKE_CURRENT_BINARY_DIR}/library/raw)
set(libraryDir ${CMAKE_CURRENT_BINARY_DIR}/library)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
    ${libraryPage} ${CMAKE_CURRENT_SOURCE_DIR}/library/extract.awk)
file(REMOVE_RECURSE ${libraryRaw})
file(MAKE_DIRECTORY ${libraryRaw})
execute_process(COMMAND awk -v out=${libraryRaw} -f ${CMAKE_CURRENT_SOURCE_DIR}/library/extract.awk
                        ${libraryPage}
    RESULT_VARIABLE extracted ERROR_VARIABLE extractErrors)
if(NOT extracted EQUAL 0)
    message(FATAL_ERROR "docs/library.md: an example does not have the form the tests read:\n"
                        "${extractErrors}")
endif()

file(STRINGS ${libraryRaw}/names libraryExamples)
foreach(example IN LISTS libraryExamples)
    # Copies rewrite a file only when it changed, so a reconfigure rebuilds nothing else.
    foreach(part .cpp .stderr.txt)
        configure_file(${libraryRaw}/${example}${part} ${libraryDir}/${example}${part} COPYONLY)
    endforeach()
    file(READ ${libraryRaw}/${example}.args arguments)
    separate_arguments(arguments UNIX_COMMAND "${arguments}")
    quoril_add_circuit(library_${example} ${libraryDir}/${example}.cpp)
    quoril_add_circuit_test(library.${example} PROGRAM library_${example} ARGS ${arguments}
        EXPECT_STDERR ${libraryDir}/${example}.stderr.txt)
endforeach()
