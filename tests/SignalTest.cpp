// Signals: wire creation and numbering, the list entries, the derived handles
// (element, slice, run, concatenation, repetition) and the misuse messages.
#include <gtest/gtest.h>

#include <climits>
#include <sstream>
#include <string>
#include <vector>

#include "circuitBuilding.h"

namespace {

// Creates signals and derives handles from them, then compares the wire numbers each handle holds
// with the entries in phaseOne's signal list. Constructing a signal appends entries and advances
// the wire count, whereas slices, runs, concatenations and repetitions only rearrange numbers that
// exist already. The list is shared by the whole process, so tests that need absolute numbers read
// the count first and work relative to it. Misuse is checked in two forms: a message with an empty
// or unchanged result, or an exit with status 1, which is run in a child process so that the test
// program survives.
const SignalNode* listEntry(int s)
{
    const SignalNode* node = phaseOne->signalList.start;
    while (node && node->signalSerialNumber != s) node = node->ptr;
    return node;
}

// Expected numbers for count wires created in one go, lowest element first.
std::vector<int> consecutive(int from, int count)
{
    std::vector<int> wires;
    for (int k = 0; k < count; k++) wires.push_back(from + k);
    return wires;
}

std::vector<int> reversed(std::vector<int> wires) { return {wires.rbegin(), wires.rend()}; }

}  // namespace

// Both constants already exist when the test body starts, and they hold numbers 0 and 1. Wires
// made by a circuit therefore follow them.
TEST(Signal, zeroAndOneAreTheFirstTwoConstantWires)
{
    ASSERT_NE(phaseOne, nullptr);
    EXPECT_EQ(wiresOf(Zero), std::vector<int>{0});
    EXPECT_EQ(wiresOf(One), std::vector<int>{1});
    EXPECT_EQ(Zero.constSignal + One.constSignal, 2);
    EXPECT_STREQ(listEntry(0)->name, "Zero[0]");
    EXPECT_EQ(listEntry(0)->value, ZERO);
    EXPECT_EQ(listEntry(0)->constSignal, 1);
    EXPECT_STREQ(listEntry(1)->name, "One[0]");
    EXPECT_EQ(listEntry(1)->value, ONE);
    EXPECT_EQ(listEntry(1)->constSignal, 1);
    EXPECT_EQ(phaseOne->signalList.start->signalSerialNumber, 0);
}

TEST(Signal, constructedElementsGetConsecutiveNumbersAndNames)
{
    // The count doubles as the next free serial number, because numbering starts at 0 without
    // gaps.
    const int before = phaseOne->signalList.numberOfSignals;
    Signal x(4, "x");
    EXPECT_EQ(x.length, 4);
    EXPECT_EQ(x.constSignal, 0);
    EXPECT_STREQ(x.nameTag, "x");
    EXPECT_EQ(wiresOf(x), consecutive(before, 4));
    EXPECT_EQ(phaseOne->signalList.numberOfSignals, before + 4);
    for (int i = 0; i < 4; i++) {
        const SignalNode* entry = listEntry(before + i);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->name, "x[" + std::to_string(i) + "]");
        EXPECT_EQ(entry->value, UNINITIALIZED);
        EXPECT_EQ(entry->constSignal, 0);
    }
    // New entries are appended, so the end pointer must rest on the last element, x[3].
    EXPECT_EQ(phaseOne->signalList.end, listEntry(before + 3));
}

TEST(Signal, oneElementKeepsItsSubscriptInTheListButNotWhenSelected)
{
    Signal clk(1, "clk");
    EXPECT_STREQ(listEntry(clk.serialNumber[0])->name, "clk[0]");
    Signal element = clk[0];
    // Selecting from a signal of length one keeps the plain name, while x[2] of a longer signal
    // gains its subscript. The list entry carries the subscript in both cases.
    EXPECT_STREQ(element.nameTag, "clk");
    EXPECT_EQ(wiresOf(element), wiresOf(clk));
    Signal x(3, "x");
    EXPECT_STREQ(x[2].nameTag, "x[2]");
}

