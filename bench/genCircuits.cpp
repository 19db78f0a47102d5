// genCircuits: writes the benchmark circuits of bench/run-circuits.sh, each twice, as a
// Quoril circuit description (.cpp defining simnet) and as structural Verilog for Icarus,
// and works out the register values both simulators must print at a given stop time.
// Families: acc (K stages of 16-bit accumulators) and xor (a wide array of XOR chains).
//
//   genCircuits cpp     <family> <size> <file.cpp>
//   genCircuits verilog <family> <size> <file.v>
//   genCircuits print-time <family> <stop>       time at which the registers are printed
//   genCircuits expect  <family> <size> <stop>   the printed values, one per line
//   genCircuits describe <family> <size>         the circuit's gate count, one line
//
// size is a gate count, with k for thousands (1k, 10k, 100k).
//
// Timing shared by both sides. The Quoril Clock(duration 250, offset 0, period 500, Zero)
// reaches ZERO at 10, ONE first at 19, and then stays ONE 259 and ZERO 259 units (with XXX
// in the last 5 of each phase); the Verilog clock makes the same definite edges at the
// same times, without the XXX. Verilog gates take our lazy delays (10 for gates, 17 for
// flip-flops), the times at which our values become definite, so both sides compute the
// same values at the same times; our quick-delay XXX events are extra work on our side.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

