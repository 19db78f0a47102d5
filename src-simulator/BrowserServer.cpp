// BrowserServer: the browser view's HTTP server on cpp-httplib: the checks every
// request passes, the three routes, the picture stream's formatting, and the bounded
// pool of threads that serves the connections. Owns the server object and its
// listening thread; shares nothing with the run but the mailbox (Browser.cpp).
#include "BrowserServer.h"

#include <sys/socket.h>

#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include <httplib.h>

#include "Browser.h"

// Connections served at once, and accepted ones waiting for a thread. While the queue
// is full the listening thread stops accepting, so further clients wait in the
// kernel's backlog instead of costing memory.
static const std::size_t serverThreads = 8;
static const std::size_t maxWaitingConnections = 32;
static const std::size_t maxBodyBytes = 64;
static const int keepAliveMilliseconds = 2000;   // a stream's comment line, to notice a gone page

// The server with what its threads read, on the heap from start to stop: a program that
// exits during the run (a fault, a signal) must not destroy them under those threads.
struct ServerState {
    httplib::Server server;
    std::thread listener;
    std::string address;                           // the listening address and port
    int port = 0;
    std::string token;                             // the run's token
};
static ServerState* serving = nullptr;

namespace {

// httplib's task queue with a bound: enqueue blocks while the queue is full.
class BoundedPool : public httplib::TaskQueue {
public:
    BoundedPool()
    {
        for (std::size_t i = 0; i < serverThreads; i++) workers.emplace_back([this] { work(); });
    }
    void enqueue(std::function<void()> job) override
    {
        std::unique_lock<std::mutex> hold(lock);
        // Rechecked now and then: stopping the server does not reach this wait.
        while (jobs.size() >= maxWaitingConnections && !stopping && !browserViewClosing())
            changed.wait_for(hold, std::chrono::milliseconds(100));
        if (stopping) return;
        jobs.push_back(std::move(job));
        changed.notify_all();
    }
    // Connections still waiting are dropped: the program is ending.
    void shutdown() override
    {
        {
            std::lock_guard<std::mutex> hold(lock);
            stopping = true;
            jobs.clear();
        }
        changed.notify_all();
        for (std::thread& t : workers) t.join();
    }

private:
    void work()
    {
        for (;;) {
            std::function<void()> job;
            {
                std::unique_lock<std::mutex> hold(lock);
                changed.wait(hold, [this] { return stopping || !jobs.empty(); });
                if (stopping) return;
                job = std::move(jobs.front());
                jobs.pop_front();
            }
            changed.notify_all();
            job();
        }
    }
    std::mutex lock;
    std::condition_variable changed;
    std::deque<std::function<void()>> jobs;
    std::vector<std::thread> workers;
    bool stopping = false;
};

// Host first (a page of another site reached through a rebound name), then the token.
httplib::Server::HandlerResponse checkRequest(const httplib::Request& req, httplib::Response& res)
{
    if (req.get_header_value_count("Host") != 1 ||
        !hostAllowed(req.get_header_value("Host"), serving->address, serving->port) ||
        req.get_param_value_count("token") != 1 || !tokensEqual(req.get_param_value("token"), serving->token)) {
        res.status = 403;
        return httplib::Server::HandlerResponse::Handled;
    }
    return httplib::Server::HandlerResponse::Unhandled;
}

void servePage(const httplib::Request&, httplib::Response& res)
{
    res.set_header("Content-Security-Policy",
                   "default-src 'none'; script-src 'unsafe-inline'; style-src 'unsafe-inline'; "
                   "img-src blob:; connect-src 'self'; frame-ancestors 'none'; form-action 'none'");
    res.set_header("X-Frame-Options", "DENY");
    res.set_content(browserPage, "text/html; charset=utf-8");
}

// One Server-Sent Event: the first data line the size, the frame and the time line,
// then the picture's lines (a carriage return would end a line early, so none passes).
std::string frameEvent(const BrowserFrame& f)
{
    std::string e = "event: frame\ndata:";
    for (int v : {f.width, f.height, f.frame[0], f.frame[1], f.frame[2], f.frame[3]}) e += " " + std::to_string(v);
    e += " " + f.timeLine + "\ndata: ";
    e.reserve(f.picture.size() + f.picture.size() / 16 + 64);
    std::string::size_type from = 0;
    while (from < f.picture.size()) {
        std::string::size_type end = f.picture.find_first_of("\r\n", from);
        if (end == std::string::npos) end = f.picture.size();
        e.append(f.picture, from, end - from);
        if (end < f.picture.size() && f.picture[end] == '\n') e += "\ndata: ";
        from = end + 1;
    }
    e += "\n\n";
    return e;
}

// The stream holds one of the server's threads while the page watches; a page too
// slow to take a picture only delays its own next one.
void serveEvents(const httplib::Request&, httplib::Response& res)
{
    auto seen = std::make_shared<unsigned long>(0);
    if (!joinPictureStream(*seen)) {
        res.status = 503;
        return;
    }
    res.set_chunked_content_provider(
        "text/event-stream",
        [seen](std::size_t, httplib::DataSink& sink) {
            std::shared_ptr<const BrowserFrame> frame;
            if (awaitFrame(*seen, frame, keepAliveMilliseconds)) {
                const std::string e = frameEvent(*frame);
                return sink.write(e.data(), e.size());
            }
            if (browserViewClosing()) return false;
            static const char comment[] = ": waiting\n\n";
            return sink.write(comment, sizeof comment - 1);
        },
        [](bool) { leavePictureStream(); });
}

void serveInput(const httplib::Request& req, httplib::Response& res)
{
    PageEvent event;
    if (!parsePageEvent(req.body, event)) {
        res.status = 400;
        return;
    }
    res.status = postPageEvent(event) ? 204 : 503;
}

// Only SO_REUSEADDR: httplib's default adds SO_REUSEPORT, with which a second
// program could listen on the same port beside this one.
void reuseAddressOnly(socket_t sock)
{
    int yes = 1;
    setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
}

}  // namespace

bool startBrowserServer(const std::string& address, int& port, const std::string& token, std::string& reason)
{
    serving = new ServerState;
    httplib::Server& s = serving->server;
    s.new_task_queue = [] { return new BoundedPool; };
    s.set_socket_options(reuseAddressOnly);
    s.set_payload_max_length(maxBodyBytes);
    s.set_read_timeout(2, 0);
    s.set_write_timeout(2, 0);
    s.set_keep_alive_max_count(1);   // one request per connection: none lingers
    s.set_default_headers({{"X-Content-Type-Options", "nosniff"}, {"Referrer-Policy", "no-referrer"},
                           {"Cache-Control", "no-store"}});
    s.set_pre_routing_handler(checkRequest);
    s.Get("/", servePage);
    s.Get("/events", serveEvents);
    s.Post("/input", serveInput);

    errno = 0;
    const bool bound = port == 0 ? (port = s.bind_to_any_port(address)) > 0 : s.bind_to_port(address, port);
    if (!bound) {
        reason = errno == EADDRINUSE ? "the port is taken"
               : errno != 0          ? std::string("cannot listen there: ") + std::strerror(errno)
                                     : "cannot listen there: no such address";
        delete serving;
        serving = nullptr;
        return false;
    }
    serving->address = address;
    serving->port = port;
    serving->token = token;
    serving->listener = std::thread([] { serving->server.listen_after_bind(); });
    return true;
}

void stopBrowserServer()
{
    if (!serving) return;
    serving->server.stop();
    serving->listener.join();
    delete serving;
    serving = nullptr;
}
