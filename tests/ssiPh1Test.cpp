// Construction functions of the small-scale library: what each registers (handlers,
// icon, decal, pins, flags, parameters, key bindings), the vector forms' gate order,
// the probe layouts, and the exact length-error lines with exit code 1.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "CompList.h"
#include "Ph1.h"
#include "Schmtc.h"
#include "Signal.h"
#include "Sim.h"
#include "SwList.h"
#include "iconData.h"
#include "ssiPh1.h"
#include "ssiRT.h"

namespace {

// Most tests build all their components at this one position, so components are told apart by
// their order in the list and not by place.
const SD at("aa", nullptr);

// Components are numbered from 0 in the order they were built. An index past the end walks off the
// list and gives nullptr, which the helpers below dereference unchecked, so tests first assert
// componentCount().
ComponentNode* component(int cind)
{
    ComponentNode* n = phaseOne->componentList.start;
    for (int k = 0; k < cind && n; k++) n = n->ptr;
    return n;
}

// Tests that compare this with an exact total need phaseOne to hold no components when they start.
int componentCount() { return phaseOne->componentList.numberOfComponents; }

// Entry i is the serial number of element i, so comparing two such lists checks both which wires
// are connected and their order.
std::vector<int> wires(const Signal& s) { return std::vector<int>(s.serialNumber, s.serialNumber + s.length); }

std::vector<int> pins(int count, const int* serials)
{
    // With a count of 0 the pointer is never used, so a component without such pins compares equal
    // to an empty list whatever its pointer holds.
    return count > 0 ? std::vector<int>(serials, serials + count) : std::vector<int>();
}

std::vector<int> dataOf(int cind) { return pins(component(cind)->numberOfDataInputs, component(cind)->dataInputs); }
std::vector<int> controlOf(int cind)
{
    return pins(component(cind)->numberOfControlInputs, component(cind)->controlInputs);
}
std::vector<int> outputsOf(int cind) { return pins(component(cind)->numberOfOutputs, component(cind)->outputs); }
std::vector<int> parametersOf(int cind)
{
    return pins(component(cind)->numberOfIntegerParameters, component(cind)->integerParameters);
}

// The decals of all components in order, a spacer written as "-".
std::string layout()
{
    std::string text;
    for (ComponentNode* n = phaseOne->componentList.start; n; n = n->ptr) {
        if (!text.empty()) text += ' ';
        // The spacer is recognised by the address of its icon. Its decal is empty, so without the
        // "-" it would leave no word in the text.
        text += n->iconArray == spaceIcon ? std::string("-") : std::string(n->decal);
    }
    return text;
}

// The first part given lands at index 0, so the parts must be listed in the order the component
// stores its pins.
std::vector<int> concat(std::initializer_list<Signal> parts)
{
    std::vector<int> all;
    for (const Signal& s : parts) all.insert(all.end(), s.serialNumber, s.serialNumber + s.length);
    return all;
}

}  // namespace

