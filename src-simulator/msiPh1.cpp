// Medium-scale construction functions: arithmetic and selection blocks, flip-flops and
// registers, text outputs. Each checks its lengths (a fault writes one line and counts
// one fatal diagnostic), builds its pin vectors and registers the component regardless.
#include "msiPh1.h"

#include <sstream>

#include "Ph1.h"
#include "addStCmp.h"
#include "iconData.h"
#include "msiRT.h"

// ---- helpers ----------------------------------------------------------------------------

static const char* decalOf(const SD& sd)
{
    // Inserting a null char pointer into a stream is undefined behaviour, so a missing decal
    // becomes empty text in the fault lines.
    return sd.decal ? sd.decal : "";
}

static void fatal(const std::ostringstream& line)
{
    // str() returns a temporary that lives until the end of this statement, so the pointer is
    // valid during the call and not after it.
    reportFatalDiagnostic(line.str().c_str());
}

// length == unit * 2^exponent; an exponent past 30 never fits a signal of any length.
static bool isPowerOfTwoMultiple(int length, int unit, int exponent)
{
    // The range test comes before the shift because a negative or oversized shift count is
    // undefined; up to 30, an int unit times the power always fits in 64 bits.
    if (exponent < 0 || exponent > 30) return false;
    // With unit 8 and exponent 2, 8 << 2 is 32, so only a length of 32 passes. Exponent 0 asks for
    // a length equal to the unit.
    return static_cast<long long>(length) == (static_cast<long long>(unit) << exponent);
}

// ---- arithmetic and selection -----------------------------------------------------------

void Adder(const SD& sd, const Signal& dataIn, const Signal& out)
{
    // The LL constant makes the doubling 64 bits wide, so a huge out.length cannot overflow. Two
    // 4-bit operands need exactly 8 data bits.
    if (dataIn.length != 2LL * out.length) {
        std::ostringstream line;
        line << "I/O length error--Adder " << decalOf(sd) << " at " << sd.graphicPosition
             << " dataIn.length = " << dataIn.length << " out.length = " << out.length;
        fatal(line);
    }
    // A signal of length 0 fills the control position, since the adder has data inputs and outputs
    // only.
    Signal none(0, "UnNamed");
    SecondaryEvaluatePointer noBlock;
    noBlock.s = nullptr;
    // The width travels as the component's single integer parameter. The evaluator takes it as the
    // operand size n and returns without a request when no parameter is there.
    int width = out.length;
    addStandardComponent(adder, noBlock, rectIcon, nullptr, nullptr, nullptr, 0, 0, "Adder", sd,
                         dataIn, none, out, 1, &width, 0, nullptr, 0, 0, 0);
}

// The counter reads its clock and clear at data inputs 0 and 1.
void Counter(const SD& sd, const Signal& in, const Signal& out)
{
    // Only a minimum is checked: the evaluator never looks at inputs above index 1. The output may
    // have any width, and the count wraps to zero after all ones.
    if (in.length < 2) {
        std::ostringstream line;
        line << "I/O length error--Counter() at " << sd.graphicPosition << " in.length = "
             << in.length << " should be at least 2.";
        fatal(line);
    }
    Signal none(0, "UnNamed");
    addStandardComponent(counter, rectIcon, "Counter", sd, in, none, out);
}

// Every output bit reads the input bit of the same index.
void Increment(const SD& sd, const Signal& in, const Signal& out)
{
    // A longer input is accepted and its upper bits are ignored: with 8 bits in and 4 out, only
    // input bits 0 to 3 matter.
    if (in.length < out.length) {
        std::ostringstream line;
        line << "I/O length error--Increment() at " << sd.graphicPosition << " in.length = "
             << in.length << " out.length = " << out.length
             << " in should be at least as long as out.";
        fatal(line);
    }
    Signal none(0, "UnNamed");
    addStandardComponent(increment, rectIcon, "Increment", sd, in, none, out);
}

