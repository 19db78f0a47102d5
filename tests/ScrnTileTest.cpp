// ScrnTile: every component's tile from its position string, with components that
// share a string stacked in index order. H is the whole schematic's extent.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "Ph2.h"
#include "drawingCircuit.h"

namespace {

const int H = 16777215;
const int h = H / 2;  // 8388607
const int q = h / 2;  // 4194303

struct TileRecord {
    int x, y, w, hh;
    bool operator==(const TileRecord& o) const { return x == o.x && y == o.y && w == o.w && hh == o.hh; }
};

void PrintTo(const TileRecord& t, std::ostream* os)
{
    *os << "{" << t.x << ", " << t.y << ", " << t.w << ", " << t.hh << "}";
}

// Registers one drawn component per position and tiles them.
std::vector<TileRecord> tilesFor(const std::vector<const char*>& positions)
{
    for (const char* p : positions) addDrawn(SD(p, nullptr), noWires(), noWires(), noWires());
    buildAndTile();
    std::vector<TileRecord> tiles;
    for (int c = 0; c < phaseTwo->numberOfComponents; c++) {
        const ScreenTile& t = phaseTwo->tile[c];
        tiles.push_back({t.x, t.y, t.w, t.h});
    }
    return tiles;
}

}  // namespace

TEST(ScrnTileTest, aloneAComponentHasTheWholeSchematic)
{
    EXPECT_EQ(tilesFor({"aa"}), (std::vector<TileRecord>{{0, 0, H, H}}));
}

// A block at ab and two components inside it overlap; the display level chooses.
TEST(ScrnTileTest, blocksAndTheirContentsShareTheirArea)
{
    EXPECT_EQ(tilesFor({"aa", "ab", "ba-bb", "ab.aa", "ab.bb"}),
              (std::vector<TileRecord>{{0, 0, h, h}, {h, 0, h, h}, {0, h, H, h}, {h, 0, q, q},
                                       {h + q, q, q, q}}));
}

// Three at aa share the left half top to bottom in index order, whatever lies between.
TEST(ScrnTileTest, componentsSharingAPositionAreStackedInIndexOrder)
{
    const int third = H / 3;  // 5592405; 2H / 3 = 11184810
    EXPECT_EQ(tilesFor({"aa", "ab", "aa", "aa"}),
              (std::vector<TileRecord>{{0, 0, h, third}, {h, 0, h, H}, {0, third, h, third},
                                       {0, 11184810, h, third}}));
}

// Columns a and d in use: four columns, b and c empty. x of d: 3 * H / 4 in single
// precision, 50331644 / 4, truncated.
TEST(ScrnTileTest, unusedLabelsBetweenUsedOnesTakeCells)
{
    EXPECT_EQ(tilesFor({"aa", "ad"}),
              (std::vector<TileRecord>{{0, 0, 4194303, H}, {12582911, 0, 4194303, H}}));
}

// ab and ab-ab name the same cell but are different strings: not stacked, and each
// learns its own inner grid (ab has columns a..b inside, ab-ab only a).
TEST(ScrnTileTest, equalCellsWrittenDifferentlyAreSeparate)
{
    EXPECT_EQ(tilesFor({"ab", "ab-ab", "ab.aa", "ab.ab", "ab-ab.aa"}),
              (std::vector<TileRecord>{{0, 0, H, H}, {0, 0, H, H}, {0, 0, h, H}, {h, 0, h, H},
                                       {0, 0, H, H}}));
}

TEST(ScrnTileTest, malformedDesignationIsReportedAndDrawnOverTheWholeSchematic)
{
    testing::internal::CaptureStderr();
    std::vector<TileRecord> tiles = tilesFor({"aa", "abc", "ab.ba-aa", "ab"});
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("Malformed schematic cell designation: abc (component 1, Box); "
                       "its tile is the whole schematic\n"
                       "Malformed schematic cell designation: ab.ba-aa (component 2, Box); "
                       "its tile is the whole schematic\n"),
              std::string::npos)
        << err;
    // Kept out of the tree, they leave the grid of the others alone.
    EXPECT_EQ(tiles, (std::vector<TileRecord>{{0, 0, h, H}, {0, 0, H, H}, {0, 0, H, H}, {h, 0, h, H}}));
}

TEST(ScrnTileTest, emptyPositionsAreReportedAndStackedOverTheWholeSchematic)
{
    testing::internal::CaptureStderr();
    std::vector<TileRecord> tiles = tilesFor({"", "aa", ""});
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("Screen_cell string has zero length.\nScreen_cell string has zero length.\n"),
              std::string::npos)
        << err;
    EXPECT_EQ(tiles, (std::vector<TileRecord>{{0, 0, H, h}, {0, 0, H, H}, {0, h, H, h}}));
}

// Many groups of uneven sizes, their members scattered over the indices: every member
// of a group gets the same cell, cut into as many slices as the group has members (its
// size counted by comparing strings), one after the other in index order.
TEST(ScrnTileTest, manyGroupsAreStackedByTheirOwnStrings)
{
    std::vector<std::string> names;
    for (int c = 0; c < 3000; c++) {
        const int k = (c * c + 7 * c) % 389;   // 389 possible cells, uneven group sizes
        names.push_back(std::string{char('a' + k / 125), char('a' + k / 25 % 5), '.', char('a' + k / 5 % 5),
                                    char('a' + k % 5)});
    }
    std::vector<const char*> positions;
    for (const std::string& n : names) positions.push_back(n.c_str());
    const std::vector<TileRecord> tiles = tilesFor(positions);

    std::map<std::string, std::vector<int>> groups;
    for (int c = 0; c < static_cast<int>(names.size()); c++) groups[names[c]].push_back(c);
    ASSERT_GT(groups.size(), 100u);
    for (const auto& [name, members] : groups) {
        const TileRecord& first = tiles[members.front()];
        const TileRecord& last = tiles[members.back()];
        for (std::size_t k = 1; k < members.size(); k++) {
            const TileRecord& t = tiles[members[k]];
            EXPECT_EQ(t.x, first.x) << name;
            EXPECT_EQ(t.w, first.w) << name;
            EXPECT_EQ(t.hh, first.hh) << name;
            EXPECT_GT(t.y, tiles[members[k - 1]].y) << name << " member " << k;
        }
        // The slices fill the cell: the cell's height is the slice height times the
        // group's size, less what the integer division dropped.
        const long long cellHeight = static_cast<long long>(last.y) + last.hh - first.y;
        EXPECT_LE(static_cast<long long>(first.hh) * static_cast<long long>(members.size()), cellHeight) << name;
        EXPECT_GT(static_cast<long long>(first.hh + 1) * static_cast<long long>(members.size()), cellHeight) << name;
    }
}
