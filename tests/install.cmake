# The installed package: cmake --install of this build into a scratch prefix, then a
# circuit folder outside the tree built against it with find_package(Quoril) and with
# pkg-config, each program run headless with its probe lines compared.
add_test(NAME install.ownCircuitBuildsBothWays
    COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/install/ownCircuit.sh ${PROJECT_SOURCE_DIR}
            ${CMAKE_BINARY_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/install/majority.stderr.txt)
set_tests_properties(install.ownCircuitBuildsBothWays PROPERTIES TIMEOUT 300)
