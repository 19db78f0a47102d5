// Small-scale construction functions: logic gates, sources and control, probes.
// Every gate and source requests its outputs with the delays 7 (quick) and 10 (lazy).
// Length errors here end the program at once with exit code 1.
#ifndef QUORIL_SSIPH1_H
#define QUORIL_SSIPH1_H

#include "Signal.h"
#include "Schmtc.h"

// Gates. One output element is driven (element 0 of out) unless a vector form applies.
// And/Or with out of n > 1 elements: n gates, gate i over in elements i*N .. (i+1)*N-1.
void And(const SD& sd, const Signal& in, const Signal& out);
void And(const SD& sd, const Signal& in1, const Signal& in2, const Signal& out);  // element-wise
void Or(const SD& sd, const Signal& in, const Signal& out);
void Or(const SD& sd, const Signal& in1, const Signal& in2, const Signal& out);   // element-wise
void Not(const SD& sd, const Signal& in, const Signal& out);   // one inverter per element
void Nand(const SD& sd, const Signal& in, const Signal& out);
void Nor(const SD& sd, const Signal& in, const Signal& out);
void Xor(const SD& sd, const Signal& in, const Signal& out);
void Xnor(const SD& sd, const Signal& in, const Signal& out);
void MultiLevelCompare(const SD& sd, const Signal& in, const Signal& out);  // in[0] == in[1]
// The elements of inComplement enter complemented (data inputs); inTrue as is (control).
void Iand(const SD& sd, const Signal& inTrue, const Signal& inComplement, const Signal& out);
void Inand(const SD& sd, const Signal& inTrue, const Signal& inComplement, const Signal& out);
void CiOr(const SD& sd, const Signal& inTrue, const Signal& inComplement, const Signal& out);
void CiNor(const SD& sd, const Signal& inTrue, const Signal& inComplement, const Signal& out);
void Tsb(const SD& sd, const Signal& in, const Signal& control, const Signal& out);  // 1 bit each

// Sources and control. init is Zero or One: the source's initial value i.
void Switch(const SD& sd, const Signal& out, char keyChar, const Signal& init, const char* label);
void Pulser(const SD& sd, const Signal& out, char keyChar, int duration, const Signal& init);
void PowerOn(const SD& sd, const Signal& out, int time, const Signal& init);
void Clock(const SD& sd, const Signal& out, int duration, int offset, int period, const Signal& init);
void Stop(const SD& sd, const Signal& in);
void Module(const SD& sd, const Signal& in, const Signal& out);
void Module(const SD& sd, const char* tag, const Signal& in, const Signal& out);
void Space(const SD& sd);

// Probes: headless, each single-wire probe writes one line per change of its wire.
void Probe(const SD& sd, const Signal& in, const char* label, int numberOfPartitions,
           const int* partitionSize);
void ProbeH(const SD& sd, const Signal& in, const char* label);
void ProbeByte(const SD& sd, const Signal& in, const char* label);
void ProbeByteH(const SD& sd, const Signal& in, const char* label);

#endif