// One row per kind: the handlers, icon, default decal, flags and pin counts.
TEST(SsiRegistration, everyKindRegistersItsHandlersIconAndPins)
{
    // The three widths differ so that pin groups put in the wrong place show up as wrong counts in
    // the table below: 3 data, 2 control, 1 output.
    Signal in(3, "in"), t(2, "t"), y(1, "y");
    And(at, in, y);
    Or(at, in, y);
    // Not pairs inputs with outputs one to one, so with the single output y it can take only one
    // element of in.
    Not(at, in[0], y);
    Nand(at, in, y);
    Nor(at, in, y);
    Xor(at, in, y);
    Xnor(at, in, y);
    MultiLevelCompare(at, in, y);
    Iand(at, t, in, y);
    Inand(at, t, in, y);
    CiOr(at, t, in, y);
    CiNor(at, t, in, y);
    Tsb(at, in[0], t[0], y);
    // With an empty label the decal is made of the key and the output's name, "k:y"; the Pulser
    // below shows its key alone.
    Switch(at, y, 'k', One, "");
    Pulser(at, y, 'p', 30, Zero);
    PowerOn(at, y, 20, One);
    Clock(at, y, 20, 0, 50, Zero);
    Stop(at, in);
    Module(at, in, y);
    Module(at, "ALU", in, y);
    Space(at);
    Probe(at, y, "", 0, nullptr);
    ProbeByte(at, in, "");
    // A label replaces the signal's name as the decal; the ProbeByte above has an empty one and so
    // shows "in".
    ProbeByteH(at, in, "low");

    // Row c describes the c-th component built above, so a new construction call needs its row at
    // the same place. Only Tsb and the two Modules have overloadable outputs, and only the four
    // sources (Switch, Pulser, PowerOn, Clock) are self-activating.
    const struct {
        functionPointer evaluate, draw, key;
        const int* icon;
        const char* decal;
        int overloadable, selfActivating, data, control, outputs;
    } rows[] = {
        {andGate, nullptr, nullptr, andIcon, "And", 0, 0, 3, 0, 1},
        {orGate, nullptr, nullptr, orIcon, "Or", 0, 0, 3, 0, 1},
        {notGate, nullptr, nullptr, notIcon, "Not", 0, 0, 1, 0, 1},
        {nand, nullptr, nullptr, nandIcon, "Nand", 0, 0, 3, 0, 1},
        {nor, nullptr, nullptr, norIcon, "Nor", 0, 0, 3, 0, 1},
        {xorGate, nullptr, nullptr, xorIcon, "Xor", 0, 0, 3, 0, 1},
        {xnor, nullptr, nullptr, xnorIcon, "Xnor", 0, 0, 3, 0, 1},
        {multiLevelCompare, nullptr, nullptr, rectIcon, "mLevCmp", 0, 0, 3, 0, 1},
        {iand, nullptr, nullptr, iAndIcon, "Iand", 0, 0, 3, 2, 1},
        {inand, nullptr, nullptr, iNandIcon, "Inand", 0, 0, 3, 2, 1},
        {cior, nullptr, nullptr, CiOrIcon, "CiOr", 0, 0, 3, 2, 1},
        {cinor, nullptr, nullptr, CiNorIcon, "CiNor", 0, 0, 3, 2, 1},
        {tsb, nullptr, nullptr, tsbIcon, "Tsb", 1, 0, 1, 1, 1},
        {nullptr, switchPane, toggleSwitch, rectIcon, "k:y", 0, 1, 0, 0, 1},
        {nullptr, switchPane, togglePulser, rectIcon, "p", 0, 1, 0, 0, 1},
        {powerOn, switchPane, nullptr, rectIcon, "PowerOn", 0, 1, 0, 0, 1},
        {clock, switchPane, nullptr, rectIcon, "Clock", 0, 1, 0, 0, 1},
        {stop, nullptr, nullptr, rectIcon, "Stop", 0, 0, 3, 0, 0},
        {nullptr, nullptr, nullptr, rectIcon, "Module", 1, 0, 3, 0, 1},
        {nullptr, nullptr, nullptr, rectIcon, "ALU", 1, 0, 3, 0, 1},
        {nullptr, nullptr, nullptr, spaceIcon, "", 0, 0, 0, 0, 0},
        {nullptr, probe, nullptr, circleIcon, "y", 0, 0, 1, 0, 0},
        {nullptr, probebyte, nullptr, circleIcon, "in", 0, 0, 3, 0, 0},
        {nullptr, probebyteh, nullptr, circleIcon, "low", 0, 0, 3, 0, 0},
    };
    const int n = sizeof rows / sizeof rows[0];
    // This must be an assertion that stops the test: with fewer components than rows, component(c)
    // would be nullptr in the loop.
    ASSERT_EQ(componentCount(), n);
    for (int c = 0; c < n; c++) {
        const ComponentNode* node = component(c);
        EXPECT_EQ(node->logicEvaluate, rows[c].evaluate) << c;
        EXPECT_EQ(node->drawDynamic, rows[c].draw) << c;
        EXPECT_EQ(node->xEventTriggered, rows[c].key) << c;
        EXPECT_EQ(node->heapQueueEventTriggered, nullptr) << c;
        // Handlers and icons are compared by address, so an equal copy of an icon table would not
        // pass; the decal is compared by its text.
        EXPECT_EQ(node->iconArray, rows[c].icon) << c;
        EXPECT_STREQ(node->decal, rows[c].decal) << c;
        EXPECT_EQ(node->outputOverloadable, rows[c].overloadable) << c;
        EXPECT_EQ(node->selfActivating, rows[c].selfActivating) << c;
        EXPECT_EQ(node->numberOfDataInputs, rows[c].data) << c;
        EXPECT_EQ(node->numberOfControlInputs, rows[c].control) << c;
        EXPECT_EQ(node->numberOfOutputs, rows[c].outputs) << c;
    }
    // The complemented group is the data input, the true group the control input.
    EXPECT_EQ(dataOf(8), wires(in));
    EXPECT_EQ(controlOf(8), wires(t));
    // Component 12 is the Tsb, whose arguments run the other way round from Iand's: data first,
    // control second.
    EXPECT_EQ(dataOf(12), wires(in[0]));
    EXPECT_EQ(controlOf(12), wires(t[0]));
    EXPECT_EQ(outputsOf(12), wires(y));
}

