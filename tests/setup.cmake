# Set-up and quick start: every script with a #! line keeps its execute bit, so each
# runs as the README shows it; scripts/test.sh, on a scratch project, switches the tests
# on whatever configured its folder before, rebuilds a change and fails without tests.
add_test(NAME setup.scriptsAreExecutable
    COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/setup/scriptModes.sh ${PROJECT_SOURCE_DIR})
add_test(NAME setup.testScriptAlwaysTestsWhatChanged
    COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/setup/testScript.sh ${PROJECT_SOURCE_DIR})
set_tests_properties(setup.testScriptAlwaysTestsWhatChanged PROPERTIES TIMEOUT 120)
add_test(NAME setup.readmeNamesEachGroupsPackages
    COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/setup/readmePackages.sh ${PROJECT_SOURCE_DIR})
