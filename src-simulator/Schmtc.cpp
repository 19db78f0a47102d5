// SD: schematic descriptors. Each owns its position string and its label (both
// malloc'd, released by the destructor); a nested descriptor extends its parent's.
#include "Schmtc.h"

#include <cstdlib>
#include <cstring>
#include <string>

// An owned copy, null for null. A null position counts as the empty one.
static char* copyOrNull(const char* text) { return text ? strdup(text) : nullptr; }
static char* positionCopy(const char* pos) { return strdup(pos ? pos : ""); }

SD::SD(const char* pos, const char* thisDecal)
    : graphicLevel(1), graphicPosition(positionCopy(pos)), decal(copyOrNull(thisDecal))
{
}

// The parent's label comes first; a label of this level is appended to it.
SD::SD(const SD& sd, const char* pos, const char* thisDecal)
    : graphicLevel(sd.graphicLevel + 1),
      graphicPosition(strdup((std::string(sd.graphicPosition) + "." + (pos ? pos : "")).c_str())),
      decal(nullptr)
{
    if (sd.decal && thisDecal)
        decal = strdup((std::string(sd.decal) + thisDecal).c_str());
    else
        decal = copyOrNull(sd.decal ? sd.decal : thisDecal);
}

SD::SD(const SD& sd)
    : graphicLevel(sd.graphicLevel), graphicPosition(positionCopy(sd.graphicPosition)),
      decal(copyOrNull(sd.decal))
{
}

// Level 1 at the empty position, no label.
SD::SD() : graphicLevel(1), graphicPosition(positionCopy("")), decal(nullptr) {}

SD::~SD()
{
    std::free(graphicPosition);
    std::free(decal);
    graphicPosition = nullptr;
    decal = nullptr;
}

SD SD::operator,(const char* thisDecal) const
{
    SD labelled(graphicPosition, thisDecal);
    labelled.graphicLevel = graphicLevel;
    return labelled;
}
