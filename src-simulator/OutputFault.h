// OutputFault: the one mechanism for a result the program could not write (the
// waveform, a memory dump, an image, a check report, standard output or standard
// error). Each failure is reported once, as one line on standard error while that
// still works, and makes the program's exit status 1; programExitStatus gives the
// status main returns. Every module that writes a result reports through here.
#ifndef QUORIL_OUTPUTFAULT_H
#define QUORIL_OUTPUTFAULT_H

#include <string>

// "Cannot <action> <output>: <reason>" on standard error, the reason being
// strerror(errorNumber); the exit status becomes 1. output names the file with its
// kind ("waveform file wave.vcd") or the stream ("standard output"); action is
// "write" unless the file could not even be created ("create").
void reportOutputFault(const std::string& output, int errorNumber, const char* action = "write");

// Nonzero once any output fault was reported.
int outputFaultSeen();

// Called first thing in main: a standard stream the program was started without
// (">&-", "2>&-") is noted as a fault of that stream, and its descriptor is taken by
// /dev/null, so that no file or connection opened later becomes standard output or
// error by accident.
void guardStandardStreams();

// Flushes standard output and standard error and reports each that has failed (a
// full device, a closed pipe, started closed); each stream is reported once. Called
// right after the writes it checks, so that errno still holds their reason.
void checkStandardStreams();

// The exit status of a run that ended without a fatal fault: 128 + N when signal N
// ended it, else 1 after an output fault (the standard streams checked first), else 0.
int programExitStatus();

#endif
