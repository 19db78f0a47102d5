// Medium-scale construction functions: arithmetic and selection blocks, flip-flops and
// registers (delays 13 quick, 17 lazy), and the text outputs. A length fault writes one
// line, counts one fatal diagnostic and still registers the component.
#ifndef QUORIL_MSIPH1_H
#define QUORIL_MSIPH1_H

#include "Signal.h"
#include "Schmtc.h"

// Arithmetic and selection. Pins: index 0 is the least significant (right operand of ',').
void Adder(const SD& sd, const Signal& dataIn, const Signal& out);       // dataIn (b, a), 2n bits
void Counter(const SD& sd, const Signal& in, const Signal& out);         // in (clear, clock)
void Increment(const SD& sd, const Signal& in, const Signal& out);       // out = in + 1
void Mux(const SD& sd, const Signal& controlIn, const Signal& dataIn, const Signal& out);
void Decoder(const SD& sd, const Signal& controlIn, const Signal& dataIn, const Signal& out);
void Encoder(const SD& sd, const Signal& dataIn, const Signal& out, const Signal& valid);
void Gate(const SD& sd, const Signal& in, const Signal& out);            // in (E, C)

// Flip-flops and registers.
void Dff(const SD& sd, const Signal& in, const Signal& out);             // in (S, D, C, R)
void Jkff(const SD& sd, const Signal& in, const Signal& out);            // in (S, J, C, K, R), out (Q, QP)
void Register(const SD& sd, const Signal& enable, const Signal& write, const Signal& dataIn,
              const Signal& out);
void BitAddressibleRegister(const SD& sd, const Signal& clear, const Signal& set,
                            const Signal& enable, const Signal& write, const Signal& bitIn,
                            const Signal& writeAddress, const Signal& readAddress,
                            const Signal& bitOut, const Signal& registerOut);

// Text output on standard error, on the rising clock edge while enabled.
void Stderr(const SD& sd, const Signal& in);                             // in (E, C, char[7..0])
void IntOut(const SD& sd, const Signal& control, const Signal& data);    // control (E, C)
void HexOut(const SD& sd, const Signal& control, const Signal& data);

#endif
