// SchematicCell: one node of the schematic hierarchy, learning the row and column
// labels its children use; the tiling walks position strings down this tree.
#ifndef QUORIL_SCHCELL_H
#define QUORIL_SCHCELL_H

#include <vector>

struct SchematicCell {
    char* name;             // field that selects this node in its parent; null for the root
    char min_v_label, min_h_label, max_v_label, max_h_label;
    int nr_v_cells;         // rows: max_v_label - min_v_label + 1
    int nr_h_cells;         // columns; 0 until the heading is first set
    int nr_of_subspaces;
    SchematicCell* ptr;     // children, in order of first appearance
    SchematicCell();
};

// The fields of a position string.
struct BreakOutDesc {
    int nr;
    char** ptr;
};

void breakCell(const char* s, char* r, char* c);
void firstCell(const char* s, char* f);
BreakOutDesc breakOut(const char* s);
void updateLevelHeading(SchematicCell* ptr, const char* s);
void getSubCell(SchematicCell* ptr, const char* sa, const char* sb, SchematicCell** next);
void enterSchematicCell(SchematicCell* schematic, const char* s);
// The same, appending to path the index of the child taken at each step down.
void enterSchematicCell(SchematicCell* schematic, const char* s, std::vector<int>& path);
void schematicSubSpace(SchematicCell* p, const char* s, int* x, int* y, int* w, int* h);
// The same along the steps of a path that enterSchematicCell recorded for s, without
// looking the children up by name.
void schematicSubSpace(SchematicCell* p, const char* s, const int* path, int steps, int* x, int* y, int* w,
                       int* h);

#endif
