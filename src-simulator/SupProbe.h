// SuperProbe and SuperProbeList: a mini value pane on every connection tab drawn in
// the first picture; shown after every step while F8 has them switched on.
#ifndef QUORIL_SUPPROBE_H
#define QUORIL_SUPPROBE_H

struct SuperProbe {
    SuperProbe* link;   // next, newest first
    int signalIndex;    // wire serial number
    int x, y, w, h;     // the tab's rectangle, schematic coordinates
};

class SuperProbeList {
public:
    SuperProbe* start;
    SuperProbeList();
    ~SuperProbeList();
    void addSuperProbe(int signalIndex, int x, int y, int w, int h);
    SuperProbeList(const SuperProbeList&) = delete;
    SuperProbeList& operator=(const SuperProbeList&) = delete;
};

#endif
