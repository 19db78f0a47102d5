// Medium-scale evaluators: arithmetic and selection, flip-flops and registers (requests
// with 13 quick, 17 lazy), and the text outputs on standard error. Each reads its pins
// through its rows of phaseTwo and the present values of phaseThree, and keeps its
// clocking in state[cind]. A component whose pins do not fit its kind only exists in a
// circuit the build refuses; the guards at the top merely keep every read inside the pins.
#include "msiRT.h"

#include <iostream>

#include "Ph2.h"
#include "Ph3.h"
#include "Ph4.h"
#include "RTSigSup.h"
#include "Sim.h"

static const int quickTime = 13;
static const int lazyTime = 17;

// ---- pin access -------------------------------------------------------------------------

// The pins come from the component's record, a copy of its rows of the tables.
static inline SignalValue dataValue(int cind, int k)
{
    // k is not checked here. The caller must have bounded it first, through hasPins or a loop
    // limit taken from the pin counts.
    return phaseThree->currentSignals[phaseThree->pinsOf(cind).dataInputs[k]];
}

static inline SignalValue controlValue(int cind, int k)
{
    return phaseThree->currentSignals[phaseThree->pinsOf(cind).controlInputs[k]];
}

static inline SignalValue outputValue(int cind, int k)
{
    // This is the present value of the output signal; a request made earlier in the same
    // evaluation does not show here yet.
    return phaseThree->currentSignals[phaseThree->pinsOf(cind).outputs[k]];
}

static inline void request(int cind, int k, SignalValue v)
{
    phaseFour->signalTransition(phaseThree->pinsOf(cind).outputs[k], v, quickTime, lazyTime);
}

static inline bool isDefinite(SignalValue v)
{
    // Everything else, XXX and UNINITIALIZED included, counts as unknown to the callers.
    return v == ZERO || v == ONE;
}

static inline bool hasPins(int cind, int data, int control, int out)
{
    // The three numbers are minimums: 0 means the caller needs none of that sort, and surplus pins
    // pass.
    const ComponentPins& p = phaseThree->pinsOf(cind);
    return p.numberOfDataInputs >= data && p.numberOfControlInputs >= control && p.numberOfOutputs >= out;
}

// ---- arithmetic and selection -----------------------------------------------------------

static SignalValue sumOf(SignalValue a, SignalValue b, SignalValue c)
{
    // One unknown operand makes the sum bit unknown, whatever the other two are.
    if (!isDefinite(a) || !isDefinite(b) || !isDefinite(c)) return XXX;
    // The sum is the parity of the ones: three ones are odd and give ONE, two give ZERO.
    int ones = (a == ONE) + (b == ONE) + (c == ONE);
    return (ones & 1) ? ONE : ZERO;
}

static SignalValue carryOf(SignalValue a, SignalValue b, SignalValue c)
{
    // Two equal definite values settle the carry whatever the third is. ONE, ONE, XXX carries ONE
    // and ZERO, ZERO, XXX carries ZERO, so an unknown low bit need not spoil the sums above it.
    if ((a == ONE) + (b == ONE) + (c == ONE) >= 2) return ONE;
    if ((a == ZERO) + (b == ZERO) + (c == ZERO) >= 2) return ZERO;
    return XXX;
}

void adder(int cind)
{
    // The count is tested before parameter 0 is read, and n is then held within the pins, so the
    // loop can index them freely.
    if (phaseTwo->numberOfIntegerParameters[cind] < 1) return;
    int n = phaseTwo->integerParameters[cind][0];
    // Halving the pin count instead of doubling n avoids an overflow for a large n.
    if (n < 0 || n > phaseTwo->numberOfOutputs[cind] || n > phaseTwo->numberOfDataInputs[cind] / 2)
        return;
    // There is no carry input, and the carry out of the last bit is dropped: in 4 bits, 9 + 8
    // gives 1.
    SignalValue carry = ZERO;
    for (int k = 0; k < n; k++) {
        SignalValue a = dataValue(cind, k);
        // The first operand occupies pins 0 to n-1 and the second pins n to 2n-1.
        SignalValue b = dataValue(cind, n + k);
        request(cind, k, sumOf(a, b, carry));
        // This must follow the sum request, which still needs the carry into bit k.
        carry = carryOf(a, b, carry);
    }
}

