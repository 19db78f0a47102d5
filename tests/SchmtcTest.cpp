// Schematic descriptors: levels, nested positions and how labels combine.
#include <gtest/gtest.h>

#include "Schmtc.h"

// Builds schematic descriptors from a position and an optional label, then nests, relabels and
// copies them to see what is inherited. A nested descriptor takes its level, position prefix and
// label prefix from its parent, while the comma operator keeps the place and replaces the label. A
// missing label stays a null pointer rather than an empty text.
TEST(SD, topLevelDescriptorHasLevelOneAndNoLabel)
{
    SD sd("ab", nullptr);
    EXPECT_EQ(sd.graphicLevel, 1);
    EXPECT_STREQ(sd.graphicPosition, "ab");
    EXPECT_EQ(sd.decal, nullptr);
    SD labelled("kw-ky", "Adder");
    EXPECT_STREQ(labelled.decal, "Adder");
}

TEST(SD, nestedDescriptorsJoinPositionsWithDots)
{
    SD top("ab", nullptr);
    SD middle(top, "cd", nullptr);
    SD inner(middle, "ef", nullptr);
    EXPECT_EQ(middle.graphicLevel, 2);
    EXPECT_EQ(inner.graphicLevel, 3);
    EXPECT_STREQ(inner.graphicPosition, "ab.cd.ef");
    EXPECT_EQ(inner.decal, nullptr);
}

TEST(SD, nestedLabelFollowsTheParentsLabel)
{
    struct Case {
        const char* parentLabel;
        const char* ownLabel;
        const char* expected;  // null: no label
    };
    // Labels are joined with no separator, unlike positions: FA and X give FAX. A null on either
    // side adds nothing, and only two nulls leave the result null.
    const Case cases[] = {
        {nullptr, nullptr, nullptr}, {nullptr, "X", "X"}, {"FA", nullptr, "FA"}, {"FA", "X", "FAX"}};
    for (const Case& c : cases) {
        SD parent("jz", c.parentLabel);
        SD nested(parent, "aa", c.ownLabel);
        EXPECT_STREQ(nested.graphicPosition, "jz.aa");
        if (c.expected)
            EXPECT_STREQ(nested.decal, c.expected);
        else
            EXPECT_EQ(nested.decal, nullptr);
    }
}

TEST(SD, commaGivesTheSamePlaceItsOwnLabel)
{
    SD top("ab", "Old");
    SD nested(top, "cd", nullptr);
    // The parentheses make this the overloaded comma; without them the comma would separate
    // declarators. R0 replaces the inherited Old instead of being appended to it, and nested
    // itself is unchanged.
    SD renamed = (nested, "R0");
    EXPECT_EQ(renamed.graphicLevel, 2);
    EXPECT_STREQ(renamed.graphicPosition, "ab.cd");
    EXPECT_STREQ(renamed.decal, "R0");
    EXPECT_STREQ(nested.decal, "Old");
    SD start;
    SD fromEmpty = (start, "L");
    EXPECT_STREQ(fromEmpty.decal, "L");
}

TEST(SD, copyOwnsItsTexts)
{
    SD* original = new SD("ab", "Lbl");
    SD copy(*original);
    SD unlabelled(SD("cd", nullptr));
    // Deleting the source before reading the copy would expose texts that were shared instead of
    // duplicated.
    delete original;
    EXPECT_EQ(copy.graphicLevel, 1);
    EXPECT_STREQ(copy.graphicPosition, "ab");
    EXPECT_STREQ(copy.decal, "Lbl");
    EXPECT_EQ(unlabelled.decal, nullptr);
}
