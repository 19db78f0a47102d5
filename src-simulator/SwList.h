// SwitchNode and SwitchList: the key bindings of switches and pulsers, in order of
// addition. A binding belongs to the component registered right after it.
#ifndef QUORIL_SWLIST_H
#define QUORIL_SWLIST_H

struct SwitchNode {
    SwitchNode* ptr;
    int componentNumber;     // index the next registered component will get
    int signalSerialNumber;  // the output wire the key controls
    int switchSerialNumber;  // unset, unread
    char keyChar;
};

class SwitchList {
public:
    int numberOfSwitches;
    SwitchNode* start;
    SwitchNode* end;
    SwitchList();
    void add(int serialNumber, char keyChar);
    ~SwitchList();  // writes nothing, frees the nodes
};

#endif
