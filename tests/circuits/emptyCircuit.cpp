// emptyCircuit: no components at all; only Zero and One exist.
void simnet() {}
