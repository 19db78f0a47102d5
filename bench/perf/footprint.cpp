// Footprint circuit: a circuit program whose size is chosen at run time, so that the
// memory a component and a wire cost can be measured apart (footprint.sh). The
// environment variable QUORIL_FOOTPRINT holds "<gates> <wires>": one signal of
// <wires> wires (at least 1) and <gates> Xor gates, gate i reading wires 2i and 2i + 1
// and driving wire i (all modulo <wires>), each in a cell of its own, three levels deep.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "Schmtc.h"
#include "Signal.h"
#include "ssiPh1.h"

// Row and column labels of cell k % 256 of a 16 by 16 grid.
static std::string cell(long k)
{
    return {static_cast<char>('a' + k / 16 % 16), static_cast<char>('a' + k % 16)};
}

void simnet()
{
    long gates = 100000, wires = 100000;
    if (const char* size = std::getenv("QUORIL_FOOTPRINT")) std::sscanf(size, "%ld %ld", &gates, &wires);
    if (wires < 1) wires = 1;
    Signal w(static_cast<unsigned>(wires), "w");
    for (long i = 0; i < gates; i++) {
        const int a = static_cast<int>(2 * i % wires), b = static_cast<int>((2 * i + 1) % wires);
        SD block(cell(i / 65536).c_str(), nullptr);
        SD group(block, cell(i / 256).c_str(), nullptr);
        Xor(SD(group, cell(i).c_str(), nullptr), (w[a], w[b]), w[static_cast<int>(i % wires)]);
    }
}
