# Elaboration speed: a circuit of 100,000 components is turned into tables, checked
# and given its activation lists (well under a second is the goal).
quoril_add_benchmark(elaborationBench elaborationBench.cpp)
