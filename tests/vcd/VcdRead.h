// VcdRead: a strict reader of Value Change Dumps for the waveform tests. It keeps the
// declarations, every value change by variable and the last time, and lists each
// rule of the format a file breaks (with its line number) instead of guessing.
#ifndef QUORIL_TESTS_VCDREAD_H
#define QUORIL_TESTS_VCDREAD_H

#include <map>
#include <string>
#include <utility>
#include <vector>

struct VcdVariable {
    std::string scope;   // the enclosing scopes joined with '.'
    std::string name;    // the reference, without a range
    std::string range;   // such as "[15:0]", empty for none
    int width = 0;
    std::string id;
};

struct VcdChange {
    unsigned long time;
    std::string value;   // width characters of 01xz, highest element first
};

// One bit's values in time, each entry differing from the one before.
typedef std::vector<std::pair<unsigned long, char>> BitTrace;

struct VcdFile {
    std::string timescale;                   // "1 ns"
    std::string comment;                     // the words of every $comment
    std::vector<VcdVariable> variables;      // in declaration order
    std::map<std::string, std::vector<VcdChange>> changes;  // by name; the $dumpvars value first
    unsigned long lastTime = 0;              // the last #time
    int repeatedValues = 0;                  // changes that write the value already held
    std::vector<std::string> faults;         // "line n: what is wrong"

    const VcdVariable* find(const std::string& name) const;
    BitTrace bitTrace(const std::string& name, int bit) const;
    // The values the variable took, in order, leaving out those holding x or z.
    std::vector<std::string> definiteValues(const std::string& name) const;
};

VcdFile readVcd(const std::string& text);
// The whole file; empty when it cannot be read.
std::string readTextFile(const std::string& path);

#endif
