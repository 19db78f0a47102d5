// Runs a circuit program headless in a child process and keeps, for every probe, the
// value of the last line it wrote ("Time = t  Probe for <decal> at <pos>  Value = V"):
// the value the probed wire ends with.
#ifndef QUORIL_TESTS_PROBERUN_H
#define QUORIL_TESTS_PROBERUN_H

#include <map>
#include <string>
#include <vector>

struct ProbeRun {
    int exitCode = -1;                          // exit status; 128 + n when killed by signal n
    std::string errText;                        // all of standard error
    std::map<std::string, std::string> last;    // decal -> value name of its last line
    std::map<std::string, int> lineCount;       // decal -> number of lines it wrote
    std::map<std::string, std::string> place;   // decal -> position text of its lines

    // The last value of the probe with this decal, "" when it wrote nothing.
    std::string value(const std::string& decal) const;
    // name[width-1] .. name[0] as a number; -1 when a bit is missing or not ZERO/ONE.
    long word(const std::string& name, int width = 16) const;
};

// program -X -P keys, plus extra words; the child is killed after two minutes.
ProbeRun runHeadless(const std::string& program, const std::string& keys,
                     const std::vector<std::string>& extra = {});

// Keys that toggle the set bits of value on switches whose keys are given most
// significant bit first (keys[0] toggles bit keys.size() - 1).
std::string keysFor(unsigned value, const std::string& keys);
// The same for a vector switch on consecutive keys from firstKey (its top element).
std::string keysFor(unsigned value, char firstKey, int width = 16);

#endif
