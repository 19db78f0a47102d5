// Large-scale construction functions: the multi-port register file and memory (shared
// evaluator, read ports 10 units ahead) and the read-only memory (delays 17 and 23).
#ifndef QUORIL_VLSIPH1_H
#define QUORIL_VLSIPH1_H

#include "Signal.h"
#include "Schmtc.h"

// The sizes a memory may have: 1 to 2^24 words of 1 to 256 bits (a multi-port memory
// of the largest size keeps 1 GiB of contents). A size outside them is a fatal
// diagnostic naming the component's position ("Error--Ram <decal> at <position>: size
// error" with a line per size, "Size error--Rom ..." in one line), and nothing is
// allocated for it.
const int maxMemoryWords = 1 << 24;
const int maxMemoryWidth = 256;

void RegisterFile(const SD& sd, const Signal& controlIn, const Signal& dataIn, const Signal& out,
                  int numberOfWords, int bitWordWidth, int portAddressSize,
                  int numberOfReadPorts, int numberOfWritePorts);
void Ram(const SD& sd, const Signal& controlIn, const Signal& dataIn, const Signal& out,
         int numberOfWords, int bitWordWidth, int portAddressSize,
         int numberOfReadPorts, int numberOfWritePorts);
void Rom(const SD& sd, const Signal& in, const Signal& out, int words, int bitsPerWord,
         const unsigned char* contents);

#endif
