# The browser view: one frame of the datapath (frameBench, goal under 50 ms), and the
# cost of serving a page to a run typed through it (browser/servingCost.py, run by
# hand: see bench/README.md).
quoril_add_benchmark(frameBench browser/FrameBench.cpp ${PROJECT_SOURCE_DIR}/datapath/help-DP2.cpp)
target_link_libraries(frameBench PRIVATE datapath_blocks)