static void clearCount(int cind)
{
    for (int k = 0; k < phaseTwo->numberOfOutputs[cind]; k++) request(cind, k, ZERO);
}

// Adds one to the present count; an indefinite bit stops the walk and the counter.
static void countUp(int cind, int& state)
{
    // Ones turn to zeros up to and including the run's end, and the first zero turns to one: 0111
    // becomes 1000. When every bit is ONE the loop runs out and the count wraps to zero.
    for (int k = 0; k < phaseTwo->numberOfOutputs[cind]; k++) {
        SignalValue v = outputValue(cind, k);
        if (v == ONE) {
            request(cind, k, ZERO);
        } else if (v == ZERO) {
            request(cind, k, ONE);
            return;
        } else {
            std::cerr << "Counter clocked when the count is in transition" << std::endl;
            // State 0 has no case in the counter's switch, so clocks are ignored until clear is
            // ZERO again. Requests already made for lower bits are not withdrawn.
            state = 0;
            return;
        }
    }
}

void counter(int cind)
{
    if (!hasPins(cind, 2, 0, 0)) return;
    SignalValue clock = dataValue(cind, 0);
    SignalValue clear = dataValue(cind, 1);
    // State 0 waits for a first clear, 1 holds while clear is active, 2 waits for a high clock and
    // 3 for its fall. Clear acts at ZERO, and the count advances on the falling edge.
    int& state = phaseTwo->state[cind];
    if (state != 1 && clear == ZERO) {  // the first row of states 0, 2 and 3
        clearCount(cind);
        state = 1;
        return;
    }
    switch (state) {
    case 1:
        if (clear == ONE) state = 2;
        break;
    case 2:
        if (clock == ONE) state = 3;
        break;
    case 3:
        if (clock == ZERO) {
            // The state is set before countUp, which may put it back to 0; in the other order that
            // reset would be lost.
            state = 2;
            countUp(cind, state);
        }
        break;
    }
}

void increment(int cind)
{
    int n = phaseTwo->numberOfOutputs[cind];
    if (!hasPins(cind, n, 0, n)) return;
    // The initial carry is the one being added. For 0011, bits 0 and 1 become ZERO, bit 2 becomes
    // ONE and ends the carry, and bit 3 is copied.
    bool carry = true;
    for (int i = 0; i < n; i++) {
        SignalValue v = dataValue(cind, i);
        if (!carry) {
            // Above the first ZERO the input is passed on unchanged, an indefinite value included.
            request(cind, i, v);
        } else if (v == ONE) {
            request(cind, i, ZERO);
        } else if (v == ZERO) {
            request(cind, i, ONE);
            carry = false;
        } else {
            request(cind, i, XXX);
        }
    }
}

void mux(int cind)
{
    int w = phaseTwo->numberOfOutputs[cind];
    // The control pins are read as one binary number; a negative result is treated below as a
    // select that is not known.
    int p = integerFromSignals(phaseTwo->numberOfControlInputs[cind],
                               phaseTwo->controlInputs[cind]);
    // A select past the data pins (a refused circuit only) counts as indeterminate.
    if (p >= 0 && static_cast<long long>(p) * w + w > phaseTwo->numberOfDataInputs[cind]) p = -1;
    // Group p starts at data pin p * w: with p = 2 and w = 4, pins 8 to 11 are copied. With a
    // negative p no data pin is read and every output gets XXX.
    for (int i = 0; i < w; i++) request(cind, i, p < 0 ? XXX : dataValue(cind, p * w + i));
}

