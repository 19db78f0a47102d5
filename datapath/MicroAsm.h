// MicroAsm: the micro-assembler's translator, from the machine's symbolic microprogram
// notation to the 32-bit control-store words (docs/microprograms.md describes the
// notation). No state of its own: the program microasm and the tests call it directly.
//
// Word layout, bit 31 first:
//   31 AMux | 30-29 Cond | 28-27 Alu | 26-25 SHF | 24 MBR | 23 MAR | 22 RD | 21 WR |
//   20 EnC | 19-16 Cbus | 15-12 Bbus | 11-8 Abus | 7-0 addr
#ifndef QUORIL_MICROASM_H
#define QUORIL_MICROASM_H

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

const int controlStoreSize = 256;   // words the control store holds

// One translated microinstruction and the source line it came from.
struct MicroWord {
    std::uint32_t word;
    int line;
    std::string text;   // the source line, without its comment, trimmed
};

// Translates a whole source text. Every error is one line "<fileName>:<line>: <message>"
// on errors; the result is the number of errors (words is complete only when it is 0).
int assembleMicroprogram(const std::string& text, const std::string& fileName,
                         std::vector<MicroWord>& words, std::ostream& errors);

// The control-store image for -L: one 8-digit word a line, its source as a comment.
void writeControlStoreImage(const std::vector<MicroWord>& words, std::ostream& out);

#endif