TEST(Signal, maskConstantSetsTheMaskedBits)
{
    // Bit i of the mask gives element i: the low four bits of 0xFFF0 are 0, so elements 0 to 3 are
    // ZERO and 4 to 15 are ONE.
    Signal k(16, 0xFFF0u, "k");
    EXPECT_EQ(k.constSignal, 1);
    for (int i = 0; i < 16; i++) {
        const SignalNode* entry = listEntry(k.serialNumber[i]);
        EXPECT_EQ(entry->value, i < 4 ? ZERO : ONE) << "element " << i;
        EXPECT_EQ(entry->constSignal, 1);
    }
    // Elements 32 and 33 have no mask bit and must read ZERO; the mask does not wrap round to its
    // low bits.
    Signal wide(34, 0xFFFFFFFFu, "wide");  // the mask has 32 bits
    EXPECT_EQ(listEntry(wide.serialNumber[31])->value, ONE);
    EXPECT_EQ(listEntry(wide.serialNumber[32])->value, ZERO);
    EXPECT_EQ(listEntry(wide.serialNumber[33])->value, ZERO);
}

TEST(Signal, valueConstructorGivesEveryElementTheValue)
{
    Signal bus(2, HIZ, 0, "bus");
    EXPECT_EQ(bus.constSignal, 0);
    EXPECT_EQ(listEntry(bus.serialNumber[1])->value, HIZ);
    EXPECT_EQ(listEntry(bus.serialNumber[1])->constSignal, 0);
    // With a null name this constructor writes the same unsubscripted text for each element,
    // unlike the plain and mask constructors, which fall back to UnNamed and still add the
    // subscript.
    Signal anonymous(2, ONE, 1, nullptr);
    EXPECT_EQ(anonymous.constSignal, 1);
    EXPECT_STREQ(listEntry(anonymous.serialNumber[0])->name, "Annon");
    EXPECT_STREQ(listEntry(anonymous.serialNumber[1])->name, "Annon");
    EXPECT_EQ(listEntry(anonymous.serialNumber[1])->constSignal, 1);
}

TEST(Signal, nullNameBehavesAsUnNamed)
{
    Signal plain(2, nullptr);
    Signal masked(1, 1u, nullptr);
    EXPECT_STREQ(plain.nameTag, "UnNamed");
    EXPECT_STREQ(listEntry(plain.serialNumber[1])->name, "UnNamed[1]");
    EXPECT_STREQ(listEntry(masked.serialNumber[0])->name, "UnNamed[0]");
}

TEST(Signal, emptySignalCreatesNoWire)
{
    const int before = phaseOne->signalList.numberOfSignals;
    const SignalNode* last = phaseOne->signalList.end;
    // Length zero is legal: the handle has a null wire array, and neither the count nor the end of
    // the list moves.
    Signal none(0, "UnNamed");
    EXPECT_EQ(none.length, 0);
    EXPECT_EQ(none.serialNumber, nullptr);
    EXPECT_EQ(phaseOne->signalList.numberOfSignals, before);
    EXPECT_EQ(phaseOne->signalList.end, last);
}

TEST(Signal, sliceTakesElementEndFirst)
{
    Signal x(8, "x");
    const std::vector<int> all = wiresOf(x);
    // The second argument becomes element 0 of the result and the first its highest element. So
    // sub(7, 0) keeps the order, sub(0, 7) reverses it, and sub(5, 2) holds wires 2, 3, 4, 5.
    EXPECT_EQ(wiresOf(x.sub(7, 0)), all);
    EXPECT_EQ(wiresOf(x.sub(0, 7)), reversed(all));
    EXPECT_EQ(wiresOf(x.sub(3, 3)), std::vector<int>{all[3]});
    EXPECT_EQ(wiresOf(x.sub(5, 2)), std::vector<int>(all.begin() + 2, all.begin() + 6));
    EXPECT_STREQ(x.sub(5, 2).nameTag, "x");
    Signal k(4, 5u, "k");
    // A slice of a constant remains marked constant.
    EXPECT_EQ(k.sub(1, 0).constSignal, 1);
}