void decoder(int cind)
{
    if (!hasPins(cind, 0, 1, 0)) return;
    SignalValue enable = controlValue(cind, 0);
    // v stays -1 unless enable is ONE and the code is readable, which lets the loop tell a known
    // code from an unknown one.
    int v = -1;
    if (enable == ONE)
        v = integerFromSignals(phaseTwo->numberOfDataInputs[cind], phaseTwo->dataInputs[cind]);
    for (int i = 0; i < phaseTwo->numberOfOutputs[cind]; i++) {
        SignalValue out = XXX;
        // A disabled decoder drives all zeros even when the code is unknown. Enabled with code 5,
        // only output 5 is ONE; an unknown enable or code gives XXX everywhere.
        if (enable == ZERO) out = ZERO;
        else if (v >= 0) out = (i == v) ? ONE : ZERO;
        request(cind, i, out);
    }
}

static inline SignalValue bitOf(int value, int i)
{
    // The limit keeps the shift count within an int; the values passed are not negative, so the
    // bits above 30 are zero.
    return (i < 31 && ((value >> i) & 1)) ? ONE : ZERO;
}

void encoder(int cind)
{
    if (!hasPins(cind, 0, 0, 1)) return;
    int m = phaseTwo->numberOfOutputs[cind] - 1;  // output m is valid
    int position = -1;
    bool invalid = false;
    // Scanning downwards makes the first ONE found the highest, which wins. The scan still goes on
    // to the bottom, because an unknown input below the winner also makes the result invalid.
    for (int k = phaseTwo->numberOfDataInputs[cind] - 1; k >= 0; k--) {
        SignalValue v = dataValue(cind, k);
        if (v == ONE && position < 0) position = k;
        else if (!isDefinite(v)) invalid = true;
    }
    if (invalid || position < 0) {
        // With no ONE at all, the position and valid are all ZERO; with an unknown input, they are
        // all XXX.
        for (int i = 0; i <= m; i++) request(cind, i, invalid ? XXX : ZERO);
        return;
    }
    request(cind, m, ONE);
    // Position 5 on three bits is driven as ONE, ZERO, ONE from bit 0 upwards.
    for (int i = 0; i < m; i++) request(cind, i, bitOf(position, i));
}

void gate(int cind)
{
    if (!hasPins(cind, 2, 0, 1)) return;
    SignalValue c = dataValue(cind, 0);
    SignalValue e = dataValue(cind, 1);
    int& state = phaseTwo->state[cind];
    // A request is made only when a step sets this mark, so an evaluation that changes nothing
    // leaves the output alone.
    bool marked = false;
    SignalValue gc = ZERO;
    // The first evaluation continues into the switch as state 1. If the enable is already
    // definite, ZERO replaces UNINITIALIZED and a single request goes out.
    if (state == 0) {
        gc = UNINITIALIZED;
        marked = true;
        state = 1;
    }
    switch (state) {
    case 1:
        if (isDefinite(e)) {
            gc = ZERO;
            marked = true;
            state = 2;
        }
        break;
    case 2:
        if (c == ONE && e == ONE) {
            gc = ONE;
            marked = true;
            state = 4;
        } else if (c == ONE) {
            // The clock rose without an enable. Waiting in state 3 until it falls keeps a late
            // enable from letting through part of a pulse.
            state = 3;
        }
        break;
    case 3:
        if (c == ZERO) state = 2;
        break;
    case 4:
        // The enable is not looked at while a pulse is passing, so the pulse ends with the clock
        // and is not cut short.
        if (c == ZERO) {
            gc = ZERO;
            marked = true;
            state = 2;
        }
        break;
    }
    if (marked) request(cind, 0, gc);
}

// ---- flip-flops and registers -----------------------------------------------------------

