// Vcd: the waveform file of option -V, a Value Change Dump (IEEE 1364) that GTKWave
// and other viewers read. One variable per signal group (the wires one creating
// constructor made, element 0 least significant); the constants Zero and One are left
// out. The run loop calls in at time 0, at every applied change, when it waits and
// when it ends; a restart ends the file and goes on in the next one (wave.1.vcd, ...),
// or, when the file is a device or a pipe, in the same stream after the first.
//
// Names: every variable sits in one scope named after the program; a name that more
// than one group carries (each Full_Adder's "x") gets its first serial number
// appended to every holder ("x_123"), and "_2", "_3", ... after that should the result
// meet another name, so every name in the file is unique.
// Faults: a file that cannot be created or written is reported through OutputFault
// (the exit status becomes 1).
// Values: ZERO 0, ONE 1, HIZ z, and x for both XXX and UNINITIALIZED. One simulated
// unit is written as 1 ns.
//
// Cost: a change is marked in O(1); each marked variable is written once per time
// step, at the next later time, when its value differs from the one last written.
// Everything goes through one buffer, written out with write(2) when full, when the
// run waits (halted, or settled with the window open) and when it ends.
#ifndef QUORIL_VCD_H
#define QUORIL_VCD_H

#include <string>
#include <vector>

// ---- the dump's settings and state: vcdFileName is set by the command line ----
extern const char* vcdFileName;  // -V: the file to write, null for none
extern int vcdDumping;           // nonzero while a file is open; the run loop's hooks test it

// Creates (truncates) vcdFileName once a run is going to happen (after the build and
// the window, not for -E); the file is never read. A pipe nobody reads yet is waited
// for with "Waiting for a program to read the waveform pipe <name>". A file that
// cannot be created: "Cannot create waveform file <name>: <reason>" and exit code 1.
// The scope is named after the program (the last part of its path).
void vcdCreate(const char* programPath);

// The header and the present values of every variable as the time-0 $dumpvars block;
// called by runInitialize, at the start and after every restart.
void vcdBeginFile();

// Wire s takes a new value at time t, called just before the value is stored (the
// run loop's advance step): the values present then complete any earlier time.
void vcdChange(int s, unsigned long t);

// Writes the changes held back and the buffer to the file: the run is waiting.
void vcdFlush();

// The run has ended at time t: the last changes, the final time, the file closed.
void vcdEndFile(unsigned long t);

// A restart at time t: this file is ended as by vcdEndFile, the next one created.
// One that cannot be created is reported as at the start; the run goes on without.
// A device or a pipe is not ended: the next file's header follows in it.
void vcdNextFile(unsigned long t);

// The variable name of every signal group of PhaseTwo, by group: the creator's name
// (blanks and control characters as '_'), numbered as above where names repeat;
// empty for Zero and One. Check files (-A) name signals the same way, and -L and -D
// their memories.
std::vector<std::string> waveformNames();

// The name of the file after restart n: n inserted before the extension of the last
// path part (wave.vcd -> wave.2.vcd), appended when it has none (wave -> wave.2).
std::string vcdNumberedFileName(const std::string& name, int n);

// The variable name of every signal group of PhaseTwo, by group; empty for Zero and
// One. Options -L and -D name memories by these names too.
std::vector<std::string> waveformNames();

#endif
