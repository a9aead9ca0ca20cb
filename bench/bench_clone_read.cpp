// Full read of the radio into a data file through velor-t3-cli against the paced test radio, without and
// with a serial trace (--trace): the trace must cost the transfer no measurable time.
// Exchanged: handshake 7 + 8, 64 blocks of 4 + 68, the end command 1 = 4624 bytes.

#include "bench_clone_common.h"

using namespace velor;

int main(int argc, char *argv[]) {
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 5;
    for (const bool traced : {false, true}) {
        const int status = bench::TimeCli(
            traced ? "full read with --trace" : "full read", runs, 7 + 8 + 64 * (4 + 68) + 1,
            [](test::TestRadio &radio, const QString &folder) {
                std::array<uint8_t, 4096> memory{};
                for (size_t a = 0; a < memory.size(); ++a)
                    memory[a] = static_cast<uint8_t>(a * 13 + 7);
                radio.SetMemory(memory);
                QFile::remove(folder + QStringLiteral("/radio.dat"));
            },
            [traced](const QString &device, const QString &folder) {
                QStringList args{QStringLiteral("read"), QStringLiteral("--port"), device,
                                 QStringLiteral("-o"), folder + QStringLiteral("/radio.dat")};
                if (traced)
                    args << QStringLiteral("--trace") << folder + QStringLiteral("/trace.txt");
                return args;
            });
        if (status != 0)
            return status;
    }
    return 0;
}
