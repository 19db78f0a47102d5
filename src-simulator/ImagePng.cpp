// ImagePng: PngPicture, the PNG target of the drawing primitives. Rectangles and lines
// are set pixel by pixel as the X server's framebuffer code sets them: a thin line is a
// Bresenham walk from its first point to its second that draws both ends, a tie taking
// the minor step (no zero-line bias, as in Xvfb), so that the window and the picture
// agree pixel for pixel. (X leaves thin lines to the server: one that sets a bias may
// break a few ties the other way.)
// Text is drawn by cairo in the monospace font (DejaVu Sans Mono through fontconfig),
// antialiased for legibility; the file is written by libpng (cairo's own PNG writer
// takes twice the time, its compression settings being fixed).
#include <cairo.h>
#include <fcntl.h>
#include <fontconfig/fontconfig.h>
#include <png.h>
#include <unistd.h>

#include <cerrno>
#include <csetjmp>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "ImageTarget.h"

static const int backgroundFill = -2;
static const double textSize = 10;   // pixels: a 6-pixel advance, the window's cell
// zlib level 3 and the Sub filter on every row: on the datapath a third of the time of
// libpng's defaults, for a file a third larger.
static const int compressionLevel = 3;
static const int rowFilter = PNG_FILTER_SUB;

// The font caches cairo and fontconfig keep for the process, given back at its exit, so
// that a memory checker sees no block left (and the leak checks of the tests pass).
static void releaseFontCaches()
{
    cairo_debug_reset_static_data();
    FcFini();
}

PngPicture::PngPicture(int w, int h, const PictureColours& c) : width(w), height(h), colours(c)
{
    static bool releaseAtExit = false;
    if (!releaseAtExit) std::atexit(releaseFontCaches);
    releaseAtExit = true;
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
    const int adx = std::abs(x1 - x0), ady = std::abs(y1 - y0);
    const int sx = x1 < x0 ? -1 : 1, sy = y1 < y0 ? -1 : 1;
    const bool alongY = adx <= ady;   // a diagonal steps along y, as in the server
    const int major = alongY ? ady : adx, minor = alongY ? adx : ady;
    const long e1 = 2L * minor, e2 = e1 - 2L * major;
    long e = e1 - major;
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

void writeChunk(png_structp png, png_bytep data, png_size_t length)
{
    PngFile& f = *static_cast<PngFile*>(png_get_io_ptr(png));
    while (length > 0) {
        const ssize_t n = ::write(f.fd, data, length);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            f.error = n == 0 ? EIO : errno;
            png_error(png, "write");
        }
        data += n;
        length -= static_cast<png_size_t>(n);
    }
}

void flushNothing(png_structp) {}

// libpng's faults return to encode's setjmp, silently: the caller reports them.
void pngFault(png_structp png, png_const_charp)
{
    longjmp(png_jmpbuf(png), 1);
}

void pngWarning(png_structp, png_const_charp) {}

// The rows (cairo's native 32-bit pixels) as an 8-bit RGB PNG. Only plain data lives
// here, since a fault comes back by longjmp.
bool encode(PngFile* f, png_bytep* rows, int width, int height)
{
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, pngFault, pngWarning);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_set_write_fn(png, f, writeChunk, flushNothing);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_compression_level(png, compressionLevel);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, rowFilter);
    png_write_info(png, info);
#if __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
    png_set_bgr(png);
    png_set_filler(png, 0, PNG_FILLER_AFTER);
#else
    png_set_filler(png, 0, PNG_FILLER_BEFORE);
#endif
    png_write_image(png, rows);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace

bool PngPicture::write(const char* fileName)
{
    if (!pixels) {
        errno = ENOMEM;
        return false;
    }
    std::vector<png_bytep> rows(static_cast<std::size_t>(height));
    for (int y = 0; y < height; y++) rows[static_cast<std::size_t>(y)] = reinterpret_cast<png_bytep>(pixels + static_cast<long>(y) * stride);
    PngFile f = {open(fileName, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666), 0};
    if (f.fd < 0) return false;
    const bool encoded = encode(&f, rows.data(), width, height);
    if (close(f.fd) != 0 && f.error == 0) f.error = errno;
    if (!encoded && f.error == 0) f.error = EIO;
    errno = f.error;
    return f.error == 0;
}
