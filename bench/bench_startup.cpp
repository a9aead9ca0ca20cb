// Start-up and File > Open. The program's start to its window shown, beside a trivial Qt Widgets window
// built in the same run and started the same way (process start included in both); File > Open of a
// full data file (128 named channels) in the running program, repaint included.
// Goals: the program's start at most 1.5 x the trivial window's; Open at most 25 ms.
// Run with QT_QPA_PLATFORM=offscreen where there is no display.

#include "app/windows.h"
#include "core/codeplug/channel.h"
#include "core/config/settings.h"
#include "core/datafile/data_file.h"
#include "gui/shell/main_window.h"
#include "shown_probe.h"

#include <QApplication>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace velor;

namespace {

QTemporaryDir &Scratch() {
    static QTemporaryDir dir;
    return dir;
}

// One start of a child program: wall time from starting it to its window shown, and the processor
// time its main thread and the whole process had used by then (figures that a busy machine disturbs
// much less than the wall time).
struct StartTimes {
    double wallMs = -1, threadCpuMs = 0, processCpuMs = 0;
};

StartTimes StartToShown(const char *program) {
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Settings and data of a first start, not the user's.
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), Scratch().filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("XDG_DATA_HOME"), Scratch().filePath(QStringLiteral("data")));
    child.setProcessEnvironment(env);
    const QString path = QCoreApplication::applicationDirPath() + QLatin1Char('/') + QLatin1String(program);
    const long long start = bench::MonotonicNs();
    child.start(path, {});
    StartTimes times;
    if (!child.waitForFinished(30000) || child.exitCode() != 0)
        return times;
    const QList<QByteArray> fields = child.readAllStandardOutput().trimmed().split(' ');
    if (fields.size() != 4 || fields[0] != "shown")
        return times;
    times.wallMs = double(fields[1].toLongLong() - start) / 1e6;
    times.threadCpuMs = fields[2].toDouble();
    times.processCpuMs = fields[3].toDouble();
    return times;
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

struct Samples {
    std::vector<double> wall, threadCpu, processCpu;
    void Add(const StartTimes &t) {
        wall.push_back(t.wallMs);
        threadCpu.push_back(t.threadCpuMs);
        processCpu.push_back(t.processCpuMs);
    }
};
Samples trivial, program;

// The program's start (the benchmark's time) and the trivial window's, one after the other in every
// iteration so that both meet the same load. Counters: the trivial window's median, the ratio of the
// medians, and the same for the main thread's processor time up to the window shown.
void BM_StartBesideTrivialWindow(benchmark::State &run) {
    for (auto _ : run) {
        const StartTimes t = StartToShown("bench_start_trivial_window");
        const StartTimes p = StartToShown("bench_start_program_window");
        if (t.wallMs < 0 || p.wallMs < 0) {
            run.SkipWithError("a child program did not report its window");
            return;
        }
        trivial.Add(t);
        program.Add(p);
        run.SetIterationTime(p.wallMs / 1000);
    }
    run.counters["trivial_ms"] = Median(trivial.wall);
    run.counters["ratio"] = Median(program.wall) / Median(trivial.wall);
    run.counters["cpu_ms"] = Median(program.threadCpu);
    run.counters["trivial_cpu_ms"] = Median(trivial.threadCpu);
    run.counters["cpu_ratio"] = Median(program.threadCpu) / Median(trivial.threadCpu);
}
BENCHMARK(BM_StartBesideTrivialWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(30);

// A configuration with every channel in use, named, with tones and offsets.
QString FullFile() {
    Codeplug plug;
    NewImage(plug);
    for (int c = 1; c <= kChannelCount; ++c) {
        Channel ch = Channel::Created(Freq::FromUnits(14410000 + uint32_t(c) * 1250));
        ch.tx = Freq::FromUnits(14410000 + uint32_t(c) * 1250 - 60000);
        ch.rxTone = Tone::Ctcss(885);
        ch.txTone = Tone::Dcs(23, false);
        ch.power = c % 2 ? Power::Low : Power::High;
        ch.scanAdd = c % 3 == 0;
        ch.name = ChannelNameFromText(QStringLiteral("CH%1").arg(c));
        ch.Store(plug.image, c);
    }
    const QString path = Scratch().filePath(QStringLiteral("full.dat"));
    SaveDataFile(path, plug.image);
    return path;
}

// File > Open as the menu runs it, the file dialog answered at once.
void BM_OpenFullFile(benchmark::State &run) {
    const QString file = FullFile();
    SettingsStore settings(Scratch().filePath(QStringLiteral("open.ini")));
    ProgramState state;
    state.messageHook = [](const MessageRequest &) { return button::No; };
    state.fileDialogHook = [file](bool, const QString &) { return file; };
    MDIForm1 window(state, settings);
    window.resize(1280, 900);
    window.show();
    QApplication::processEvents();
    for (auto _ : run) {
        window.Dispatch(QStringLiteral("miOpen"));
        QApplication::processEvents(); // the repaint it causes
    }
    if (window.CurrentFile() != file)
        run.SkipWithError("the file was not opened");
}
BENCHMARK(BM_OpenFullFile)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    velor::RegisterWindows();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (!trivial.wall.empty() && !program.wall.empty()) {
        std::printf("Start to window shown (medians): program %.1f ms, trivial window %.1f ms, ratio %.2f "
                    "(goal <= 1.5)\n",
                    Median(program.wall), Median(trivial.wall), Median(program.wall) / Median(trivial.wall));
        std::printf(
            "Processor time to window shown, main thread (all threads): program %.1f (%.1f) ms, trivial "
            "window %.1f (%.1f) ms, ratio %.2f\n",
            Median(program.threadCpu), Median(program.processCpu), Median(trivial.threadCpu),
            Median(trivial.processCpu), Median(program.threadCpu) / Median(trivial.threadCpu));
    }
    return 0;
}
