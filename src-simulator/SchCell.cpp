// SchCell: the schematic hierarchy tree. Each SchematicCell learns the row and column
// labels used inside it; schematicSubSpace walks a position string down the tree,
// narrowing a rectangle level by level. The tree is built once, by componentTiling
// (ScrnTile.cpp), and kept for the whole run.
#include "SchCell.h"

#include <algorithm>
#include <cstring>
#include <iostream>
#include <string>
#include <unordered_map>
#include <vector>

#include "DrawMath.h"

// Labels order by their code as signed 8-bit values.
static int labelCode(char c)
{
    return static_cast<signed char>(c);
}

SchematicCell::SchematicCell()
    : name(nullptr), min_v_label(0), min_h_label(0), max_v_label(0), max_h_label(0),
      nr_v_cells(0), nr_h_cells(0), nr_of_subspaces(0), ptr(nullptr)
{
}

void breakCell(const char* s, char* r, char* c)
{
    r[0] = s[0];
    c[0] = s[0] ? s[1] : '\0';
    // A range "rc-RC" carries the last row and column after the separator; the reads
    // stop at the end of a shorter field.
    if (c[0] && s[2]) {
        r[1] = s[3];
        c[1] = s[3] ? s[4] : '\0';
    } else {
        r[1] = r[0];
        c[1] = c[0];
    }
}

// f holds 5 characters and the terminator; a longer field is cut to fit.
void firstCell(const char* s, char* f)
{
    int k = 0;
    while (k < 5 && s[k] != '\0' && s[k] != '.') {
        f[k] = s[k];
        k++;
    }
    f[k] = '\0';
}

// Calls visit(offset, length) for every non-empty field of s, in order, and reports
// an empty string and every empty field.
template <class Visit>
static void forEachField(const char* s, Visit visit)
{
    if (*s == '\0') {
        std::cerr << "Screen_cell string has zero length." << std::endl;
        return;
    }
    for (const char* p = s;; p++) {
        size_t len = std::strcspn(p, ".");
        if (len == 0)
            std::cerr << "Length zero field in schematic cell designation: " << s << std::endl;
        else
            visit(static_cast<size_t>(p - s), len);
        p += len;
        if (*p == '\0') break;
    }
}

BreakOutDesc breakOut(const char* s)
{
    BreakOutDesc d = {0, nullptr};
    if (*s != '\0') d.ptr = new char*[std::count(s, s + std::strlen(s), '.') + 1];
    forEachField(s, [&](size_t at, size_t len) {
        char* field = new char[len + 1];
        std::memcpy(field, s + at, len);
        field[len] = '\0';
        d.ptr[d.nr++] = field;
    });
    return d;
}

void updateLevelHeading(SchematicCell* ptr, const char* s)
{
    char r[2], c[2];
    breakCell(s, r, c);
    if (ptr->nr_h_cells == 0) {
        ptr->min_v_label = r[0];
        ptr->max_v_label = r[1];
        ptr->min_h_label = c[0];
        ptr->max_h_label = c[1];
        ptr->nr_of_subspaces = 0;
        ptr->ptr = nullptr;
    } else {
        if (labelCode(r[0]) < labelCode(ptr->min_v_label)) ptr->min_v_label = r[0];
        if (labelCode(r[1]) > labelCode(ptr->max_v_label)) ptr->max_v_label = r[1];
        if (labelCode(c[0]) < labelCode(ptr->min_h_label)) ptr->min_h_label = c[0];
        if (labelCode(c[1]) > labelCode(ptr->max_h_label)) ptr->max_h_label = c[1];
    }
    ptr->nr_v_cells = labelCode(ptr->max_v_label) - labelCode(ptr->min_v_label) + 1;
    ptr->nr_h_cells = labelCode(ptr->max_h_label) - labelCode(ptr->min_h_label) + 1;
}

// The children of every node by name, so that a node with thousands of children is
// searched in constant time. Keyed by the node's child array, which moves only when
// addChild grows it.
static std::unordered_map<const SchematicCell*, std::unordered_map<std::string, int>> childIndex;

// Index of the child named name, or -1. Names are unique among a node's children, so
// this is the first match in order.
static int findChild(const SchematicCell* node, const std::string& name)
{
    if (node->nr_of_subspaces <= 0) return -1;
    auto names = childIndex.find(node->ptr);
    if (names == childIndex.end()) return -1;
    auto child = names->second.find(name);
    return child == names->second.end() ? -1 : child->second;
}

