// Fuzz target: the texts of option -I and -g that the pictures read, on arbitrary bytes:
// the frame name of a pattern and the size a geometry gives. The first byte picks the
// frame number (0 to 255, times a large factor for some); the rest is the text.
// The sanitizers catch a read beyond the text; the checks catch a plain name that
// changes, two frames given one name, a name that grows more than the digits can make
// it, and a size outside the window's limits.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "Image.h"

namespace {

[[noreturn]] void fail(const char* what, const std::string& text)
{
    std::fprintf(stderr, "%s: \"%s\"\n", what, text.c_str());
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0) return 0;
    const int n = data[0] < 128 ? data[0] : (data[0] - 128) * 16777215;
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    const std::string name = imageFrameName(text, n);
    if (!imageIsFramePattern(text) && name != text) fail("a plain name changed", text);
    if (imageIsFramePattern(text) && imageFrameName(text, n + 1) == name) fail("two frames of one name", text);
    // A placeholder of 2 characters becomes at most 10 digits, one of 4 or 5 at most 99.
    if (name.size() > text.size() * 25) fail("the name grew beyond its placeholders", text);
    int width = 0, height = 0;
    imageGeometrySize(text.c_str(), width, height);
    if (width < 1 || width > 4095 || height < 1 || height > 4095) fail("a size outside 1..4095", text);
    return 0;
}
