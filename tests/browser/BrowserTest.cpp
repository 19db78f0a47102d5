// The browser view's checks without a server: the -H text, the Host header rule, the
// token comparison, and the notation of the page's input events.
#include <gtest/gtest.h>

#include <string>

#include "Browser.h"
#include "Window.h"

// Feeds four functions of the browser view, which parse a listen address, judge a Host header,
// compare tokens and parse page events, with literal inputs and compares their verdicts. The
// table-driven tests share one shape: a row pairs an input with its expected verdict, a loop calls
// the function, and a failure prints the input so that its row can be found. Where a parser
// accepts, its outputs are compared too; in refused rows the remaining columns are only fillers.
// The tests share no state, so their order does not matter.
struct ListenCase {
    const char* text;
    bool valid;
    const char* address;
    int port;
};

TEST(BrowserTest, listenAddressIsPortOrAddressAndPort)
{
    const ListenCase cases[] = {
        {"8080", true, "127.0.0.1", 8080},
        {"0", true, "127.0.0.1", 0},
        {"65535", true, "127.0.0.1", 65535},
        {"192.168.1.5:80", true, "192.168.1.5", 80},
        {"localhost:9000", true, "localhost", 9000},
        {"[::1]:8080", true, "::1", 8080},
        {"65536", false, "", 0},
        {"99999999999", false, "", 0},
        {"-1", false, "", 0},
        {"80x", false, "", 0},
        {"", false, "", 0},
        {":8080", false, "", 0},
        {"127.0.0.1:", false, "", 0},
        {"127.0.0.1", false, "", 0},
        {"0.0.0.0:8080", false, "", 0},
        {"[::]:8080", false, "", 0},
    };
    for (const ListenCase& c : cases) {
        std::string address, reason;
        // Starts at a value that no accepted row expects. The row "0" expects port 0, so a start
        // of 0 would hide a parser that accepts the text but never writes the port.
        int port = -1;
        EXPECT_EQ(parseListenAddress(c.text, address, port, reason), c.valid) << c.text;
        if (c.valid) {
            EXPECT_EQ(address, c.address) << c.text;
            EXPECT_EQ(port, c.port) << c.text;
        } else {
            // A refusal has to come with a reason, though its wording is left open here.
            EXPECT_FALSE(reason.empty()) << c.text;
        }
    }
}

struct HostCase {
    const char* host;
    const char* address;
    bool allowed;
};

TEST(BrowserTest, hostMustNameTheListeningAddressOrLocalhost)
{
    const HostCase cases[] = {
        {"127.0.0.1:8080", "127.0.0.1", true},
        {"127.0.0.1", "127.0.0.1", true},
        {"localhost:8080", "127.0.0.1", true},
        {"LocalHost:8080", "127.0.0.1", true},
        {"10.0.0.7:8080", "10.0.0.7", true},
        {"[::1]:8080", "::1", true},
        {"127.0.0.1:8081", "127.0.0.1", false},   // another port
        {"127.0.0.1:", "127.0.0.1", false},
        {"localhost:08080", "127.0.0.1", false},
        {"127.0.0.1:80:80", "127.0.0.1", false},
        {"evil.example:8080", "127.0.0.1", false}, // a rebound name
        {"localhost.evil.example", "127.0.0.1", false},
        {"10.0.0.7:8080", "127.0.0.1", false},
        {"", "127.0.0.1", false},
        {":8080", "127.0.0.1", false},
        {"[::1", "::1", false},
        {"[localhost]:8080", "127.0.0.1", false},
        {"[127.0.0.1]", "127.0.0.1", false},
    };
    for (const HostCase& c : cases) EXPECT_EQ(hostAllowed(c.host, c.address, 8080), c.allowed) << c.host;
}

TEST(BrowserTest, tokenMustMatchWhole)
{
    // Thirty-two characters. The cases below cut one off, add one, or change only the first or
    // only the last, so a comparison that stops early or skips either end is caught.
    const std::string token = "0123456789abcdef0123456789abcdef";
    EXPECT_TRUE(tokensEqual(token, token));
    EXPECT_FALSE(tokensEqual("", token));
    EXPECT_FALSE(tokensEqual(token.substr(0, 31), token));
    EXPECT_FALSE(tokensEqual(token + "0", token));
    EXPECT_FALSE(tokensEqual("1123456789abcdef0123456789abcdef", token));
    EXPECT_FALSE(tokensEqual("0123456789abcdef0123456789abcdee", token));
}

struct EventCase {
    const char* body;
    bool valid;
    int eventType;
    // For the pointer events 8, 9 and 10 this holds the packed value: "8 2 100 50" becomes
    // packPointer(2, 100, 50). Event 10 takes only two numbers, so its first packed field is 0.
    int keyChar;
};

TEST(BrowserTest, pageEventsAreTheWindowsEvents)
{
    const EventCase cases[] = {
        {"1 39", true, 1, 39},                       // the apostrophe
        {"1 13", true, 1, 13},                       // Return
        {"1 -128", true, 1, -128},
        {"1 127", true, 1, 127},
        {"2 10", true, 2, 10},                       // F10
        {"2 35", true, 2, 35},
        {"3 -1", true, 3, -1},                       // Home
        {"3 3", true, 3, 3},                         // Down
        {"8 2 100 50", true, 8, packPointer(2, 100, 50)},
        {"9 1 4095 4095", true, 9, packPointer(1, 4095, 4095)},
        {"10 7 9", true, 10, packPointer(0, 7, 9)},
        {"1 128", false, 0, 0},
        {"2 0", false, 0, 0},
        {"2 36", false, 0, 0},
        {"3 15", false, 0, 0},
        {"8 0 1 1", false, 0, 0},
        {"8 6 1 1", false, 0, 0},
        {"8 1 4096 1", false, 0, 0},
        {"8 1 1", false, 0, 0},
        {"10 1 1 1", false, 0, 0},
        {"4 1", false, 0, 0},
        {"0", false, 0, 0},
        {"", false, 0, 0},
        {"1", false, 0, 0},
        {"1 39 39", false, 0, 0},
        {"1 0x27", false, 0, 0},
        {"1 +39", false, 0, 0},
        {"1 -", false, 0, 0},
        {"1 999999", false, 0, 0},
        {"1\t39", false, 0, 0},
        {"1 39\n", false, 0, 0},
    };
    for (const EventCase& c : cases) {
        PageEvent e{0, 0};
        EXPECT_EQ(parsePageEvent(c.body, e), c.valid) << c.body;
        // After a refusal the contents of e are not compared.
        if (!c.valid) continue;
        EXPECT_EQ(e.eventType, c.eventType) << c.body;
        EXPECT_EQ(e.keyChar, c.keyChar) << c.body;
    }
}

TEST(BrowserTest, overlongPageEventIsRefused)
{
    PageEvent e{0, 0};
    // "1 39" alone is accepted in the table above, so the 100 blanks after it are what must cause
    // the refusal.
    EXPECT_FALSE(parsePageEvent("1 39" + std::string(100, ' '), e));
}
