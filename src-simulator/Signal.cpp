// Signal: the wires of a circuit and the handles that name them. The creating
// constructors number new wires in PhaseOne's signal list; every operator builds a
// new handle over wires that already exist and never creates one.
// Generated names are owned (malloc'd, released with the handle); list names too.
#include "Signal.h"

#include <cstdlib>
#include <cstring>
#include <iostream>
#include <new>
#include <string>

#include "Ph1.h"
#include "Sim.h"

namespace {

// The most wires one circuit may create in all: far beyond any circuit written by
// hand, low enough that the tables of a circuit at the limit still fit in memory.
// A request beyond it (a typo such as 4000000000) ends the program cleanly.
const long long maxWires = 1LL << 24;

const char* const unnamed = "UnNamed";

PhaseOne& collection()
{
    if (!phaseOne) phaseOne = new PhaseOne;
    return *phaseOne;
}

// An owned array for n serial numbers, null for none. A handle longer than the wire
// limit (a repetition such as 1000000000 * x) ends the program with a message, as does
// a length no allocation can hold, instead of taking gigabytes or aborting.
int* newSerials(long long n, const char* name)
{
    if (n <= 0) return nullptr;
    int* serials = n <= maxWires ? new (std::nothrow) int[n] : nullptr;
    if (!serials) {
        std::cerr << "Signal " << name << ": cannot hold " << n << " elements." << std::endl;
        std::exit(1);
    }
    return serials;
}

SignalValue uninitializedWire(unsigned, unsigned) { return UNINITIALIZED; }
SignalValue givenValue(unsigned, unsigned value) { return SignalValue(value); }
// Bits above the mask's 32 give ZERO.
SignalValue maskBit(unsigned i, unsigned mask) { return i < 32 && (mask >> i & 1u) ? ONE : ZERO; }

}  // namespace

// ---- creating constructors ----

Signal::Signal(unsigned nr, const char* name)
    : length(0), serialNumber(nullptr), constSignal(0), nameTag(name ? name : unnamed), ownsName(0)
{
    createWires(nr, nameTag, uninitializedWire, 0, 0);
}

// A null name gives every element the list name "Annon".
Signal::Signal(unsigned nr, SignalValue initValue, int constValue, const char* name)
    : length(0), serialNumber(nullptr), constSignal(constValue), nameTag(name ? name : "Annon"),
      ownsName(0)
{
    createWires(nr, name, givenValue, unsigned(initValue), constValue);
}

Signal::Signal(unsigned nr, unsigned setMask, const char* name)
    : length(0), serialNumber(nullptr), constSignal(1), nameTag(name ? name : unnamed), ownsName(0)
{
    createWires(nr, nameTag, maskBit, setMask, 1);
}

// Hands out nr consecutive serial numbers, element 0 lowest, each with its list
// entry name[i] (every entry "Annon" for a null name); initial(i, valueArg) gives
// element i's initial value.
void Signal::createWires(unsigned nr, const char* name, SignalValue (*initial)(unsigned, unsigned),
                         unsigned valueArg, int constValue)
{
    SignalList& list = collection().signalList;
    const char* shown = name ? name : "Annon";
    if (nr > maxWires - list.numberOfSignals) {
        std::cerr << "Signal " << shown << ": " << nr << " wires requested, more than the "
                  << maxWires << " a circuit can have." << std::endl;
        std::exit(1);
    }
    length = int(nr);
    serialNumber = newSerials(length, shown);
    std::string listName(shown);
    if (name) listName += '[';
    const std::string::size_type stem = listName.size();
    for (unsigned i = 0; i < nr; i++) {
        if (name) {
            listName.resize(stem);
            listName += std::to_string(i);
            listName += ']';
        }
        serialNumber[i] = list.numberOfSignals;
        list.add(list.numberOfSignals, initial(i, valueArg), listName.c_str(), constValue);
        list.numberOfSignals++;
    }
    if (nr > 0) list.addGroup(serialNumber[0], length, shown);
}

// ---- handles over existing wires ----

Signal::Signal() : length(0), serialNumber(nullptr), constSignal(0), nameTag(unnamed), ownsName(0) {}

Signal::Signal(const Signal& siga)
    : length(siga.length), serialNumber(nullptr), constSignal(siga.constSignal), nameTag(unnamed),
      ownsName(0)
{
    collection();
    serialNumber = newSerials(length, siga.nameTag);
    if (length > 0) std::memcpy(serialNumber, siga.serialNumber, sizeof(int) * length);
    takeName(siga.nameTag);
}

Signal::~Signal()
{
    delete[] serialNumber;
    serialNumber = nullptr;
    if (ownsName) std::free(const_cast<char*>(nameTag));
    ownsName = 0;
    nameTag = "DELETED";
}

void Signal::takeName(const char* name)
{
    if (ownsName) std::free(const_cast<char*>(nameTag));
    nameTag = strdup(name);
    ownsName = 1;
}

