// SchCell: splitting position strings into fields, learning each level's labels, and
// narrowing a rectangle down the tree.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SchCell.h"

namespace {

// The fields as strings; the owned copies are released.
std::vector<std::string> takeFields(BreakOutDesc d)
{
    std::vector<std::string> fields(d.ptr, d.ptr + d.nr);
    for (int k = 0; k < d.nr; k++) delete[] d.ptr[k];
    delete[] d.ptr;
    return fields;
}

std::string headingOf(const SchematicCell& c)
{
    return std::string{c.min_v_label, c.max_v_label, c.min_h_label, c.max_h_label} + " "
           + std::to_string(c.nr_v_cells) + "x" + std::to_string(c.nr_h_cells);
}

}  // namespace

// Trees are never freed; a static root keeps one reachable, as the run loop's does.

TEST(SchCellTest, breakOutKeepsNonEmptyFieldsAndReportsEmptyOnes)
{
    struct Case {
        const char* s;
        std::vector<std::string> fields;
        std::string messages;
    };
    const std::string empty = "Length zero field in schematic cell designation: ";
    const Case cases[] = {
        {"ab", {"ab"}, ""},
        {"ab.cd-ef.gh", {"ab", "cd-ef", "gh"}, ""},
        {"ab..cd", {"ab", "cd"}, empty + "ab..cd\n"},
        {".ab.", {"ab"}, empty + ".ab.\n" + empty + ".ab.\n"},
        {"", {}, "Screen_cell string has zero length.\n"},
    };
    for (const Case& c : cases) {
        testing::internal::CaptureStderr();
        BreakOutDesc d = breakOut(c.s);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.messages) << c.s;
        EXPECT_EQ(takeFields(d), c.fields) << c.s;
    }
}

TEST(SchCellTest, breakCellGivesRowAndColumnRanges)
{
    struct Case {
        const char* s;
        std::string rows, columns;
    };
    const Case cases[] = {{"ab", "aa", "bb"}, {"bc-cd", "bc", "cd"}, {"aa-ah", "aa", "ah"}};
    for (const Case& c : cases) {
        char r[2], col[2];
        breakCell(c.s, r, col);
        EXPECT_EQ(std::string(r, 2), c.rows) << c.s;
        EXPECT_EQ(std::string(col, 2), c.columns) << c.s;
    }
}

TEST(SchCellTest, firstCellStopsAtTheFirstDot)
{
    char f[6];
    firstCell("bc-cd.ef", f);
    EXPECT_STREQ(f, "bc-cd");
    firstCell("ab", f);
    EXPECT_STREQ(f, "ab");
}

// First use sets the heading; later fields widen it; digits sort before letters.
TEST(SchCellTest, levelHeadingIsSetThenWidened)
{
    SchematicCell c;
    updateLevelHeading(&c, "bc");
    EXPECT_EQ(headingOf(c), "bbcc 1x1");
    updateLevelHeading(&c, "ad-ae");
    EXPECT_EQ(headingOf(c), "abce 2x3");
    updateLevelHeading(&c, "b0");
    EXPECT_EQ(headingOf(c), "ab0e 2x54");  // columns '0' (48) to 'e' (101)
    EXPECT_EQ(c.nr_of_subspaces, 0);
}

TEST(SchCellTest, rootLearnsFirstFieldsAndChildrenTheFieldsBelowThem)
{
    static SchematicCell root;
    enterSchematicCell(&root, "ab.cd");
    enterSchematicCell(&root, "ab.ef");
    enterSchematicCell(&root, "ba");
    enterSchematicCell(&root, "aa-ab.bb.cc");
    EXPECT_EQ(headingOf(root), "abab 2x2");
    ASSERT_EQ(root.nr_of_subspaces, 2);  // "ba" has nothing below it
    EXPECT_STREQ(root.ptr[0].name, "ab");
    EXPECT_EQ(headingOf(root.ptr[0]), "cedf 3x3");
    EXPECT_EQ(root.ptr[0].nr_of_subspaces, 0);
    EXPECT_STREQ(root.ptr[1].name, "aa-ab");
    EXPECT_EQ(headingOf(root.ptr[1]), "bbbb 1x1");
    ASSERT_EQ(root.ptr[1].nr_of_subspaces, 1);
    EXPECT_EQ(headingOf(root.ptr[1].ptr[0]), "cccc 1x1");
}

