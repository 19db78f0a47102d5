// VcdRead: the test reader of Value Change Dumps. The text is read as words with
// their line numbers: first the declarations up to $enddefinitions, then the value
// changes under their #time words.
#include "VcdRead.h"

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace {

struct Word {
    std::string text;
    int line;
};

// Lines are counted from 1 with empty ones included, so a fault's number matches the text even
// though line breaks are gone from the word list. Each word taken with >> has at least one
// character, which body() relies on when it looks at t[0].
std::vector<Word> wordsOf(const std::string& text)
{
    std::vector<Word> words;
    std::istringstream lines(text);
    std::string line;
    for (int n = 1; std::getline(lines, line); n++) {
        std::istringstream in(line);
        for (std::string w; in >> w;) words.push_back({w, n});
    }
    return words;
}

class Reader {
public:
    Reader(const std::string& text) : words(wordsOf(text)) {}
    VcdFile read();

private:
    std::vector<Word> words;
    std::size_t at = 0;
    VcdFile file;
    // Holds indexes into file.variables rather than pointers, which would dangle when the vector
    // grows.
    std::map<std::string, int> variableOfId;
    std::vector<std::string> scopes;
    std::map<std::string, unsigned long> lastChangeTime;
    // Tells "no #time yet" from time 0, since time starts at 0 as well.
    bool timeSeen = false;
    unsigned long time = 0;

    bool more() const { return at < words.size(); }
    // Must be called only while more() holds. The reference stays valid because words is not
    // changed after construction.
    const Word& next() { return words[at++]; }
    void fault(int line, const std::string& what)
    {
        file.faults.push_back("line " + std::to_string(line) + ": " + what);
    }
    std::vector<std::string> untilEnd(int line);
    void declaration(const Word& w);
    void variable(const Word& w);
    void body(const Word& w);
    void change(const Word& w, const std::string& value, const std::string& id);
    void checkInitialValues();
};

// The words up to the next $end, which is consumed.
std::vector<std::string> Reader::untilEnd(int line)
{
    std::vector<std::string> got;
    while (more()) {
        const Word& w = next();
        if (w.text == "$end") return got;
        got.push_back(w.text);
    }
    // Reported at the line of the opening word, since the search for $end has run to the end of
    // the text.
    fault(line, "no $end");
    return got;
}

std::string joined(const std::vector<std::string>& parts, const char* between)
{
    std::string text;
    for (const std::string& p : parts) text += (text.empty() ? "" : between) + p;
    return text;
}

bool isNumber(const std::string& s)
{
    if (s.empty()) return false;
    for (char c : s)
        if (!std::isdigit((unsigned char)c)) return false;
    return true;
}

void Reader::variable(const Word& w)
{
    std::vector<std::string> p = untilEnd(w.line);
    // The parts are type, width, identifier, name and an optional range: "wire 4 ! d [3:0]" gives
    // five. A width below 1 is refused, as change() pads values to the width and bitTrace()
    // indexes by it.
    if (p.size() < 4 || p.size() > 5 || !isNumber(p[1]) || std::atoi(p[1].c_str()) < 1) {
        fault(w.line, "bad $var");
        return;
    }
    VcdVariable v;
    v.scope = joined(scopes, ".");
    v.width = std::atoi(p[1].c_str());
    v.id = p[2];
    v.name = p[3];
    if (p.size() == 5) v.range = p[4];
    if (scopes.empty()) fault(w.line, "variable outside every scope");
    if (variableOfId.count(v.id)) fault(w.line, "identifier " + v.id + " declared twice");
    // The same name in two different scopes is accepted here.
    for (const VcdVariable& other : file.variables)
        if (other.scope == v.scope && other.name == v.name) fault(w.line, "name " + v.name + " declared twice");
    // The size before the push is the index the new variable will get. If the identifier was
    // declared before, the later variable takes it over.
    variableOfId[v.id] = int(file.variables.size());
    file.variables.push_back(v);
}

void Reader::declaration(const Word& w)
{
    if (w.text == "$comment" || w.text == "$date" || w.text == "$version") {
        std::vector<std::string> text = untilEnd(w.line);
        if (w.text == "$comment") file.comment += joined(text, " ") + "\n";
    } else if (w.text == "$timescale") {
        file.timescale = joined(untilEnd(w.line), " ");
    } else if (w.text == "$scope") {
        std::vector<std::string> p = untilEnd(w.line);
        if (p.size() != 2) fault(w.line, "bad $scope");
        // A malformed $scope still opens a scope, so that its $upscope finds something to close
        // and causes no second fault.
        scopes.push_back(p.empty() ? std::string() : p.back());
    } else if (w.text == "$upscope") {
        untilEnd(w.line);
        if (scopes.empty()) fault(w.line, "$upscope outside every scope");
        else scopes.pop_back();
    } else if (w.text == "$var") {
        variable(w);
    } else {
        fault(w.line, "unknown declaration " + w.text);
    }
}

// A value shorter than its variable is extended on the left: with 0 after a leading
// 1 or 0, otherwise with its leading x or z.
void Reader::change(const Word& w, const std::string& raw, const std::string& id)
{
    auto found = variableOfId.find(id);
    if (found == variableOfId.end()) {
        fault(w.line, "undeclared identifier " + id);
        return;
    }
    const VcdVariable& v = file.variables[std::size_t(found->second)];
    std::string value;
    for (char c : raw) value += char(std::tolower((unsigned char)c));
    // These checks must come before the padding: value[0] needs a first character, and a value
    // longer than the width would make the unsigned subtraction wrap around.
    if (value.empty() || value.find_first_not_of("01xz") != std::string::npos ||
        int(value.size()) > v.width) {
        fault(w.line, "bad value " + raw + " for " + v.name);
        return;
    }
    // For width 4, "101" becomes "0101" and "x0" becomes "xxx0".
    const char pad = value[0] == '1' ? '0' : value[0];
    value.insert(0, std::size_t(v.width) - value.size(), pad);
    if (!timeSeen) fault(w.line, "value change before the first time");
    std::vector<VcdChange>& list = file.changes[v.name];
    // lastChangeTime is looked up only when the list has an entry, and so has been set. Without
    // timeSeen, changes ahead of the first time would be reported here too.
    if (!list.empty() && lastChangeTime[v.name] == time && timeSeen)
        fault(w.line, v.name + " changes twice at time " + std::to_string(time));
    // Compares padded values, so for width 4 "b0" after "b0000" counts as a repeat.
    if (!list.empty() && list.back().value == value) file.repeatedValues++;
    list.push_back({time, value});
    lastChangeTime[v.name] = time;
}

void Reader::body(const Word& w)
{
    const std::string& t = w.text;
    if (t[0] == '#') {
        const std::string digits = t.substr(1);
        if (!isNumber(digits)) {
            fault(w.line, "bad time " + t);
            return;
        }
        const unsigned long next = std::strtoul(digits.c_str(), nullptr, 10);
        // The first time is exempt, otherwise #0 would fail against the initial 0. A time that
        // does not advance is still taken, and the changes after it are stored under it.
        if (timeSeen && next <= time) fault(w.line, "time " + digits + " does not move on");
        time = next;
        timeSeen = true;
        file.lastTime = time;
    } else if (t == "$dumpvars" || t == "$dumpall" || t == "$dumpon" || t == "$dumpoff" || t == "$end") {
        // The value changes inside the block are read as any others.
    } else if (t == "$comment") {
        untilEnd(w.line);
    } else if (t[0] == 'b' || t[0] == 'B') {
        if (!more()) {
            fault(w.line, "vector value without identifier");
            return;
        }
        // A vector value and its identifier are two words, as in "b1010 !", while a scalar such as
        // "1!" holds both in one.
        change(w, t.substr(1), next().text);
    } else if (std::string("01xXzZ").find(t[0]) != std::string::npos && t.size() > 1) {
        const auto v = variableOfId.find(t.substr(1));
        if (v != variableOfId.end() && file.variables[std::size_t(v->second)].width != 1)
            fault(w.line, "scalar value for a vector");
        change(w, t.substr(0, 1), t.substr(1));
    } else {
        fault(w.line, "unknown word " + t);
    }
}

void Reader::checkInitialValues()
{
    for (const VcdVariable& v : file.variables) {
        auto it = file.changes.find(v.name);
        // A list is created only together with its first change, so front() exists. These faults
        // carry no line number because they concern the dump as a whole.
        if (it == file.changes.end() || it->second.front().time != 0)
            file.faults.push_back("no value at time 0 for " + v.name);
    }
}

VcdFile Reader::read()
{
    bool definitionsEnded = false;
    while (more() && !definitionsEnded) {
        const Word& w = next();
        if (w.text == "$enddefinitions") {
            untilEnd(w.line);
            definitionsEnded = true;
        } else {
            declaration(w);
        }
    }
    // Without $enddefinitions the loop above has used up every word as a declaration, so no value
    // changes are left for body().
    if (!definitionsEnded) file.faults.push_back("no $enddefinitions");
    if (file.timescale.empty()) file.faults.push_back("no $timescale");
    if (!scopes.empty()) file.faults.push_back("a scope is not closed");
    while (more()) body(next());
    checkInitialValues();
    return file;
}

}  // namespace

