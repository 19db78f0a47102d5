// Fuzz target: the memory-image parser of -L on arbitrary text, into memories of a few
// shapes (the first input byte picks one), then the dump of the result. The parse must
// never touch storage outside the memory, and every error must be one line that names
// the file and a line number within the text; the dump must parse back without errors
// into contents that dump the same (X stands for both UNINITIALIZED and XXX).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "MemImage.h"

namespace {

struct Shape {
    int words, width;
};
const Shape shapes[] = {{1, 1}, {4, 8}, {16, 12}, {3, 16}, {2, 33}, {64, 4}};

int linesIn(const std::string& text)
{
    int n = 0;
    for (char c : text) n += c == '\n';
    return n + 1;
}

void checkErrorLines(const std::string& errors, int lastLine)
{
    std::istringstream lines(errors);
    for (std::string line; std::getline(lines, line);) {
        if (line.compare(0, 4, "img:") != 0) std::abort();
        const int n = std::atoi(line.c_str() + 4);
        if (n < 1 || n > lastLine) std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0) return 0;
    const Shape& shape = shapes[data[0] % (sizeof shapes / sizeof shapes[0])];
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    MemoryContents m;
    clearContents(m, shape.words, shape.width);
    std::ostringstream errors;
    parseMemoryImage(text, "img", m, errors);
    checkErrorLines(errors.str(), linesIn(text));

    std::ostringstream dump;
    writeMemoryImage(m, dump);
    MemoryContents again;
    clearContents(again, shape.words, shape.width);
    std::ostringstream none, redump;
    if (parseMemoryImage(dump.str(), "dump", again, none) != 0) std::abort();
    writeMemoryImage(again, redump);
    if (redump.str() != dump.str()) std::abort();
    return 0;
}
