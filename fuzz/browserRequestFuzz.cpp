// Fuzz target: the browser view's checks of what a request brings, without a server.
// The input's first byte picks the check, the rest is the text it reads: a page event
// (the body of POST /input), a Host header, a -H text, or a token. Whatever a check
// accepts must lie within the bounds the run relies on: an event of a kind the window
// delivers with its values in range, a Host naming the listening address or localhost,
// a port within 0..65535 and an address that is not empty or a wildcard, a token of
// the same length as the run's.
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "Browser.h"

namespace {

bool within(int v, int low, int high)
{
    return v >= low && v <= high;
}

void checkPageEvent(const std::string& body)
{
    PageEvent e{0, 0};
    if (!parsePageEvent(body, e)) return;
    const int x = (e.keyChar >> 12) & 0xFFF, y = e.keyChar & 0xFFF, button = e.keyChar >> 24;
    bool sound = false;
    switch (e.eventType) {
    case 1: sound = within(e.keyChar, -128, 127); break;
    case 2: sound = within(e.keyChar, 1, 35); break;
    case 3: sound = within(e.keyChar, -1, 14); break;
    case 8:
    case 9: sound = within(button, 1, 5) && e.keyChar == ((button << 24) | (x << 12) | y); break;
    case 10: sound = button == 0; break;
    }
    if (!sound || body.size() > 64) std::abort();
}

// Listening on 127.0.0.1:8080, only these four names (in any case) may pass.
void checkHost(const std::string& host)
{
    if (!hostAllowed(host, "127.0.0.1", 8080)) return;
    std::string lower;
    for (char c : host) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (lower != "127.0.0.1" && lower != "127.0.0.1:8080" && lower != "localhost" && lower != "localhost:8080")
        std::abort();
}

void checkListenAddress(const std::string& text)
{
    std::string address, reason;
    int port = -1;
    if (!parseListenAddress(text.c_str(), address, port, reason)) {
        if (reason.empty()) std::abort();
        return;
    }
    if (!within(port, 0, 65535) || address.empty() || address == "0.0.0.0" || address == "::") std::abort();
}

void checkToken(const std::string& given)
{
    static const std::string token = "0123456789abcdef0123456789abcdef";
    if (tokensEqual(given, token) != (given == token)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0) return 0;
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    switch (data[0] % 4) {
    case 0: checkPageEvent(text); break;
    case 1: checkHost(text); break;
    case 2: checkListenAddress(text); break;
    case 3: checkToken(text); break;
    }
    return 0;
}
