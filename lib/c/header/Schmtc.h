// SD: the schematic descriptor every construction function takes first: nesting
// level, position string (fields joined by '.') and an optional label (decal).
// Descriptors live only while the circuit is built; registration copies them.
#ifndef QUORIL_SCHMTC_H
#define QUORIL_SCHMTC_H

class SD {
public:
    int graphicLevel;       // 1 at the top, parent's + 1 when nested
    char* graphicPosition;  // owned, such as "jz" or "ab.cd.ef"
    char* decal;            // owned label, or null

    SD(const char* pos, const char* thisDecal);
    SD(const SD& sd, const char* pos, const char* thisDecal);
    SD(const SD& sd);
    SD();
    ~SD();
    SD operator,(const char* thisDecal) const;  // same place, own label
    SD& operator=(const SD&) = delete;
};

#endif
