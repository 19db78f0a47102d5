// Check: the check file of option -A (notation in docs/checks.md). The file is read
// and parsed once, after the circuit is built, into plain arrays of operations and of
// expected wire values; the run loop then calls in at each reading point (every time
// step, after its evaluations) and the program ends with the report's exit status.
//
// A line becomes one or more operations, each one wait or one action:
//   "at 100 key ab"  ->  at 100 | settle | press a | settle | press b | settle
// A line passes when all its operations did; the first one that fails fails the line
// and the rest of that line is skipped.
#ifndef QUORIL_CHECK_H
#define QUORIL_CHECK_H

#include <iosfwd>
#include <string>
#include <vector>

class PhaseFour;

enum CheckOpKind { checkSettle, checkAt, checkAfter, checkUntil, checkPress, checkExpect };

// How a value was written: the report shows the actual value the same way.
enum CheckNotation { checkBinary, checkHex, checkDecimal, checkValueName };

struct CheckOp {
    CheckOpKind kind;
    int line;                 // in the check file, from 1
    int startsLine;           // 1 for the first operation of its line
    unsigned long time;       // at: the time; after: the delay; settle, until: the limit
    int key;                  // press: the character, as -P passes it
    int firstPart;            // until, expect: index in checkParts
    int numberOfParts;
};

// One SIGNAL=VALUE: a run of consecutive wires and their expected values.
struct CheckPart {
    int firstSerial;          // wire of the lowest bit; the others follow
    int width;
    int firstBit;             // index in checkExpectedBits of the lowest bit's value
    CheckNotation notation;
    std::string signalText;   // as written
    std::string valueText;
};

// ---- the parsed file: written by parseChecks, read by the run hooks ----
extern const char* checkFileName;             // -A: the check file, null for none
extern std::vector<CheckOp> checkOps;
extern std::vector<CheckPart> checkParts;
extern std::vector<signed char> checkExpectedBits;  // a SignalValue, or checkAnyValue
extern std::vector<std::string> checkLineTexts;     // per line: the step without comment
extern std::vector<std::string> checkLineComments;  // per line: the comment, "" for none
extern int checksPending;                     // nonzero from load until the last step is done

const signed char checkAnyValue = -1;         // the digit '?'
const unsigned long checkDefaultLimit = 100000;

// Parses text as the check file fileName against the built circuit (PhaseTwo's
// signal groups), replacing the arrays above. Writes every error as
// "<fileName>:<line>: <message>" to errors and returns their number.
int parseChecks(const std::string& text, const std::string& fileName, std::ostream& errors);

// Reads and parses checkFileName. Any error: each on standard error, then
// "<file>: <n> error(s), nothing run", and exit code 2; an unreadable file gives
// "Cannot read check file <file>: <reason>" and exit code 2.
void loadChecks();

// The reading point of the present time (every event up to it applied and
// evaluated): performs every step that can be decided now, moving the time forward
// where a step waits for a time before the next queued event. Returns 1 when the
// run is to end: the last step is done, or the next one waits beyond the stop time.
int checkReadingPoint(PhaseFour& p4);

// After the run: the steps not reached, then "<file>: N passed, M failed" on standard
// output. Returns the exit status: 0 when every step passed, else 1.
int finishChecks(unsigned long endTime);

#endif