// The parameters follow the argument order, with the initial wire last as 0 for Zero or 1 for One.
// The Clock gets duration 20, offset 5 and period 50, all different, so that a swap is noticed.
TEST(SsiRegistration, sourcesKeepTheirTimesAndTheInitWire)
{
    Signal y(1, "y");
    Switch(at, y, 'k', One, "");
    Pulser(at, y, 'p', 30, Zero);
    PowerOn(at, y, 20, One);
    Clock(at, y, 20, 5, 50, Zero);
    EXPECT_EQ(parametersOf(0), (std::vector<int>{1}));
    EXPECT_EQ(parametersOf(1), (std::vector<int>{30, 0}));
    EXPECT_EQ(parametersOf(2), (std::vector<int>{20, 1}));
    EXPECT_EQ(parametersOf(3), (std::vector<int>{20, 5, 50, 0}));
}

// The other tests pass nullptr as the decal and get the default; here the second SD argument must
// win over "And" and "Clock".
TEST(SsiRegistration, descriptorDecalReplacesTheDefault)
{
    Signal a(2, "a"), y(1, "y");
    And(SD("aa", "G1"), a, y);
    Clock(SD("ab", "CLK"), y, 20, 0, 50, Zero);
    EXPECT_STREQ(component(0)->decal, "G1");
    EXPECT_STREQ(component(1)->decal, "CLK");
    EXPECT_STREQ(component(1)->graphicPosition, "ab");
}

// ---- vector forms -----------------------------------------------------------

TEST(SsiVectorGates, andOverGroupsBuildsTopOutputFirst)
{
    Signal in(8, "in"), y(2, "y");
    And(at, in, y);
    ASSERT_EQ(componentCount(), 2);
    // Eight inputs over two outputs make four per gate. The gate of the highest output is built
    // first and takes the highest four, stored from the top down.
    EXPECT_EQ(dataOf(0), concat({in[7], in[6], in[5], in[4]}));
    EXPECT_EQ(outputsOf(0), wires(y[1]));
    EXPECT_EQ(dataOf(1), concat({in[3], in[2], in[1], in[0]}));
    EXPECT_EQ(outputsOf(1), wires(y[0]));
}

