// Image: option -I, the schematic as a picture file, drawn as the window would show it
// (detail level, view, flags, colours, present values) through the same primitives,
// with a picture as their DrawTarget (ImageTarget.h). The format follows the
// extension: .svg (vector, text as text) or .png. It needs no window and no X server:
// without a window the picture has the size the window would have had (1025x825, or
// -g's). The sub-window frame, a tool of the pointer, is not part of the picture.
//
// Frames: a name with %d or %0Nd (N one or two digits) in it is a frame pattern; every
// such placeholder becomes the frame number, from 0, and every other % stays as it is
// (the name never reaches a printf format). Frame 0 is written when the circuit
// first settles, and one more each time it has settled after a scripted key (-P) or
// whenever imageNextFrame is called (as each step of a check file, -A, ends); a run
// that never settles gets frame 0 at its end.
// A plain name is written once, when the run ends.
//
// Faults: a name that is neither .svg nor .png, or a file that cannot be created (a
// pipe with no reader among them), is reported before the circuit is built:
// "Cannot create image file <name>: <reason>" and exit code 1. The check keeps what a
// file holds until its picture is written, and removes a file it created should the
// program end before that (a build that stops). A picture that cannot be written later is reported the same way
// ("Cannot write image file ..."), no further frames are tried, and the program's
// exit status becomes 1.
#ifndef QUORIL_IMAGE_H
#define QUORIL_IMAGE_H

#include <string>

// ---- the pictures' settings and state: imageFileName is set by the command line ----
extern const char* imageFileName;  // -I: the file or frame pattern, null for none
extern int imageFrames;            // 1: frames are asked for (and none has failed)
extern int imageFrameDue;          // 1: the next settle writes a frame (the run loop sets it)

// After the option scan, before the circuit is built: checks the name and creates the
// file (frame 0 for a pattern); a fault ends the program as above.
void imageCreate();

// With no window open, the view's pixel size becomes the picture's, so that -z and
// the drawing compute as they would in the window. Called once the display exists.
void imageSizeWithoutWindow();

// The present picture as SVG text, at any moment of a run, with or without a window
// (before the display exists: the background alone). From the run loop's thread only:
// the window's primitives draw on the picture while it is made.
std::string schematicSvg();

// Writes the present picture to the named file in the format of its extension, at
// once; 0 (errno set) when it cannot. For the benchmark and the tests.
int imageWriteFile(const char* name);

// Writes the next frame now, when frames were asked for; otherwise does nothing.
void imageNextFrame();

// The run has ended: a plain name gets its picture now.
void imageRunEnded();

// ---- the pure parts, checked alone ----

// The frame file name for frame n, or the name itself when it has no placeholder.
std::string imageFrameName(const std::string& pattern, int n);
// 1 when the name holds a %d or %0Nd.
int imageIsFramePattern(const std::string& name);
// The width and height an X geometry string gives ([=][W{xX}H][{+-}X{+-}Y]), each
// taken as 1..4095 like the window's; the defaults for the parts it leaves out.
void imageGeometrySize(const char* geometry, int& width, int& height);

#endif
