// The pure parts of the pictures: frame names, the size a geometry gives, the colours,
// the text conversion, and the pixels and elements the two picture targets make.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

#include "Image.h"
#include "ImageTarget.h"
#include "Signal.h"
#include "cmdLine.h"

namespace {

struct FrameNameCase {
    const char* pattern;
    int n;
    const char* name;
};

TEST(ImageFrameName, onlyDAndZeroPaddedDAreReplaced)
{
    const FrameNameCase cases[] = {
        {"f-%d.png", 0, "f-0.png"},
        {"f-%d.png", 12, "f-12.png"},
        {"f-%03d.png", 7, "f-007.png"},
        {"f-%03d.png", 1234, "f-1234.png"},
        {"f-%012d.svg", 5, "f-000000000005.svg"},
        {"a%db%02d.png", 5, "a5b05.png"},          // every placeholder
        {"%%d.png", 1, "%1.png"},                   // the first % is literal
        {"%s%n%x%5d%0d%-3d.png", 3, "%s%n%x%5d%0d%-3d.png"},
        {"%0123d.png", 3, "%0123d.png"},            // N has one or two digits
        {"plain.png", 9, "plain.png"},
        {"end%", 1, "end%"},
        {"end%0", 1, "end%0"},
        {"end%01", 1, "end%01"},
    };
    for (const FrameNameCase& c : cases) {
        EXPECT_EQ(imageFrameName(c.pattern, c.n), c.name) << c.pattern << " " << c.n;
        EXPECT_EQ(imageIsFramePattern(c.pattern), std::string(c.pattern) != c.name) << c.pattern;
    }
}

struct GeometryCase {
    const char* geometry;
    int width, height;
};

TEST(ImageGeometrySize, sizeAsTheWindowWouldHaveIt)
{
    const GeometryCase cases[] = {
        {"", 1025, 825},
        {"800x600", 800, 600},
        {"800X600+10+20", 800, 600},
        {"=640x480-0-0", 640, 480},
        {"+10+10", 1025, 825},
        {"x300", 1025, 300},
        {"500", 500, 825},
        {"5000x99999999999", 4095, 4095},
        {"0x0", 1, 1},
        {"-20x-5", 1025, 825},     // an offset, then text X does not take
        {"800x", 1025, 825},       // malformed: X's parser takes none of it
        {"800x600+", 1025, 825},
        {"800x600+1+2+3", 1025, 825},
        {"abc", 1025, 825},
    };
    for (const GeometryCase& c : cases) {
        int w = 0, h = 0;
        imageGeometrySize(c.geometry, w, h);
        EXPECT_EQ(w, c.width) << c.geometry;
        EXPECT_EQ(h, c.height) << c.geometry;
    }
}

TEST(PictureColours, allZeroKeepsTheDefaultsAndComponentsAreClamped)
{
    red_bg = green_bg = blue_bg = 0;
    red_fg = 300;
    green_fg = -5;
    blue_fg = 16;
    const PictureColours c = pictureColours();
    EXPECT_EQ(c.background, 0xFFFFFFu);
    EXPECT_EQ(c.foreground, 0xFF0010u);
    EXPECT_EQ(c.value[ONE], 0x008000u);
    EXPECT_EQ(c.value[ZERO], 0xF0FFF0u);
    EXPECT_EQ(c.value[UNINITIALIZED], 0xFFFFFFu);
    EXPECT_EQ(c.value[XXX], 0xFF8C00u);
    EXPECT_EQ(c.value[HIZ], 0xFFEBCDu);
}

TEST(Latin1ToUtf8, oneCharacterPerByte)
{
    EXPECT_EQ(latin1ToUtf8("R0[15] <&>"), "R0[15] <&>");
    EXPECT_EQ(latin1ToUtf8("\xE9t\xE9"), "\xC3\xA9t\xC3\xA9");
    EXPECT_EQ(latin1ToUtf8("a\tb\x7F\x85"), "a?b??");
}

PictureColours plainColours()
{
    PictureColours c;
    c.foreground = 0x000000;
    c.background = 0xFFFFFF;
    for (int v = 0; v < 5; v++) c.value[v] = 0x010101u * static_cast<unsigned>(v + 1);
    return c;
}

// The pixels of a colour in the picture, as (x, y) pairs.
std::set<std::pair<int, int>> pixelsOf(const PngPicture& p, int w, int h, unsigned colour)
{
    std::set<std::pair<int, int>> found;
    for (int y = 0; y < h; y++)
        for (int x = 0; x < w; x++)
            if (p.pixel(x, y) == colour) found.insert({x, y});
    return found;
}

TEST(PngPicture, rectanglesCoverThePixelsXCovers)
{
    PngPicture p(12, 10, plainColours());
    p.clear();
    p.fill(1, 1, 3, 2, ONE);
    EXPECT_EQ(pixelsOf(p, 12, 10, 0x050505), (std::set<std::pair<int, int>>{{1, 1}, {2, 1}, {3, 1}, {1, 2}, {2, 2}, {3, 2}}));
    p.clear();
    p.rectangle(5, 4, 2, 1);   // outline: one more pixel each way
    EXPECT_EQ(pixelsOf(p, 12, 10, 0),
              (std::set<std::pair<int, int>>{{5, 4}, {6, 4}, {7, 4}, {5, 5}, {6, 5}, {7, 5}}));
    p.fill(-5, -5, 100, 100, foregroundFill);   // clipped to the picture
    EXPECT_EQ(pixelsOf(p, 12, 10, 0).size(), 120u);
    p.clearArea(10, 8, 5, 5);
    EXPECT_EQ(pixelsOf(p, 12, 10, 0xFFFFFF), (std::set<std::pair<int, int>>{{10, 8}, {11, 8}, {10, 9}, {11, 9}}));
}

struct LineCase {
    int x0, y0, x1, y1;
    std::set<std::pair<int, int>> pixels;
};

// Both ends drawn; a tie (error exactly 0) takes the minor step, in every direction.
TEST(PngPicture, linesWalkAsTheServerWalksThem)
{
    const LineCase cases[] = {
        {0, 0, 4, 2, {{0, 0}, {1, 1}, {2, 1}, {3, 2}, {4, 2}}},
        {4, 2, 0, 0, {{4, 2}, {3, 1}, {2, 1}, {1, 0}, {0, 0}}},
        {0, 0, 2, 4, {{0, 0}, {1, 1}, {1, 2}, {2, 3}, {2, 4}}},
        {3, 3, 3, 3, {{3, 3}}},
        {1, 5, 5, 5, {{1, 5}, {2, 5}, {3, 5}, {4, 5}, {5, 5}}},
        {0, 0, 3, 3, {{0, 0}, {1, 1}, {2, 2}, {3, 3}}},
        {-3, 1, 2, 1, {{0, 1}, {1, 1}, {2, 1}}},    // clipped at the edge
    };
    for (const LineCase& c : cases) {
        PngPicture p(8, 8, plainColours());
        p.clear();
        p.line(c.x0, c.y0, c.x1, c.y1);
        EXPECT_EQ(pixelsOf(p, 8, 8, 0), c.pixels) << c.x0 << "," << c.y0 << " to " << c.x1 << "," << c.y1;
    }
}

TEST(PngPicture, textPaintsItsCharacterBoxFirst)
{
    PngPicture p(40, 20, plainColours());
    p.fill(0, 0, 40, 20, ONE);
    p.text(2, 14, "ab");
    // The box: 2 characters of 6 pixels, 11 above the baseline and 2 below.
    for (int x = 0; x < 40; x++)
        for (int y = 0; y < 20; y++) {
            const bool inBox = x >= 2 && x < 14 && y >= 3 && y < 16;
            EXPECT_EQ(p.pixel(x, y) != 0x050505u, inBox) << x << "," << y;
        }
    // Glyphs: some pixels of the box are not background (antialiased, not all black).
    EXPECT_LT(pixelsOf(p, 40, 20, 0xFFFFFF).size(), 12u * 13u);
}

TEST(SvgPicture, elementsOnPixelCentresAndTextAsText)
{
    SvgPicture s(30, 20, plainColours());
    s.line(-3, 0, 4, 7);
    s.rectangle(1, 2, 3, 4);
    s.fill(5, 6, 7, 8, HIZ);
    s.text(1, 12, "a<&>");
    s.rectangle(2, 3, 0, 5);   // X draws it as a line; SVG would draw no <rect> at all
    const std::string svg = s.finish();
    EXPECT_EQ(svg.rfind("<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"30\" height=\"20\"", 0), 0u);
    EXPECT_NE(svg.find("<path d=\"M-2.5 0.5l7 7\"/>"), std::string::npos);
    EXPECT_NE(svg.find("<path d=\"M1.5 2.5h3v4h-3z\"/>"), std::string::npos);
    EXPECT_NE(svg.find("<rect x=\"5\" y=\"6\" width=\"7\" height=\"8\" fill=\"#040404\" stroke=\"none\"/>"),
              std::string::npos);
    EXPECT_NE(svg.find("<rect x=\"1\" y=\"1\" width=\"24\" height=\"13\" fill=\"#FFFFFF\" stroke=\"none\"/>"),
              std::string::npos);
    EXPECT_NE(svg.find(">a&lt;&amp;&gt;</text>"), std::string::npos);
    EXPECT_NE(svg.find("<path d=\"M2.5 3.5v5\"/>"), std::string::npos);
    EXPECT_EQ(svg.substr(svg.size() - 12), "</g>\n</svg>\n");
}

// Upright lines and outlines drawn one after another share a path; a slanted line, a
// fill or a text ends it, so that what is drawn later still paints over it.
TEST(SvgPicture, adjacentStrokesShareOnePathInDrawingOrder)
{
    SvgPicture s(30, 20, plainColours());
    s.line(0, 0, 5, 0);
    s.rectangle(1, 1, 2, 3);
    s.line(3, 4, 3, 0);
    s.line(0, 0, 2, 2);
    s.line(1, 5, 4, 5);
    s.fill(0, 6, 4, 4, ONE);
    s.line(0, 9, 0, 9);
    s.text(6, 18, "a");
    s.line(6, 6, 9, 6);
    const std::string svg = s.finish();
    EXPECT_EQ(svg.substr(svg.find("<path")),
              "<path d=\"M0.5 0.5h5M1.5 1.5h2v3h-2zM3.5 4.5v-4\"/>\n"
              "<path d=\"M0.5 0.5l2 2\"/>\n"
              "<path d=\"M1.5 5.5h3\"/>\n"
              "<rect x=\"0\" y=\"6\" width=\"4\" height=\"4\" fill=\"#050505\" stroke=\"none\"/>\n"
              "<path d=\"M0.5 9.5h0\"/>\n"
              "<rect x=\"6\" y=\"7\" width=\"6\" height=\"13\" fill=\"#FFFFFF\" stroke=\"none\"/>\n"
              "<text xml:space=\"preserve\" x=\"6\" y=\"18\" textLength=\"6\" lengthAdjust=\"spacingAndGlyphs\""
              " fill=\"#000000\" stroke=\"none\">a</text>\n"
              "<path d=\"M6.5 6.5h3\"/>\n"
              "</g>\n</svg>\n");
}

TEST(SchematicSvg, beforeTheDisplayExistsTheBackgroundAlone)
{
    const std::string svg = schematicSvg();
    EXPECT_NE(svg.find("width=\"1025\" height=\"825\""), std::string::npos);
    EXPECT_NE(svg.find("<rect x=\"0\" y=\"0\" width=\"1025\" height=\"825\" fill=\"#FFFFFF\""), std::string::npos);
    EXPECT_EQ(svg.find("<path"), std::string::npos);
}

}  // namespace
