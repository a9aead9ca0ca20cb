// The repeater import preview: entries nearest first, the first that fit the free channels ticked, where
// each ticked one goes, and Import as one step of the undo history.

#include "core/codeplug/channel.h"
#include "core/codeplug/channel_codec.h"
#include "gui/editors/channels/repeater_import_window.h"
#include "gui/shell/shell_fixture.h"
#include "support/repeater_fixture.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

using namespace velor;

namespace {

const BandLimits kWide{{136, 400}, {174, 480}}; // band models 1 and 3

// Channels 1..n in use (simplex, 146.52 MHz plus n kHz steps so that none repeats a repeater).
void UseChannels(MemoryImage &image, int n) {
    for (int c = 1; c <= n; ++c) {
        Channel ch = Channel::Created(Freq::FromUnits(uint32_t(14400000 + 250 * c)));
        ch.Store(image, c);
    }
}

QStringList Column(const QTableWidget *grid, int column) {
    QStringList texts;
    for (int r = 0; r < grid->rowCount(); ++r)
        texts << grid->item(r, column)->text();
    return texts;
}

} // namespace

class TestRepeaterImport : public QObject {
    Q_OBJECT

    QTemporaryDir dir;

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void previewNearestFirstAndWhereTheyGo() {
        ProgramState state;
        state.document.New(kWide);
        UseChannels(state.image(), 3);
        RepeaterImportWindow window(state);
        window.txtNear->setText(QStringLiteral("42.3601, -71.0589")); // Boston
        QVERIFY(window.LoadDirectory(test::kRepeaterDirectoryJson, QStringLiteral("fixture.json")));

        enum { Tick, Distance, Output, Offset, Encode, Decode, Callsign, City, Goes };
        const QTableWidget *grid = window.grdEntries;
        // On the air, analog, inside the bands and storable, nearest first; no position last.
        const QStringList calls = Column(grid, Callsign);
        QCOMPARE(calls.first(), QStringLiteral("W1AAA"));
        // off air, status unknown, digital, 220 MHz, bad DCS
        for (const char *left : {"W1CCC", "W1LLL", "W1DDD", "W1FFF", "W1JJJ"})
            QVERIFY2(!calls.contains(QString::fromLatin1(left)), left);
        QCOMPARE(calls.last(), QStringLiteral("W1III"));
        QCOMPARE(grid->item(0, Output)->text(), QStringLiteral("146.94000"));
        QCOMPARE(grid->item(0, Offset)->text(), QStringLiteral("-0.60000"));
        QCOMPARE(grid->item(0, Encode)->text(), QStringLiteral("100.0"));
        QCOMPARE(grid->item(0, Decode)->text(), QString());

        window.chkOnAir->setChecked(false); // the unknown and the off-air ones come in, by distance
        QCOMPARE(Column(grid, Callsign).indexOf(QStringLiteral("W1LLL")), 1); // 0.1 km
        QVERIFY(Column(grid, Callsign).contains(QStringLiteral("W1CCC")));
        window.chkOnAir->setChecked(true);

        // Every entry fits: all ticked, into the free channels from 4 on in the order shown.
        QCOMPARE(window.TickedEntries().size(), grid->rowCount());
        QCOMPARE(grid->item(0, Goes)->text(), QStringLiteral("4"));
        QCOMPARE(grid->item(1, Goes)->text(), QStringLiteral("5"));
        QVERIFY2(window.PlacementText().contains(QStringLiteral("4–%1").arg(3 + grid->rowCount())),
                 qPrintable(window.PlacementText()));
        // Unticking the nearest moves the next one up.
        grid->item(0, Tick)->setCheckState(Qt::Unchecked);
        QCOMPARE(grid->item(0, Goes)->text(), QString());
        QCOMPARE(grid->item(1, Goes)->text(), QStringLiteral("4"));

        // A radius keeps the near ones; the text filter finds by city or notes.
        window.spnRadius->setValue(5);
        QVERIFY(!Column(grid, Callsign).contains(QStringLiteral("W1III"))); // no position
        QVERIFY(Column(grid, Callsign).contains(QStringLiteral("W1BBB")));  // 4.4 km
        window.spnRadius->setValue(0);
        window.txtFind->setText(QStringLiteral("tuesdays"));
        QCOMPARE(Column(grid, Callsign), QStringList{QStringLiteral("W1AAA")});
    }

