// PhaseFive: the display phase object: owns the window (Windex), the display flags,
// the detail level, the tab lists and the super probes. Without a window every
// drawing and polling operation does nothing. Xlib stays behind Windex (Window.h).
#ifndef QUORIL_PH5_H
#define QUORIL_PH5_H

#include "Tab.h"
#include "SupProbe.h"

class Windex;
struct SchematicCell;

class PhaseFive {
public:
    Windex* windexPointer;            // owned
    TabList inTab;
    TabList outTab;
    SuperProbeList superProbeList;
    int superProbeCollect;            // 1: tabs drawn register super probes
    int superProbeSelect;             // 1: super probes shown (F8)
    int newWindowingMode;             // 1 sub-window zoom, 0 two-click zoom (F9)
    int currentGraphicDisplayLevel;   // hierarchy level shown, from 1
    int interconnectFlag;             // F2
    int labelGateFlag;                // F3
    int drawComponentLeadsFlag;       // F4
    int labelLinesFlag;               // F5

    PhaseFive();
    ~PhaseFive();
    PhaseFive(const PhaseFive&) = delete;
    PhaseFive& operator=(const PhaseFive&) = delete;

    void componentTiling(SchematicCell* schematic);
    void drawSchematic();
    void connect();
    void drawPanes();
    void displaySuperProbes();

    // The window operations the kernel and Sim need, forwarded to Windex.
    int windowOpen() const;           // 1 while a display connection is open
    int inputOpen() const;            // 1 while a window or the browser view can give input
    void drawSubWindow();
    void drawTimeAndQueue(unsigned long t, int q, int s);
    void reviseView(int xa, int ya, int xb, int yb);
    void waitForInput();              // blocks until the window or the page has input
};

// Visibility rule of the schematic: non-overloadable components from their own level
// down, overloadable ones (modules, tri-state buffers) at their own level only.
int componentVisible(int cind);

#endif