void Mux(const SD& sd, const Signal& controlIn, const Signal& dataIn, const Signal& out)
{
    // Each select pattern picks one group of out.length data bits, so there must be
    // 2^controlIn.length groups: 3 select bits and a 4-bit output need 32 data bits.
    if (!isPowerOfTwoMultiple(dataIn.length, out.length, controlIn.length)) {
        std::ostringstream line;
        line << "I/O length error--Mux " << decalOf(sd) << " at " << sd.graphicPosition
             << " dataIn.length = " << dataIn.length << " controlIn.length = " << controlIn.length
             << " out.length = " << out.length;
        fatal(line);
    }
    // The data pins go before the control pins here, the reverse of this function's own parameter
    // order.
    addStandardComponent(mux, rectIcon, "Mux", sd, dataIn, controlIn, out);
}

void Decoder(const SD& sd, const Signal& controlIn, const Signal& dataIn, const Signal& out)
{
    // dataIn is the code and controlIn the single enable. A 3-bit code needs 8 outputs, one for
    // each value.
    if (!isPowerOfTwoMultiple(out.length, 1, dataIn.length) || controlIn.length != 1) {
        std::ostringstream line;
        line << "I/O length error--Decoder " << decalOf(sd) << " at " << sd.graphicPosition
             << " dataIn.length = " << dataIn.length << " controlIn.length = " << controlIn.length
             << " out.length = " << out.length;
        fatal(line);
    }
    addStandardComponent(decoder, rectIcon, "Decoder", sd, dataIn, controlIn, out);
}

void Encoder(const SD& sd, const Signal& dataIn, const Signal& out, const Signal& valid)
{
    // The reverse of the decoder's rule: 8 input lines need a 3-bit out, with valid as one more
    // single bit.
    if (!isPowerOfTwoMultiple(dataIn.length, 1, out.length) || valid.length != 1) {
        std::ostringstream line;
        line << "I/O length error--Encoder " << decalOf(sd) << " at " << sd.graphicPosition
             << " dataIn.length = " << dataIn.length << " out.length = " << out.length
             << " valid.length = " << valid.length;
        fatal(line);
    }
    Signal none(0, "UnNamed");
    // The inner parentheses make the comma join the two signals instead of separating arguments.
    // The right operand takes the low indices, so valid becomes the last output, where the
    // evaluator drives it.
    addStandardComponent(encoder, rectIcon, "Encoder", sd, dataIn, none, (valid, out));
}

void Gate(const SD& sd, const Signal& in, const Signal& out)
{
    if (in.length != 2 || out.length != 1) {
        std::ostringstream line;
        line << "I/O length error--Gate() at " << sd.graphicPosition << " in.length = "
             << in.length << " out.length = " << out.length << " should be 2 & 1.";
        fatal(line);
    }
    Signal none(0, "UnNamed");
    // Both pins are data inputs: the evaluator reads the clock at index 0 and the enable at index
    // 1.
    addStandardComponent(gate, rectIcon, "Gate", sd, in, none, out);
}

// ---- flip-flops and registers -----------------------------------------------------------

void Dff(const SD& sd, const Signal& in, const Signal& out)
{
    if (in.length != 4 || out.length != 1) {
        std::ostringstream line;
        line << "I/O length error--Dff() at " << sd.graphicPosition << " in.length = "
             << in.length << " out.length = " << out.length << " should be 4 & 1.";
        fatal(line);
    }
    Signal none(0, "UnNamed");
    // Even the clock is a data input here: the evaluator takes R, C, D and S from data inputs 0 to
    // 3, so the order of the joined signal matters.
    addStandardComponent(dff, rectIcon, "Dff", sd, in, none, out);
}

void Jkff(const SD& sd, const Signal& in, const Signal& out)
{
    // The evaluator reads R, K, C, J, S at indices 0 to 4. It drives the complement on output 0
    // and Q on output 1, which is why the signal is joined as (Q, QP).
    if (in.length != 5 || out.length != 2) {
        std::ostringstream line;
        line << "I/O length error--Jkff() at " << sd.graphicPosition << " in.length = "
             << in.length << " out.length = " << out.length << " should be 5 & 2.";
        fatal(line);
    }
    Signal none(0, "UnNamed");
    addStandardComponent(jkff, rectIcon, "Jkff", sd, in, none, out);
}

