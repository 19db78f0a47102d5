// Image: option -I and schematicSvg. Owns the file name, the frame count and the
// fault state; draws a picture by making it the target of the window's primitives for
// one full drawing of the present state (what a repaint draws, with the super probes
// and the time line when they are shown), then puts the window back as the target.
#include "Image.h"

#include <fcntl.h>
#include <strings.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <iostream>

#include "IconDraw.h"
#include "ImageTarget.h"
#include "Ph4.h"
#include "Ph5.h"
#include "RunTime.h"
#include "Sim.h"
#include "Window.h"
#include "cmdLine.h"

const char* imageFileName = nullptr;
int imageFrames = 0;
int imageFrameDue = 0;
int imageWriteFailed = 0;

namespace {

enum ImageFormat { unknownFormat, svgFormat, pngFormat };

int framesWritten = 0;
ImageFormat format = unknownFormat;
std::string createdEmpty;   // the file the check created, until a picture is written to it

const int maxPictureSide = 4095;     // the window's own limit
const int defaultWidth = 1025, defaultHeight = 825;

// The extension of the last path part, compared without regard to case.
ImageFormat formatOf(const std::string& name)
{
    const std::string::size_type slash = name.rfind('/');
    const std::string::size_type dot = name.rfind('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return unknownFormat;
    const std::string extension = name.substr(dot + 1);
    if (strcasecmp(extension.c_str(), "svg") == 0) return svgFormat;
    if (strcasecmp(extension.c_str(), "png") == 0) return pngFormat;
    return unknownFormat;
}

void reportFault(const char* what, const std::string& name, const char* reason)
{
    std::cerr << what << " image file " << name << ": " << reason << std::endl;
}

// The width of a placeholder at pattern[i] ("%d" 0, "%0Nd" N), or -1 when none starts there;
// length is set to its number of characters.
int placeholderAt(const std::string& p, std::string::size_type i, std::string::size_type& length)
{
    if (p[i] != '%') return -1;
    if (i + 1 < p.size() && p[i + 1] == 'd') {
        length = 2;
        return 0;
    }
    if (i + 1 >= p.size() || p[i + 1] != '0') return -1;
    int width = 0;
    std::string::size_type k = i + 2;
    for (; k < p.size() && k < i + 4 && p[k] >= '0' && p[k] <= '9'; k++) width = width * 10 + (p[k] - '0');
    if (k == i + 2 || k >= p.size() || p[k] != 'd') return -1;
    length = k + 1 - i;
    return width;
}

// The picture's size: the window's (or what it would have been), or, before the display
// exists, the size it will have.
void pictureSize(int& width, int& height)
{
    if (phaseFive) {
        width = phaseFive->windexPointer->xPixels;
        height = phaseFive->windexPointer->yPixels;
    } else {
        imageGeometrySize(XW_geometry, width, height);
    }
}

void drawPicture(DrawTarget& picture)
{
    if (!phaseFive) {
        picture.clear();
        return;
    }
    Windex& w = *phaseFive->windexPointer;
    DrawTarget* window = w.target;
    w.target = &picture;
    w.drawingPicture = 1;
    w.clear();
    if (tilesComputed) {
        phaseFive->drawSchematic();
        if (phaseFive->interconnectFlag) phaseFive->connect();
        phaseFive->drawPanes();
        if (phaseFive->superProbeSelect) phaseFive->displaySuperProbes();
    }
    if (displayTimeFlag && phaseFour)
        w.drawTimeAndQueue(phaseFour->time, phaseFour->skewHeap.getLength(), stallLevel);
    w.drawingPicture = 0;
    w.target = window;
}

// All of text into the file, resuming after an interrupted or partial write.
bool writeAll(int fd, const std::string& text)
{
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            if (n == 0) errno = EIO;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

bool writeSvg(const char* name)
{
    const std::string svg = schematicSvg();
    const int fd = open(name, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) return false;
    const bool written = writeAll(fd, svg);
    const int writeErrno = errno;
    const bool closed = close(fd) == 0;
    if (!written) errno = writeErrno;
    return written && closed;
}

bool writePng(const char* name)
{
    int width, height;
    pictureSize(width, height);
    PngPicture picture(width, height, pictureColours());
    drawPicture(picture);
    return picture.write(name);
}

bool writeFile(const char* name, ImageFormat f)
{
    if (f == unknownFormat) {
        errno = EINVAL;
        return false;
    }
    return f == svgFormat ? writeSvg(name) : writePng(name);
}

// A program that ends before its first picture (a fault in the build, say) leaves no
// empty file behind.
void removeIfNeverWritten()
{
    if (!createdEmpty.empty()) unlink(createdEmpty.c_str());
}

// One picture to the named file; a fault is reported once and ends the frames.
void writePicture(const std::string& name)
{
    if (name == createdEmpty) createdEmpty.clear();
    if (writeFile(name.c_str(), format)) return;
    reportFault("Cannot write", name, std::strerror(errno));
    imageWriteFailed = 1;
    imageFrames = 0;
    imageFrameDue = 0;
}

}  // namespace

std::string imageFrameName(const std::string& pattern, int n)
{
    std::string name;
    for (std::string::size_type i = 0; i < pattern.size();) {
        std::string::size_type length = 0;
        const int width = placeholderAt(pattern, i, length);
        if (width < 0) {
            name += pattern[i++];
            continue;
        }
        const std::string digits = std::to_string(n);
        if (static_cast<int>(digits.size()) < width) name.append(static_cast<std::size_t>(width) - digits.size(), '0');
        name += digits;
        i += length;
    }
    return name;
}

int imageIsFramePattern(const std::string& name)
{
    std::string::size_type length;
    for (std::string::size_type i = 0; i < name.size(); i++)
        if (placeholderAt(name, i, length) >= 0) return 1;
    return 0;
}

void imageCreate()
{
    if (!imageFileName) return;
    const std::string first = imageFrameName(imageFileName, 0);
    format = formatOf(first);
    if (format == unknownFormat) {
        reportFault("Cannot create", first, "unknown extension (use .svg or .png)");
        std::exit(1);
    }
    // Opened without truncating and without waiting (a pipe with no reader is refused):
    // a picture there stays until the new one is written.
    int fd = open(first.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NONBLOCK | O_CLOEXEC, 0666);
    const bool created = fd >= 0;
    if (fd < 0 && errno == EEXIST) fd = open(first.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        reportFault("Cannot create", first, std::strerror(errno));
        std::exit(1);
    }
    close(fd);
    if (created) {
        createdEmpty = first;
        std::atexit(removeIfNeverWritten);
    }
    imageFrames = imageIsFramePattern(imageFileName);
    imageFrameDue = imageFrames;
}

// Reads an optionally signed decimal number at p, saturated; false without digits.
static bool geometryNumber(const char*& p, long& v)
{
    const char* start = p;
    const bool negative = *p == '-';
    if (*p == '+' || *p == '-') p++;
    const char* digits = p;
    v = 0;
    for (; *p >= '0' && *p <= '9'; p++) v = v > 100000 ? v : v * 10 + (*p - '0');
    if (p == digits) {
        p = start;
        return false;
    }
    if (negative) v = -v;
    return true;
}

// The grammar X's geometry parser accepts; any other text leaves both defaults.
void imageGeometrySize(const char* geometry, int& width, int& height)
{
    long w = defaultWidth, h = defaultHeight, offset;
    const char* p = geometry;
    if (*p == '=') p++;
    if (*p != '+' && *p != '-' && *p != 'x' && *p != 'X' && *p != '\0' && !geometryNumber(p, w)) p = "?";
    if (*p == 'x' || *p == 'X') {
        p++;
        if (!geometryNumber(p, h)) p = "?";
    }
    for (int k = 0; k < 2 && (*p == '+' || *p == '-'); k++) {
        p++;   // the offset's own sign; the number may carry one more
        if (!geometryNumber(p, offset)) p = "?";
    }
    if (*p != '\0') w = defaultWidth, h = defaultHeight;
    width = static_cast<int>(w < 1 ? 1 : w > maxPictureSide ? maxPictureSide : w);
    height = static_cast<int>(h < 1 ? 1 : h > maxPictureSide ? maxPictureSide : h);
}

void imageSizeWithoutWindow()
{
    Windex& w = *phaseFive->windexPointer;
    if (!w.isOpen()) imageGeometrySize(XW_geometry, w.xPixels, w.yPixels);
}

std::string schematicSvg()
{
    int width, height;
    pictureSize(width, height);
    SvgPicture picture(width, height, pictureColours());
    drawPicture(picture);
    return picture.finish();
}

int imageWriteFile(const char* name)
{
    return writeFile(name, formatOf(name));
}

void imageNextFrame()
{
    imageFrameDue = 0;
    if (!imageFrames) return;
    writePicture(imageFrameName(imageFileName, framesWritten++));
}

// A run that never settled has written no frame; it gets frame 0 of its end.
void imageRunEnded()
{
    if (!imageFileName) return;
    if (!imageIsFramePattern(imageFileName))
        writePicture(imageFileName);
    else if (framesWritten == 0)
        imageNextFrame();
}
