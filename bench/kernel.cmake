# Kernel benchmarks: the event queue and signalTransition.
quoril_add_benchmark(kernelBench KernelBench.cpp)
