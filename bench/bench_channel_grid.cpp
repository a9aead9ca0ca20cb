// The channel grid with 128 channels in use: a full reload (as after opening a file or switching
// language), a paste of 128 whole rows from the clipboard's text and the undo of that paste in the main
// window. Goals: reload < 20 ms, paste and its undo < 50 ms each.
// Run with QT_QPA_PLATFORM=offscreen where there is no display.

#include "app/windows.h"
#include "core/codeplug/tone_tables.h"
#include "core/config/settings.h"
#include "gui/editors/channels/channel_clipboard.h"
#include "gui/editors/channels/channel_window.h"
#include "gui/shell/main_window.h"

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <numeric>

using namespace velor;

namespace {
// Every channel in use, with tones, names and varied flags.
void FillChannels(ProgramState &state, uint32_t base) {
    for (int c = 1; c <= kChannelCount; ++c) {
        Channel ch = Channel::Created(Freq::FromUnits(base + uint32_t(c) * 1250));
        ch.tx = Freq::FromUnits(base + uint32_t(c) * 1250 - 60000);
        ch.rxTone = Tone::Ctcss(885);
        ch.txTone = Tone::Dcs(23, false);
        ch.power = c % 2 ? Power::Low : Power::High;
        ch.scanAdd = c % 3 == 0;
        ch.name = ChannelNameFromText(QStringLiteral("CH%1").arg(c));
        ch.Store(state.image(), c);
    }
}

struct Grid128 {
    ProgramState state;
    std::unique_ptr<frmChannel> window;
    Grid128() {
        state.ToneNames = ToneNames(0);
        state.document.New();
        FillChannels(state, 14410000);
        window = std::make_unique<frmChannel>(state);
        window->resize(1300, 800);
        window->show();
        QApplication::processEvents();
    }
};

void BM_RefreshChannel128(benchmark::State &run) {
    Grid128 g;
    int language = 0;
    for (auto _ : run) {
        g.state.CurrentLanguage = language ^= 1; // alternate languages, as a language switch does
        g.window->RefreshChannel();
        QApplication::processEvents(); // the repaint it causes
    }
}
BENCHMARK(BM_RefreshChannel128)->Unit(benchmark::kMillisecond);

void BM_Paste128Rows(benchmark::State &run) {
    Grid128 g;
    std::vector<int> all(kChannelCount);
    std::iota(all.begin(), all.end(), 1);
    // Two different sets of 128 rows, so that every paste changes every channel.
    ChannelList other{};
    for (int c = 1; c <= kChannelCount; ++c)
        other[size_t(c - 1)] = Channel::Created(Freq::FromUnits(14500000 - uint32_t(c) * 625));
    const QString there = RowsToText(other, all);
    ChannelList mine{};
    for (int c = 1; c <= kChannelCount; ++c)
        mine[size_t(c - 1)] = g.window->ChannelAt(c);
    const QString back = RowsToText(mine, all);
    int i = 0;
    for (auto _ : run) {
        g.window->GetGrid().SetCurrent(1, 1);
        g.window->PasteFrom((i++ % 2) ? back : there);
        QApplication::processEvents();
    }
}
BENCHMARK(BM_Paste128Rows)->Unit(benchmark::kMillisecond);

// The paste alone, without the grid: parsing and the typing rules of 128 x 15 values.
void BM_PasteText128(benchmark::State &run) {
    ChannelList source{};
    for (int c = 1; c <= kChannelCount; ++c)
        source[size_t(c - 1)] = Channel::Created(Freq::FromUnits(14410000 + uint32_t(c) * 1250));
    std::vector<int> all(kChannelCount);
    std::iota(all.begin(), all.end(), 1);
    const QString text = RowsToText(source, all);
    const BandLimits bands;
    for (auto _ : run) {
        ChannelList target{};
        benchmark::DoNotOptimize(PasteText(target, text, PasteTarget{}, bands));
    }
}
BENCHMARK(BM_PasteText128)->Unit(benchmark::kMillisecond);
// Undo of a paste that changed all 128 channels, in the main window: the configuration goes back and
// the channel and VFO windows reload it (the redo between two undos is not timed).
void BM_UndoPaste128Rows(benchmark::State &run) {
    QTemporaryDir dir;
    SettingsStore settings(dir.filePath(QStringLiteral("bench.ini")));
    ProgramState state;
    state.messageHook = [](const MessageRequest &) { return button::Ok; };
    MDIForm1 window(state, settings);
    window.resize(1300, 800);
    window.show();
    QApplication::processEvents();
    ChannelList other{};
    for (int c = 1; c <= kChannelCount; ++c)
        other[size_t(c - 1)] = Channel::Created(Freq::FromUnits(14500000 - uint32_t(c) * 625));
    std::vector<int> all(kChannelCount);
    std::iota(all.begin(), all.end(), 1);
    auto *channels = qobject_cast<frmChannel *>(window.ChannelEditor());
    channels->GetGrid().SetCurrent(1, 1);
    channels->PasteFrom(RowsToText(other, all));
    QApplication::processEvents();
    for (auto _ : run) {
        window.UndoCommand();
        QApplication::processEvents();
        run.PauseTiming();
        window.RedoCommand();
        QApplication::processEvents();
        run.ResumeTiming();
    }
}
BENCHMARK(BM_UndoPaste128Rows)->Unit(benchmark::kMillisecond);
} // namespace

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    RegisterWindows();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
