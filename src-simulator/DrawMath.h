// Truncation toward zero for the display's layout arithmetic (tiles, icons, panes),
// which is done in single or double precision and truncated at each stored result.
#ifndef QUORIL_DRAWMATH_H
#define QUORIL_DRAWMATH_H

#include <climits>

// Values beyond the int range saturate (and NaN gives 0), so that no factor or
// extent a caller passes can make the conversion overflow.
inline int truncToInt(double v)
{
    if (!(v == v)) return 0;
    if (v >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (v <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(v);
}

#endif
