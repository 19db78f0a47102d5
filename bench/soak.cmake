# Soak and load checks of the kernel (never part of ctest): bench/soak/soak.sh builds
# and runs them and prints their figures.
add_executable(soak soak/soak.cpp)
quoril_warnings(soak)
target_link_libraries(soak PRIVATE quoril)