TEST(Signal, badSliceIsReportedAndEmpty)
{
    Signal x(8, "x");
    testing::internal::CaptureStderr();
    // A bad range does not end the program, unlike a bad subscript. The caller gets an empty
    // signal with a null wire array and has to cope with it. Index 8 is one past the last element
    // of an eight-wire signal.
    Signal bad = x.sub(8, 2);
    Signal negative = x.sub(1, -1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "Signal member sub(int,int)--bad range: 8,2\nSource length = 8\n"
              "Signal member sub(int,int)--bad range: 1,-1\nSource length = 8\n");
    EXPECT_EQ(bad.length, 0);
    EXPECT_EQ(bad.serialNumber, nullptr);
    EXPECT_EQ(negative.length, 0);
}

TEST(Signal, runBetweenTwoElementsMatchesTheSlice)
{
    Signal x(8, "x");
    // The operands are single-element handles, and the right one becomes element 0, as with the
    // second argument of sub. The result takes its name from the left operand, subscript included.
    EXPECT_EQ(wiresOf(x[7] - x[4]), wiresOf(x.sub(7, 4)));
    EXPECT_EQ(wiresOf(x[4] - x[7]), wiresOf(x.sub(4, 7)));
    EXPECT_EQ(wiresOf(x[2] - x[2]), std::vector<int>{x.serialNumber[2]});
    EXPECT_STREQ((x[7] - x[4]).nameTag, "x[7]");
}

TEST(Signal, runNeedsOneElementOnEachSide)
{
    Signal x(8, "x");
    // Each side is tried in turn with the wrong length: eight wires on the left, then two on the
    // right.
    EXPECT_EXIT(x - x[0], testing::ExitedWithCode(1), "^Error--operator - arguments are not length = 1\\.\n$");
    EXPECT_EXIT(x[0] - x.sub(1, 0), testing::ExitedWithCode(1), "not length = 1");
}

TEST(Signal, commaPutsTheRightOperandLowest)
{
    Signal a(3, "a");
    Signal b(2, "b");
    Signal c(1, "c");
    // Reading left to right gives the highest elements first, as in written binary. The result has
    // b at 0 and 1 and a at 2 to 4. The parentheses are needed, since a bare comma would declare
    // another variable.
    Signal ab = (a, b);
    EXPECT_EQ(ab.length, 5);
    EXPECT_EQ(wiresOf(ab), (std::vector<int>{b.serialNumber[0], b.serialNumber[1], a.serialNumber[0],
                                             a.serialNumber[1], a.serialNumber[2]}));
    EXPECT_STREQ(ab.nameTag, "a,b");
    // The operator groups from the left, so c is put below the finished pair: c at 0, b at 1 and
    // 2, a at 3 to 5.
    Signal abc = (a, b, c);
    EXPECT_EQ(abc.serialNumber[0], c.serialNumber[0]);
    EXPECT_EQ(abc.serialNumber[5], a.serialNumber[2]);
    EXPECT_STREQ(abc.nameTag, "a,b,c");
    // In these two mixed cases the constant flag is that of the left operand, so the order of the
    // operands matters for more than the wire positions.
    EXPECT_EQ((One, a).constSignal, 1);
    EXPECT_EQ((a, One).constSignal, 0);
    EXPECT_EQ(wiresOf((a, noWires())), wiresOf(a));
}

TEST(Signal, repetitionKeepsElementOrder)
{
    Signal y(2, "y");
    const int y0 = y.serialNumber[0], y1 = y.serialNumber[1];
    Signal three = 3 * y;
    EXPECT_EQ(wiresOf(three), (std::vector<int>{y0, y1, y0, y1, y0, y1}));
    EXPECT_STREQ(three.nameTag, "y");
    EXPECT_EQ((4 * One).constSignal, 1);
    // A count of zero or less is no error; it gives an empty signal.
    EXPECT_EQ((0 * y).length, 0);
    EXPECT_EQ((-2 * y).length, 0);
    EXPECT_EQ((-2 * y).serialNumber, nullptr);
}

