# Drawing tests: tiling, icons and interconnect, value panes and super probes.
quoril_add_unit_test(SchCellTest SchCellTest.cpp)
quoril_add_unit_test(ScrnTileTest ScrnTileTest.cpp)
quoril_add_unit_test(IconDrawTest IconDrawTest.cpp)
quoril_add_unit_test(PaneTest PaneTest.cpp)
quoril_add_unit_test(SupDispTest SupDispTest.cpp)

# With a window open: each case runs inside its own Xvfb (label display).
add_executable(SupDispWindowTest SupDispWindowTest.cpp)
quoril_warnings(SupDispWindowTest)
target_link_libraries(SupDispWindowTest PRIVATE quoril GTest::gtest GTest::gtest_main)
set_target_properties(SupDispWindowTest PROPERTIES
    CROSSCOMPILING_EMULATOR "bash;${CMAKE_CURRENT_SOURCE_DIR}/underXvfb.sh")
gtest_discover_tests(SupDispWindowTest DISCOVERY_TIMEOUT 60 PROPERTIES LABELS display TIMEOUT 60)

# Byte panes on screen, read at pixels computed from the scaling (label display).
quoril_add_circuit(bytePanes drawing/bytePanes.cpp)
quoril_add_window_test(drawing.bytePanesShowBarsAndGaps ${CMAKE_CURRENT_SOURCE_DIR}/drawing/bytePaneTest.sh 120
    $<TARGET_FILE:bytePanes>)
