// Browser: the -H view's mailbox between the run loop and the HTTP server's threads,
// the run loop's side of it (input acted on, pictures published, the wait for input),
// and the pure checks the server applies to every request. Owns the mailbox, which
// lives on the heap from openBrowserView to closeBrowserView (a program that exits
// during the run leaves it to the server's threads).
#include "Browser.h"

#include <poll.h>
#include <sys/random.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <fcntl.h>
#include <iostream>
#include <mutex>
#include <vector>

#include "BrowserServer.h"
#include "Image.h"
#include "Ph4.h"
#include "Ph5.h"
#include "RunTime.h"
#include "Sim.h"
#include "Window.h"
#include "WindowIn.h"
#include "cmdLine.h"

const char* browserViewAddress = nullptr;

using Clock = std::chrono::steady_clock;

// Bounds: the page's queued input, and the pages watching at once.
static const std::size_t maxQueuedEvents = 256;
static const int maxPictureStreams = 4;
// At most 30 pictures a second, and rendering at most an eighth of the run loop's time
// (a run typed through a watching page takes at most a seventh longer): the next
// picture waits the longer of 34 ms and seven times the last one's rendering.
static const Clock::duration minFrameInterval = std::chrono::milliseconds(34);
static const int renderShare = 7;

struct Mailbox {
    std::mutex lock;
    std::condition_variable frameCame;
    std::shared_ptr<const BrowserFrame> frame;   // the latest picture only
    unsigned long frameNumber = 0;               // pictures published so far
    std::deque<PageEvent> input;                 // at most maxQueuedEvents
    int streams = 0;
    bool closing = false;
    // Read by the run loop without the lock at every poll; written under it.
    std::atomic<int> queuedEvents{0};
    std::atomic<int> watchers{0};
    std::atomic<bool> frameWanted{false};        // a stream joined and waits for a picture
    int wake[2] = {-1, -1};                      // a byte: input queued or a stream joined
};
static Mailbox* mailbox = nullptr;

// ---- the server's side ----

// The wake pipe never blocks: a full pipe already holds a wake-up.
static void wakeRunLoop()
{
    const char byte = 1;
    if (write(mailbox->wake[1], &byte, 1) < 0) {}
}

bool postPageEvent(const PageEvent& event)
{
    {
        std::lock_guard<std::mutex> hold(mailbox->lock);
        if (mailbox->closing || mailbox->input.size() >= maxQueuedEvents) return false;
        mailbox->input.push_back(event);
        mailbox->queuedEvents = static_cast<int>(mailbox->input.size());
    }
    wakeRunLoop();
    return true;
}

bool joinPictureStream(unsigned long& seen)
{
    {
        std::lock_guard<std::mutex> hold(mailbox->lock);
        if (mailbox->closing || mailbox->streams >= maxPictureStreams) return false;
        seen = mailbox->frameNumber;
        mailbox->watchers = ++mailbox->streams;
        mailbox->frameWanted = true;
    }
    wakeRunLoop();
    return true;
}

void leavePictureStream()
{
    std::lock_guard<std::mutex> hold(mailbox->lock);
    mailbox->watchers = --mailbox->streams;
}

bool awaitFrame(unsigned long& seen, std::shared_ptr<const BrowserFrame>& frame, int milliseconds)
{
    std::unique_lock<std::mutex> hold(mailbox->lock);
    mailbox->frameCame.wait_for(hold, std::chrono::milliseconds(milliseconds),
                                [&] { return mailbox->closing || mailbox->frameNumber != seen; });
    if (mailbox->closing || mailbox->frameNumber == seen) return false;
    seen = mailbox->frameNumber;
    frame = mailbox->frame;
    return true;
}

int browserViewClosing()
{
    std::lock_guard<std::mutex> hold(mailbox->lock);
    return mailbox->closing;
}

// ---- the run loop's side ----

// Everything the picture shows besides the wires' values, which change only with
// time; a picture is due when any of it differs from the last one published.
struct PictureState {
    unsigned long time;
    int view[20];
    bool operator==(const PictureState& o) const
    {
        return time == o.time && std::equal(view, view + 20, o.view);
    }
};

static PictureState presentState()
{
    const PhaseFive& p = *phaseFive;
    const Windex& w = *p.windexPointer;
    return {phaseFour->time,
            {p.currentGraphicDisplayLevel, p.interconnectFlag, p.labelGateFlag,
             p.drawComponentLeadsFlag, p.labelLinesFlag, p.superProbeSelect, p.newWindowingMode,
             connectMuxOnlyFlag, displayTimeFlag, stallLevel, haltFlag, reStart, w.viewXs, w.viewYs,
             w.viewXe, w.viewYe, w.subWinXs, w.subWinYs, w.subWinXe, w.subWinYe}};
}