TEST(Signal, subscriptOutOfRangeEndsTheProgram)
{
    Signal x(8, "x");
    // The valid subscripts are 0 to 7, so 8 and -1 test both edges.
    EXPECT_EXIT(x[8], testing::ExitedWithCode(1),
                "^Signal :: operator\\[\\] subscript out of range--\n  -- Signal = x sub = 8\n$");
    EXPECT_EXIT(x[-1], testing::ExitedWithCode(1), "  -- Signal = x sub = -1\n$");
}

TEST(Signal, assignmentIsRefusedAndLeavesTheTarget)
{
    Signal target(2, "target");
    Signal source(2, "source");
    const std::vector<int> before = wiresOf(target);
    testing::internal::CaptureStderr();
    // The expression yields a fresh empty signal, not the target, so code that goes on to use the
    // value of an assignment gets no wires. The target keeps both its wires and its name.
    Signal result = (target = source);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "Assignment from SignalName = source to Signal Name = target not implemented.\n"
              "  Try to use initialization instead -- or talk to the Prof.\n");
    EXPECT_EQ(wiresOf(target), before);
    EXPECT_STREQ(target.nameTag, "target");
    EXPECT_EQ(result.length, 0);
    EXPECT_STREQ(result.nameTag, "UnNamed");
}

TEST(Signal, copyOwnsItsWiresAndName)
{
    const int before = phaseOne->signalList.numberOfSignals;
    Signal x(3, "x");
    // The original handle is deleted before the copy is read, so shared arrays would show up here.
    // The count rises by the three wires of x alone: neither slicing nor copying creates any.
    Signal* derived = new Signal(x.sub(2, 1));
    Signal copy(*derived);
    delete derived;
    EXPECT_EQ(phaseOne->signalList.numberOfSignals, before + 3);
    EXPECT_EQ(wiresOf(copy), (std::vector<int>{x.serialNumber[1], x.serialNumber[2]}));
    EXPECT_STREQ(copy.nameTag, "x");
}

TEST(Signal, tooManyWiresEndTheProgramWithOneLine)
{
    // The requested length is above the range of int and must be refused as the unsigned number it
    // is, before any wires are made.
    EXPECT_EXIT(Signal(4000000000u, "x"), testing::ExitedWithCode(1),
                "^Signal x: 4000000000 wires requested, more than the 16777216 a circuit can have\\.\n$");
    Signal y(2, "y");
    // Here the product is the problem: 2147483647 times 2 is 4294967294, which does not fit an
    // int. The message shows the true product, not a wrapped one.
    EXPECT_EXIT(INT_MAX * y, testing::ExitedWithCode(1), "^Signal y: cannot hold 4294967294 elements\\.\n$");
}

TEST(Signal, valueNamesAreWrittenWithoutLineEnd)
{
    testing::internal::CaptureStderr();
    // The codes run from ZERO at 0 to ONE at 4. The value 5 lies outside them and gets the
    // fallback text.
    for (int v = 0; v <= 5; v++) {
        saySignalValue(SignalValue(v));
        std::cerr << "|";
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "ZERO|UNINITIALIZED|XXX|HIZ|ONE|NOT A SIGNAL|");
}

TEST(Signal, signalListCountsWithoutNumberingItsEntries)
{
    // On the heap, so that the delete, whose destructor reports the count, can be placed inside
    // the capture.
    SignalList* list = new SignalList;
    list->add(7, XXX, "w", 1);
    // Adding an entry stores the serial number it is given and leaves the count alone; advancing
    // the count is up to the code that calls add.
    EXPECT_EQ(list->numberOfSignals, 0);
    ASSERT_NE(list->start, nullptr);
    EXPECT_EQ(list->start, list->end);
    EXPECT_EQ(list->start->signalSerialNumber, 7);
    EXPECT_EQ(list->start->value, XXX);
    EXPECT_STREQ(list->start->name, "w");
    testing::internal::CaptureStderr();
    delete list;
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "There are 0 signals.\n");
}
