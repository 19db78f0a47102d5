// Large-scale construction functions: RegisterFile and Ram (one multi-port memory with
// eight integer parameters and packed storage in its internal variables) and Rom (its
// contents copied into the byte parameters). A length fault, and a size outside the
// limits of vlsiPh1.h, is reported and counted as one fatal diagnostic; the component
// is registered regardless, without storage when its size was refused.
#include "vlsiPh1.h"

#include <climits>
#include <iostream>
#include <sstream>

#include "Ph1.h"
#include "Sim.h"
#include "addStCmp.h"
#include "iconData.h"
#include "vlsiRT.h"

// Streaming a null character pointer is undefined behaviour, so a missing decal prints as empty
// text in the error lines.
static const char* decalOf(const SD& sd)
{
    return sd.decal ? sd.decal : "";
}

// A storage size the tables can hold: a negative or unrepresentable size becomes 0,
// which leaves the component without storage (its evaluator then does nothing).
static int storageSize(long long n)
{
    // For example, 70000 words of 40000 storage units each give 2,800,000,000, which is above
    // INT_MAX and so becomes 0 instead of wrapping in the cast.
    return (n < 0 || n > INT_MAX) ? 0 : static_cast<int>(n);
}

// Both bounds are inclusive, and a zero or negative count fails as well as one that is too large.
// Port counts and address size are not checked here.
static bool sizeAccepted(long long words, long long width)
{
    return words >= 1 && words <= maxMemoryWords && width >= 1 && width <= maxMemoryWidth;
}

// A refused size is also given no storage, so that nothing is allocated for it before
// the build stops.
static void reportMultiPortSize(const char* kind, const SD& sd, int numberOfWords, int bitWordWidth)
{
    std::cerr << "Error--" << kind << " " << decalOf(sd) << " at " << sd.graphicPosition
              << ": size error" << std::endl
              << " numberOfWords = " << numberOfWords << " should be within: 1.." << maxMemoryWords
              << std::endl
              << " bitWordWidth = " << bitWordWidth << " should be within: 1.." << maxMemoryWidth
              << std::endl;
    // Counting instead of exiting lets construction go on, so later faults show up in the same
    // run. A component with both a size and a length fault counts twice.
    phaseOne->fatalDiagnosticCount++;
}

// The expected lengths come from the caller as long long, because a product of two int arguments
// may not fit an int.
static void reportMultiPortLengths(const char* kind, const SD& sd, const Signal& controlIn,
                                   const Signal& dataIn, const Signal& out, long long controlBits,
                                   long long dataBits, long long outBits)
{
    std::cerr << "Error--" << kind << " " << decalOf(sd) << " at " << sd.graphicPosition
              << ": I/O length error" << std::endl
              << " dataIn.length = " << dataIn.length << " should match: " << dataBits << std::endl
              << " controlIn.length = " << controlIn.length << " should match: " << controlBits
              << std::endl
              << " out.length = " << out.length << " should match: " << outBits << std::endl;
    phaseOne->fatalDiagnosticCount++;
}

// Shared body of RegisterFile and Ram, which differ only in kind, default decal and zeroIsZERO.
// Size and lengths are checked independently, and neither fault prevents the registration at the
// end.
static void multiPortMemory(const char* kind, const char* defaultDecal, int zeroIsZERO,
                            const SD& sd, const Signal& controlIn, const Signal& dataIn,
                            const Signal& out, int numberOfWords, int bitWordWidth,
                            int portAddressSize, int numberOfReadPorts, int numberOfWritePorts)
{
    const bool sized = sizeAccepted(numberOfWords, bitWordWidth);
    if (!sized) reportMultiPortSize(kind, sd, numberOfWords, bitWordWidth);
    // Sixteen bits of a simulated word go into each storage word, rounded up: width 16 gives 1,
    // width 17 gives 2. The subtraction is done in long long so that even the smallest int cannot
    // overflow before the size fault takes effect.
    int storeWordsPerSimWord = static_cast<int>((bitWordWidth - 1LL) / 16 + 1);
    int numberOf32BitWords =
        sized ? storageSize(static_cast<long long>(numberOfWords) * storeWordsPerSimWord) : 0;
    // The order is positional, so it must stay in step with what the evaluator reads. A refused
    // size still records the requested words and width here; only the storage count drops to 0.
    int parameters[numberOfMultiPortParameters] = {numberOfWords, bitWordWidth, portAddressSize,
                                                   numberOfReadPorts, numberOfWritePorts,
                                                   storeWordsPerSimWord, numberOf32BitWords,
                                                   zeroIsZERO};

    long long b = bitWordWidth, p = portAddressSize, r = numberOfReadPorts, w = numberOfWritePorts;
    // Each write port takes its address and two more control bits, each read port just an address.
    // With 3 address bits, 2 read ports and 1 write port this is 1 * (3 + 2) + 3 * 2 = 11.
    long long controlBits = w * (p + 2) + p * r;
    if (out.length != r * b || dataIn.length != w * b || controlIn.length != controlBits)
        reportMultiPortLengths(kind, sd, controlIn, dataIn, out, controlBits, w * b, r * b);

    SecondaryEvaluatePointer noBlock;
    noBlock.s = nullptr;
    // Data inputs go before control inputs here, the reverse of this function's own parameter
    // order. The final count is one per write port, with a negative number of ports turned into 0.
    addStandardComponent(multiPortRam, noBlock, rectIcon, nullptr, nullptr, nullptr, 0, 0,
                         defaultDecal, sd, dataIn, controlIn, out, numberOfMultiPortParameters,
                         parameters, 0, nullptr, numberOf32BitWords, 0,
                         storageSize(numberOfWritePorts));
}

