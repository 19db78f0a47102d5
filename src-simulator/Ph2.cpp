// PhaseTwo: builds the per-component, per-key and per-wire tables from PhaseOne's
// lists (listsToArrays) and owns them until teardown, when it releases them all.
#include "Ph2.h"

#include <cstdlib>
#include <cstring>

#include "Ph1.h"
#include "Sim.h"

// Turns PhaseOne's linked lists into parallel arrays that can be indexed directly. The constructor
// sets counts to zero and pointers to null, so the destructor also works on an object whose tables
// were never built. listsToArrays then does the work: it takes the counts, allocates the arrays
// and two shared blocks, and fills them by walking the component, signal, switch and group lists.
// It assigns new arrays without releasing earlier ones, so it may run only once per object. Text,
// pins and parameters are copied because PhaseOne is destroyed once the tables exist.
PhaseTwo::PhaseTwo()
    : numberOfSignals(0), numberOfComponents(0), numberOfSwitches(0), maxGraphicDisplayLevel(1),
      logicEvaluate(nullptr), secondaryEvaluate(nullptr), drawDynamic(nullptr),
      xEventTriggered(nullptr), heapQueueEventTriggered(nullptr), iconArrays(nullptr),
      state(nullptr), tile(nullptr), outputOverloadable(nullptr), selfActivating(nullptr),
      graphicLevel(nullptr), rcpos(nullptr), decal(nullptr), numberOfDataInputs(nullptr),
      dataInputs(nullptr), numberOfControlInputs(nullptr), controlInputs(nullptr),
      numberOfOutputs(nullptr), outputs(nullptr), numberOfPointerParameters(nullptr),
      pointerParameters(nullptr), numberOfNameParameters(nullptr), nameParameters(nullptr),
      numberOfIntegerParameters(nullptr), integerParameters(nullptr),
      numberOfByteParameters(nullptr), byteParameters(nullptr),
      numberOfInternal32BitVariables(nullptr), internal32BitVariables(nullptr),
      numberOfInternal16BitVariables(nullptr), internal16BitVariables(nullptr),
      numberOfInternal8BitVariables(nullptr), internal8BitVariables(nullptr),
      activationsFromWindow(nullptr), signalInitializations(nullptr), signalNames(nullptr),
      constSignals(nullptr), numberOfSignalGroups(0), groupFirstSerial(nullptr),
      groupWidth(nullptr), groupNames(nullptr), pinBlock(nullptr), textBlock(nullptr)
{
}

// Private state of count words, uninitialised (the component clears it itself),
// null when count is 0 or less.
template <class T>
static T* privateState(int count)
{
    return count > 0 ? new T[count] : nullptr;
}

// Needs numberOfComponents set beforehand. Apart from the four arrays zeroed with (), the counts
// and pointers here hold no defined value until copyComponent has run for their index. Every index
// must therefore be filled before the destructor runs, since releaseComponent deletes what it
// finds there.
void PhaseTwo::allocateComponentTables()
{
    const int n = numberOfComponents;
    tile = new ScreenTile[n];
    logicEvaluate = new functionPointer[n];
    secondaryEvaluate = new SecondaryEvaluatePointer[n];
    drawDynamic = new functionPointer[n];
    xEventTriggered = new functionPointer[n];
    heapQueueEventTriggered = new functionPointer[n];
    iconArrays = new const int*[n];
    state = new int[n];
    outputOverloadable = new int[n];
    selfActivating = new int[n];
    graphicLevel = new int[n];
    rcpos = new char*[n];
    decal = new char*[n];
    numberOfDataInputs = new int[n];
    dataInputs = new int*[n];
    numberOfControlInputs = new int[n];
    controlInputs = new int*[n];
    numberOfOutputs = new int[n];
    outputs = new int*[n];
    // Slots kept for pointer and name parameters: nothing registers any.
    numberOfPointerParameters = new int[n]();
    pointerParameters = new void**[n]();
    numberOfNameParameters = new int[n]();
    nameParameters = new char**[n]();
    numberOfIntegerParameters = new int[n];
    integerParameters = new int*[n];
    numberOfByteParameters = new int[n];
    byteParameters = new unsigned char*[n];
    numberOfInternal32BitVariables = new int[n];
    internal32BitVariables = new unsigned int*[n];
    numberOfInternal16BitVariables = new int[n];
    internal16BitVariables = new unsigned short*[n];
    numberOfInternal8BitVariables = new int[n];
    internal8BitVariables = new unsigned char*[n];
}

// Must cover the same three pin lists that copyComponent places, because pinBlock has no room
// beyond this sum.
static std::size_t pinCountOf(const ComponentNode& node)
{
    return arrayLength(node.numberOfDataInputs) + arrayLength(node.numberOfControlInputs) +
           arrayLength(node.numberOfOutputs);
}

