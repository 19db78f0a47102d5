// MemImage: the memory images of options -L (load) and -D (dump) for Rom, Ram and
// RegisterFile, each memory named by its data output signal as the waveform file
// names it. Owns the requests from the command line and the initial contents of the
// multi-port memories; the run reaches it through memoryImage() and writeMemoryDumps().
//
// Image file: one word per line in hexadecimal (X for a digit with undefined bits),
// '#' starts a comment, "@<hex address>" moves on to that address; the first word
// goes to address 0. A Rom's words not given are 0, a Ram's UNINITIALIZED.
#ifndef QUORIL_MEMIMAGE_H
#define QUORIL_MEMIMAGE_H

#include <ostream>
#include <string>
#include <vector>

// The words of one memory as two-bit value codes, the multi-port memory's storage
// layout (UNINITIALIZED 0, ZERO 1, ONE 2, XXX 3; storeWordsPerWord 32-bit words per
// memory word, bit b at storage word b / 16, position (b mod 16) * 2).
struct MemoryContents {
    int words = 0;
    int width = 0;
    int storeWordsPerWord = 1;
    bool holdsUndefined = true;   // false for a Rom: X digits are refused
    std::vector<unsigned int> codes;
};

// Sizes the contents for words of width bits, every value UNINITIALIZED.
void clearContents(MemoryContents& m, int words, int width);

// Reads an image text into m (sized beforehand). Every error is one line
// "<fileName>:<line>: <message>" on errors; the result is the number of errors.
int parseMemoryImage(const std::string& text, const std::string& fileName, MemoryContents& m,
                     std::ostream& errors);

// The dump text of m: one line per word, (width + 3) / 4 digits, X for undefined bits.
void writeMemoryImage(const MemoryContents& m, std::ostream& out);

// ---- the command line's requests; text is "<name>=<file>" ----
void addMemoryLoad(const char* text);
void addMemoryDump(const char* text);
// Forgets every request (a harness that scans many command lines in one process).
void clearMemoryRequests();

// After elaboration, before the run: finds every named memory, reads every -L file and
// creates every -D file. Any error is reported (one line each) and ends the program
// with exit code 1.
void prepareMemoryImages();

// The initial contents of multi-port memory cind at every (re)start, null for none.
const unsigned int* memoryImage(int cind);

// At the end of the run: writes every -D file. A file that cannot be written is
// reported through OutputFault ("Cannot write memory dump <file>: <reason>", exit
// status 1).
void writeMemoryDumps();

#endif
