// Large-scale construction functions: the multi-port register file and memory (shared
// evaluator, read ports 10 units ahead) and the read-only memory (delays 17 and 23).
#ifndef QUORIL_VLSIPH1_H
#define QUORIL_VLSIPH1_H

#include "Signal.h"
#include "Schmtc.h"

void RegisterFile(const SD& sd, const Signal& controlIn, const Signal& dataIn, const Signal& out,
                  int numberOfWords, int bitWordWidth, int portAddressSize,
                  int numberOfReadPorts, int numberOfWritePorts);
void Ram(const SD& sd, const Signal& controlIn, const Signal& dataIn, const Signal& out,
         int numberOfWords, int bitWordWidth, int portAddressSize,
         int numberOfReadPorts, int numberOfWritePorts);
void Rom(const SD& sd, const Signal& in, const Signal& out, int words, int bitsPerWord,
         const unsigned char* contents);

#endif