// A one-element operand is wired to every gate of the vector, whichever side it is on: a is the
// left operand of the And and the right operand of the second Or.
TEST(SsiVectorGates, pairwiseFormsShareAOneElementOperand)
{
    Signal a(1, "a"), b(16, "b"), y(16, "y");
    Signal c(3, "c"), d(3, "d"), z(3, "z");
    And(at, a, b, y);   // components 0..15
    Or(at, c, d, z);    // 16..18
    Or(at, c, a, z);    // 19..21
    ASSERT_EQ(componentCount(), 22);
    for (int k = 0; k < 16; k++) {
        // Gates are built from the highest element down, so component 0 belongs to element 15 and
        // component 15 to element 0.
        int i = 15 - k;
        EXPECT_EQ(component(k)->logicEvaluate, andGate);
        EXPECT_EQ(dataOf(k), concat({b[i], a})) << k;  // the right operand lowest
        EXPECT_EQ(outputsOf(k), wires(y[i])) << k;
    }
    for (int k = 0; k < 3; k++) {
        int i = 2 - k;
        // One pass checks both Or calls, three components apart. In the second the shared wire a
        // is the right operand, so it comes first in the stored inputs.
        EXPECT_EQ(component(16 + k)->logicEvaluate, orGate);
        EXPECT_EQ(dataOf(16 + k), concat({d[i], c[i]})) << k;
        EXPECT_EQ(dataOf(19 + k), concat({a, c[i]})) << k;
        EXPECT_EQ(outputsOf(19 + k), wires(z[i])) << k;
    }
}

TEST(SsiVectorGates, notBuildsOneInverterPerElementTopFirst)
{
    Signal in(3, "in"), y(3, "y");
    Not(at, in, y);
    ASSERT_EQ(componentCount(), 3);
    for (int k = 0; k < 3; k++) {
        EXPECT_EQ(dataOf(k), wires(in[2 - k]));
        EXPECT_EQ(outputsOf(k), wires(y[2 - k]));
    }
}

// EXPECT_EXIT runs each statement in a child process, so a call that ends the program leaves this
// test running. Eq compares the whole of stderr, so spacing counts, including the two blanks after
// "bc" in the out.length == 0 messages.
TEST(SsiVectorGates, lengthErrorsEndTheProgram)
{
    Signal one(1, "one"), two(2, "two"), three(3, "three"), four(4, "four"), six(6, "six"), none(0, "UnNamed");
    const SD place("bc", nullptr);
    EXPECT_EXIT(Tsb(place, two, one, one), testing::ExitedWithCode(1),
                testing::Eq("ERROR -- Tsb (Tri-state-buffer) at bc length error:  control.length = 1 in.length = 2 "
                            "out.length = 1\n"));
    EXPECT_EXIT(Tsb(place, one, one, none), testing::ExitedWithCode(1),
                testing::Eq("ERROR -- Tsb (Tri-state-buffer) at bc length error:  control.length = 1 in.length = 1 "
                            "out.length = 0\n"));
    // 6 inputs over 4 outputs leave 2 over, so no equal groups can be formed.
    EXPECT_EXIT(And(place, six, four), testing::ExitedWithCode(1),
                testing::Eq("ERROR -- And (vector) with inputs not divisible over outputs at bc length error:  "
                            "in.length = 6 out.length = 4\n"));
    EXPECT_EXIT(Or(place, six, four), testing::ExitedWithCode(1),
                testing::Eq("ERROR -- Or (vector) with inputs not divisible over outputs at bc length error:  "
                            "in.length = 6 out.length = 4\n"));
    // An output of length 0 is reported by a message of its own, since inputs cannot be divided
    // over no gates.
    EXPECT_EXIT(And(place, three, none), testing::ExitedWithCode(1),
                testing::Eq("ERROR -- And with out.length == 0 at bc  length error:  in.length = 3 out.length = 0\n"));
    EXPECT_EXIT(Or(place, three, none), testing::ExitedWithCode(1),
                testing::Eq("ERROR -- Or with out.length == 0 at bc  length error:  in.length = 3 out.length = 0\n"));
    EXPECT_EXIT(And(place, three, two, two), testing::ExitedWithCode(1),
                testing::Eq("ERROR -- And (vector) component at bc length error:  in1.length = 3 in2.length = 2 "
                            "out.length = 2\n"));
    // The left operand of length 1 is allowed, as it can be shared; the fault is the right one,
    // whose 3 elements are neither 1 nor the output's 2.
    EXPECT_EXIT(Or(place, one, three, two), testing::ExitedWithCode(1),
                testing::Eq("ERROR -- Or (vector) component at bc length error:  in1.length = 1 in2.length = 3 "
                            "out.length = 2\n"));
    EXPECT_EXIT(Not(place, two, three), testing::ExitedWithCode(1),
                testing::Eq("ERROR -- Not (vector) at bc length error:  in.length = 2 out.length = 3\n"));
    // Two inputs into one output would be a valid And, but Not has no such reduction and asks for
    // equal lengths.
    EXPECT_EXIT(Not(place, two, one), testing::ExitedWithCode(1),
                testing::Eq("ERROR -- Not (vector) at bc length error:  in.length = 2 out.length = 1\n"));
}

