// Stand-in for the image module's schematicSvg until it is merged: a blank picture
// with the time line, of the window's size.
#ifndef QUORIL_IMAGESTANDIN_H
#define QUORIL_IMAGESTANDIN_H

#include <string>

#include "Ph4.h"
#include "Ph5.h"
#include "Sim.h"
#include "Window.h"

inline std::string schematicSvg()
{
    const Windex& w = *phaseFive->windexPointer;
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(w.xPixels) + "\" height=\"" +
           std::to_string(w.yPixels) + "\">\n<rect width=\"100%\" height=\"100%\" fill=\"#fff\"/>\n<text x=\"10\" y=\"20\">T=" +
           std::to_string(phaseFour->time) + "</text>\n</svg>\n";
}

#endif
