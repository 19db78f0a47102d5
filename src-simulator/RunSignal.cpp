// RunSignal: the handlers of the signals that end a run, the flag they set and the
// pipe through which they wake a run waiting on the X connection.
#include "RunSignal.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <iostream>

volatile std::sig_atomic_t runEndingSignal = 0;

static int wakePipe[2] = {-1, -1};

// A second Control-C (or TERM, HUP) ends the program at once: those handlers reset on
// their first call. SIGPIPE stays caught: every further write to a pipe nobody reads
// (standard output and error may share it) fails with EPIPE, which is reported.
struct EndingSignal {
    int number;
    const char* name;
    bool secondEndsAtOnce;
};
static const EndingSignal endingSignals[] = {
    {SIGINT, "SIGINT", true}, {SIGTERM, "SIGTERM", true}, {SIGHUP, "SIGHUP", true},
    {SIGPIPE, "SIGPIPE", false}};

// Only what is safe in a handler: the flag, and one byte into a non-blocking pipe
// (a full pipe already wakes the reader).
static void recordSignal(int number)
{
    const int savedErrno = errno;
    if (runEndingSignal == 0) runEndingSignal = number;
    if (wakePipe[1] >= 0) {
        const char byte = 1;
        [[maybe_unused]] const ssize_t n = write(wakePipe[1], &byte, 1);
    }
    errno = savedErrno;
}

static void makeNonBlocking(int fd)
{
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
    fcntl(fd, F_SETFD, FD_CLOEXEC);
}

// Interrupted writes and reads are restarted, so that no stream fails for a signal.
void catchRunEndingSignals()
{
    if (wakePipe[0] < 0 && pipe(wakePipe) == 0)
        for (int fd : wakePipe) makeNonBlocking(fd);
    for (const EndingSignal& s : endingSignals) {
        struct sigaction action = {};
        action.sa_handler = recordSignal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART | (s.secondEndsAtOnce ? SA_RESETHAND : 0);
        sigaction(s.number, &action, nullptr);
    }
}

int runSignalWakeFd()
{
    return wakePipe[0];
}

void reportRunEndingSignal()
{
    const char* name = "an unknown signal";
    for (const EndingSignal& s : endingSignals)
        if (s.number == runEndingSignal) name = s.name;
    std::cerr << "Signal " << name << " received; the run ends." << std::endl;
}
