// Full write of a data file to the radio (rows 0-251) through velor-t3-cli against the paced test
// radio. Exchanged: handshake 7 + 8, 63 blocks of 68 + 1, the end command 1 = 4363 bytes.

#include "bench_clone_common.h"

#include "core/codeplug/memory_image.h"
#include "core/datafile/data_file.h"

using namespace velor;

int main(int argc, char *argv[]) {
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 5;
    return bench::TimeCli(
        "full write", runs, 7 + 8 + 63 * (68 + 1) + 1,
        [](test::TestRadio &radio, const QString &folder) {
            Codeplug plug;
            ResetBandLimits(plug);
            NewImage(plug);
            std::array<uint8_t, 4096> memory{};
            memory.fill(0xFF);
            std::copy(plug.image.data() + kModelId, plug.image.data() + kModelId + 6,
                      memory.begin() + kModelId);
            radio.SetMemory(memory);
            SaveDataFile(folder + QStringLiteral("/image.dat"), plug.image);
        },
        [](const QString &device, const QString &folder) {
            return QStringList{QStringLiteral("write"), QStringLiteral("--port"), device,
                               folder + QStringLiteral("/image.dat")};
        });
}
