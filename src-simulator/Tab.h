// Tab and TabList: the connection points (lead tabs) registered while the schematic
// is drawn; connect() joins each output tab to the input tabs of the same wire.
#ifndef QUORIL_TAB_H
#define QUORIL_TAB_H

struct Tab {
    Tab* link;        // next, newest first
    int cmp;          // component index
    int signalIndex;  // wire serial number
    int xc, yc;       // tab centre, schematic coordinates
};

class TabList {
public:
    Tab* start;
    TabList();
    ~TabList();
    void clear();
    void addTab(int cmp, int signalIndex, int xc, int yc);
    TabList(const TabList&) = delete;
    TabList& operator=(const TabList&) = delete;
};

#endif