// Sized by one walk over the component list; copyComponent fills them in order.
void PhaseTwo::allocateBlocks()
{
    std::size_t pins = 0, text = 0;
    for (const ComponentNode* node = phaseOne->componentList.start; node; node = node->ptr) {
        pins += pinCountOf(*node);
        // The 2 makes room for the terminating zeros of both strings: a position of 2 characters
        // and a label of 3 need 2 + 3 + 2 = 7 bytes, which placeText later takes as 3 and 4.
        text += std::strlen(node->graphicPosition) + std::strlen(node->decal) + 2;
    }
    // A circuit without pins or text still gets blocks of one element.
    pinBlock = new int[pins > 0 ? pins : 1];
    textBlock = new char[text > 0 ? text : 1];
}

// The length passed includes the terminating zero, so each string in the shared block ends by
// itself.
static char* placeText(const char* text, char*& next)
{
    return placeCopy(text, static_cast<int>(std::strlen(text)) + 1, next);
}

// nextPin and nextText are references into the shared blocks, so each call goes on where the
// previous component stopped. Calling this more than once for a node would run past the sizes
// allocateBlocks worked out. The icon is taken over as a pointer only and is not released with the
// tables.
void PhaseTwo::copyComponent(int c, const ComponentNode& node, int*& nextPin, char*& nextText)
{
    logicEvaluate[c] = node.logicEvaluate;
    secondaryEvaluate[c] = node.secondaryEvaluate;
    drawDynamic[c] = node.drawDynamic;
    xEventTriggered[c] = node.xEventTriggered;
    heapQueueEventTriggered[c] = node.heapQueueEventTriggered;
    iconArrays[c] = node.iconArray;
    state[c] = 0;
    outputOverloadable[c] = node.outputOverloadable;
    selfActivating[c] = node.selfActivating;
    graphicLevel[c] = node.graphicLevel;
    // Running maximum over the components, starting from the constructor's 1: levels 0, 3, 2 give
    // 3, while a circuit with only level 0 stays at 1.
    if (graphicLevel[c] > maxGraphicDisplayLevel) maxGraphicDisplayLevel = graphicLevel[c];
    rcpos[c] = placeText(node.graphicPosition, nextText);
    decal[c] = placeText(node.decal, nextText);
    numberOfDataInputs[c] = node.numberOfDataInputs;
    // The order data inputs, control inputs, outputs fixes how a component's pins lie in pinBlock.
    dataInputs[c] = placeCopy(node.dataInputs, node.numberOfDataInputs, nextPin);
    numberOfControlInputs[c] = node.numberOfControlInputs;
    controlInputs[c] = placeCopy(node.controlInputs, node.numberOfControlInputs, nextPin);
    numberOfOutputs[c] = node.numberOfOutputs;
    outputs[c] = placeCopy(node.outputs, node.numberOfOutputs, nextPin);
    numberOfIntegerParameters[c] = node.numberOfIntegerParameters;
    // Integer and byte parameters get arrays of their own outside the shared blocks, which is why
    // releaseComponent deletes them one by one.
    integerParameters[c] = copyOfArray(node.integerParameters, node.numberOfIntegerParameters);
    numberOfByteParameters[c] = node.numberOfByteParameters;
    byteParameters[c] = copyOfArray(node.byteParameters, node.numberOfByteParameters);
    numberOfInternal32BitVariables[c] = node.numberOfInternal32BitVariables;
    internal32BitVariables[c] = privateState<unsigned int>(node.numberOfInternal32BitVariables);
    numberOfInternal16BitVariables[c] = node.numberOfInternal16BitVariables;
    internal16BitVariables[c] = privateState<unsigned short>(node.numberOfInternal16BitVariables);
    numberOfInternal8BitVariables[c] = node.numberOfInternal8BitVariables;
    internal8BitVariables[c] = privateState<unsigned char>(node.numberOfInternal8BitVariables);
}