Signal Signal::operator[](int sub) const
{
    if (sub < 0 || sub >= length) {
        std::cerr << "Signal :: operator[] subscript out of range--" << std::endl;
        std::cerr << "  -- Signal = " << nameTag << " sub = " << sub << std::endl;
        std::exit(1);
    }
    Signal element;
    element.length = 1;
    element.serialNumber = newSerials(1, nameTag);
    element.serialNumber[0] = serialNumber[sub];
    element.constSignal = constSignal;
    if (length > 1)
        element.takeName((std::string(nameTag) + "[" + std::to_string(sub) + "]").c_str());
    else
        element.takeName(nameTag);
    return element;
}

// Element 0 of the slice is element end of the source, its last element is element
// start: in the source's order when start >= end, reversed otherwise. A bad range
// is reported and gives an empty signal.
Signal Signal::sub(int start, int end) const
{
    if (start < 0 || start >= length || end < 0 || end >= length) {
        std::cerr << "Signal member sub(int,int)--bad range: " << start << "," << end << std::endl;
        std::cerr << "Source length = " << length << std::endl;
        return Signal();
    }
    Signal slice;
    const int step = start >= end ? 1 : -1;
    slice.length = (start - end) * step + 1;
    slice.serialNumber = newSerials(slice.length, nameTag);
    for (int k = 0; k < slice.length; k++) slice.serialNumber[k] = serialNumber[end + k * step];
    slice.constSignal = constSignal;
    slice.takeName(nameTag);
    return slice;
}

// The wires from sig's serial number to this one's, stepping by one.
Signal Signal::operator-(const Signal& sig) const
{
    if (length != 1 || sig.length != 1) {
        std::cerr << "Error--operator - arguments are not length = 1." << std::endl;
        std::exit(1);
    }
    const int a = serialNumber[0];
    const int b = sig.serialNumber[0];
    const int step = a >= b ? 1 : -1;
    Signal run;
    run.length = (a - b) * step + 1;
    run.serialNumber = newSerials(run.length, nameTag);
    for (int k = 0; k < run.length; k++) run.serialNumber[k] = b + k * step;
    run.constSignal = constSignal;
    run.takeName(nameTag);
    return run;
}

// siga forms the low part, this signal the high part.
Signal Signal::operator,(const Signal& siga) const
{
    const std::string name = std::string(nameTag) + "," + siga.nameTag;
    Signal joined;
    joined.serialNumber = newSerials((long long)siga.length + length, name.c_str());
    joined.length = siga.length + length;
    if (siga.length > 0) std::memcpy(joined.serialNumber, siga.serialNumber, sizeof(int) * siga.length);
    if (length > 0) std::memcpy(joined.serialNumber + siga.length, serialNumber, sizeof(int) * length);
    joined.constSignal = constSignal;
    joined.takeName(name.c_str());
    return joined;
}

// A count below 1 repeats nothing: the result is empty.
Signal operator*(int reps, const Signal& siga)
{
    const long long n = reps > 0 ? (long long)reps * siga.length : 0;
    Signal repeated;
    repeated.serialNumber = newSerials(n, siga.nameTag);
    repeated.length = int(n);
    for (int k = 0; k < repeated.length; k++)
        repeated.serialNumber[k] = siga.serialNumber[k % siga.length];
    repeated.constSignal = siga.constSignal;
    repeated.takeName(siga.nameTag);
    return repeated;
}

Signal Signal::operator=(const Signal& sig) const
{
    std::cerr << "Assignment from SignalName = " << sig.nameTag << " to Signal Name = " << nameTag
              << " not implemented." << std::endl;
    std::cerr << "  Try to use initialization instead -- or talk to the Prof." << std::endl;
    return Signal();
}

void saySignalValue(SignalValue sv)
{
    switch (sv) {
    case ZERO: std::cerr << "ZERO"; break;
    case UNINITIALIZED: std::cerr << "UNINITIALIZED"; break;
    case XXX: std::cerr << "XXX"; break;
    case HIZ: std::cerr << "HIZ"; break;
    case ONE: std::cerr << "ONE"; break;
    default: std::cerr << "NOT A SIGNAL"; break;
    }
}

// ---- the signal list ----

SignalList::SignalList()
    : numberOfSignals(0), start(nullptr), end(nullptr), numberOfGroups(0), firstGroup(nullptr),
      lastGroup(nullptr)
{
}

void SignalList::add(int number, SignalValue sv, const char* name, int constSpec)
{
    SignalNode* node = new SignalNode{nullptr, number, strdup(name), constSpec, sv};
    if (end)
        end->ptr = node;
    else
        start = node;
    end = node;
}

void SignalList::addGroup(int firstSerialNumber, int width, const char* name)
{
    SignalGroupNode* node = new SignalGroupNode{nullptr, firstSerialNumber, width, strdup(name)};
    if (lastGroup)
        lastGroup->ptr = node;
    else
        firstGroup = node;
    lastGroup = node;
    numberOfGroups++;
}

// The tables hold copies of everything, so the nodes go with the list.
SignalList::~SignalList()
{
    std::cerr << "There are " << numberOfSignals << " signals." << std::endl;
    for (SignalNode* node = start; node;) {
        SignalNode* next = node->ptr;
        std::free(node->name);
        delete node;
        node = next;
    }
    for (SignalGroupNode* group = firstGroup; group;) {
        SignalGroupNode* next = group->ptr;
        std::free(group->name);
        delete group;
        group = next;
    }
}
