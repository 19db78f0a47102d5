# The pictures of option -I: the datapath at its deepest level as PNG and SVG.
quoril_add_benchmark(imageBench ImageBench.cpp ${PROJECT_SOURCE_DIR}/datapath/help-DP2.cpp)
target_link_libraries(imageBench PRIVATE datapath_blocks)
