// Fast channel entry in the channel grid: band-plan offsets, typing where the user looks, column
// selections, bulk edit, find and filter, and ready channel sets.
#include "core/codeplug/channel_sets.h"
#include "core/codeplug/tone_tables.h"
#include "gui/editors/channels/channel_window.h"
#include "gui/widgets/grid_editing.h"
#include "support/gui_support.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTableView>
#include <QtTest>

using namespace velor;
using test::Key;
using test::Type;

namespace {
BandLimits Wide() {
    BandLimits b;
    b.lower = {136, 400};
    b.upper = {174, 480};
    return b;
}
} // namespace

class TestChannelEntry : public QObject {
    Q_OBJECT

    struct Fixture {
        ProgramState state;
        std::unique_ptr<frmChannel> window;

        explicit Fixture(BandPlan plan = BandPlan::NorthAmerica) {
            state.ToneNames = ToneNames(0);
            state.bandPlan = plan;
            state.document.New(Wide());
            window = std::make_unique<frmChannel>(state);
            window->resize(1300, 600);
            window->show();
            window->activateWindow();
        }
        Grid &G() { return window->GetGrid(); }
        QString Cell(int r, int c) { return G().TextMatrix(r, c); }
        void At(int r, int c) {
            G().SetCurrent(r, c);
            window->ChannelGrid->setFocus();
        }
    };

private slots:
    // A receive frequency typed into an empty or simplex row takes the plan's offset; a repeater on a
    // standard offset keeps one when its receive frequency changes; a split that is no standard offset
    // and a frequency outside every repeater segment keep their transmit as before.
    void bandPlanOffsets_data() {
        QTest::addColumn<QString>("plan");
        QTest::addColumn<QString>("rxBefore"); // empty: an empty row
        QTest::addColumn<QString>("txBefore");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("tx");
        const auto row = [](const char *name, const char *plan, const char *rx, const char *tx,
                            const char *typed, const char *expected) {
            QTest::newRow(name) << plan << rx << tx << typed << expected;
        };
        row("na 2 m minus", "na", "", "", "146.94", "146.34000");
        row("na 2 m plus", "na", "", "", "147.06", "147.66000");
        row("na 147.00 plus", "na", "", "", "147", "147.60000");
        row("na lower outputs", "na", "", "", "145.33", "144.73000");
        row("na simplex calling", "na", "", "", "146.52", "146.52000");
        row("na no segment", "na", "", "", "144.39", "144.39000");
        row("na 70 cm plus", "na", "", "", "442.1", "447.10000");
        row("na 70 cm minus", "na", "", "", "448.5", "443.50000");
        row("r1 2 m", "r1", "", "", "145.6", "145.00000");
        row("r1 70 cm", "r1", "", "", "439.1", "431.50000");
        row("r1 simplex", "r1", "", "", "145.5", "145.50000");
        row("none", "none", "", "", "146.94", "146.94000");
        // Digits without a point, as on the radio's keypad: the point goes after the MHz.
        row("keypad 2 m", "na", "", "", "14694", "146.34000");
        row("keypad 70 cm", "na", "", "", "4425", "447.50000");
        row("keypad simplex", "na", "", "", "1465250", "146.52500");
        row("simplex row into output", "na", "146.52", "146.52", "146.76", "146.16000");
        row("simplex row stays simplex", "na", "146.52", "146.52", "146.55", "146.55000");
        row("repeater follows", "na", "146.94", "146.34", "146.76", "146.16000");
        row("repeater takes the new segment", "na", "146.94", "146.34", "147.24", "147.84000");
        row("repeater off segment keeps its offset", "na", "146.94", "146.34", "146.52", "145.92000");
        row("split kept", "na", "146.94", "145.00", "146.76", "145.00000");
        row("split kept without a plan", "none", "146.94", "146.34", "146.76", "146.34000");
    }
    void bandPlanOffsets() {
        QFETCH(QString, plan);
        QFETCH(QString, rxBefore);
        QFETCH(QString, txBefore);
        QFETCH(QString, typed);
        QFETCH(QString, tx);
        Fixture f(*PlanFromKey(plan));
        if (!rxBefore.isEmpty()) {
            QVERIFY(!f.window->TypeCell(3, col::Rx, rxBefore).why.IsSet());
            // Set the transmit frequency as the row held it, without a plan's help.
            f.state.bandPlan = BandPlan::None;
            QVERIFY(!f.window->TypeCell(3, col::Tx, txBefore).why.IsSet());
            f.state.bandPlan = *PlanFromKey(plan);
        }
        QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
        QSignalSpy edited(f.window.get(), &frmChannel::configurationEdited);
        f.At(3, col::Rx);
        Type(typed);
        Key(Qt::Key_Return);
        QCOMPARE(f.Cell(3, col::Tx), tx);
        QCOMPARE(edited.size(), 1); // one step of the history
    }