void RegisterFile(const SD& sd, const Signal& controlIn, const Signal& dataIn, const Signal& out,
                  int numberOfWords, int bitWordWidth, int portAddressSize,
                  int numberOfReadPorts, int numberOfWritePorts)
{
    // The 1 is zeroIsZERO, stored as the last integer parameter; Ram passes 0 there.
    multiPortMemory("RegisterFile", "RegFile", 1, sd, controlIn, dataIn, out, numberOfWords,
                    bitWordWidth, portAddressSize, numberOfReadPorts, numberOfWritePorts);
}

void Ram(const SD& sd, const Signal& controlIn, const Signal& dataIn, const Signal& out,
         int numberOfWords, int bitWordWidth, int portAddressSize,
         int numberOfReadPorts, int numberOfWritePorts)
{
    multiPortMemory("Ram", "Ram", 0, sd, controlIn, dataIn, out, numberOfWords, bitWordWidth,
                    portAddressSize, numberOfReadPorts, numberOfWritePorts);
}

// Without contents (a null pointer) the memory holds no bytes and reads XXX.
void Rom(const SD& sd, const Signal& in, const Signal& out, int words, int bitsPerWord,
         const unsigned char* contents)
{
    // Each word starts on a fresh byte: 8 bits take 1 byte, 9 bits take 2.
    int allocatedBytesPerWord = static_cast<int>((bitsPerWord - 1LL) / 8 + 1);
    // The length test comes first because it keeps the shift in range; 2 to the power 30 is also
    // the largest power of two an int word count can hold. Four address wires need exactly 16
    // words, and an empty address fits a single word.
    bool addressFits = in.length <= 30 && (1LL << in.length) == words;
    if (!addressFits || out.length != bitsPerWord) {
        std::ostringstream line;
        line << "I/O length error--Rom " << decalOf(sd) << " at " << sd.graphicPosition
             << " in.length = " << in.length << " words = " << words
             << " out.length = " << out.length << " bitsPerWord = " << bitsPerWord
             << " allocatedBytesPerWord = " << allocatedBytesPerWord;
        reportFatalDiagnostic(line.str().c_str());
    }
    // Checked apart from the lengths, so one Rom can report both faults.
    const bool sized = sizeAccepted(words, bitsPerWord);
    if (!sized) {
        std::ostringstream line;
        line << "Size error--Rom " << decalOf(sd) << " at " << sd.graphicPosition << " words = " << words
             << " should be within: 1.." << maxMemoryWords << " bitsPerWord = " << bitsPerWord
             << " should be within: 1.." << maxMemoryWidth;
        reportFatalDiagnostic(line.str().c_str());
    }
    // The byte count, not the pointer, decides how much is taken from contents, so the caller's
    // array must hold at least words * allocatedBytesPerWord bytes. For 16 words of 9 bits that is
    // 32.
    int bytes = contents && sized ? storageSize(static_cast<long long>(words) * allocatedBytesPerWord) : 0;
    int parameters[3] = {words, bitsPerWord, allocatedBytesPerWord};
    Signal none(0, "UnNamed");
    SecondaryEvaluatePointer noBlock;
    noBlock.s = nullptr;
    addStandardComponent(rom, noBlock, rectIcon, nullptr, nullptr, nullptr, 0, 0, "Rom", sd, in,
                         none, out, 3, parameters, bytes, contents, 0, 0, 0);
}