const VcdVariable* VcdFile::find(const std::string& name) const
{
    for (const VcdVariable& v : variables)
        if (v.name == name) return &v;
    return nullptr;
}

BitTrace VcdFile::bitTrace(const std::string& name, int bit) const
{
    BitTrace trace;
    const VcdVariable* v = find(name);
    auto it = changes.find(name);
    // An unknown name, a variable without changes or a bit outside the width gives an empty trace.
    if (!v || it == changes.end() || bit < 0 || bit >= v->width) return trace;
    for (const VcdChange& c : it->second) {
        // The highest element comes first: with width 4, bit 3 is at index 0 and bit 0 at index 3.
        const char value = c.value[std::size_t(v->width - 1 - bit)];
        // A vector change that leaves this bit alone adds nothing: from "0000" to "x000", bit 0
        // gets no new entry.
        if (trace.empty() || trace.back().second != value) trace.push_back({c.time, value});
    }
    return trace;
}

std::vector<std::string> VcdFile::definiteValues(const std::string& name) const
{
    std::vector<std::string> values;
    auto it = changes.find(name);
    if (it == changes.end()) return values;
    // One x or z element excludes the whole value. A definite value that returns after such a
    // change is listed again.
    for (const VcdChange& c : it->second)
        if (c.value.find_first_of("xz") == std::string::npos) values.push_back(c.value);
    return values;
}

VcdFile readVcd(const std::string& text)
{
    return Reader(text).read();
}

std::string readTextFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    // If the file could not be opened, nothing is inserted and only the stream's fail state is
    // set, so the result is empty.
    text << in.rdbuf();
    return text.str();
}