// Appends a new child named name after the others. The array's capacity is the power
// of two at or above the count, so it grows by doubling when the count reaches one.
static int addChild(SchematicCell* node, const std::string& name)
{
    int n = node->nr_of_subspaces;
    if ((n & (n - 1)) == 0) {
        SchematicCell* grown = new SchematicCell[n == 0 ? 1 : 2 * n];
        std::copy(node->ptr, node->ptr + n, grown);
        auto names = childIndex.extract(node->ptr);
        if (!names.empty()) {
            names.key() = grown;
            childIndex.insert(std::move(names));
        }
        delete[] node->ptr;
        node->ptr = grown;
    }
    char* copy = new char[name.size() + 1];
    std::memcpy(copy, name.c_str(), name.size() + 1);
    node->ptr[n].name = copy;
    node->nr_of_subspaces = n + 1;
    childIndex[node->ptr].emplace(name, n);
    return n;
}

// getSubCell, giving the child's index.
static int subCellIndex(SchematicCell* ptr, const char* sa, const char* sb)
{
    int k = findChild(ptr, sa);
    if (k < 0) k = addChild(ptr, sa);
    updateLevelHeading(&ptr->ptr[k], sb);
    return k;
}

void getSubCell(SchematicCell* ptr, const char* sa, const char* sb, SchematicCell** next)
{
    const int k = subCellIndex(ptr, sa, sb);   // first: adding a child may move the array
    *next = &ptr->ptr[k];
}

// The fields are cut in place in one copy of s (no allocation for a short one),
// each taking its step down the tree as it is found.
void enterSchematicCell(SchematicCell* schematic, const char* s, std::vector<int>& path)
{
    std::string fields(s);
    SchematicCell* current = schematic;
    const char* previous = nullptr;
    forEachField(s, [&](size_t at, size_t len) {
        fields[at + len] = '\0';
        const char* field = fields.c_str() + at;
        if (previous) {
            const int k = subCellIndex(current, previous, field);
            path.push_back(k);
            current = &current->ptr[k];
        }
        updateLevelHeading(current, field);
        previous = field;
    });
}

void enterSchematicCell(SchematicCell* schematic, const char* s)
{
    std::vector<int> path;
    enterSchematicCell(schematic, s, path);
}

// offsetCells cells of a grid of cells across extent, in single precision: the
// product is rounded before the division; the caller truncates.
static float cellSpan(int offsetCells, int extent, int cells)
{
    float product = static_cast<float>(offsetCells) * static_cast<float>(extent);
    return product / static_cast<float>(cells);
}

// Narrows x, y, w, h to the block of one field inside node p.
static void narrowToField(const SchematicCell* p, const char* field, int* x, int* y, int* w, int* h)
{
    char r[2], c[2];
    breakCell(field, r, c);
    int nx = truncToInt(cellSpan(labelCode(c[0]) - labelCode(p->min_h_label), *w, p->nr_h_cells)
                        + static_cast<float>(*x));
    int ny = truncToInt(cellSpan(labelCode(r[0]) - labelCode(p->min_v_label), *h, p->nr_v_cells)
                        + static_cast<float>(*y));
    int nw = truncToInt(cellSpan(labelCode(c[1]) - labelCode(c[0]) + 1, *w, p->nr_h_cells));
    int nh = truncToInt(cellSpan(labelCode(r[1]) - labelCode(r[0]) + 1, *h, p->nr_v_cells));
    *x = nx;
    *y = ny;
    *w = nw;
    *h = nh;
}

// Empty fields are skipped, as they took no part in the tree. A node whose heading was
// never set has no grid, and the rectangle stays as it is there. After the field of
// step k, childOf(p, field, length, k) gives the index of the child to go down to, or -1.
template <class ChildOf>
static void subSpaceWalk(SchematicCell* p, const char* s, int* x, int* y, int* w, int* h, ChildOf childOf)
{
    for (int step = 0;; step++) {
        while (*s == '.') s++;
        if (*s == '\0' || p->nr_h_cells <= 0 || p->nr_v_cells <= 0) return;
        size_t len = std::strcspn(s, ".");
        char f[6];
        firstCell(s, f);
        narrowToField(p, f, x, y, w, h);
        if (s[len] == '\0') return;
        int k = childOf(p, s, len, step);
        if (k < 0) return;
        p = &p->ptr[k];
        s += len + 1;
    }
}

void schematicSubSpace(SchematicCell* p, const char* s, int* x, int* y, int* w, int* h)
{
    subSpaceWalk(p, s, x, y, w, h, [](const SchematicCell* node, const char* field, size_t len, int) {
        return findChild(node, std::string(field, len));
    });
}

// Step k goes down to child path[k]: the child named by the field, which no later
// entry renumbers. Past the path's end the walk stops, as the lookup would: no field
// that is not empty follows there.
void schematicSubSpace(SchematicCell* p, const char* s, const int* path, int steps, int* x, int* y, int* w,
                       int* h)
{
    subSpaceWalk(p, s, x, y, w, h, [path, steps](const SchematicCell*, const char*, size_t, int step) {
        return step < steps ? path[step] : -1;
    });
}
