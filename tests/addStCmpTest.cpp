// Registration: component records, key bindings, labels, visibility and the
// end-of-build check of PhaseOne.
#include <gtest/gtest.h>

#include <vector>

#include "circuitBuilding.h"

namespace {

// Follows the ptr links from start, so the vector is in registration order. The pointers refer to
// phaseOne's own nodes, so call it after registering and while phaseOne still exists.
std::vector<const ComponentNode*> records()
{
    std::vector<const ComponentNode*> all;
    for (const ComponentNode* node = phaseOne->componentList.start; node; node = node->ptr)
        all.push_back(node);
    return all;
}

// Only the addresses of icon and handler are compared with the records, so their contents don't
// matter.
const int icon[] = {0};
void handler(int) {}

}  // namespace

// Covers the index, the end pointer and the count together, then the summary that deleting
// phaseOne prints when no fatal diagnostic was reported.
TEST(Registration, componentsAreNumberedInRegistrationOrder)
{
    Signal a(1, "a");
    for (int i = 0; i < 3; i++) addGate("aa", a, noWires(), noWires());
    const auto all = records();
    ASSERT_EQ(all.size(), 3u);
    for (int i = 0; i < 3; i++) EXPECT_EQ(all[i]->componentIndex, i);
    EXPECT_EQ(phaseOne->componentList.end, all[2]);
    EXPECT_EQ(phaseOne->componentList.numberOfComponents, 3);
    // Read before the delete, since the expected text needs the number after phaseOne is gone.
    const int signals = phaseOne->signalList.numberOfSignals;
    testing::internal::CaptureStderr();
    delete phaseOne;
    // Leaves no dangling pointer in the global after the manual delete.
    phaseOne = nullptr;
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "There are 3 components.\nThere are " + std::to_string(signals) + " signals.\n");
}

// Both ends of sub(0, 2) are included, which makes three data inputs. An empty wire group is
// stored as count 0 with a null pointer, so code that reads the record must go by the count.
TEST(Registration, recordCopiesWiresInElementOrder)
{
    Signal in(3, "in");
    Signal out(2, "out");
    addGate("ab", in.sub(0, 2), noWires(), out);
    const ComponentNode* node = records().at(0);
    EXPECT_EQ(node->numberOfDataInputs, 3);
    EXPECT_EQ(std::vector<int>(node->dataInputs, node->dataInputs + 3), wiresOf(in.sub(0, 2)));
    EXPECT_EQ(node->numberOfControlInputs, 0);
    EXPECT_EQ(node->controlInputs, nullptr);
    EXPECT_EQ(std::vector<int>(node->outputs, node->outputs + 2), wiresOf(out));
    EXPECT_EQ(node->numberOfIntegerParameters, 0);
    EXPECT_EQ(node->integerParameters, nullptr);
    EXPECT_EQ(node->byteParameters, nullptr);
    EXPECT_EQ(node->logicEvaluate, &noEvaluation);
    EXPECT_EQ(node->drawDynamic, nullptr);
    EXPECT_EQ(node->xEventTriggered, nullptr);
    EXPECT_EQ(node->selfActivating + node->outputOverloadable, 0);
    EXPECT_STREQ(node->graphicPosition, "ab");
    EXPECT_EQ(node->graphicLevel, 1);
}

// The position parts are joined with a dot and their number gives the level: "aa" with "bb" inside
// becomes "aa.bb" at level 2. The trailing 4, 2, 1 are the counts of 32-bit, 16-bit and 8-bit
// internal variables, in that order.
TEST(Registration, fullFormKeepsHandlersFlagsAndParameterCopies)
{
    Signal out(1, "q");
    int integers[] = {5, 6};
    unsigned char bytes[] = {7, 8, 9};
    SecondaryEvaluatePointer none;
    none.s = nullptr;
    SD top("aa", nullptr);
    addStandardComponent(noEvaluation, none, icon, handler, handler, nullptr, 1, 1, "Reg",
                         SD(top, "bb", nullptr), noWires(), One, out, 2, integers, 3, bytes, 4, 2, 1);
    integers[0] = 0;  // the record holds its own copies
    bytes[0] = 0;
    const ComponentNode* node = records().at(0);
    EXPECT_EQ(node->iconArray, icon);
    EXPECT_EQ(node->drawDynamic, &handler);
    EXPECT_EQ(node->xEventTriggered, &handler);
    EXPECT_EQ(node->outputOverloadable, 1);
    EXPECT_EQ(node->selfActivating, 1);
    EXPECT_EQ(node->graphicLevel, 2);
    EXPECT_STREQ(node->graphicPosition, "aa.bb");
    EXPECT_EQ(std::vector<int>(node->integerParameters, node->integerParameters + 2), (std::vector<int>{5, 6}));
    EXPECT_EQ(std::vector<int>(node->byteParameters, node->byteParameters + 3), (std::vector<int>{7, 8, 9}));
    EXPECT_EQ(node->numberOfInternal32BitVariables, 4);
    EXPECT_EQ(node->numberOfInternal16BitVariables, 2);
    EXPECT_EQ(node->numberOfInternal8BitVariables, 1);
    // The constant One is wire 1, so it appears as an ordinary serial number among the control
    // inputs.
    EXPECT_EQ(node->controlInputs[0], 1);
}

