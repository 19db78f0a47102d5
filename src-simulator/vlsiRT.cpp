// Large-scale evaluators: the multi-port memory (contents packed two bits per value in the
// component's 32-bit internal variables, one clocking state per write port in its 8-bit
// ones) and the read-only memory (contents in the byte parameters).
// Nothing outside a memory's own storage is ever read or written: an address at or past
// numberOfWords writes nothing and reads XXX.
#include "vlsiRT.h"

#include <algorithm>
#include <iostream>

#include "Event.h"
#include "MemImage.h"
#include "Ph2.h"
#include "Ph3.h"
#include "Ph4.h"
#include "RTSigSup.h"
#include "Sim.h"
#include "msiRT.h"

static const int quickTime = 17;
static const int lazyTime = 23;
static const int readPortDelay = 10;  // read ports queue their events this far ahead

struct MemoryShape {
    int words;
    int width;          // B
    int addressBits;    // P
    int readPorts;      // R
    int writePorts;     // W
    int storePerWord;   // 32-bit storage words per memory word
    int zeroIsZERO;
};

// Reads the parameters and checks that pins and storage match them. A memory that fails
// (only possible in a circuit the build refuses, or with negative sizes) is left inert.
static bool memoryShape(int cind, MemoryShape& m)
{
    if (phaseTwo->numberOfIntegerParameters[cind] < numberOfMultiPortParameters) return false;
    const int* p = phaseTwo->integerParameters[cind];
    m = MemoryShape{p[numberOfWordsParameter], p[bitWordWidthParameter],
                    p[portAddressSizeParameter], p[numberOfReadPortsParameter],
                    p[numberOfWritePortsParameter], p[storeWordsPerSimWordParameter],
                    p[zeroIsZEROParameter]};
    if (m.words < 0 || m.width < 0 || m.addressBits < 0 || m.readPorts < 0 || m.writePorts < 0)
        return false;
    long long b = m.width, a = m.addressBits, r = m.readPorts, w = m.writePorts;
    return m.storePerWord == (m.width - 1) / 16 + 1 &&
           phaseTwo->numberOfOutputs[cind] == r * b &&
           phaseTwo->numberOfDataInputs[cind] == w * b &&
           phaseTwo->numberOfControlInputs[cind] == w * (a + 2) + a * r &&
           phaseTwo->numberOfInternal32BitVariables[cind] >=
               static_cast<long long>(m.words) * m.storePerWord &&
           phaseTwo->numberOfInternal8BitVariables[cind] >= m.writePorts;
}

static inline SignalValue controlValue(int cind, int k)
{
    return phaseThree->currentSignals[phaseTwo->controlInputs[cind][k]];
}

static void reportIndeterminateWrite(int cind)
{
    std::cerr << "ERROR-- " << phaseTwo->decal[cind] << " at " << phaseTwo->rcpos[cind]
              << " componentNumber = " << cind << std::endl
              << "     Attempt to write with indeterminate write-port address." << std::endl
              << "     The component is probably enabled when it shouldn't be." << std::endl;
}

static void writePort(int cind, const MemoryShape& m, int w)
{
    int base = m.readPorts * m.addressBits + w * (m.addressBits + 2);
    unsigned char& portState = phaseTwo->internal8BitVariables[cind][w];
    int state = portState;
    int act = enabledClockEdge(state, controlValue(cind, base + m.addressBits),
                               controlValue(cind, base + m.addressBits + 1));
    portState = static_cast<unsigned char>(state == 4 ? 3 : state);  // one clock-high state
    if (!act) return;
    int a = integerFromSignals(m.addressBits, phaseTwo->controlInputs[cind] + base);
    if (a < 0) {
        reportIndeterminateWrite(cind);
    } else if (a < m.words) {
        unsigned int* word = phaseTwo->internal32BitVariables[cind] + a * m.storePerWord;
        packSignals(m.width, phaseTwo->dataInputs[cind] + w * m.width, word);
    }
}

static inline void queueRead(int serial, SignalValue v)
{
    phaseFour->skewHeap.add(Event(phaseFour->time + readPortDelay, signalChange, serial, v));
}

// Unpacks the stored word sixteen values (one storage word) at a time, so no scratch
// word of B values is needed.
static void readPort(int cind, const MemoryShape& m, int r)
{
    int a = integerFromSignals(m.addressBits, phaseTwo->controlInputs[cind] + r * m.addressBits);
    const int* out = phaseTwo->outputs[cind] + r * m.width;
    bool readsZero = m.zeroIsZERO == 1 && a == 0;
    if (readsZero || a < 0 || a >= m.words) {
        SignalValue v = readsZero ? ZERO : XXX;
        for (int b = 0; b < m.width; b++) queueRead(out[b], v);
        return;
    }
    unsigned int* word = phaseTwo->internal32BitVariables[cind] + a * m.storePerWord;
    SignalValue values[16];
    for (int b0 = 0; b0 < m.width; b0 += 16) {
        int n = std::min(16, m.width - b0);
        unpackSignals(n, word + b0 / 16, values);
        for (int k = 0; k < n; k++) queueRead(out[b0 + k], values[k]);
    }
}

void multiPortRam(int cind)
{
    MemoryShape m;
    if (!memoryShape(cind, m)) return;
    int& state = phaseTwo->state[cind];
    if (state == 0) {
        state = 1;
        const unsigned int* image = memoryImage(cind);  // -L: the loaded words, else all UNINITIALIZED
        if (image)
            std::copy_n(image, phaseTwo->numberOfInternal32BitVariables[cind], phaseTwo->internal32BitVariables[cind]);
        else
            std::fill_n(phaseTwo->internal32BitVariables[cind],
                        phaseTwo->numberOfInternal32BitVariables[cind], 0u);
        std::fill_n(phaseTwo->internal8BitVariables[cind],
                    phaseTwo->numberOfInternal8BitVariables[cind], 0);
    }
    for (int w = 0; w < m.writePorts; w++) writePort(cind, m, w);
    for (int r = 0; r < m.readPorts; r++) readPort(cind, m, r);
}

// Bit k of word a: bit k mod 8 of byte (a+1)*bytesPerWord - 1 - k/8. A word the byte
// parameters do not hold, and bits past the word, read XXX.
void rom(int cind)
{
    if (phaseTwo->numberOfIntegerParameters[cind] < 3) return;
    int words = phaseTwo->integerParameters[cind][0];
    int bytesPerWord = phaseTwo->integerParameters[cind][2];
    int a = integerFromSignals(phaseTwo->numberOfDataInputs[cind], phaseTwo->dataInputs[cind]);
    bool stored = a >= 0 && a < words && bytesPerWord > 0 &&
                  (static_cast<long long>(a) + 1) * bytesPerWord <=
                      phaseTwo->numberOfByteParameters[cind];
    const unsigned char* bytes = phaseTwo->byteParameters[cind];
    for (int k = 0; k < phaseTwo->numberOfOutputs[cind]; k++) {
        SignalValue v = XXX;
        if (stored && k / 8 < bytesPerWord) {
            int byte = bytes[(a + 1) * bytesPerWord - 1 - k / 8];
            v = ((byte >> (k % 8)) & 1) ? ONE : ZERO;
        }
        phaseFour->signalTransition(phaseTwo->outputs[cind][k], v, quickTime, lazyTime);
    }
}
