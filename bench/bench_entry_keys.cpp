// Keystrokes of channel entry in the channel grid: the shortest key sequences for four reference
// channels and for a tone change on five rows, replayed into the grid. The bytes written are checked; the
// keys each one took are printed (goals: at most 15 for a named repeater with a tone both ways, at most
// 8 for the five-row tone change). A count, not a time: run it as any test.
// Run with QT_QPA_PLATFORM=offscreen where there is no display.

#include "core/codeplug/tone_tables.h"
#include "gui/editors/channels/channel_window.h"
#include "gui/widgets/grid_editing.h"

#include <QApplication>
#include <QTableView>
#include <QtTest>

#include <cstdio>

using namespace velor;

namespace {
int keys = 0;

QWidget *Focus() {
    return QApplication::focusWidget();
}
void Type(const QString &text) {
    for (QChar c : text) {
        QTest::keyClick(Focus(), c.toLatin1());
        ++keys;
    }
}
void Press(Qt::Key key, Qt::KeyboardModifiers mods = {}) {
    QTest::keyClick(Focus(), key, mods);
    ++keys;
}
} // namespace

class BenchEntryKeys : public QObject {
    Q_OBJECT

    ProgramState state;
    std::unique_ptr<frmChannel> window;

    Channel At(int c) const { return Channel::Load(state.image(), c); }

private slots:
    void init() {
        state.ToneNames = ToneNames(0);
        state.bandPlan = BandPlan::NorthAmerica;
        BandLimits wide;
        wide.lower = {136, 400};
        wide.upper = {174, 480};
        state.document.New(wide);
        window = std::make_unique<frmChannel>(state);
        window->resize(1300, 600);
        window->show();
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        window->GetGrid().SetCurrent(1, col::Rx);
        window->ChannelGrid->setFocus();
        keys = 0;
    }
    void cleanup() { window.reset(); }

    void referenceChannels() {
        std::vector<std::pair<const char *, int>> counts;
        const auto next = [&](const char *what, int before) { counts.emplace_back(what, keys - before); };

        // 1: a 2 m repeater -0.6 MHz with 100.0 Hz both ways, named W1AW-R.
        int before = keys;
        Type(QStringLiteral("14694")); // keypad digits: the point after the MHz
        Press(Qt::Key_Return);         // the plan's offset; on to Decode
        Type(QStringLiteral("100="));
        Type(QStringLiteral("W1AW-R"));
        Press(Qt::Key_Return); // on to the next row's RX Freq
        next("2 m repeater -0.6, 100.0 both ways, named", before);

        // 2: a 2 m repeater +0.6 MHz with 88.5 Hz encode only.
        before = keys;
        Type(QStringLiteral("14706"));
        Press(Qt::Key_Return);
        Press(Qt::Key_Right);
        Type(QStringLiteral("88.5"));
        Press(Qt::Key_Return);
        Press(Qt::Key_Down);
        Press(Qt::Key_Home);
        next("2 m repeater +0.6, 88.5 encode only", before);

        // 3: a 70 cm repeater +5 MHz with 123.0 Hz both ways.
        before = keys;
        Type(QStringLiteral("4425"));
        Press(Qt::Key_Return);
        Type(QStringLiteral("123="));
        Press(Qt::Key_Down);
        Press(Qt::Key_Home);
        next("70 cm repeater +5, 123.0 both ways", before);

        // 4: a simplex channel on low power.
        before = keys;
        Type(QStringLiteral("14652"));
        Press(Qt::Key_Return);
        Press(Qt::Key_Right);
        Press(Qt::Key_Right);
        Press(Qt::Key_Right);
        Type(QStringLiteral("L"));
        Press(Qt::Key_Return);
        Press(Qt::Key_Down);
        Press(Qt::Key_Home);
        next("simplex, low power", before);

        window->SaveData();
        const auto check = [this](int c, const char *rx, const char *tx, int rxTone, int txTone, Power power,
                                  const char *name) {
            const Channel ch = At(c);
            QCOMPARE(ch.rx, Freq::FromUnits(QString::fromLatin1(rx).remove(QLatin1Char('.')).toUInt()));
            QCOMPARE(ch.tx, Freq::FromUnits(QString::fromLatin1(tx).remove(QLatin1Char('.')).toUInt()));
            QCOMPARE(ch.rxTone, rxTone ? Tone::Ctcss(rxTone) : Tone{});
            QCOMPARE(ch.txTone, txTone ? Tone::Ctcss(txTone) : Tone{});
            QCOMPARE(ch.power, power);
            QCOMPARE(ch.NameText(), QString::fromLatin1(name));
        };
        check(1, "146.94000", "146.34000", 1000, 1000, Power::High, "W1AW-R");
        check(2, "147.06000", "147.66000", 0, 885, Power::High, "");
        check(3, "442.50000", "447.50000", 1230, 1230, Power::High, "");
        check(4, "146.52000", "146.52000", 0, 0, Power::Low, "");

        std::printf("%-45s %s\n", "channel", "keys");
        int total = 0;
        for (const auto &[what, n] : counts) {
            std::printf("%-45s %d\n", what, n);
            total += n;
        }
        std::printf("%-45s %.2f\n", "average per channel", double(total) / double(counts.size()));
    }

    // Decode of five channels from 88.5 to 100.0 Hz: a column selection and one entry.
    void fiveRowToneChange() {
        for (int c = 1; c <= 5; ++c) {
            QVERIFY(!window->TypeCell(c, col::Rx, QStringLiteral("146.52")).why.IsSet());
            QVERIFY(!window->TypeCell(c, col::Decode, QStringLiteral("88.5")).why.IsSet());
        }
        window->GetGrid().SetCurrent(1, col::Decode);
        window->ChannelGrid->setFocus();
        keys = 0;
        for (int i = 0; i < 4; ++i)
            Press(Qt::Key_Down, Qt::ShiftModifier);
        Type(QStringLiteral("100"));
        Press(Qt::Key_Return);
        window->SaveData();
        for (int c = 1; c <= 5; ++c)
            QCOMPARE(At(c).rxTone, Tone::Ctcss(1000));
        std::printf("%-45s %d\n", "tone change on five rows", keys);
    }
};

QTEST_MAIN(BenchEntryKeys)
#include "bench_entry_keys.moc"
