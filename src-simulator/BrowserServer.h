// BrowserServer: the HTTP side of the browser view (cpp-httplib), on threads of its
// own. It serves three things only, each to a request that carries the run's token
// and a Host header naming the listening address or localhost (403 otherwise):
//   GET  /?token=T        the page (BrowserPage)
//   GET  /events?token=T  the picture stream, Server-Sent Events ("frame" events)
//   POST /input?token=T   one window event of the page (parsePageEvent's notation)
// Anything else gets 404, a malformed request 400, a body over 64 bytes 413, a fifth
// picture stream or a full input queue 503. It touches nothing of the run but the
// mailbox (Browser.h).
#ifndef QUORIL_BROWSERSERVER_H
#define QUORIL_BROWSERSERVER_H

#include <string>

// Binds to address:port (port 0: any free one, written back) and starts serving.
// False with the reason when it cannot listen there.
bool startBrowserServer(const std::string& address, int& port, const std::string& token,
                        std::string& reason);
// Stops accepting, ends the streams and joins every thread of the server.
void stopBrowserServer();

// The page: one HTML text with its script, no external address.
extern const char browserPage[];

#endif