    void onlyWhatFitsIsTicked() {
        ProgramState state;
        state.document.New(kWide);
        UseChannels(state.image(), kChannelCount - 1); // one free channel
        RepeaterImportWindow window(state);
        QVERIFY(window.LoadDirectory(test::kRepeaterDirectoryJson, QStringLiteral("fixture.json")));
        QTableWidget *grid = window.grdEntries;
        QVERIFY(grid->rowCount() > 2);
        QCOMPARE(window.TickedEntries().size(), 1);
        QCOMPARE(grid->item(0, 8)->text(), QString::number(kChannelCount));
        grid->item(1, 0)->setCheckState(Qt::Checked);
        QCOMPARE(grid->item(1, 8)->text(), QStringLiteral("no room"));
        QVERIFY(window.PlacementText().contains(QStringLiteral("1 do not fit")));
        // Nothing ticked: nothing to import.
        for (int r = 0; r < grid->rowCount(); ++r)
            grid->item(r, 0)->setCheckState(Qt::Unchecked);
        QVERIFY(!window.buttons->button(QDialogButtonBox::Ok)->isEnabled());
    }

    void notADirectoryChangesNothing() {
        ProgramState state;
        state.document.New(kWide);
        test::Answers answers;
        answers.Install(state);
        RepeaterImportWindow window(state);
        QVERIFY(!window.LoadDirectory(QByteArrayLiteral("{\"hello\": 1}"), QStringLiteral("x.json")));
        QCOMPARE(answers.asked.size(), 1);
        QVERIFY(answers.asked.first().text.contains(QStringLiteral("nothing was changed")));
    }

    // From the File menu, in Chinese: the ticked entries go in as one step; Undo gives the image back.
    void importIsOneUndoStep() {
        const QString path = dir.filePath(QStringLiteral("near.json"));
        test::Put(path, test::kRepeaterDirectoryJson);
        test::ShellFixture f(dir.filePath(QStringLiteral("s.ini")), QStringLiteral("1"));
        f.ChooseBands(1, 3); // 136-174 and 400-480 MHz
        // The grids write their rows back before a window on the image opens (an empty row 1 also
        // erases the option byte that names it): the image the import starts from.
        f.window->SaveAll();
        const MemoryImage before = f.state.image();
        f.files = {path};
        QString title;
        test::WithModal([&] { f.window->Dispatch(QStringLiteral("miImportRepeaters")); },
                        [&](QWidget *w) {
                            auto *window = qobject_cast<RepeaterImportWindow *>(w);
                            QVERIFY(window);
                            title = window->windowTitle();
                            window->buttons->button(QDialogButtonBox::Ok)->click();
                        });
        QCOMPARE(title, QStringLiteral("导入中继台"));
        QVERIFY(GetChannelUsed(f.state.image(), 1));
        QCOMPARE(GetChannelName(f.state.image(), 1).trimmed(), QStringLiteral("W1AAA"));
        QCOMPARE(test::ChannelWindow(*f.window)->GetGrid().TextMatrix(1, col::Name).trimmed(),
                 QStringLiteral("W1AAA"));
        QAction *undo = f.window->Action(QStringLiteral("miUndo"));
        QVERIFY(undo->isEnabled());
        undo->trigger();
        QVERIFY(f.state.image() == before);
    }
};

QTEST_MAIN(TestRepeaterImport)
#include "test_repeater_import.moc"