// Run-loop state of the publishing, touched by the run loop's thread only.
static PictureState published = {};
static bool pageActedSincePicture = false;
static Clock::time_point nextFrameAt;

static void publishFrame()
{
    const Clock::time_point start = Clock::now();
    auto frame = std::make_shared<BrowserFrame>();
    frame->picture = schematicSvg();
    const Windex& w = *phaseFive->windexPointer;
    frame->width = w.xPixels;
    frame->height = w.yPixels;
    const bool framed = phaseFive->newWindowingMode;
    frame->frame[0] = framed ? w.xScale(w.subWinXs) : 0;
    frame->frame[1] = framed ? w.yScale(w.subWinYs) : 0;
    frame->frame[2] = framed ? w.xScale(w.subWinXe) : 0;
    frame->frame[3] = framed ? w.yScale(w.subWinYe) : 0;
    char line[80];
    timeAndQueueText(line, phaseFour->time, phaseFour->skewHeap.getLength(), stallLevel);
    frame->timeLine = line;
    {
        std::lock_guard<std::mutex> hold(mailbox->lock);
        mailbox->frame = std::move(frame);
        mailbox->frameNumber++;
        mailbox->frameWanted = false;
    }
    mailbox->frameCame.notify_all();
    const Clock::time_point end = Clock::now();
    nextFrameAt = end + std::max(minFrameInterval, (end - start) * renderShare);
    published = presentState();
    pageActedSincePicture = false;
}

static bool pictureChanged()
{
    return mailbox->frameWanted || pageActedSincePicture || !(presentState() == published);
}

// Empties the wake pipe; what woke the loop is in the mailbox.
static void drainWakeups()
{
    char bytes[64];
    while (read(mailbox->wake[0], bytes, sizeof bytes) > 0) {}
}

// The queued events leave the mailbox before any is acted on, so that a key that
// ends or restarts the run does not hold the lock while it acts.
static void actOnPageInput()
{
    static std::vector<PageEvent> taken;
    taken.clear();
    {
        std::lock_guard<std::mutex> hold(mailbox->lock);
        taken.assign(mailbox->input.begin(), mailbox->input.end());
        mailbox->input.clear();
        mailbox->queuedEvents = 0;
    }
    drainWakeups();
    for (const PageEvent& e : taken) actOnWindowEvent(e.eventType, e.keyChar);
    pageActedSincePicture = true;
}

void serveBrowserView()
{
    if (!mailbox) return;
    if (mailbox->queuedEvents.load(std::memory_order_relaxed) > 0) actOnPageInput();
    if (mailbox->watchers.load(std::memory_order_relaxed) == 0 || !pictureChanged()) return;
    if (Clock::now() >= nextFrameAt) publishFrame();
}

// Milliseconds until a due picture may be published; -1 when none is due.
static int msUntilPicture()
{
    if (mailbox->watchers.load() == 0 || !pictureChanged()) return -1;
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(nextFrameAt - Clock::now()).count();
    return left > 0 ? static_cast<int>(left) : 0;
}

// A signal interrupting the wait returns to the run loop, which tests what it set.
void waitForWindowOrPage(Windex& window)
{
    for (;;) {
        drainWakeups();
        if (mailbox->queuedEvents.load() > 0) return;
        const int timeout = msUntilPicture();
        if (timeout == 0) {
            publishFrame();
            continue;
        }
        if (window.isOpen()) {
            if (window.waitForEvent(mailbox->wake[0], timeout)) return;
            continue;
        }
        pollfd p = {mailbox->wake[0], POLLIN, 0};
        if (poll(&p, 1, timeout) < 0 && errno == EINTR) return;
    }
}

int browserViewOpen()
{
    return mailbox != nullptr;
}

// 128 bits from the kernel's random source, as 32 hexadecimal digits.
static bool newToken(std::string& token)
{
    unsigned char bytes[16];
    if (getrandom(bytes, sizeof bytes, 0) != static_cast<ssize_t>(sizeof bytes)) return false;
    char hex[3];
    for (unsigned char b : bytes) {
        std::snprintf(hex, sizeof hex, "%02x", b);
        token += hex;
    }
    return true;
}

[[noreturn]] static void cannotServe(const char* programName, const std::string& reason)
{
    std::cerr << programName << ": -H " << browserViewAddress << ": " << reason << std::endl;
    std::exit(1);
}

static std::string urlHost(const std::string& address)
{
    return address.find(':') == std::string::npos ? address : "[" + address + "]";
}

void openBrowserView(const char* programName)
{
    std::string address, reason, token;
    int port = 0;
    if (!parseListenAddress(browserViewAddress, address, port, reason)) cannotServe(programName, reason);
    if (!newToken(token)) cannotServe(programName, "no random source for the access token");
    mailbox = new Mailbox;
    if (pipe2(mailbox->wake, O_NONBLOCK | O_CLOEXEC) != 0) cannotServe(programName, std::strerror(errno));
    // A page that goes away mid-write must not end the program by SIGPIPE.
    std::signal(SIGPIPE, SIG_IGN);
    if (!startBrowserServer(address, port, token, reason)) cannotServe(programName, reason);
    std::cerr << "Browser view: http://" << urlHost(address) << ":" << port << "/?token=" << token
              << std::endl;
}

