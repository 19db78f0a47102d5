// OutputFault: the report of a result that could not be written, the record that the
// exit status must be 1, and the checks of the two standard streams (started closed,
// or failed on a write or a flush).
#include "OutputFault.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <iostream>

#include "RunSignal.h"

static int faultSeen = 0;

// Per standard stream: closed when the program started, and reported.
struct StandardStream {
    int fd;
    const char* name;
    bool startedClosed;
    bool reported;
};
static StandardStream standardOutput = {1, "standard output", false, false};
static StandardStream standardError = {2, "standard error", false, false};

void reportOutputFault(const std::string& output, int errorNumber, const char* action)
{
    faultSeen = 1;
    std::cerr << "Cannot " << action << " " << output << ": " << std::strerror(errorNumber) << std::endl;
}

int outputFaultSeen()
{
    return faultSeen;
}

static bool isClosed(int fd)
{
    return fcntl(fd, F_GETFD) == -1 && errno == EBADF;
}

// The lowest free descriptor is the one just found closed.
static void takeWithDevNull(int fd, int flags)
{
    if (open("/dev/null", flags | O_CLOEXEC) != fd) return;
    fcntl(fd, F_SETFD, 0);
}

void guardStandardStreams()
{
    if (isClosed(0)) takeWithDevNull(0, O_RDONLY);
    for (StandardStream* s : {&standardOutput, &standardError}) {
        s->startedClosed = isClosed(s->fd);
        if (s->startedClosed) takeWithDevNull(s->fd, O_WRONLY);
    }
    // A file-size limit (ulimit -f) shows as a failed write, reported, instead of
    // ending the program without a word.
    std::signal(SIGXFSZ, SIG_IGN);
}

// Flushing both the stream and the C library's buffer beneath it (output written
// through either); a failure leaves its mark in one of them. The reason is the
// flush's own, else the one errno holds on entry (the failed write just before, when
// called right after one), else a plain input/output error.
static int flushFailure(std::ostream& stream, std::FILE* file, int earlier)
{
    stream.flush();
    errno = 0;
    const bool failed = std::fflush(file) != 0 || std::ferror(file) || !stream;
    if (!failed) return 0;
    return errno != 0 ? errno : earlier != 0 ? earlier : EIO;
}

static void checkStream(StandardStream& s, std::ostream& stream, std::FILE* file, int earlier)
{
    if (s.reported) return;
    const int error = s.startedClosed ? EBADF : flushFailure(stream, file, earlier);
    if (error == 0) return;
    s.reported = true;
    reportOutputFault(s.name, error);
}

// Standard error first: a failed standard output is reported on it.
void checkStandardStreams()
{
    const int earlier = errno;
    checkStream(standardError, std::cerr, stderr, earlier);
    checkStream(standardOutput, std::cout, stdout, earlier);
}

// At the end errno holds nothing about the streams.
int programExitStatus()
{
    errno = 0;
    checkStandardStreams();
    if (runEndingSignal != 0) return 128 + runEndingSignal;
    return outputFaultSeen() ? 1 : 0;
}
