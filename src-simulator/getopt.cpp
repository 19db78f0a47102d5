// The option scanner: one call returns the next option letter of the argument
// words, in order, without reordering them. Its state is the four globals and the
// position inside the current word (place).
#include "getopt.h"

#include <iostream>

namespace optionScanner {

int opterr = 1;
int optind = 1;
int optopt = 0;
char* optarg = nullptr;

static char emptyText[] = "";
static char* place = emptyText;  // next character of the word being scanned

static void complain(const char* program, const char* what, int c)
{
    if (opterr) std::cerr << program << what << char(c) << std::endl;
}

void reportMissingArgument(const char* program, int c)
{
    complain(program, ": option requires an argument -- ", c);
}

const char* index(const char* sp, char c)
{
    for (; *sp; sp++)
        if (*sp == c) return sp;
    return nullptr;
}

// A new word is due: -1 when it is no option word ("-" and "--" end the options,
// "--" is consumed), otherwise place moves past its '-'.
static int startWord(int nargc, char** nargv)
{
    if (optind >= nargc || nargv[optind][0] != '-' || nargv[optind][1] == '\0') return -1;
    place = nargv[optind] + 1;
    if (*place == '-') {
        optind++;
        return -1;
    }
    return 0;
}

int getopt(int nargc, char** nargv, const char* ostr)
{
    if (!*place && startWord(nargc, nargv) == -1) return -1;
    optopt = *place++;
    const char* letter = optopt == ':' ? nullptr : index(ostr, char(optopt));
    if (!letter) {
        if (!*place) optind++;
        complain(nargv[0], ": illegal option -- ", optopt);
        return '?';
    }
    if (letter[1] != ':') {
        optarg = nullptr;
        if (!*place) optind++;
        return optopt;
    }
    if (*place) {
        optarg = place;  // the rest of the word, as in -T100
    } else if (++optind >= nargc) {
        place = emptyText;
        reportMissingArgument(nargv[0], optopt);
        return '?';
    } else {
        optarg = nargv[optind];
    }
    place = emptyText;
    optind++;
    return optopt;
}

void reset()
{
    opterr = 1;
    optind = 1;
    optopt = 0;
    optarg = nullptr;
    place = emptyText;
}

}  // namespace optionScanner
