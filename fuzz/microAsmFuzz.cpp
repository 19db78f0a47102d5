// Fuzz target: the micro-assembler's translator on arbitrary source text. It must never
// crash; every error must be one line naming the file and a line within the text; a
// translation without errors gives at most 256 words, each from a line of the text and
// with a next address inside the control store.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "MicroAsm.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    int lines = 1;
    for (char c : text) lines += c == '\n';
    std::vector<MicroWord> words;
    std::ostringstream errors;
    const int count = assembleMicroprogram(text, "src", words, errors);
    std::istringstream report(errors.str());
    int reported = 0;
    for (std::string line; std::getline(report, line); reported++) {
        if (line.compare(0, 4, "src:") != 0) std::abort();
        const int n = std::atoi(line.c_str() + 4);
        if (n < 1 || n > lines) std::abort();
    }
    if (reported != count) std::abort();
    if (count == 0) {
        if (words.size() > std::size_t(controlStoreSize)) std::abort();
        for (const MicroWord& w : words) {
            if (w.line < 1 || w.line > lines) std::abort();
            const bool jumps = (w.word >> 29 & 3u) != 0;
            if (jumps && (w.word & 0xFFu) >= words.size()) std::abort();   // outside the program
        }
    }
    std::ostringstream image;
    writeControlStoreImage(words, image);
    return 0;
}