namespace {

const int bits = 16;                 // accumulator width, and chain ends per printed value
const int gatesPerStage = 6 * bits;  // five gates of a full adder and a Dff per bit
const int chainDepth = 20;           // gates per XOR chain
const long firstRise = 19;           // the clock's first ONE
const long highPhase = 259;          // duration + 9
const long lowPhase = 259;           // period - duration + 9
const long cycle = highPhase + lowPhase;
const long resetPowerOn = 369;       // reset is ONE from 10 and ZERO from 369 + 9 = 378
const long resetRelease = resetPowerOn + 9;
const long registerSettle = 25;      // flip-flop outputs change 13..17 after a rising edge
const long chainSettle = 216;        // chain ends change up to 20 x 10 after a clock edge
const long minimumStop = 2000;

enum Family { accumulators, xorChains };

bool parseFamily(const char* s, Family* f)
{
    if (std::strcmp(s, "acc") == 0) *f = accumulators;
    else if (std::strcmp(s, "xor") == 0) *f = xorChains;
    else return false;
    return true;
}

// "10k" is 10000; plain digits are taken as they are; anything else gives 0.
long parseCount(const char* s)
{
    char* end = nullptr;
    long n = std::strtol(s, &end, 10);
    if (end == s || n <= 0) return 0;
    if (*end == 'k') { n *= 1000; ++end; }
    return *end == '\0' ? n : 0;
}

long stagesFor(long gates) { long k = (gates + gatesPerStage / 2) / gatesPerStage; return k < 1 ? 1 : k; }
long chainsFor(long gates) { long w = (gates + chainDepth / 2) / chainDepth; return w < 1 ? 1 : w; }
long groupsFor(long chains) { return (chains + bits - 1) / bits; }
long groupWidth(long chains, long g) { return g + 1 < groupsFor(chains) ? bits : chains - g * bits; }
long sideFor(long n) { long side = 1; while (side * side < n) ++side; return side; }

// A fixed hash of j cut to width bits: the reset values of the accumulators and the
// constant inputs of the chains, the same on both sides.
unsigned hashBits(long j, int width)
{
    uint32_t h = static_cast<uint32_t>(j) * 0x9E3779B1u;
    h ^= h >> 15;
    h *= 0x85EBCA77u;
    h ^= h >> 13;
    return h & ((1u << width) - 1);
}
unsigned resetValue(long k) { return hashBits(k, bits); }
unsigned chainPattern(long j) { return hashBits(j, chainDepth); }

int parity(unsigned v) { int p = 0; for (; v; v &= v - 1) p ^= 1; return p; }

// Rising edge n and falling edge n of the clock.
long riseTime(long n) { return firstRise + n * cycle; }
long fallTime(long n) { return riseTime(n) + highPhase; }

// The latest clock edge at or before t (t >= 10) and the clock's value from it on.
long latestEdge(long t, int* value)
{
    if (t < firstRise) { *value = 0; return 10; }
    long n = (t - firstRise) / cycle;
    if (t >= fallTime(n)) { *value = 0; return fallTime(n); }
    *value = 1;
    return riseTime(n);
}

// The print happens just before the stop time, unless the registers (acc) or the chain
// ends (xor) are changing then; it then moves to 5 before the clock edge that starts
// the change, when everything still holds the values of the cycle before.
long printTime(Family f, long stop)
{
    long t = stop - 1;
    int value = 0;
    long e = latestEdge(t, &value);
    if (f == accumulators) {
        if (value == 1 && t - e < registerSettle) t = e - 5;
    } else if (t - e < chainSettle) {
        t = e - 5;
    }
    return t;
}

// Stage k starts from its reset value and, at every rising edge after the reset,
// adds the register of stage k - 1 (stage 0 adds 0) and a carry-in of 1.
std::vector<unsigned> accumulatorValues(long stages, long stop)
{
    long t = printTime(accumulators, stop);
    std::vector<unsigned> q(stages);
    for (long k = 0; k < stages; ++k) q[k] = resetValue(k);
    for (long n = 0; riseTime(n) < t; ++n) {
        if (riseTime(n) < resetRelease) continue;
        for (long k = stages - 1; k >= 0; --k)
            q[k] = (q[k] + (k ? q[k - 1] : 0) + 1) & 0xFFFFu;
    }
    return q;
}

// Chain j ends in the clock's value XOR the parity of its constants.
std::vector<unsigned> chainValues(long chains, long stop)
{
    int clock = 0;
    latestEdge(printTime(xorChains, stop), &clock);
    std::vector<unsigned> v(groupsFor(chains), 0);
    for (long j = 0; j < chains; ++j)
        if (clock ^ parity(chainPattern(j))) v[j / bits] |= 1u << (j % bits);
    return v;
}

void writeTable(std::ostream& o, const char* name, long n, unsigned (*value)(long))
{
    o << "const unsigned " << name << "[" << n << "] = {";
    for (long j = 0; j < n; ++j) o << (j % 8 ? " " : "\n    ") << value(j) << "u,";
    o << "\n};\n";
}

const char* commonCpp =
    "#include <deque>\n"
    "#include <string>\n"
    "#include <vector>\n"
    "#include \"Signal.h\"\n"
    "#include \"Schmtc.h\"\n"
    "#include \"ssiPh1.h\"\n"
    "#include \"msiPh1.h\"\n"
    "#include \"cmdLine.h\"\n"
    "\n"
    "namespace {\n"
    "\n"
    "// Signal names must outlive their signals; these live as long as the program.\n"
    "const char* name(const char* stem, int k)\n"
    "{\n"
    "    static std::deque<std::string> names;\n"
    "    names.push_back(stem + std::to_string(k));\n"
    "    return names.back().c_str();\n"
    "}\n"
    "\n"
    "// Cell k of a square grid of the given side.\n"
    "std::string cell(int k, int side)\n"
    "{\n"
    "    return {static_cast<char>('0' + k / side), static_cast<char>('0' + k % side)};\n"
    "}\n"
    "\n"
    "// -u 0 <t>: the registers are printed at time t (t >= 16); unset, never.\n"
    "int printDelay()\n"
    "{\n"
    "    return userRunTimeFlag[0] >= 16 ? userRunTimeFlag[0] - 9 : 1 << 30;\n"
    "}\n"
    "\n";

void writeAccumulatorCpp(std::ostream& o, long stages)
{
    o << "// Generated by bench/genCircuits: " << stages << " stages of a 16-bit accumulator ("
      << stages * gatesPerStage << " gates).\n"
      << "// Stage k starts from resetValue[k] and adds the register of stage k - 1 (stage 0\n"
      << "// adds 0) and a carry of 1 to its own register at every rising clock edge; an\n"
      << "// IntOut per stage prints the register. Run: prog -X -T <stop> -u 0 <print time>\n"
      << commonCpp
      << "const int stages = " << stages << ";\n"
      << "const int side = " << sideFor(stages) << ";\n";
    writeTable(o, "resetValue", stages, resetValue);
    o << "\n"
      << "// Ripple-carry adder of full adders into a register of Dffs: q += b + 1. The reset\n"
      << "// sets the bits that are 1 in resetValue[k] and clears the others.\n"
      << "void accumulator(const SD& at, const Signal& clk, const Signal& rst, const Signal& prt,\n"
      << "                 const Signal& b, const Signal& q, int k)\n"
      << "{\n"
      << "    Signal t(16, name(\"t\", k)), g(16, name(\"g\", k)), p(16, name(\"p\", k));\n"
      << "    Signal c(16, name(\"c\", k)), s(16, name(\"s\", k));\n"
      << "    for (int i = 15; i >= 0; --i) {\n"
      << "        SD bit(at, cell(15 - i, 4).c_str(), nullptr);\n"
      << "        Signal ci = i == 0 ? One : c[i - 1];\n"
      << "        bool set = (resetValue[k] >> i) & 1;\n"
      << "        Xor(SD(bit, \"aa\", nullptr), (q[i], b[i]), t[i]);\n"
      << "        Xor(SD(bit, \"ab\", nullptr), (t[i], ci), s[i]);\n"
      << "        And(SD(bit, \"ba\", nullptr), (q[i], b[i]), g[i]);\n"
      << "        And(SD(bit, \"bb\", nullptr), (t[i], ci), p[i]);\n"
      << "        Or(SD(bit, \"ca\", nullptr), (g[i], p[i]), c[i]);\n"
      << "        Dff(SD(bit, \"cb\", nullptr), (set ? rst : Zero, s[i], clk, set ? Zero : rst), q[i]);\n"
      << "    }\n"
      << "    IntOut(SD(at, \"40-43\", nullptr), (One, prt), q);\n"
      << "}\n"
      << "\n"
      << "}  // namespace\n"
      << "\n"
      << "void simnet()\n"
      << "{\n"
      << "    Signal clk(1, \"clk\"), rst(1, \"rst\"), prt(1, \"prt\");\n"
      << "    Clock(SD(\"/0\", nullptr), clk, 250, 0, 500, Zero);\n"
      << "    PowerOn(SD(\"/1\", nullptr), rst, " << resetPowerOn << ", One);\n"
      << "    PowerOn(SD(\"/2\", nullptr), prt, printDelay(), Zero);\n"
      << "    std::vector<Signal> q;\n"
      << "    q.reserve(stages);\n"
      << "    for (int k = 0; k < stages; ++k) q.emplace_back(16, name(\"q\", k));\n"
      << "    for (int k = 0; k < stages; ++k)\n"
      << "        accumulator(SD(cell(k, side).c_str(), nullptr), clk, rst, prt,\n"
      << "                    k == 0 ? 16 * Zero : q[k - 1], q[k], k);\n"
      << "    Probe(SD(\"/3\", nullptr), clk, \"\", 0, nullptr);\n"
      << "    Probe(SD(\"/4\", nullptr), q[stages - 1][15], \"\", 0, nullptr);\n"
      << "}\n";
}

void writeChainsCpp(std::ostream& o, long chains)
{
    o << "// Generated by bench/genCircuits: " << chains << " chains of " << chainDepth
      << " XOR gates (" << chains * chainDepth << " gates), all driven by one clock.\n"
      << "// Gate d of chain j takes the previous gate (the clock for d = 0) and the constant\n"
      << "// bit d of pattern[j]; an IntOut per 16 chains prints their ends.\n"
      << "// Run: prog -X -T <stop> -u 0 <print time>\n"
      << commonCpp
      << "const int chains = " << chains << ";\n"
      << "const int depth = " << chainDepth << ";\n"
      << "const int groups = " << groupsFor(chains) << ";\n";
    writeTable(o, "pattern", chains, chainPattern);
    o << "\n"
      << "void chain(const SD& at, const Signal& clk, const Signal& end, int j)\n"
      << "{\n"
      << "    Signal y(depth - 1, name(\"y\", j));\n"
      << "    for (int d = 0; d < depth; ++d) {\n"
      << "        Signal in = d == 0 ? clk : y[d - 1];\n"
      << "        Signal out = d == depth - 1 ? end : y[d];\n"
      << "        Xor(SD(at, cell(d, 5).c_str(), nullptr), (in, (pattern[j] >> d) & 1 ? One : Zero), out);\n"
      << "    }\n"
      << "}\n"
      << "\n"
      << "}  // namespace\n"
      << "\n"
      << "void simnet()\n"
      << "{\n"
      << "    Signal clk(1, \"clk\"), prt(1, \"prt\");\n"
      << "    Clock(SD(\"/0\", nullptr), clk, 250, 0, 500, Zero);\n"
      << "    PowerOn(SD(\"/1\", nullptr), prt, printDelay(), Zero);\n"
      << "    std::vector<Signal> ends;\n"
      << "    ends.reserve(groups);\n"
      << "    for (int g = 0; g < groups; ++g)\n"
      << "        ends.emplace_back(g + 1 < groups ? 16 : chains - 16 * g, name(\"e\", g));\n"
      << "    for (int j = 0; j < chains; ++j)\n"
      << "        chain(SD(cell(j, " << sideFor(chains) << ").c_str(), nullptr), clk, ends[j / 16][j % 16], j);\n"
      << "    SD outs(\"/2\", nullptr);\n"
      << "    for (int g = 0; g < groups; ++g)\n"
      << "        IntOut(SD(outs, cell(g, " << sideFor(groupsFor(chains)) << ").c_str(), nullptr), (One, prt), ends[g]);\n"
      << "    Probe(SD(\"/3\", nullptr), clk, \"\", 0, nullptr);\n"
      << "    Probe(SD(\"/4\", nullptr), ends[0][0], \"\", 0, nullptr);\n"
      << "}\n";
}

// The Verilog is shaped for Icarus' sake, which changes no behaviour: scalar nets only
// (a vector is rebuilt whenever one of its bits changes), one module per stage or chain
// and one always block per register (both compile in about linear time; a flat netlist
// or a module per gate makes iverilog quadratic).

// Clock, print strobe and stop time of the Verilog top module; the clock has our edges.
void writeVerilogTiming(std::ostream& o)
{
    o << "  reg clk, prt;\n"
      << "  reg [63:0] stopAt, printAt;\n"
      << "  initial begin\n"
      << "    #10 clk = 0;\n"
      << "    #" << firstRise - 10 << " clk = 1;\n"
      << "    forever begin #" << highPhase << " clk = 0; #" << lowPhase << " clk = 1; end\n"
      << "  end\n"
      << "  initial begin\n"
      << "    if (!$value$plusargs(\"print=%d\", printAt)) printAt = 0;\n"
      << "    #10 prt = 0;\n"
      << "    if (printAt > 10) #(printAt - 10) prt = 1;\n"
      << "  end\n"
      << "  initial begin\n"
      << "    if (!$value$plusargs(\"stop=%d\", stopAt)) stopAt = 1000000;\n"
      << "    #(stopAt) $finish;\n"
      << "  end\n"
      << "  always @(clk) $display(\"Time = %0t  Probe for clk  Value = %b\", $time, clk);\n";
}

std::string indexed(const char* stem, long i) { return stem + std::to_string(i); }

// stem0 .. stem<n-1>, or stem<n-1> .. stem0 when msbFirst.
std::string list(const std::string& stem, long n, bool msbFirst = false)
{
    std::string s;
    for (long i = 0; i < n; ++i) s += (i ? ", " : "") + stem + std::to_string(msbFirst ? n - 1 - i : i);
    return s;
}

void writeValue(std::ostream& o, const std::string& nets)
{
    o << "    $display(\"value %0d\", {" << nets << "});\n";
}

void writeAccumulatorModule(std::ostream& o)
{
    o << "// q += b + 1 at every rising edge of clk: a ripple-carry adder of full adders into\n"
      << "// 16 flip-flops, reset to INIT, settling 17 after the edge.\n"
      << "module accumulator #(parameter [15:0] INIT = 0) (input clk, rst, " << list("b", bits)
      << ", output reg " << list("q", bits) << ");\n";
    for (int i = 0; i < bits; ++i) {
        std::string ci = i == 0 ? "1'b1" : indexed("c", i - 1);
        std::string n = std::to_string(i);
        o << "  wire t" << n << ", g" << n << ", p" << n << ", s" << n << ", c" << n << ";\n"
          << "  xor #10 (t" << n << ", q" << n << ", b" << n << ");\n"
          << "  xor #10 (s" << n << ", t" << n << ", " << ci << ");\n"
          << "  and #10 (g" << n << ", q" << n << ", b" << n << ");\n"
          << "  and #10 (p" << n << ", t" << n << ", " << ci << ");\n"
          << "  or #10 (c" << n << ", g" << n << ", p" << n << ");\n";
    }
    o << "  always @(posedge clk or posedge rst)\n"
      << "    if (rst) begin\n";
    for (int i = 0; i < bits; ++i) o << "      q" << i << " <= #17 INIT[" << i << "];\n";
    o << "    end else begin\n";
    for (int i = 0; i < bits; ++i) o << "      q" << i << " <= #17 s" << i << ";\n";
    o << "    end\n"
      << "endmodule\n\n";
}

void writeAccumulatorVerilog(std::ostream& o, long stages)
{
    o << "// Generated by bench/genCircuits: " << stages << " stages of a 16-bit accumulator ("
      << stages * gatesPerStage << " gates).\n"
      << "// Run: vvp prog.vvp +stop=<stop> +print=<print time>\n";
    writeAccumulatorModule(o);
    o << "module top;\n";
    writeVerilogTiming(o);
    o << "  reg rst;\n"
      << "  initial begin #10 rst = 1; #" << resetRelease - 10 << " rst = 0; end\n";
    for (long k = 0; k < stages; ++k) {
        std::string q = "q" + std::to_string(k) + "_";
        std::string b = k == 0 ? "" : "q" + std::to_string(k - 1) + "_";
        o << "  wire " << list(q, bits) << ";\n"
          << "  accumulator #(16'd" << resetValue(k) << ") a" << k << " (clk, rst, ";
        if (k == 0)
            for (int i = 0; i < bits; ++i) o << "1'b0, ";
        else
            o << list(b, bits) << ", ";
        o << list(q, bits) << ");\n";
    }
    std::string msb = "q" + std::to_string(stages - 1) + "_15";
    o << "  always @(" << msb << ") $display(\"Time = %0t  Probe for q" << stages - 1
      << "[15]  Value = %b\", $time, " << msb << ");\n"
      << "  always @(posedge prt) begin\n";
    for (long k = 0; k < stages; ++k) writeValue(o, list("q" + std::to_string(k) + "_", bits, true));
    o << "  end\n"
      << "endmodule\n";
}

void writeChainsVerilog(std::ostream& o, long chains)
{
    o << "// Generated by bench/genCircuits: " << chains << " chains of " << chainDepth
      << " XOR gates (" << chains * chainDepth << " gates), all driven by one clock.\n"
      << "// Run: vvp prog.vvp +stop=<stop> +print=<print time>\n"
      << "\n"
      << "// Gate d takes the previous gate (clk for d = 0) and the constant P[d].\n"
      << "module chain #(parameter [" << chainDepth - 1 << ":0] P = 0) (input clk, output e);\n"
      << "  wire " << list("y", chainDepth - 1) << ";\n";
    for (int d = 0; d < chainDepth; ++d)
        o << "  xor #10 (" << (d == chainDepth - 1 ? std::string("e") : indexed("y", d)) << ", "
          << (d == 0 ? std::string("clk") : indexed("y", d - 1)) << ", P[" << d << "]);\n";
    o << "endmodule\n\n"
      << "module top;\n";
    writeVerilogTiming(o);
    for (long j = 0; j < chains; ++j)
        o << "  wire e" << j << ";\n"
          << "  chain #(" << chainDepth << "'d" << chainPattern(j) << ") c" << j << " (clk, e" << j << ");\n";
    o << "  always @(e0) $display(\"Time = %0t  Probe for e0[0]  Value = %b\", $time, e0);\n"
      << "  always @(posedge prt) begin\n";
    for (long g = 0; g < groupsFor(chains); ++g) {
        std::string ends;
        for (long j = g * bits + groupWidth(chains, g) - 1; j >= g * bits; --j)
            ends += indexed("e", j) + (j > g * bits ? ", " : "");
        writeValue(o, ends);
    }
    o << "  end\n"
      << "endmodule\n";
}

int usage()
{
    std::cerr << "usage: genCircuits cpp|verilog <acc|xor> <size> <file>\n"
                 "       genCircuits print-time <acc|xor> <stop>\n"
                 "       genCircuits expect <acc|xor> <size> <stop>\n"
                 "       genCircuits describe <acc|xor> <size>\n"
                 "size: a gate count such as 1k, 10k, 100k; stop: at least "
              << minimumStop << std::endl;
    return 2;
}

int writeFile(bool cpp, Family f, long gates, const char* path)
{
    std::ofstream out(path);
    if (!out) {
        std::cerr << "genCircuits: cannot write " << path << std::endl;
        return 1;
    }
    if (f == accumulators) {
        if (cpp) writeAccumulatorCpp(out, stagesFor(gates));
        else writeAccumulatorVerilog(out, stagesFor(gates));
    } else {
        if (cpp) writeChainsCpp(out, chainsFor(gates));
        else writeChainsVerilog(out, chainsFor(gates));
    }
    out.close();
    return out ? 0 : 1;
}

void describe(Family f, long gates)
{
    if (f == accumulators) {
        long k = stagesFor(gates);
        std::cout << "stages=" << k << " gates=" << k * gatesPerStage << "\n";
    } else {
        long w = chainsFor(gates);
        std::cout << "chains=" << w << " depth=" << chainDepth << " gates=" << w * chainDepth << "\n";
    }
}

}  // namespace

int main(int argc, char** argv)
{
    Family f = accumulators;
    if (argc < 3 || !parseFamily(argv[2], &f)) return usage();
    std::string what = argv[1];
    if (what == "print-time" && argc == 4) {
        long stop = parseCount(argv[3]);
        if (stop < minimumStop) return usage();
        std::cout << printTime(f, stop) << "\n";
        return 0;
    }
    long gates = argc > 3 ? parseCount(argv[3]) : 0;
    if (gates <= 0) return usage();
    if ((what == "cpp" || what == "verilog") && argc == 5) return writeFile(what == "cpp", f, gates, argv[4]);
    if (what == "describe" && argc == 4) {
        describe(f, gates);
        return 0;
    }
    if (what == "expect" && argc == 5) {
        long stop = parseCount(argv[4]);
        if (stop < minimumStop) return usage();
        std::vector<unsigned> v = f == accumulators ? accumulatorValues(stagesFor(gates), stop)
                                                    : chainValues(chainsFor(gates), stop);
        for (unsigned x : v) std::cout << x << "\n";
        return 0;
    }
    return usage();
}