// ---- keys -------------------------------------------------------------------

TEST(SsiKeys, multiBitSwitchTakesConsecutiveKeysFromTheTop)
{
    // Four elements take the keys 'a' to 'd': s[3] answers to 'a' and s[0] to 'd'.
    Signal s(4, "s");
    Switch(at, s, 'a', Zero, "");
    ASSERT_EQ(componentCount(), 4);
    ASSERT_EQ(phaseOne->switchList.numberOfSwitches, 4);
    // Key bindings are listed in the order the components were built, so both lists can be walked
    // together. The count asserted above keeps key from running off the end.
    const SwitchNode* key = phaseOne->switchList.start;
    for (int k = 0; k < 4; k++, key = key->ptr) {
        // The label is the same on all four components: it shows the first key and element 0, not
        // the component's own key and wire.
        EXPECT_STREQ(component(k)->decal, "a:s[0]");
        EXPECT_EQ(outputsOf(k), wires(s[3 - k]));
        EXPECT_EQ(key->componentNumber, k);
        EXPECT_EQ(key->signalSerialNumber, s.serialNumber[3 - k]);
        EXPECT_EQ(key->keyChar, 'a' + k);
    }
}

// A label that is given wins over the signal's name, so "run" is shown and not "go"; a null label
// falls back to the name, here "clk".
TEST(SsiKeys, switchLabelNamesTheKeyAndTheSwitch)
{
    Signal run(1, "go"), clk(1, "clk"), q(1, "q");
    Switch(at, run, 'r', One, "run");
    Switch(at, clk, 'x', Zero, nullptr);
    Pulser(at, q, 'p', 30, Zero);
    EXPECT_STREQ(component(0)->decal, "r:run");
    EXPECT_STREQ(component(1)->decal, "x:clk");
    // A Pulser enters its key in the same list as the switches, and being built last it is the end
    // node.
    const SwitchNode* pulserKey = phaseOne->switchList.end;
    EXPECT_EQ(pulserKey->componentNumber, 2);
    EXPECT_EQ(pulserKey->signalSerialNumber, q.serialNumber[0]);
    EXPECT_EQ(pulserKey->keyChar, 'p');
}

// ---- probes -----------------------------------------------------------------

TEST(SsiProbeLayout, probeStacksElementsTopFirstWithSpacersBetweenGroups)
{
    Signal s(4, "s"), x(8, "x");
    Probe(at, s, "", 0, nullptr);
    // With a partition count of 0 the probe has no spacers at all.
    EXPECT_EQ(layout(), "s[3] s[2] s[1] s[0]");
    EXPECT_EQ(dataOf(0), wires(s[3]));
    EXPECT_STREQ(component(3)->graphicPosition, "aa");
}

