# The cost of a check file: a clocked run with and without 10,000 check steps.
quoril_add_benchmark(checksBench ChecksBench.cpp)
