// RunSignal: the end of a run by SIGINT, SIGTERM, SIGHUP or SIGPIPE (Control-C, a
// killed job, a closed terminal, a reader that went away). The handler only records
// the signal and wakes a waiting run; the run loop then ends at its next pass as F10
// does, the waveform is completed to the present time, one line names the signal and
// the exit status is 128 + its number. A second SIGINT, SIGTERM or SIGHUP ends the
// program at once in the usual way.
#ifndef QUORIL_RUNSIGNAL_H
#define QUORIL_RUNSIGNAL_H

#include <csignal>

// 0, or the number of the first of the signals above caught since the handlers were
// installed; the run loop tests it once a pass.
extern volatile std::sig_atomic_t runEndingSignal;

// Installs the handlers; called once the run is about to start (the waveform file
// created), so that a signal during the build, or while a waveform pipe waits for its
// reader, ends the program at once, as nothing would be lost.
void catchRunEndingSignals();

// The read end of a pipe that becomes readable when a signal is caught, for a wait
// on the X connection to watch as well; -1 before the handlers are installed.
int runSignalWakeFd();

// "Signal SIGINT received; the run ends." (or SIGTERM, SIGHUP, SIGPIPE).
void reportRunEndingSignal();

#endif