void dff(int cind)
{
    if (!hasPins(cind, 4, 0, 1)) return;
    int& state = phaseTwo->state[cind];
    // The first evaluation only makes the output unknown; the pins are not looked at until the
    // next one.
    if (state == 0) {
        state = 1;
        request(cind, 0, XXX);
        return;
    }
    SignalValue r = dataValue(cind, 0);
    SignalValue c = dataValue(cind, 1);
    SignalValue s = dataValue(cind, 3);
    // Set and reset act at ONE. When both are ONE, or either is unknown, none of the branches
    // applies and both state and output stay as they are.
    if (r == ZERO && s == ZERO) {
        // A load needs the clock seen at ZERO and later at ONE. An indefinite clock in between
        // changes nothing, so ZERO, XXX, ONE still loads.
        if (state == 1 && c == ZERO) {
            state = 2;
        } else if (state == 2 && c == ONE) {
            state = 1;
            request(cind, 0, dataValue(cind, 2));
        }
    } else if (r == ZERO && s == ONE) {
        // Going back to state 1 means the clock must be seen low again before data can load, even
        // if it is high when set is released.
        state = 1;
        request(cind, 0, ONE);
    } else if (r == ONE && s == ZERO) {
        state = 1;
        request(cind, 0, ZERO);
    }
}

// The state a rising clock arms, from J, K and (for a toggle) the present Q.
static int jkArmedState(SignalValue j, SignalValue k, SignalValue q)
{
    // State 3 will drive Q to ZERO, 4 to ONE and 5 to XXX when the clock falls; 1 keeps Q and
    // waits for a low clock.
    if (j == ZERO && k == ONE) return 3;
    if (j == ONE && k == ZERO) return 4;
    // The toggle picks the opposite of the present Q, so Q at ZERO arms state 4; an unknown Q
    // stays unknown.
    if (j == ONE && k == ONE) return q == ZERO ? 4 : q == ONE ? 3 : 5;
    if (j == ZERO && k == ZERO) return 1;
    return 5;
}

static inline SignalValue jkOpposite(SignalValue q)
{
    return q == ZERO ? ONE : q == ONE ? ZERO : XXX;
}

void jkff(int cind)
{
    if (!hasPins(cind, 5, 0, 2)) return;
    int& state = phaseTwo->state[cind];
    if (state == 0) {
        state = 1;
        request(cind, 0, XXX);
        request(cind, 1, XXX);
        return;
    }
    SignalValue r = dataValue(cind, 0);
    SignalValue c = dataValue(cind, 2);
    SignalValue s = dataValue(cind, 4);
    bool set = false;
    SignalValue q = XXX;
    if (r == ZERO && s == ZERO) {
        if (state == 1 && c == ZERO) {
            state = 2;
        } else if (state == 2 && c == ONE) {
            // J and K are sampled at the rising edge, and the result stays in the state until the
            // clock falls. Later changes of J and K during the high phase have no effect. Output 1
            // is Q.
            state = jkArmedState(dataValue(cind, 3), dataValue(cind, 1), outputValue(cind, 1));
        } else if (state >= 3 && state <= 5 && c == ZERO) {
            q = state == 3 ? ZERO : state == 4 ? ONE : XXX;
            set = true;
            state = 2;
        }
    } else if (r == ZERO && s == ONE) {
        q = ONE;
        set = true;
        // State 1 also discards a result armed by an earlier rising edge, so a set or reset is not
        // undone when the clock falls.
        state = 1;
    } else if (r == ONE && s == ZERO) {
        q = ZERO;
        set = true;
        state = 1;
    }
    if (set) {
        request(cind, 0, jkOpposite(q));
        request(cind, 1, q);
    }
}

// Returns 1 in the evaluation that finds the clock and the enable both ONE while in state 2,
// otherwise 0. The call advances the state, so an evaluator must call it just once per evaluation.
int enabledClockEdge(int& state, SignalValue clock, SignalValue enable)
{
    if (state == 0) state = 1;
    switch (state) {
    case 1:
        // This evaluation cannot report an edge; it only notes that the enable has become
        // definite.
        if (isDefinite(enable)) state = 2;
        return 0;
    case 2:
        if (clock == ONE && enable == ONE) {
            state = 4;
            return 1;
        }
        // A clock that rises without an enable is used up: enabling later in the same high phase
        // gives no edge.
        if (clock == ONE) state = 3;
        return 0;
    case 3:
    case 4:
        // Only a definite ZERO re-arms the detector; an indefinite clock leaves it waiting.
        if (clock == ZERO) state = 2;
        return 0;
    }
    return 0;
}

