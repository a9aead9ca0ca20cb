#pragma once

// Times whole transfers through velor-t3-cli (the executable beside this benchmark), process start
// included, against the test radio paced at 115200 baud in both directions with no turnaround delay,
// and reports wall time over the line-rate time of every byte exchanged.

#include "support/test_radio.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>

namespace velor::bench {

// Line-rate seconds of `bytes` at 115200 baud, 10 bits a byte.
inline double LineSeconds(int bytes) {
    return bytes * 10.0 / 115200.0;
}

// Runs `arguments(device, folder)` through the CLI `runs` times; `prepare` readies the radio and the
// folder before each run (untimed). Returns the process exit status on the first failure, else 0.
inline int
TimeCli(const char *what, int runs, int lineBytes,
        const std::function<void(test::TestRadio &, const QString &folder)> &prepare,
        const std::function<QStringList(const QString &device, const QString &folder)> &arguments) {
    const QString cli = QCoreApplication::applicationDirPath() + QStringLiteral("/velor-t3-cli");
    const double line = LineSeconds(lineBytes);
    test::RadioFaults faults;
    faults.paced = true;
    test::TestRadio radio(faults);
    QTemporaryDir folder;
    double best = 1e9, total = 0;
    for (int i = 0; i < runs; ++i) {
        prepare(radio, folder.path());
        const size_t framesBefore = radio.FrameTimes().size();
        QProcess process;
        process.setProgram(cli);
        process.setArguments(arguments(QString::fromStdString(radio.Device()), folder.path()));
        QElapsedTimer timer;
        timer.start();
        const auto started = std::chrono::steady_clock::now();
        process.start();
        if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit ||
            process.exitCode() != 0) {
            std::fprintf(stderr, "%s %d failed: %s\n", what, i + 1,
                         process.readAllStandardError().constData());
            return 1;
        }
        const double seconds = timer.nsecsElapsed() / 1e9;
        const auto ended = std::chrono::steady_clock::now();
        best = std::min(best, seconds);
        total += seconds;
        // Where the time went: process start to the handshake, the exchange, the end command to exit.
        const auto times = radio.FrameTimes();
        const auto ms = [](auto from, auto to) {
            return std::chrono::duration<double, std::milli>(to - from).count();
        };
        const auto first = times.size() > framesBefore ? times[framesBefore] : started;
        const auto last = times.empty() ? ended : times.back();
        std::printf("run %d: %.3f s (ratio %.3f): start %.1f ms, exchange %.1f ms, end %.1f ms\n", i + 1,
                    seconds, seconds / line, ms(started, first), ms(first, last), ms(last, ended));
    }
    std::printf("%s through velor-t3-cli: best %.3f s, mean %.3f s; line-rate time %.3f s (%d bytes); "
                "ratio best %.3f, mean %.3f (goal <= 1.10)\n",
                what, best, total / runs, line, lineBytes, best / line, total / runs / line);
    return 0;
}

} // namespace velor::bench
