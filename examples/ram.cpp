// ram: a memory of four 4-bit words, read and written by keys. The address (keys 1
// and 2) picks the word shown and the word written; the data switches (keys a b c d)
// hold the value to write; the pulser w writes it on its rising edge. Words never
// written read UNINITIALIZED.
//   build/examples/ram -X -P aw2
#include "Signal.h"
#include "Schmtc.h"
#include "ssiPh1.h"
#include "vlsiPh1.h"

void simnet()
{
    Signal addr(2, "addr"), data(4, "data"), write(1, "write"), word(4, "word");
    Switch(SD("aa", 0), addr, '1', Zero, "");
    Switch(SD("ba", 0), data, 'a', Zero, "");
    Pulser(SD("ca", 0), write, 'w', 20, Zero);
    // Control, from the top: the write port's enable (always on), clock and address,
    // then the read port's address. 4 words of 4 bits, 2 address bits, 1 read and
    // 1 write port.
    Ram(SD("ab-cb", 0), (One, write, addr, addr), data, word, 4, 4, 2, 1, 1);
    Probe(SD("ac-cc", 0), word, "", 0, nullptr);
}