// The last size is repeated until the elements run out, and the final group may be short: {3}
// splits 8 elements into 3, 3 and 2, and {5, 1} into 5, 1, 1 and 1. A leading 0 makes an empty
// group, which shows as a spacer at the top.
TEST(SsiProbeLayout, partitionSizesRunFromTheTop)
{
    const struct {
        std::vector<int> sizes;
        const char* layout;
    } cases[] = {
        {{4}, "x[7] x[6] x[5] x[4] - x[3] x[2] x[1] x[0]"},
        {{3}, "x[7] x[6] x[5] - x[4] x[3] x[2] - x[1] x[0]"},
        {{0, 2}, "- x[7] x[6] - x[5] x[4] - x[3] x[2] - x[1] x[0]"},
        {{5, 1}, "x[7] x[6] x[5] x[4] x[3] - x[2] - x[1] - x[0]"},
    };
    Signal x(8, "x");
    for (const auto& c : cases) {
        // Earlier cases stay in the component list. The first adds 8 probes and a spacer, so the
        // second starts with first = 9.
        int first = componentCount();
        Probe(at, x, "", static_cast<int>(c.sizes.size()), c.sizes.data());
        std::string all = layout();
        // Only this probe's part of the layout: skip the earlier components' words.
        std::string::size_type pos = 0;
        // Each component gives exactly one word, so stepping over one blank per earlier component
        // lands on this probe's first word. This holds only while no decal contains a blank.
        for (int k = 0; k < first; k++) pos = all.find(' ', pos) + 1;
        EXPECT_EQ(all.substr(pos), c.layout);
    }
}

// Unlike ProbeH, which adds the index to a label ("bus[0]"), Probe repeats the label unchanged.
TEST(SsiProbeLayout, labelledProbeGivesEveryElementTheLabel)
{
    Signal s(3, "s");
    Probe(at, s, "bus", 0, nullptr);
    EXPECT_EQ(layout(), "bus bus bus");
}

TEST(SsiProbeLayout, partitionsWithoutSizesEndTheProgram)
{
    Signal x(8, "x");
    // A null size list is accepted only with a count of 0; here the count promises 2 sizes, so the
    // build ends.
    EXPECT_EXIT(Probe(SD("cd", nullptr), x, "", 2, nullptr), testing::ExitedWithCode(1),
                testing::Eq("ERROR--Partitioned Probe at cd with no partitionSize list, in.length = 8 -- can't "
                            "continue.\n"));
}

// Each element gets a position one level below the probe's own, named '1' and a letter that runs
// back from 'z': element 0 at "aa.1z", element 2 at "aa.1x". A single-element signal gets no index
// in its label.
TEST(SsiProbeLayout, probeHPlacesElementsRightToLeft)
{
    Signal bus(3, "b"), q(1, "q");
    SD nested(SD("ab", nullptr), "cd", nullptr);
    ProbeH(at, bus, "bus");
    ProbeH(at, bus, "");
    ProbeH(nested, q, "q");
    EXPECT_EQ(layout(), "bus[0] bus[1] bus[2] b[0] b[1] b[2] q");
    const char* places[] = {"aa.1z", "aa.1y", "aa.1x"};
    for (int k = 0; k < 3; k++) {
        EXPECT_STREQ(component(k)->graphicPosition, places[k]);
        EXPECT_EQ(component(k)->graphicLevel, 1);
        EXPECT_EQ(dataOf(k), wires(bus[k]));
    }
    // The probe's own position already has two fields, so the added one makes level 2 where the
    // plain "aa" gave level 1.
    EXPECT_STREQ(component(6)->graphicPosition, "ab.cd.1z");
    EXPECT_EQ(component(6)->graphicLevel, 2);
}

TEST(SsiProbeLayout, probeHNamesSeventySixPlaces)
{
    Signal wide(76, "w");
    ProbeH(at, wide, "");
    ASSERT_EQ(componentCount(), 76);
    // Element 75 gets the character 'z' - 75, which is 122 - 75 = 47, the '/'. It is the last one
    // that can be used.
    EXPECT_STREQ(component(75)->graphicPosition, "aa.1/");
    EXPECT_EQ(phaseOne->fatalDiagnosticCount, 0);
}

