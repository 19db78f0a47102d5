// romPrinter: a counter steps through a four-word ROM holding "Hi!\n"; on each rising
// clock edge a Stderr prints the word as a character, a HexOut in hexadecimal and an
// IntOut in decimal, in that (registration) order. Run headless until time 500.
#include "Schmtc.h"
#include "Signal.h"
#include "msiPh1.h"
#include "ssiPh1.h"
#include "vlsiPh1.h"

static const unsigned char text[4] = {'H', 'i', '!', '\n'};

void simnet()
{
    Signal clear(1, "clear"), clk(1, "clk"), count(2, "count"), data(8, "data");

    PowerOn(SD("aa", 0), clear, 30, Zero);           // ZERO from 10, ONE from 39
    Clock(SD("ab", 0), clk, 40, 60, 100, Zero);      // rises at 79, 197, 315, 433
    Counter(SD("ac", 0), (clear, clk), count);       // counts on the falls
    Rom(SD("ad", 0), count, data, 4, 8, text);
    Stderr(SD("ae", 0), (One, clk, data));
    HexOut(SD("af", 0), (One, clk), data);
    IntOut(SD("ag", 0), (One, clk), data);
}
