// vcdCheck: reads each waveform file named on the command line with the tests'
// reader and lists the rules it breaks; for the shell tests under Xvfb.
//   vcdCheck FILE...   exit 0 when every file is a well-formed dump, else 1
// Standard output: one line per file, "FILE: <n> variables, last time <t>".
#include <iostream>

#include "VcdRead.h"

int main(int argc, char** argv)
{
    int failed = 0;
    for (int i = 1; i < argc; i++) {
        const std::string text = readTextFile(argv[i]);
        const VcdFile file = readVcd(text);
        if (text.empty() || text.back() != '\n') {
            std::cerr << argv[i] << ": empty, or its last line is not complete" << std::endl;
            failed = 1;
        }
        for (const std::string& f : file.faults) std::cerr << argv[i] << ": " << f << std::endl;
        failed |= !file.faults.empty();
        std::cout << argv[i] << ": " << file.variables.size() << " variables, last time "
                  << file.lastTime << std::endl;
    }
    return failed;
}
