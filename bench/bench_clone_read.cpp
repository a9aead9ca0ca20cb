// Times full reads of the image from the test radio paced at 115200 baud with no turnaround delay and
// reports wall time over the line-rate time of every byte of the exchange.

#include "core/radiolink/clone_transfer.h"
#include "core/radiolink/headless_transfer.h"
#include "core/radiolink/serial_port.h"
#include "support/test_radio.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>

#include <cstdio>

using namespace velor;

int main(int argc, char *argv[]) {
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 5;
    // Handshake 7 + 8, 64 blocks of 4 + 68, the end command: 4624 bytes of 10 bits.
    const double lineSeconds = 4624.0 * 10.0 / 115200.0;

    test::RadioFaults faults;
    faults.paced = true;
    test::TestRadio radio(faults);
    double best = 1e9, total = 0;
    for (int i = 0; i < runs; ++i) {
        MemoryImage image;
        QSerialPortLink link;
        CloneTransfer engine(image, link);
        engine.Device = QString::fromStdString(radio.Device());
        HeadlessTransfer session(engine, 0);
        QEventLoop loop;
        bool ok = false;
        QElapsedTimer timer;
        double seconds = 0;
        // The transfer proper ends when the end command goes out; the completion message and the
        // window's own 200 ms close delay are not part of the exchange.
        QObject::connect(&engine, &CloneTransfer::statusChanged, [&](const QString &line) {
            if (line.endsWith(QStringLiteral("100.00%")))
                seconds = timer.nsecsElapsed() / 1e9;
        });
        QObject::connect(&session, &HeadlessTransfer::finished, [&](bool r) {
            ok = r;
            loop.quit();
        });
        timer.start();
        session.Start();
        loop.exec();
        if (!ok) {
            std::fprintf(stderr, "read %d failed\n", i + 1);
            return 1;
        }
        best = std::min(best, seconds);
        total += seconds;
        std::printf("run %d: %.3f s (ratio %.2f)\n", i + 1, seconds, seconds / lineSeconds);
    }
    std::printf("full read: best %.3f s, mean %.3f s; line-rate time %.3f s; ratio best %.2f, mean %.2f "
                "(goal <= 1.5)\n",
                best, total / runs, lineSeconds, best / lineSeconds, total / runs / lineSeconds);
    return 0;
}
