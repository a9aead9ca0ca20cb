// The test radio as a program, for trying the tool by hand: prints the device to pass as --port and
// answers until it is stopped (Ctrl+C, a termination or hang-up signal) or --seconds have passed. It
// never reads its standard input, so it runs in the background or with standard input closed.
//
//   velor-test-radio [--echo] [--junk N] [--paced] [--turnaround MS] [--model ID] [--image FILE]
//                    [--silent] [--loopback] [--vanish] [--seconds N]
//
// --silent answers nothing, --loopback sends every byte straight back and answers nothing (a cable
// without a radio that returns what it is sent), --vanish goes away when a handshake arrives.
//
// The radio starts with the memory of a radio fresh from the factory: the default image with valid
// band limits (144-146 MHz) and no channels. --image gives it a raw 4096-byte image or a data file.

#include "core/codeplug/memory_image.h"
#include "core/datafile/data_file.h"
#include "support/test_radio.h"

#include <QFile>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <pthread.h>
#include <string>

namespace {

const char *kUsage = "usage: %s [--echo] [--junk N] [--paced] [--turnaround MS] [--model ID] [--image FILE] "
                     "[--silent] [--loopback] [--vanish] [--seconds N]\n";

// The memory the radio starts with: a raw image or a data file, or the factory default.
bool StartingMemory(const QString &path, std::array<uint8_t, 4096> &memory) {
    velor::Codeplug plug;
    velor::NewImage(plug);
    memory = plug.image.bytes;
    if (path.isEmpty())
        return true;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(path), qPrintable(file.errorString()));
        return false;
    }
    const QByteArray bytes = file.readAll();
    if (bytes.size() == velor::kImageSize) {
        std::copy(bytes.begin(), bytes.end(), memory.begin());
        return true;
    }
    const velor::LoadResult loaded = velor::DecodeDataFile(bytes);
    if (loaded.outcome != velor::LoadOutcome::Ok) {
        std::fprintf(stderr, "%s: neither a raw 4096-byte image nor a data file\n", qPrintable(path));
        return false;
    }
    memory = loaded.image.bytes;
    return true;
}

} // namespace

int main(int argc, char *argv[]) {
    velor::test::RadioFaults faults;
    QString image;
    int seconds = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const bool more = i + 1 < argc;
        if (a == "--help" || a == "-h") {
            std::printf(kUsage, argv[0]);
            return 0;
        } else if (a == "--echo")
            faults.echo = true;
        else if (a == "--paced")
            faults.paced = true;
        else if (a == "--silent")
            faults.dropHandshakes = 1 << 30;
        else if (a == "--loopback")
            faults.loopback = true;
        else if (a == "--vanish")
            faults.vanishOnHandshake = true;
        else if (a == "--junk" && more)
            faults.junkBytes = std::atoi(argv[++i]);
        else if (a == "--turnaround" && more)
            faults.turnaroundMs = std::atoi(argv[++i]);
        else if (a == "--model" && more)
            faults.model = argv[++i];
        else if (a == "--image" && more)
            image = QString::fromLocal8Bit(argv[++i]);
        else if (a == "--seconds" && more && (seconds = std::atoi(argv[i + 1])) > 0)
            ++i;
        else {
            std::fprintf(stderr, kUsage, argv[0]);
            return 2;
        }
    }
    std::array<uint8_t, 4096> memory{};
    if (!StartingMemory(image, memory))
        return 1;

    // The signals that stop the radio are taken by this thread alone (the radio's thread inherits the
    // mask), so they end the wait below instead of the process.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    for (const int s : {SIGINT, SIGTERM, SIGHUP})
        sigaddset(&stopSignals, s);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    velor::test::TestRadio radio(faults);
    radio.SetMemory(memory);
    std::printf("%s\n", radio.Device().c_str());
    std::fflush(stdout);

    if (seconds > 0) {
        timespec deadline{};
        clock_gettime(CLOCK_MONOTONIC, &deadline);
        deadline.tv_sec += seconds;
        for (;;) { // until a stop signal or the time is up
            timespec now{};
            clock_gettime(CLOCK_MONOTONIC, &now);
            long long left =
                (deadline.tv_sec - now.tv_sec) * 1'000'000'000LL + (deadline.tv_nsec - now.tv_nsec);
            if (left <= 0)
                break;
            const timespec wait{static_cast<time_t>(left / 1'000'000'000LL),
                                static_cast<long>(left % 1'000'000'000LL)};
            if (sigtimedwait(&stopSignals, nullptr, &wait) >= 0 || errno != EINTR)
                break;
        }
    } else {
        int received = 0;
        sigwait(&stopSignals, &received);
    }
    return 0;
}