// Many children: kept in order of first appearance, each found again by its name.
TEST(SchCellTest, wideNodeKeepsChildrenInOrderOfFirstAppearance)
{
    static SchematicCell root;
    updateLevelHeading(&root, "aa");
    const int n = 3000;
    for (int pass = 0; pass < 2; pass++) {
        for (int k = 0; k < n; k++) {
            SchematicCell* child = nullptr;
            const char* field = pass == 0 ? "bb" : "cc";
            getSubCell(&root, ("n" + std::to_string(k)).c_str(), field, &child);
            ASSERT_EQ(child, &root.ptr[k]);
        }
    }
    ASSERT_EQ(root.nr_of_subspaces, n);
    for (int k = 0; k < n; k++) {
        EXPECT_EQ(std::string(root.ptr[k].name), "n" + std::to_string(k));
        EXPECT_EQ(headingOf(root.ptr[k]), "bcbc 2x2");
    }
}

TEST(SchCellTest, subSpaceNarrowsLevelByLevel)
{
    static SchematicCell root;
    enterSchematicCell(&root, "aa");
    enterSchematicCell(&root, "bb.aa");
    enterSchematicCell(&root, "bb.bc");
    int x = 0, y = 0, w = 1000, h = 1000;
    schematicSubSpace(&root, "bb.bc", &x, &y, &w, &h);
    // Root 2x2: bb is (500, 500, 500, 500). Inside it rows a..b and columns a..c:
    // bc is row 1 of 2, column 2 of 3: x = 2 * 500 / 3 + 500, w = 500 / 3, truncated.
    EXPECT_EQ(x, 833);
    EXPECT_EQ(y, 750);
    EXPECT_EQ(w, 166);
    EXPECT_EQ(h, 250);
}

// A deeper field that names no child leaves the rectangle of the last matching level.
TEST(SchCellTest, subSpaceStopsAtAFieldWithoutChild)
{
    static SchematicCell root;
    enterSchematicCell(&root, "aa");
    enterSchematicCell(&root, "ab.aa");
    int x = 0, y = 0, w = 1000, h = 1000;
    schematicSubSpace(&root, "aa.bb", &x, &y, &w, &h);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 0);
    EXPECT_EQ(w, 500);
    EXPECT_EQ(h, 1000);
}

// The placement walks the steps enterSchematicCell recorded instead of looking children
// up by name; both must give every designation the same rectangle, including empty and
// trailing fields, a field that names another designation's child and later entries
// that add children to nodes already passed.
TEST(SchCellTest, subSpaceAlongTheRecordedPathMatchesTheLookupByName)
{
    static SchematicCell root;
    const std::vector<std::string> positions = {"aa.bb.cc", "ab..ba", "ab.", "aa.bb", "ba-bb.ab.aa.cc",
                                                "aa.bc.ca", "ab.aa", "ca", "aa.bb.dd", "ba-bb.ab"};
    std::vector<std::vector<int>> paths;
    for (const std::string& p : positions) {
        paths.emplace_back();
        enterSchematicCell(&root, p.c_str(), paths.back());
    }
    for (std::size_t k = 0; k < positions.size(); k++) {
        SCOPED_TRACE(positions[k]);
        int byName[4] = {0, 0, 1000, 1000}, alongPath[4] = {0, 0, 1000, 1000};
        schematicSubSpace(&root, positions[k].c_str(), &byName[0], &byName[1], &byName[2], &byName[3]);
        schematicSubSpace(&root, positions[k].c_str(), paths[k].data(), static_cast<int>(paths[k].size()),
                          &alongPath[0], &alongPath[1], &alongPath[2], &alongPath[3]);
        EXPECT_EQ(std::vector<int>(byName, byName + 4), std::vector<int>(alongPath, alongPath + 4));
    }
}