// The counts come first because the allocations below are sized by them. PhaseOne must still exist
// and its lists must be complete.
void PhaseTwo::listsToArrays()
{
    numberOfComponents = phaseOne->componentList.numberOfComponents;
    numberOfSignals = phaseOne->signalList.numberOfSignals;
    numberOfSwitches = phaseOne->switchList.numberOfSwitches;
    allocateComponentTables();
    allocateBlocks();
    activationsFromWindow = new int[numberOfSwitches][3];
    signalInitializations = new SignalValue[numberOfSignals];
    signalNames = new char*[numberOfSignals];
    constSignals = new int[numberOfSignals]();

    // A component's index is its position in the list, so list order has to agree with the
    // component numbers stored in the key bindings.
    int c = 0;
    int* nextPin = pinBlock;
    char* nextText = textBlock;
    for (const ComponentNode* node = phaseOne->componentList.start; node; node = node->ptr)
        copyComponent(c++, *node, nextPin, nextText);

    // Defaults go in first because the next loop writes by serial number, not by position: a
    // serial without a node keeps UNINITIALIZED and a null name.
    for (int s = 0; s < numberOfSignals; s++) {
        signalInitializations[s] = UNINITIALIZED;
        signalNames[s] = nullptr;
    }
    for (const SignalNode* node = phaseOne->signalList.start; node; node = node->ptr) {
        // Used as an index unchecked, so it must lie in 0 to numberOfSignals - 1.
        const int s = node->signalSerialNumber;
        signalInitializations[s] = node->value;
        constSignals[s] = node->constSignal;
        // strdup allocates with malloc, so the destructor releases names with free, not delete[].
        signalNames[s] = strdup(node->name);
    }

    int j = 0;
    for (const SwitchNode* node = phaseOne->switchList.start; node; node = node->ptr, j++) {
        // A key 'r' bound to component 3 and wire 7 becomes the row 'r', 3, 7.
        activationsFromWindow[j][0] = node->keyChar;
        activationsFromWindow[j][1] = node->componentNumber;
        activationsFromWindow[j][2] = node->signalSerialNumber;
    }
    copySignalGroups(phaseOne->signalList);
}

// numberOfGroups must equal the length of the list, since the destructor frees a name for each
// entry. A group with first serial 8 and width 4 stands for wires 8 to 11.
void PhaseTwo::copySignalGroups(const SignalList& list)
{
    numberOfSignalGroups = list.numberOfGroups;
    groupFirstSerial = new int[numberOfSignalGroups];
    groupWidth = new int[numberOfSignalGroups];
    groupNames = new char*[numberOfSignalGroups];
    int g = 0;
    for (const SignalGroupNode* node = list.firstGroup; node; node = node->ptr, g++) {
        groupFirstSerial[g] = node->firstSerialNumber;
        groupWidth[g] = node->width;
        groupNames[g] = strdup(node->name);
    }
}

// Pins, position string and label are left out on purpose: they point into the shared blocks and
// cannot be deleted singly.
void PhaseTwo::releaseComponent(int c)
{
    delete[] integerParameters[c];
    delete[] byteParameters[c];
    delete[] internal32BitVariables[c];
    delete[] internal16BitVariables[c];
    delete[] internal8BitVariables[c];
}

// What the entries point to goes first, while the arrays holding those pointers still exist.
PhaseTwo::~PhaseTwo()
{
    // A non-null tile stands for all the component tables being there; without this check the loop
    // would rely on arrays never allocated.
    if (tile)
        for (int c = 0; c < numberOfComponents; c++) releaseComponent(c);
    // Names left null are fine here, as free ignores a null pointer.
    if (signalNames)
        for (int s = 0; s < numberOfSignals; s++) std::free(signalNames[s]);
    if (groupNames)
        for (int g = 0; g < numberOfSignalGroups; g++) std::free(groupNames[g]);
    delete[] tile;
    delete[] logicEvaluate;
    delete[] secondaryEvaluate;
    delete[] drawDynamic;
    delete[] xEventTriggered;
    delete[] heapQueueEventTriggered;
    delete[] iconArrays;
    delete[] state;
    delete[] outputOverloadable;
    delete[] selfActivating;
    delete[] graphicLevel;
    // Removes only the table of pointers; the characters go with textBlock below.
    delete[] rcpos;
    delete[] decal;
    delete[] numberOfDataInputs;
    delete[] dataInputs;
    delete[] numberOfControlInputs;
    delete[] controlInputs;
    delete[] numberOfOutputs;
    delete[] outputs;
    delete[] numberOfPointerParameters;
    delete[] pointerParameters;
    delete[] numberOfNameParameters;
    delete[] nameParameters;
    delete[] numberOfIntegerParameters;
    delete[] integerParameters;
    delete[] numberOfByteParameters;
    delete[] byteParameters;
    delete[] numberOfInternal32BitVariables;
    delete[] internal32BitVariables;
    delete[] numberOfInternal16BitVariables;
    delete[] internal16BitVariables;
    delete[] numberOfInternal8BitVariables;
    delete[] internal8BitVariables;
    delete[] activationsFromWindow;
    delete[] signalInitializations;
    delete[] signalNames;
    delete[] constSignals;
    delete[] groupFirstSerial;
    delete[] groupWidth;
    delete[] groupNames;
    // One delete for each block ends the pins and texts of all components together.
    delete[] pinBlock;
    delete[] textBlock;
}
