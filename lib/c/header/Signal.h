// Signal: a circuit description's handle on a vector of wires, and the signal list
// that numbers every wire while the circuit is built (owned by PhaseOne).
// Element 0 of a signal is its least significant wire; the comma operator puts its
// right operand lowest. Zero and One are always wires 0 and 1.
#ifndef QUORIL_SIGNAL_H
#define QUORIL_SIGNAL_H

// The five-valued logic of every wire, ordered by number (gates take minima and maxima).
enum SignalValue { ZERO = 0, UNINITIALIZED = 1, XXX = 2, HIZ = 3, ONE = 4 };

// Writes the value's name ("ZERO", ..., "NOT A SIGNAL") to standard error, no line end.
void saySignalValue(SignalValue sv);

class Signal {
public:
    int length;         // number of elements; 0 for an empty signal
    int* serialNumber;  // serial number of each element, owned; null when empty
    int constSignal;    // 1 for a constant signal, carried into derived signals
    const char* nameTag;  // creator's literal, or an owned generated name (ownsName)

    // Creating constructors: each hands out nr fresh consecutive serial numbers.
    Signal(unsigned nr, const char* name);
    Signal(unsigned nr, SignalValue initValue, int constValue, const char* name);
    Signal(unsigned nr, unsigned setMask, const char* name);
    Signal(const Signal& siga);
    ~Signal();

    Signal operator[](int sub) const;                // one element
    Signal sub(int start, int end) const;            // slice; start names the top element
    Signal operator-(const Signal& sig) const;       // run of consecutive serial numbers
    Signal operator,(const Signal& siga) const;      // concatenation, siga lowest
    Signal operator=(const Signal& sig) const;       // refused with a message

private:
    int ownsName;  // 1 when nameTag was generated and must be released
    Signal();      // empty "UnNamed" start of every derived signal
    void createWires(unsigned nr, const char* name, SignalValue (*initial)(unsigned, unsigned),
                     unsigned valueArg, int constValue);
    void takeName(const char* name);
    friend Signal operator*(int reps, const Signal& siga);
};
typedef Signal Signals;

Signal operator*(int reps, const Signal& siga);  // siga repeated reps times

// One wire of the signal list, in creation (serial) order.
struct SignalNode {
    SignalNode* ptr;
    int signalSerialNumber;
    char* name;           // owned copy, such as "R0[3]"
    int constSignal;
    SignalValue value;    // initial value
};

// The wires one creating constructor made, in construction order: width consecutive
// serial numbers from firstSerialNumber (the waveform dump writes each group as one
// variable).
struct SignalGroupNode {
    SignalGroupNode* ptr;
    int firstSerialNumber;
    int width;            // at least 1: empty signals make no group
    char* name;           // owned copy of the creator's name, such as "R0"
};

class SignalList {
public:
    int numberOfSignals;  // count of wires and the next serial number to hand out
    SignalNode* start;
    SignalNode* end;
    int numberOfGroups;   // one group per creating constructor that made wires
    SignalGroupNode* firstGroup;
    SignalGroupNode* lastGroup;
    SignalList();
    void add(int number, SignalValue sv, const char* name, int constSpec);
    void addGroup(int firstSerialNumber, int width, const char* name);
    ~SignalList();  // writes "There are <n> signals."
};

// The constant wires 0 and 1. Inline variables are initialised before any signal a
// circuit file defines after including this header, so they always come first.
inline Signal Zero(1, ZERO, 1, "Zero");
inline Signal One(1, ONE, 1, "One");

#endif