void enabledRegister(int cind)
{
    if (!hasPins(cind, 0, 2, 0)) return;
    if (!enabledClockEdge(phaseTwo->state[cind], controlValue(cind, 0), controlValue(cind, 1)))
        return;
    int n = phaseTwo->numberOfOutputs[cind];
    // The shorter of the two widths limits the loop, so no pin is read or driven past its row.
    if (phaseTwo->numberOfDataInputs[cind] < n) n = phaseTwo->numberOfDataInputs[cind];
    // Values are copied as they are, so an unknown data bit is loaded as unknown.
    for (int i = 0; i < n; i++) request(cind, i, dataValue(cind, i));
}

enum BitWrite { writeNone, writeAll, writeOne };

// Clear alone or set alone: the value every bit is forced to.
static bool forcedValue(SignalValue c, SignalValue s, SignalValue& q)
{
    // With both ONE, both ZERO or either unknown, q is left untouched and nothing is forced.
    if (c == ONE && s == ZERO) q = ZERO;
    else if (c == ZERO && s == ONE) q = ONE;
    else return false;
    return true;
}

// One step of the bit-addressable register's table: sets q and says what to write.
static BitWrite bitRegisterStep(int& state, SignalValue c, SignalValue s, SignalValue e,
                                SignalValue w, SignalValue bitIn, SignalValue& q)
{
    bool allLow = c == ZERO && s == ZERO && w == ZERO;
    // State 0 is the start, 1 waits for a first clear, set or all-low, 2 waits for clear, set and
    // write to be low after a forced value, 3 is ready, and 4 lasts while write is high.
    switch (state) {
    case 0:
        q = XXX;
        state = 1;
        return writeAll;
    case 1:
        if (forcedValue(c, s, q)) {
            state = 2;
            return writeAll;
        }
        if (allLow) state = 3;
        return writeNone;
    case 2:
        if (allLow) state = 3;
        return writeNone;
    case 3:
        // Clear and set are tested before the write, so a rising write in the same evaluation
        // loses to them.
        if (forcedValue(c, s, q)) {
            state = 2;
            return writeAll;
        }
        if (e == ONE && w == ONE) {
            q = bitIn;
            state = 4;
            return writeOne;
        }
        // A write that rises without a definite enable also goes to state 4, so enabling it later
        // does nothing until write has been low.
        if (w == ONE) state = 4;
        return writeNone;
    case 4:
        if (w == ZERO) {
            state = 3;
            return writeNone;
        }
        // Clear or set alone still forces all bits while write is high, and the state stays 4
        // until write falls.
        return forcedValue(c, s, q) ? writeAll : writeNone;
    }
    return writeNone;
}

void bitAddressibleRegister(int cind)
{
    if (!hasPins(cind, 1, 4, 1)) return;
    int nd = phaseTwo->numberOfDataInputs[cind];
    int* in = phaseTwo->dataInputs[cind];
    // One pin is bitIn and the rest are two equal addresses: 7 data pins give a = 3, with the read
    // address at pins 0 to 2 and the write address at 3 to 5.
    int a = (nd - 1) / 2;
    int registerBits = phaseTwo->numberOfOutputs[cind] - 1;  // bitOut is the last output
    int writeBitAddress = integerFromSignals(a, in + a);
    int readBitAddress = integerFromSignals(a, in);
    SignalValue q = XXX;
    BitWrite what = bitRegisterStep(phaseTwo->state[cind], controlValue(cind, 3),
                                    controlValue(cind, 2), controlValue(cind, 1),
                                    controlValue(cind, 0), dataValue(cind, nd - 1), q);
    int written = -1;
    if (what == writeAll) {
        // A forced value goes to every output, the bitOut pin at index registerBits included.
        for (int i = 0; i <= registerBits; i++) request(cind, i, q);
    } else if (what == writeOne && writeBitAddress >= 0 && writeBitAddress < registerBits) {
        // An unknown or out-of-range write address changes no bit, although the step has already
        // moved the state on.
        request(cind, writeBitAddress, q);
        written = writeBitAddress;
    }
    // A bit written in this evaluation is not current yet: it is read back from q.
    SignalValue bitOut = XXX;
    if (readBitAddress >= 0 && readBitAddress < registerBits) {
        bool fresh = what == writeAll || written == readBitAddress;
        bitOut = fresh ? q : outputValue(cind, readBitAddress);
    }
    // bitOut is requested in every evaluation, so a changed read address shows without a write. An
    // unknown address gives XXX.
    request(cind, registerBits, bitOut);
}