    // A key typed on a tone or list cell opens its editor with that key; "=" in a tone editor sets the
    // tone both ways and goes on to Name; "=" on a tone cell copies the other direction's tone; F2 goes
    // to Name; Enter in Name goes on to the next row's RX Freq.
    void typingGoesWhereTheUserLooks() {
        Fixture f(BandPlan::None);
        QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
        QVERIFY(!f.window->TypeCell(2, col::Rx, QStringLiteral("145.5")).why.IsSet());
        QVERIFY(!f.window->TypeCell(2, col::Decode, QStringLiteral("88.5")).why.IsSet());
        f.At(2, col::Decode);
        Type(QStringLiteral("1")); // over the 88.5 shown
        QCOMPARE(f.window->CboChannel[0]->currentText(), QStringLiteral("1"));
        Type(QStringLiteral("23"));
        Key(Qt::Key_Return);
        QCOMPARE(f.Cell(2, col::Decode), QStringLiteral("123.0"));
        QCOMPARE(f.Cell(2, col::Encode), QStringLiteral("None"));

        f.At(2, col::Encode);
        Type(QStringLiteral("=")); // Decode's tone copied
        QCOMPARE(f.Cell(2, col::Encode), QStringLiteral("123.0"));

        f.At(2, col::Decode);
        Type(QStringLiteral("100="));
        QCOMPARE(f.Cell(2, col::Decode), QStringLiteral("100.0"));
        QCOMPARE(f.Cell(2, col::Encode), QStringLiteral("100.0"));
        QCOMPARE(f.G().Col(), col::Name);
        Type(QStringLiteral("home"));
        Key(Qt::Key_Return);
        QCOMPARE(f.Cell(2, col::Name), QStringLiteral("HOME  "));
        QCOMPARE(std::pair(f.G().Row(), f.G().Col()), std::pair(3, col::Rx));

        f.At(2, col::Power);
        Type(QStringLiteral("l"));
        Key(Qt::Key_Return);
        QCOMPARE(f.Cell(2, col::Power), QStringLiteral("Low"));

        f.At(2, col::Rx);
        Key(Qt::Key_F2);
        QCOMPARE(f.G().Col(), col::Name);
    }

    // Cells selected down one column (Shift+Down) take a tone or an item chosen there, all in one step.
    void columnSelectionSetsEveryRow_data() {
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("tone") << int(col::Decode) << "67"
                              << "67.0";
        QTest::newRow("list") << int(col::Bandwidth) << "n"
                              << "Narrow";
    }
    void columnSelectionSetsEveryRow() {
        QFETCH(int, column);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        Fixture f(BandPlan::None);
        QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
        for (int c = 4; c <= 7; ++c)
            QVERIFY(!f.window->TypeCell(c, col::Rx, QStringLiteral("145.5")).why.IsSet());
        f.At(4, column);
        QSignalSpy edited(f.window.get(), &frmChannel::configurationEdited);
        for (int i = 0; i < 2; ++i)
            QTest::keyClick(f.window->ChannelGrid, Qt::Key_Down, Qt::ShiftModifier);
        Type(typed);
        Key(Qt::Key_Return);
        for (int c = 4; c <= 6; ++c)
            QCOMPARE(f.Cell(c, column), shown);
        QVERIFY(f.Cell(7, column) != shown);
        QCOMPARE(edited.size(), 1);
    }
};

QTEST_MAIN(TestChannelEntry)
#include "test_channel_entry.moc"
