// The test radio as a program, for trying the tool by hand: prints the device to pass as --port and
// answers until it is stopped (Ctrl+C or a closed stdin).
//
//   velor-test-radio [--echo] [--junk N] [--paced] [--turnaround MS] [--model ID] [--image FILE]

#include "support/test_radio.h"

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <string>

int main(int argc, char *argv[]) {
    velor::test::RadioFaults faults;
    std::string image;
    const char *usage =
        "usage: %s [--echo] [--junk N] [--paced] [--turnaround MS] [--model ID] [--image FILE]\n";
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const bool more = i + 1 < argc;
        if (a == "--help" || a == "-h") {
            std::printf(usage, argv[0]);
            return 0;
        } else if (a == "--echo")
            faults.echo = true;
        else if (a == "--paced")
            faults.paced = true;
        else if (a == "--junk" && more)
            faults.junkBytes = std::atoi(argv[++i]);
        else if (a == "--turnaround" && more)
            faults.turnaroundMs = std::atoi(argv[++i]);
        else if (a == "--model" && more)
            faults.model = argv[++i];
        else if (a == "--image" && more)
            image = argv[++i];
        else {
            std::fprintf(stderr, usage, argv[0]);
            return 2;
        }
    }
    velor::test::TestRadio radio(faults);
    std::array<uint8_t, 4096> memory{};
    memory.fill(0xFF);
    std::memcpy(memory.data() + 0x0C40, "ZT-K47", 6);
    if (!image.empty()) {
        std::ifstream in(image, std::ios::binary);
        in.read(reinterpret_cast<char *>(memory.data()), memory.size());
        if (in.gcount() != 4096) {
            std::fprintf(stderr, "%s: a raw image must be 4096 bytes\n", image.c_str());
            return 1;
        }
    }
    radio.SetMemory(memory);
    std::printf("%s\n", radio.Device().c_str());
    std::fflush(stdout);
    std::string line;
    while (std::getline(std::cin, line)) {
    }
    return 0;
}
