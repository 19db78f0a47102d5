# cmake --install: the two libraries, the headers a circuit description includes (in
# include/quoril/), the CMake package Quoril (lib/cmake/Quoril/) and quoril.pc
# (lib/pkgconfig/). Both packages find everything relative to where they are installed.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(QUORIL_CIRCUIT_HEADERS
    ${PROJECT_SOURCE_DIR}/lib/c/header/Sim.h
    ${PROJECT_SOURCE_DIR}/lib/c/header/Signal.h
    ${PROJECT_SOURCE_DIR}/lib/c/header/Schmtc.h
    ${PROJECT_SOURCE_DIR}/lib/c/header/addStCmp.h
    ${PROJECT_SOURCE_DIR}/lib/c/header/ssiPh1.h
    ${PROJECT_SOURCE_DIR}/src-simulator/msiPh1.h
    ${PROJECT_SOURCE_DIR}/src-simulator/vlsiPh1.h
    ${PROJECT_SOURCE_DIR}/src-simulator/cmdLine.h)  # the flag tables -p and -u set

# A library built with the sanitizers needs its programs linked with them too.
set(QUORIL_PC_LINK_FLAGS "")
if(QUORIL_SANITIZE)
    target_link_options(quoril INTERFACE "$<INSTALL_INTERFACE:${QUORIL_SANITIZER_FLAGS}>")
    list(JOIN QUORIL_SANITIZER_FLAGS " " flags)
    set(QUORIL_PC_LINK_FLAGS " ${flags}")
endif()

install(TARGETS quoril quoril_main EXPORT QuorilTargets
    ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
    INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/quoril)
install(FILES ${QUORIL_CIRCUIT_HEADERS} DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/quoril)

set(packageDir ${CMAKE_INSTALL_LIBDIR}/cmake/Quoril)
install(EXPORT QuorilTargets NAMESPACE Quoril:: DESTINATION ${packageDir})
configure_file(cmake/QuorilConfig.cmake.in QuorilConfig.cmake COPYONLY)
write_basic_package_version_file(QuorilConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/QuorilConfig.cmake
              ${CMAKE_CURRENT_BINARY_DIR}/QuorilConfigVersion.cmake
              cmake/QuorilCircuit.cmake
        DESTINATION ${packageDir})

# The prefix seen from the .pc file's folder: one .. per folder of lib/pkgconfig.
string(REGEX REPLACE "[^/]+" ".." QUORIL_PC_TO_PREFIX "${CMAKE_INSTALL_LIBDIR}/pkgconfig")
configure_file(cmake/quoril.pc.in quoril.pc @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/quoril.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