void Register(const SD& sd, const Signal& enable, const Signal& write, const Signal& dataIn,
              const Signal& out)
{
    // Each output bit loads the data bit of the same index, so the two widths must be equal.
    if (dataIn.length != out.length || write.length != 1 || enable.length != 1) {
        std::ostringstream line;
        line << "I/O lengths mismatch for Register " << decalOf(sd) << " at " << sd.graphicPosition
             << " dataIn.length = " << dataIn.length << " write.length = " << write.length
             << " enable.length = " << enable.length << " out.length = " << out.length;
        fatal(line);
    }
    // Joining as (enable, write) puts write at control 0 and enable at control 1, the order in
    // which the evaluator passes them on as clock and enable. Swapping them would clock the
    // register from enable.
    addStandardComponent(enabledRegister, rectIcon, "Register", sd, dataIn, (enable, write), out);
}

// Two independent checks: the single-bit pins, and the address and output widths.
void BitAddressibleRegister(const SD& sd, const Signal& clear, const Signal& set,
                            const Signal& enable, const Signal& write, const Signal& bitIn,
                            const Signal& writeAddress, const Signal& readAddress,
                            const Signal& bitOut, const Signal& registerOut)
{
    if (clear.length != 1 || set.length != 1 || enable.length != 1 || write.length != 1 ||
        bitIn.length != 1 || bitOut.length != 1) {
        std::ostringstream line;
        line << "Signal length error for AddressibleRegister " << decalOf(sd) << " at "
             << sd.graphicPosition
             << " clear, set, enable, write, bitIn or bitOut more than a single bit.";
        fatal(line);
    }
    // Once the two addresses are known to be equally long, one of them is enough to check the
    // output: 3 address bits need 8 register bits. The evaluator also relies on the equal lengths
    // to split the address pins in half.
    if (readAddress.length != writeAddress.length ||
        !isPowerOfTwoMultiple(registerOut.length, 1, readAddress.length)) {
        std::ostringstream line;
        line << "Signal length error for AddressibleRegister " << decalOf(sd) << " at "
             << sd.graphicPosition << " Read/Write Address or Output lengths do not agree.";
        fatal(line);
    }
    // The right operand lands lowest. With 3-bit addresses, readAddress is data 0 to 2,
    // writeAddress 3 to 5 and bitIn 6; write, enable, set and clear are controls 0 to 3; bitOut
    // follows the register bits. The evaluator depends on this layout.
    addStandardComponent(bitAddressibleRegister, rectIcon, "BitAddrReg", sd,
                         (bitIn, writeAddress, readAddress), (clear, set, enable, write),
                         (bitOut, registerOut));
}

// ---- text output ------------------------------------------------------------------------

void Stderr(const SD& sd, const Signal& in)
{
    // The ten pins are the character at indices 0 to 7, the clock at 8 and the enable at 9.
    if (in.length != 10) {
        std::ostringstream line;
        line << "I/O length error--Stderr() at " << sd.graphicPosition << " in.length = "
             << in.length << " should be 10.";
        fatal(line);
    }
    Signal none(0, "UnNamed");
    addStandardComponent(_stderr, rectIcon, "Stderr", sd, in, none, none);
}

// kind serves both as the name in the fault line and as the component's name. The data width is
// not checked, so any length is registered.
static void numberOutput(const char* kind, void (*evaluate)(int), const SD& sd,
                         const Signal& control, const Signal& data)
{
    if (control.length != 2) {
        std::ostringstream line;
        line << "I/O length error--" << kind << "() at " << sd.graphicPosition
             << " control.length = " << control.length << " should be 2.";
        fatal(line);
    }
    Signal none(0, "UnNamed");
    addStandardComponent(evaluate, rectIcon, kind, sd, data, control, none);
}

void IntOut(const SD& sd, const Signal& control, const Signal& data)
{
    numberOutput("IntOut", intOut, sd, control, data);
}

void HexOut(const SD& sd, const Signal& control, const Signal& data)
{
    // A width that is no multiple of four is accepted: 10 bits print as one 2-bit digit followed
    // by two 4-bit digits.
    numberOutput("HexOut", hexOut, sd, control, data);
}
