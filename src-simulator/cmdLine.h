// commandLine and the run settings it sets from the options; every other module
// reads them. Text settings are cut to fit their buffers.
#ifndef QUORIL_CMDLINE_H
#define QUORIL_CMDLINE_H

#include <string>

extern int red_fg, green_fg, blue_fg;   // -C: foreground colour; all 0 keeps the default
extern int red_bg, green_bg, blue_bg;   // -c: background colour
extern int red_sw, green_sw, blue_sw;   // -S: sub-window colour
extern int earlyExitFlag;               // -E: build and check, skip the run
extern char FunctionKeyString[25];      // -F: function-key operations replayed at start
extern char XW_geometry[20];            // -g: X window geometry
extern char CursorKeyString[25];        // -K: cursor-key operations replayed at start
extern int connectMuxOnlyFlag;          // -m (and F7): lines to multiplexers only
extern int profRunTimeFlag[16];         // -p n v
extern int numberOfProfRunTimeFlags;
extern unsigned long stopTime;          // -T: 0 means no stop time
extern int displayTimeFlag;             // -t (and F6): show time, queue length, slowness
extern int userRunTimeFlag[16];         // -u n v
extern int numberOfUserRunTimeFlags;
extern char WindowLabelString[25];      // -W: appended to the window title
extern int useXDisplay;                 // -X sets 0: headless
extern int zFlagSet;                    // -z: initial zoom, window pixels
extern int zSetXa, zSetYa, zSetXb, zSetYb;
extern std::string scriptedKeys;        // -P: keys typed once the circuit has settled

// Scans all options and sets the globals above; exits after -h, with 0 (1 when the
// help could not be written).
void commandLine(int gargc, char** gargv);
// How -h ends the program: std::exit. A harness that scans many command lines in one
// process replaces it with a function that does not return to commandLine.
extern void (*commandLineExit)(int);

#endif