TEST(Registration, descriptorLabelOverridesTheKindsLabel)
{
    Signal a(1, "a");
    addStandardComponent(noEvaluation, nullptr, "Adder", SD("aa", nullptr), a, noWires(), noWires());
    // The parentheses keep the comma as the descriptor's operator. Without them "R0" would be
    // passed as a separate argument.
    addStandardComponent(noEvaluation, nullptr, "Adder", (SD("ab", nullptr), "R0"), a, noWires(), noWires());
    addStandardComponent(noEvaluation, nullptr, nullptr, SD("ac", nullptr), a, noWires(), noWires());
    const auto all = records();
    EXPECT_STREQ(all[0]->decal, "Adder");
    EXPECT_STREQ(all[1]->decal, "R0");
    // A missing label is stored as an empty string, not as a null pointer.
    EXPECT_STREQ(all[2]->decal, "");  // neither gives a label
}

// visibleFlag takes effect when a component is registered: the same icon is dropped while it is 0
// and kept once it is 1 again. The flag is global, so it has to be set back before visible parts
// are added.
TEST(Registration, hiddenComponentsKeepTheirWiresButNoIcon)
{
    Signal a(1, "a");
    visibleFlag = 0;
    addStandardComponent(noEvaluation, icon, "G", SD("aa", nullptr), a, noWires(), a);
    visibleFlag = 1;
    addStandardComponent(noEvaluation, icon, "G", SD("ab", nullptr), a, noWires(), a);
    const auto all = records();
    EXPECT_EQ(all[0]->iconArray, nullptr);
    EXPECT_EQ(all[0]->numberOfDataInputs, 1);
    EXPECT_EQ(all[0]->numberOfOutputs, 1);
    EXPECT_EQ(all[1]->iconArray, icon);
}

// A binding is made before its component exists and takes the index the next one will get. After
// aa as 0 and ab as 1, both keys name 2, which becomes the source at ac. The list keeps the order
// of the add calls, not of the wires, so 'k' on s[1] comes first.
TEST(Registration, keyBindingNamesTheComponentRegisteredNext)
{
    Signal s(2, "s");
    addGate("aa", s, noWires(), noWires());
    addGate("ab", s, noWires(), noWires());
    phaseOne->switchList.add(s.serialNumber[1], 'k');
    phaseOne->switchList.add(s.serialNumber[0], 'j');
    addSource("ac", s);
    const SwitchNode* first = phaseOne->switchList.start;
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->componentNumber, 2);
    EXPECT_EQ(first->signalSerialNumber, s.serialNumber[1]);
    EXPECT_EQ(first->keyChar, 'k');
    EXPECT_EQ(first->ptr->keyChar, 'j');
    EXPECT_EQ(first->ptr, phaseOne->switchList.end);
    EXPECT_EQ(phaseOne->switchList.numberOfSwitches, 2);
}

// Reporting a fault only counts it, so building goes on and several faults can be gathered. The
// exit comes when phaseOne is deleted.
TEST(Registration, fatalDiagnosticsStopAfterTheCount)
{
    Signal a(1, "a");
    addGate("aa", a, noWires(), noWires());
    reportFatalDiagnostic("first fault");
    reportFatalDiagnostic("second fault");
    reportFatalDiagnostic("third fault");
    EXPECT_EQ(phaseOne->fatalDiagnosticCount, 3);
    // The delete runs in a child process, so phaseOne is still alive in the test itself. The
    // anchored pattern lets through only the diagnostic count, not the usual component and signal
    // totals.
    EXPECT_EXIT(delete phaseOne, testing::ExitedWithCode(1),
                "^3 Fatal Diagnostic\\(s\\)--Can't Continue\\.\n$");
}
