// microasm: the machine's micro-assembler. Reads a microprogram in the symbolic
// notation (docs/microprograms.md) and writes the control-store image for -L cstore=.
//   microasm <source> <image>
// Every error is reported with file and line; then the exit code is 1 and no image is
// written.
#include <fstream>
#include <iostream>
#include <sstream>

#include "MicroAsm.h"

static int usage()
{
    std::cerr << "usage: microasm <source> <image>" << std::endl;
    return 1;
}

int main(int argc, char** argv)
{
    if (argc != 3) return usage();
    std::ifstream source(argv[1], std::ios::binary);
    std::ostringstream text;
    if (source) text << source.rdbuf();
    if (!source || source.bad()) {
        std::cerr << argv[1] << ":0: cannot read the microprogram" << std::endl;
        return 1;
    }
    std::vector<MicroWord> words;
    if (assembleMicroprogram(text.str(), argv[1], words, std::cerr) > 0) return 1;
    std::ofstream image(argv[2], std::ios::trunc);
    if (image) writeControlStoreImage(words, image);
    if (image) image.flush();
    if (!image) {
        std::cerr << argv[2] << ":0: cannot write the control-store image" << std::endl;
        return 1;
    }
    return 0;
}
