// ScrnTile: PhaseFive::componentTiling, run once before the first drawing: every
// component's position string becomes its screen tile (phaseTwo->tile). Components
// sharing a position string are stacked top to bottom in their cell.
#include "ScrnTile.h"

#include <cstring>
#include <functional>
#include <iostream>
#include <string_view>
#include <vector>

#include "IconDraw.h"
#include "Ph2.h"
#include "Ph5.h"
#include "SchCell.h"
#include "Sim.h"

int tilesComputed = 0;

static const int wholeSchematic = 16777215;

static const char* positionOf(int cind)
{
    const char* s = phaseTwo->rcpos[cind];
    return s ? s : "";
}

// Every non-empty field is one cell (2 characters) or a range (5 characters) whose
// last row and column are not below its first.
static int wellFormedDesignation(const char* s)
{
    for (;;) {
        size_t len = std::strcspn(s, ".");
        if (len != 0 && len != 2 && len != 5) return 0;
        if (len == 5 && (static_cast<signed char>(s[3]) < static_cast<signed char>(s[0])
                         || static_cast<signed char>(s[4]) < static_cast<signed char>(s[1])))
            return 0;
        if (s[len] == '\0') return 1;
        s += len + 1;
    }
}

// Among the components sharing one position string the lowest index gets rank 1, the
// next 2, ...; each learns its group's size. One running count per distinct string
// gives the ranks of comparing every pair, in time linear in the components. A group
// is named by its first member, found through an open-addressing table of first
// members (a power of two, at least twice the components, so never full): one hash
// of the string per component and no allocation per group.
static void stackingRanks(std::vector<int>& subPosition, std::vector<int>& totalInThisPosition)
{
    const int n = phaseTwo->numberOfComponents;
    std::size_t mask = 1;
    while (mask < 2 * static_cast<std::size_t>(n)) mask <<= 1;
    std::vector<int> firstMembers(mask, -1);
    mask--;
    std::vector<int> groupOf(n), groupSize(n);
    for (int c = 0; c < n; c++) {
        const std::string_view position = positionOf(c);
        std::size_t slot = std::hash<std::string_view>{}(position) & mask;
        while (firstMembers[slot] >= 0 && position != positionOf(firstMembers[slot])) slot = (slot + 1) & mask;
        if (firstMembers[slot] < 0) firstMembers[slot] = c;
        groupOf[c] = firstMembers[slot];
        subPosition[c] = ++groupSize[groupOf[c]];
    }
    for (int c = 0; c < n; c++) totalInThisPosition[c] = groupSize[groupOf[c]];
}

// A malformed designation has no defined place: it is reported, kept out of the tree,
// and its component is drawn over the whole schematic.
static int enterPosition(SchematicCell* schematic, int cind, std::vector<int>& paths)
{
    const char* s = positionOf(cind);
    if (wellFormedDesignation(s)) {
        enterSchematicCell(schematic, s, paths);
        return 1;
    }
    const char* decal = phaseTwo->decal[cind];
    std::cerr << "Malformed schematic cell designation: " << s << " (component " << cind << ", "
              << (decal ? decal : "") << "); its tile is the whole schematic" << std::endl;
    return 0;
}

void PhaseFive::componentTiling(SchematicCell* schematic)
{
    int n = phaseTwo->numberOfComponents;
    std::vector<int> subPosition(n), totalInThisPosition(n);
    stackingRanks(subPosition, totalInThisPosition);
    // Each component's steps down the tree, one after the other: the placement walks
    // them again without looking children up by name.
    std::vector<char> placed(n);
    std::vector<int> paths;
    std::vector<std::size_t> pathStart(static_cast<std::size_t>(n) + 1);
    for (int c = 0; c < n; c++) {
        placed[c] = static_cast<char>(enterPosition(schematic, c, paths));
        pathStart[c + 1] = paths.size();
    }

    for (int c = 0; c < n; c++) {
        int x = 0, y = 0, w = wholeSchematic, h = wholeSchematic;
        if (placed[c]) {
            const int steps = static_cast<int>(pathStart[c + 1] - pathStart[c]);
            schematicSubSpace(schematic, positionOf(c), paths.data() + pathStart[c], steps, &x, &y, &w, &h);
            long long ht = h;
            h = static_cast<int>(ht / totalInThisPosition[c]);
            y += static_cast<int>((subPosition[c] - 1) * ht / totalInThisPosition[c]);
        }
        ScreenTile& tile = phaseTwo->tile[c];
        tile.x = x;
        tile.y = y;
        tile.w = w;
        tile.h = h;
    }
    tilesComputed = 1;
}
