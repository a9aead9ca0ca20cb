// Times RefreshChannel of the channel grid on a full image (128 channels in use), as after opening a
// file or switching language. Run with QT_QPA_PLATFORM=offscreen where there is no display.

#include "core/codeplug/channel_codec.h"
#include "core/codeplug/tone_tables.h"
#include "gui/editors/channels/channel_window.h"

#include <QApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace velor;

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 50;
    ProgramState state;
    state.ToneNames = ToneNames(0);
    state.document.New();
    for (int c = 1; c <= kChannelCount; ++c) {
        const QString rx = FormatUnits(14400000 + c * 1250);
        SetFreq(state.image(), c, Side::Rx, rx);
        SetFreq(state.image(), c, Side::Tx, rx);
        SetTone(state.image(), c, Side::Rx, QStringLiteral("88.5"), 0);
        SetTone(state.image(), c, Side::Tx, QStringLiteral("D023N"), 0);
        state.image().Write(RecordAddress(c) + 12, {0x38, uint8_t(c % 2 ? 0x04 : 0x21), 0xFF, 0xFF});
        SetChannelUsed(state.image(), c, true);
        SetScanAdd(state.image(), c, c % 3 == 0);
        SetChannelName(state.image(), c, QStringLiteral("CH%1").arg(c));
    }
    frmChannel window(state);
    window.resize(1300, 800);
    window.show();
    app.processEvents();
    std::vector<double> ms;
    for (int i = 0; i < runs; ++i) {
        state.CurrentLanguage = i % 2; // alternate languages, as a language switch does
        QElapsedTimer timer;
        timer.start();
        window.RefreshChannel();
        app.processEvents(); // include the repaint the refresh causes
        ms.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::sort(ms.begin(), ms.end());
    std::printf("RefreshChannel, 128 channels: median %.2f ms, best %.2f ms, worst %.2f ms over %d runs "
                "(goal < 20 ms)\n",
                ms[ms.size() / 2], ms.front(), ms.back(), runs);
    return 0;
}