void closeBrowserView()
{
    if (!mailbox) return;
    {
        std::lock_guard<std::mutex> hold(mailbox->lock);
        mailbox->closing = true;
    }
    mailbox->frameCame.notify_all();
    stopBrowserServer();
    close(mailbox->wake[0]);
    close(mailbox->wake[1]);
    delete mailbox;
    mailbox = nullptr;
}

// ---- the pure parts ----

// A decimal number of at most five digits, within 0..max.
static bool decimalIn(const std::string& text, int max, int& value)
{
    if (text.empty() || text.size() > 5) return false;
    value = 0;
    for (char c : text) {
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
        value = value * 10 + (c - '0');
    }
    return value <= max;
}

bool parseListenAddress(const char* text, std::string& address, int& port, std::string& reason)
{
    const std::string t = text ? text : "";
    const std::string::size_type colon = t.rfind(':');
    address = colon == std::string::npos ? "127.0.0.1" : t.substr(0, colon);
    if (address.size() >= 2 && address.front() == '[' && address.back() == ']')
        address = address.substr(1, address.size() - 2);
    if (!decimalIn(colon == std::string::npos ? t : t.substr(colon + 1), 65535, port)) {
        reason = "the port must be a number from 0 to 65535";
        return false;
    }
    if (address.empty() || address.size() > 253) {
        reason = "the address before the port is empty or too long";
        return false;
    }
    // Every address at once would refuse every page: its Host names one of them.
    if (address == "0.0.0.0" || address == "::") {
        reason = "name the address the browser will use, not every address";
        return false;
    }
    return true;
}

static bool sameName(const std::string& a, const std::string& b)
{
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

bool hostAllowed(const std::string& host, const std::string& address, int port)
{
    std::string name = host, rest;
    if (!host.empty() && host.front() == '[') {   // an IPv6 address, and nothing else
        const std::string::size_type close = host.find(']');
        if (close == std::string::npos) return false;
        name = host.substr(1, close - 1);
        if (name.find(':') == std::string::npos) return false;
        rest = host.substr(close + 1);
    } else if (host.find(':') != std::string::npos) {
        name = host.substr(0, host.find(':'));
        rest = host.substr(host.find(':'));
    }
    if (!rest.empty() && rest != ":" + std::to_string(port)) return false;
    return !name.empty() && (sameName(name, address) || sameName(name, "localhost"));
}

bool tokensEqual(const std::string& given, const std::string& token)
{
    unsigned char difference = given.size() == token.size() ? 0 : 1;
    for (std::string::size_type i = 0; i < token.size(); i++)
        difference |= static_cast<unsigned char>(token[i] ^ (i < given.size() ? given[i] : 0));
    return difference == 0;
}

// Whole-word signed decimal numbers of at most six characters, at most four.
static bool numbersIn(const std::string& body, std::vector<int>& numbers)
{
    numbers.clear();
    std::string::size_type i = 0;
    while (i < body.size()) {
        if (body[i] == ' ') {
            i++;
            continue;
        }
        const std::string::size_type end = std::min(body.find(' ', i), body.size());
        const std::string word = body.substr(i, end - i);
        const bool negative = word[0] == '-';
        int value = 0;
        if (numbers.size() == 4 || !decimalIn(negative ? word.substr(1) : word, 99999, value)) return false;
        numbers.push_back(negative ? -value : value);
        i = end;
    }
    return true;
}

static bool within(int v, int low, int high)
{
    return v >= low && v <= high;
}

bool parsePageEvent(const std::string& body, PageEvent& event)
{
    std::vector<int> n;
    if (body.size() > 64 || !numbersIn(body, n) || n.empty()) return false;
    const int type = n[0];
    bool valid = false;
    switch (type) {
    case 1: valid = n.size() == 2 && within(n[1], -128, 127); break;
    case 2: valid = n.size() == 2 && within(n[1], 1, 35); break;
    case 3: valid = n.size() == 2 && within(n[1], -1, 14); break;
    case 8:
    case 9: valid = n.size() == 4 && within(n[1], 1, 5) && within(n[2], 0, 4095) && within(n[3], 0, 4095); break;
    case 10: valid = n.size() == 3 && within(n[1], 0, 4095) && within(n[2], 0, 4095); break;
    }
    if (!valid) return false;
    event.eventType = type;
    event.keyChar = type == 10 ? packPointer(0, n[1], n[2])
                  : type >= 8  ? packPointer(n[1], n[2], n[3])
                               : n[1];
    return true;
}
