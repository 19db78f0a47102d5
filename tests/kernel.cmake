# Kernel tests: event queue, transitions and scheduling, run loop, value utilities.
quoril_add_unit_test(SkewHeapTest SkewHeapTest.cpp)
quoril_add_unit_test(TransitTest TransitTest.cpp)
quoril_add_unit_test(RTSigSupTest RTSigSupTest.cpp)
quoril_add_unit_test(RunLoopTest RunLoopTest.cpp)
quoril_add_unit_test(ActivationMarksTest ActivationMarksTest.cpp)