// ---- text output ------------------------------------------------------------------------

static void reportUnreadyBits(const char* kind, int state)
{
    // Callers report only after an accepted clock edge, which has just set the state to 4, so that
    // is the number printed.
    std::cerr << std::endl
              << "ERROR -- " << kind << " component trying to output uninitialized bits "
              << std::endl
              << " or bits in transition." << " state = " << std::dec << state << std::endl;
}

// A code below 128: control characters as ^ and the letter 64 above them.
static void writeSevenBitCode(int w)
{
    if (w <= 31) std::cerr << '^' << static_cast<char>(w + 64);
    else std::cerr << static_cast<char>(w);
}

void _stderr(int cind)
{
    if (!hasPins(cind, 10, 0, 0)) return;
    int& state = phaseTwo->state[cind];
    // The clock and enable sit above the eight character pins. The early return still keeps the
    // new state, since state refers to the table entry.
    if (!enabledClockEdge(state, dataValue(cind, 8), dataValue(cind, 9))) return;
    int v = integerFromSignals(8, phaseTwo->dataInputs[cind]);
    if (v < 0) {
        reportUnreadyBits("Stderr", state);
    } else if (v == 10) {
        // Code 10 is tested before the general case, which would print it as ^J.
        std::cerr << std::endl;
    } else if (v < 128) {
        writeSevenBitCode(v);
    } else {
        std::cerr << '|';
        // A code with the top bit set prints as a bar and the code 128 lower: 193 gives |A.
        writeSevenBitCode(v - 128);
    }
}

void intOut(int cind)
{
    if (!hasPins(cind, 0, 2, 0)) return;
    int& state = phaseTwo->state[cind];
    if (!enabledClockEdge(state, controlValue(cind, 0), controlValue(cind, 1))) return;
    int v = integerFromSignals(phaseTwo->numberOfDataInputs[cind], phaseTwo->dataInputs[cind]);
    // A negative value means unreadable bits, so data is printed unsigned: four ones print 15, not
    // -1.
    if (v < 0) reportUnreadyBits("IntOut", state);
    else std::cerr << std::dec << v << std::endl;
}

static void writeHexDigit(int v, int state)
{
    // Only the unreadable digit is replaced by the report; the other digits are still written. A
    // group has at most four bits, so v stays within the table.
    if (v < 0) reportUnreadyBits("HexOut", state);
    else std::cerr << "0123456789abcdef"[v];
}

// Digits most significant first: the n mod 4 top bits, then the groups of four below.
// Digits come from a table of lowercase ones; the stream is left decimal after every
// evaluation, printing or not.
void hexOut(int cind)
{
    if (!hasPins(cind, 0, 2, 0)) return;
    int& state = phaseTwo->state[cind];
    if (enabledClockEdge(state, controlValue(cind, 0), controlValue(cind, 1))) {
        int n = phaseTwo->numberOfDataInputs[cind];
        int* in = phaseTwo->dataInputs[cind];
        // With 10 data bits p is 2: the first digit comes from bits 8 and 9, then the loop takes
        // bits 4 to 7 and 0 to 3.
        int p = n % 4;
        if (p > 0) writeHexDigit(integerFromSignals(p, in + n - p), state);
        // top is the index just above the group being printed. It starts at a multiple of four, so
        // the loop ends exactly at bit 0.
        for (int top = n - p; top >= 4; top -= 4)
            writeHexDigit(integerFromSignals(4, in + top - 4), state);
    }
    std::cerr << std::dec;
}
