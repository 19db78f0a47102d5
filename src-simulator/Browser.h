// Browser view (-H): the schematic served to a web page while the run goes on.
// The run loop stays on its one thread; the HTTP server (BrowserServer) runs on its
// own. They meet only in the mailbox of Browser.cpp, under one lock: the run loop
// puts the present picture there (at most 30 times a second, and only while a page
// watches) and takes the page's queued input where it polls the window; the server
// threads take pictures out and put input in. Nothing in the run loop ever waits for
// a page: a slow page misses pictures, never events.
//
//   run loop ──serveBrowserView()──► frame (latest only) ──► picture streams (SSE)
//            ◄──actOnWindowEvent()── input queue (bounded) ◄── POST /input
//            ◄──────────── wake pipe (input or a new stream) ──┘
#ifndef QUORIL_BROWSER_H
#define QUORIL_BROWSER_H

#include <memory>
#include <string>

class Windex;

// ---- the option ----
extern const char* browserViewAddress;   // -H: "<port>" or "<address>:<port>"; null: no view

// ---- the run loop's side ----
// Listens and writes the page's address on standard error:
//   "Browser view: http://<address>:<port>/?token=<token>"
// When it cannot listen (the port is taken, the address is not this machine's, the
// option is malformed) it writes one line naming the reason and exits 1.
void openBrowserView(const char* programName);
void closeBrowserView();                 // ends the streams and joins the server's threads
int browserViewOpen();                   // 1 between open and close
// Acts on the page's queued input as on window events, then publishes the present
// picture when it may have changed, a page watches and the frame interval has passed.
void serveBrowserView();
// Blocks until the window or the page has input; publishes a picture held back by the
// frame interval meanwhile, and the first one for a page that starts watching.
void waitForWindowOrPage(Windex& window);

// ---- the mailbox, for the server's threads ----
struct BrowserFrame {
    int width, height;                   // the picture's size in pixels
    int frame[4];                        // the sub-window frame in pixels: left, top, right,
                                         // bottom; all 0 in two-click mode (no frame)
    std::string timeLine;                // "T=" time " Q=" queue length " S=" slowness
    std::string picture;                 // the schematic as SVG text
};
struct PageEvent {
    int eventType;                       // as Windex::checkEvent classifies events
    int keyChar;
};
// Queues one event of the page; false when the queue is full (the page is told so).
bool postPageEvent(const PageEvent& event);
// A picture stream joins (false when as many as allowed watch already) and leaves.
// Joining asks the run loop for a fresh picture; seen is set to the number of the
// latest one, which may be stale, so that the stream waits for the fresh one.
bool joinPictureStream(unsigned long& seen);
void leavePictureStream();
// Waits up to the given milliseconds for a frame newer than number seen; true with
// the frame (and seen updated) when one came, false on timeout or when closing.
bool awaitFrame(unsigned long& seen, std::shared_ptr<const BrowserFrame>& frame, int milliseconds);
int browserViewClosing();

// ---- the pure parts, usable without a server ----
// "-H" text: "<port>" or "<address>:<port>", port 0..65535 (0: any free port), the
// address not a wildcard (0.0.0.0, [::]). False with a reason for anything else.
bool parseListenAddress(const char* text, std::string& address, int& port, std::string& reason);
// The Host header names the listening address or localhost, with or without the
// listening port; an address in brackets only when it is an IPv6 one.
bool hostAllowed(const std::string& host, const std::string& address, int port);
// Compares in a time that does not depend on where the texts differ.
bool tokensEqual(const std::string& given, const std::string& token);
// One event of the page's input body: "<eventType> <keyChar>" for a character (1), a
// function key (2) or a cursor key (3), "<eventType> <button> <x> <y>" for a button
// press (8) or release (9), "10 <x> <y>" for a drag; values within the ranges the
// window delivers. False for anything else.
bool parsePageEvent(const std::string& body, PageEvent& event);

#endif
