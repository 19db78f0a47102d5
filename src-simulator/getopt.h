// The system's own one-pass option scanner. It differs from the C library's (no
// argument reordering, "--" consumed, "-" not), so it lives in its own namespace.
#ifndef QUORIL_GETOPT_H
#define QUORIL_GETOPT_H

namespace optionScanner {

extern int opterr;     // 1: report errors on standard error
extern int optind;     // index of the next argument word
extern int optopt;     // option character last found
extern char* optarg;   // argument of the last option, or null

// Next option character, '?' for an error, -1 when the options end.
int getopt(int nargc, char** nargv, const char* ostr);
// First position of c in sp, or null.
const char* index(const char* sp, char c);
// Writes "<program>: option requires an argument -- <c>" when opterr is set; also
// used for the extra value words some options take.
void reportMissingArgument(const char* program, int c);
// Back to the state at program start (for a second scan).
void reset();

}  // namespace optionScanner

#endif
