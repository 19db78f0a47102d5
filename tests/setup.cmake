# Set-up and quick start: every script with a #! line keeps its execute bit, so each
# runs as the README shows it.
add_test(NAME setup.scriptsAreExecutable
    COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/setup/scriptModes.sh ${PROJECT_SOURCE_DIR})