// Beyond 'z' - 76 the next letter would be '.', which separates position fields.
TEST(SsiProbeLayout, probeHBeyondItsRowIsAFatalDiagnostic)
{
    Signal wide(77, "w");
    // This fault is counted and does not end the program, so its message can be captured in this
    // process.
    testing::internal::CaptureStderr();
    ProbeH(SD("ef", nullptr), wide, "");
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "ERROR -- ProbeH at ef length error:  in.length = 77 is more than the 76 places one row can name\n");
    // The whole probe is refused before any element is registered; the first 76 are not kept.
    EXPECT_EQ(componentCount(), 0);
    EXPECT_EQ(phaseOne->fatalDiagnosticCount, 1);
    // The counted fault takes effect when phaseOne is deleted: the total is printed and the
    // program exits. The deletion happens in the child process, so phaseOne still exists here
    // afterwards.
    EXPECT_EXIT(delete phaseOne, testing::ExitedWithCode(1), testing::Eq("1 Fatal Diagnostic(s)--Can't Continue.\n"));
}

// ---- icons ------------------------------------------------------------------

TEST(SsiIcons, polylineCountsAsTabled)
{
    // An icon is a flat int array: the number of polylines P, then P vertex counts, then an x and
    // a y for each vertex.
    const struct {
        const int* icon;
        std::vector<int> header;  // P, then the vertex count of each polyline
    } icons[] = {
        {spaceIcon, {0}},         {orIcon, {1, 8}},          {norIcon, {2, 8, 5}},
        {CiOrIcon, {2, 8, 3}},    {CiNorIcon, {3, 8, 5, 3}}, {xorIcon, {2, 8, 4}},
        {xnorIcon, {3, 8, 4, 5}}, {andIcon, {1, 7}},         {nandIcon, {2, 7, 4}},
        {iAndIcon, {1, 11}},      {iNandIcon, {2, 11, 4}},   {notIcon, {2, 4, 5}},
        {tsbIcon, {2, 4, 5}},     {rectIcon, {3, 5, 5, 2}},  {circleIcon, {3, 5, 5, 2}},
    };
    for (const auto& entry : icons) {
        std::vector<int> header(entry.icon, entry.icon + entry.header.size());
        EXPECT_EQ(header, entry.header);
        int vertices = 0;
        for (int k = 1; k <= entry.icon[0]; k++) vertices += entry.icon[k];
        // The coordinates start after the 1 + P header ints. For spaceIcon P is 0, so there are no
        // vertices and the loop below does nothing.
        const int* xy = entry.icon + 1 + entry.icon[0];
        for (int k = 0; k < 2 * vertices; k++) {
            // Coordinates must stay within a square of 0 to 1000 in both directions.
            EXPECT_GE(xy[k], 0);
            EXPECT_LE(xy[k], 1000);
        }
    }
}

TEST(SsiIcons, notIconIsItsTwentyOneInts)
{
    // The length is 1 + 2 + 2 * (4 + 5) = 21: a closed triangle with its tip at (900, 500), then a
    // small closed square from x = 900 to 1000 at the tip.
    const std::vector<int> expected = {2, 4, 5, 0, 0, 900, 500, 0, 1000, 0, 0, 900, 425, 1000, 425, 1000, 575, 900, 575,
                                       900, 425};
    EXPECT_EQ(std::vector<int>(notIcon, notIcon + 21), expected);
    // The length is 1 + 3 + 2 * (5 + 5 + 2) = 28: a closed square of side 960, an outline shifted
    // by 40 behind it, and the short edge joining their corners.
    const std::vector<int> rect = {3, 5, 5, 2, 0, 0, 960, 0, 960, 960, 0, 960, 0, 0, 960, 0, 1000, 40,
                                   1000, 1000, 40, 1000, 0, 960, 960, 960, 1000, 1000};
    EXPECT_EQ(std::vector<int>(rectIcon, rectIcon + 28), rect);
    // Despite its name, circleIcon holds the same polylines as rectIcon.
    EXPECT_EQ(std::vector<int>(circleIcon, circleIcon + 28), rect);
}
