// ImagePng: PngPicture, the PNG target of the drawing primitives. Rectangles and lines
// are set pixel by pixel as the X server sets them: its thin lines are a Bresenham walk
// from the first point to the second that draws both ends, with the server's default
// rule for ties (which octants round down), so that the window and the picture agree.
// Text is drawn by cairo in the monospace font (DejaVu Sans Mono through fontconfig),
// antialiased for legibility; the file is written by cairo's PNG encoder.
#include <cairo.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "ImageTarget.h"

// The X server's octant bits and its default choice of the octants whose ties round
// toward the start (mi's zero-line bias: octants 2, 3, 4 and 5).
static const int xDecreasing = 4, yDecreasing = 2, yMajor = 1;
static const unsigned zeroLineBias = 1u << (yDecreasing | yMajor) | 1u << (xDecreasing | yDecreasing | yMajor) |
                                     1u << (xDecreasing | yDecreasing) | 1u << xDecreasing;

static const int backgroundFill = -2;
static const double textSize = 10;   // pixels: a 6-pixel advance, the window's cell

PngPicture::PngPicture(int w, int h, const PictureColours& c) : width(w), height(h), colours(c)
{
    surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    cr = cairo_create(surface);
    pixels = reinterpret_cast<unsigned*>(cairo_image_surface_get_data(surface));
    stride = cairo_image_surface_get_stride(surface) / 4;
    if (!pixels) width = height = 0;   // no memory for the surface: nothing is drawn
    cairo_select_font_face(cr, "monospace", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, textSize);
    cairo_set_source_rgb(cr, (c.foreground >> 16 & 0xFF) / 255.0, (c.foreground >> 8 & 0xFF) / 255.0,
                         (c.foreground & 0xFF) / 255.0);
}

PngPicture::~PngPicture()
{
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
}

void PngPicture::span(int x0, int x1, int y, unsigned colour)
{
    if (y < 0 || y >= height) return;
    if (x0 < 0) x0 = 0;
    if (x1 >= width) x1 = width - 1;
    unsigned* row = pixels + static_cast<long>(y) * stride;
    for (int x = x0; x <= x1; x++) row[x] = colour;
}

void PngPicture::plot(int x, int y, unsigned colour)
{
    if (x >= 0 && x < width && y >= 0 && y < height) pixels[static_cast<long>(y) * stride + x] = colour;
}

void PngPicture::clear()
{
    clearArea(0, 0, width, height);
}

void PngPicture::clearArea(int x, int y, int w, int h)
{
    fill(x, y, w, h, backgroundFill);
}

void PngPicture::fill(int x, int y, int w, int h, int colour)
{
    const unsigned rgb = colour >= 0 && colour < 5 ? colours.value[colour]
                         : colour == foregroundFill ? colours.foreground
                                                    : colours.background;
    for (int row = y < 0 ? 0 : y; row < y + h && row < height; row++) span(x, x + w - 1, row, rgb);
}

void PngPicture::rectangle(int x, int y, int w, int h)
{
    const unsigned c = colours.foreground;
    span(x, x + w, y, c);
    span(x, x + w, y + h, c);
    for (int row = y + 1; row < y + h; row++) {
        plot(x, row, c);
        plot(x + w, row, c);
    }
}

void PngPicture::line(int x0, int y0, int x1, int y1)
{
    int adx = x1 - x0, ady = y1 - y0, sx = 1, sy = 1, octant = 0;
    if (adx < 0) {
        adx = -adx;
        sx = -1;
        octant |= xDecreasing;
    }
    if (ady < 0) {
        ady = -ady;
        sy = -1;
        octant |= yDecreasing;
    }
    const bool alongY = adx <= ady;
    if (alongY) octant |= yMajor;
    const int major = alongY ? ady : adx, minor = alongY ? adx : ady;
    const long e1 = 2L * minor, e2 = e1 - 2L * major;
    long e = e1 - major - ((zeroLineBias >> octant) & 1);
    int x = x0, y = y0;
    for (int k = 0; k <= major; k++) {
        plot(x, y, colours.foreground);
        if (e >= 0) {
            if (alongY) x += sx; else y += sy;
            e += e2;
        } else {
            e += e1;
        }
        if (alongY) y += sy; else x += sx;
    }
}

// The character box in the background, then the glyphs over it.
void PngPicture::text(int x, int y, const char* s)
{
    const int n = static_cast<int>(std::strlen(s));
    if (n == 0 || !pixels) return;
    clearArea(x, y - cellAscent, n * cellWidth, cellAscent + cellDescent);
    cairo_surface_mark_dirty(surface);
    cairo_move_to(cr, x, y);
    cairo_show_text(cr, latin1ToUtf8(s).c_str());
    cairo_surface_flush(surface);
}

unsigned PngPicture::pixel(int x, int y) const
{
    if (x < 0 || x >= width || y < 0 || y >= height) return 0;
    return pixels[static_cast<long>(y) * stride + x] & 0xFFFFFF;
}

namespace {
struct PngFile {
    int fd;
    int error;   // errno of the first failed write, 0 while none failed
};

cairo_status_t writeChunk(void* closure, const unsigned char* data, unsigned int length)
{
    PngFile& f = *static_cast<PngFile*>(closure);
    while (length > 0) {
        const ssize_t n = ::write(f.fd, data, length);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            f.error = n == 0 ? EIO : errno;
            return CAIRO_STATUS_WRITE_ERROR;
        }
        data += n;
        length -= static_cast<unsigned>(n);
    }
    return CAIRO_STATUS_SUCCESS;
}
}  // namespace

bool PngPicture::write(const char* fileName)
{
    if (!pixels) {
        errno = ENOMEM;
        return false;
    }
    PngFile f = {open(fileName, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666), 0};
    if (f.fd < 0) return false;
    const cairo_status_t status = cairo_surface_write_to_png_stream(surface, writeChunk, &f);
    if (close(f.fd) != 0 && f.error == 0) f.error = errno;
    if (status != CAIRO_STATUS_SUCCESS && f.error == 0) f.error = status == CAIRO_STATUS_NO_MEMORY ? ENOMEM : EIO;
    errno = f.error;
    return f.error == 0;
}
