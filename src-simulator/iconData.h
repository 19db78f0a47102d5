// The icon drawing programs: P polylines, their vertex counts, then the vertices
// (x, y pairs in 0..1000 across the icon box).
#ifndef QUORIL_ICONDATA_H
#define QUORIL_ICONDATA_H

extern const int spaceIcon[];
extern const int orIcon[];
extern const int norIcon[];
extern const int CiOrIcon[];
extern const int CiNorIcon[];
extern const int xorIcon[];
extern const int xnorIcon[];
extern const int andIcon[];
extern const int nandIcon[];
extern const int iAndIcon[];
extern const int iNandIcon[];
extern const int notIcon[];
extern const int tsbIcon[];
extern const int rectIcon[];
extern const int circleIcon[];

#endif
