// Rows of the channel grid: selection by the row headers, the row operations and their keys, lists set
// in several rows at once, rows through the clipboard.

#include "core/codeplug/tone_tables.h"
#include "gui/editors/channels/channel_clipboard.h"
#include "gui/editors/channels/channel_window.h"
#include "gui/widgets/grid_editing.h"
#include "support/gui_support.h"

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QtTest>

using namespace velor;
using test::Key;

namespace {
// Channels 1-5 in use on 145.1 ... 145.5 MHz, named D, B, E, A, C.
constexpr const char *kNames = "DBEAC";

struct Fixture {
    ProgramState state;
    test::Answers answers;
    std::unique_ptr<frmChannel> window;

    explicit Fixture(int language = 0) {
        state.CurrentLanguage = language;
        state.ToneNames = ToneNames(language);
        state.document.New();
        answers.Install(state);
        for (int c = 1; c <= 5; ++c) {
            Channel ch = Channel::Created(Freq::FromUnits(uint32_t(14500000 + c * 10000)));
            ch.name = ChannelNameFromText(QString(QLatin1Char(kNames[c - 1])));
            ch.Store(state.image(), c);
        }
        state.image()[kChannelReference] = 2; // channel 3, "E"
        window = std::make_unique<frmChannel>(state);
        window->resize(1300, 600);
        window->show();
        window->activateWindow();
    }
    // The names of channels 1-6 in order, "-" for an empty channel, read from the image.
    QString Names() const {
        QString names;
        for (int c = 1; c <= 6; ++c)
            names += GetChannelUsed(state.image(), c) ? GetChannelName(state.image(), c).trimmed()
                                                      : QStringLiteral("-");
        return names;
    }
    QHeaderView *Rows() const { return window->ChannelGrid->verticalHeader(); }
    void ClickHeader(int row, Qt::KeyboardModifiers mods = {}) {
        const int y = Rows()->sectionViewportPosition(row - 1) + Rows()->sectionSize(row - 1) / 2;
        QTest::mouseClick(Rows()->viewport(), Qt::LeftButton, mods, QPoint(Rows()->width() / 2, y));
    }
    // Selects whole rows first..last by their headers (none when first is 0), or makes `first` current.
    void Select(int first, int last) {
        if (last == 0) {
            window->ChannelGrid->clearSelection();
            window->GetGrid().SetCurrent(first, 1);
        } else {
            ClickHeader(first);
            if (last != first)
                ClickHeader(last, Qt::ShiftModifier);
        }
        window->ChannelGrid->setFocus();
    }
};
} // namespace

class TestChannelRows : public QObject {
    Q_OBJECT

private slots:
    void rowOperations_data() {
        QTest::addColumn<int>("first"); // selected rows first..last; last 0: only the current row
        QTest::addColumn<int>("last");
        QTest::addColumn<QKeySequence>("keys"); // empty: the action named by `action`
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("reply"); // to a question, if one is asked
        QTest::addColumn<QString>("names");
        QTest::addColumn<int>("reference"); // byte 0x0C6C afterwards
        QTest::addColumn<int>("announced");
        const QKeySequence none;
        QTest::newRow("insert") << 2 << 0 << QKeySequence(Qt::Key_Insert) << "" << 0 << "D-BEAC" << 3 << 1;
        QTest::newRow("delete one, no question")
            << 2 << 0 << QKeySequence(Qt::Key_Delete) << "" << 0 << "D-EAC-" << 2 << 1;
        QTest::newRow("delete several, yes")
            << 2 << 3 << QKeySequence(Qt::Key_Delete) << "" << button::Yes << "D--AC-" << 0xFF << 1;
        QTest::newRow("delete several, no")
            << 2 << 3 << QKeySequence(Qt::Key_Delete) << "" << button::No << "DBEAC-" << 2 << 0;
        QTest::newRow("delete and move up")
            << 2 << 0 << QKeySequence(Qt::CTRL | Qt::Key_Delete) << "" << 0 << "DEAC--" << 1 << 1;
        QTest::newRow("delete two and move up")
            << 1 << 2 << QKeySequence(Qt::CTRL | Qt::Key_Delete) << "" << button::Yes << "EAC---" << 0 << 1;
        QTest::newRow("move up") << 3 << 0 << QKeySequence(Qt::ALT | Qt::Key_Up) << "" << 0 << "DEBAC-" << 1
                                 << 1;
        QTest::newRow("move a block down")
            << 2 << 3 << QKeySequence(Qt::ALT | Qt::Key_Down) << "" << 0 << "DABEC-" << 3 << 1;
        QTest::newRow("move up at the top")
            << 1 << 0 << QKeySequence(Qt::ALT | Qt::Key_Up) << "" << 0 << "DBEAC-" << 2 << 0;
        QTest::newRow("sort all by name") << 1 << 0 << none << "actSortName" << 0 << "ABCDE-" << 4 << 1;
        QTest::newRow("sort a selection by name")
            << 1 << 3 << none << "actSortName" << 0 << "BDEAC-" << 2 << 1;
        QTest::newRow("sort by frequency: already")
            << 1 << 6 << none << "actSortFrequency" << 0 << "DBEAC-" << 2 << 0;
        QTest::newRow("insert in chinese")
            << 1 << 0 << QKeySequence(Qt::Key_Insert) << "" << 0 << "-DBEAC" << 3 << 1;
    }
    void rowOperations() {
        QFETCH(int, first);
        QFETCH(int, last);
        QFETCH(QKeySequence, keys);
        QFETCH(QString, action);
        QFETCH(int, reply);
        QFETCH(QString, names);
        QFETCH(int, reference);
        QFETCH(int, announced);
        Fixture f(QString::fromLatin1(QTest::currentDataTag()).contains(QLatin1String("chinese")) ? 1 : 0);
        QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
        QCOMPARE(f.Names(), QStringLiteral("DBEAC-"));
        if (reply)
            f.answers.replies = {reply};
        QSignalSpy edited(f.window.get(), &frmChannel::configurationEdited);
        f.Select(first, last);
        if (keys.isEmpty())
            f.window->findChild<QAction *>(action)->trigger();
        else
            QTest::keySequence(f.window->ChannelGrid, keys);
        QCOMPARE(f.Names(), names);
        QCOMPARE(int(f.state.image()[kChannelReference]), reference);
        QCOMPARE(edited.count(), announced);
        QCOMPARE(f.answers.asked.size(), reply ? 1 : 0);
        // The grid shows what the image holds.
        for (int c = 1; c <= 6; ++c)
            QCOMPARE(f.window->GetGrid().TextMatrix(c, col::Name).trimmed(),
                     names[c - 1] == QLatin1Char('-') ? QString() : QString(names[c - 1]));
    }

    // Moving keeps the moved rows selected, so that the key can be pressed again.
    void movingTwiceKeepsTheSelection() {
        Fixture f;
        QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
        f.Select(4, 5);
        QTest::keySequence(f.window->ChannelGrid, QKeySequence(Qt::ALT | Qt::Key_Up));
        QTest::keySequence(f.window->ChannelGrid, QKeySequence(Qt::ALT | Qt::Key_Up));
        QCOMPARE(f.Names(), QStringLiteral("DACBE-"));
        QCOMPARE(f.window->TargetRows(), (std::vector<int>{2, 3}));
    }

    // Ctrl+A selects every row; Del then asks once and empties them all in one change.
    void selectAllAndDelete() {
        Fixture f;
        QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
        f.window->ChannelGrid->setFocus();
        QTest::keySequence(f.window->ChannelGrid, QKeySequence::SelectAll);
        QCOMPARE(f.window->TargetRows().size(), size_t(kChannelCount));
        QSignalSpy edited(f.window.get(), &frmChannel::configurationEdited);
        QTest::keyClick(f.window->ChannelGrid, Qt::Key_Delete);
        QCOMPARE(f.answers.Texts(), QStringList{QStringLiteral("Delete 5 channels?")});
        QCOMPARE(f.Names(), QStringLiteral("------"));
        QCOMPARE(edited.count(), 1);
    }

    // A ready set chosen in its dialog goes into the free rows from the current one, never over the
    // channels in use, in one step; the channels outside the bands are named in one message.
    void channelSetIntoFreeRows_data() {
        QTest::addColumn<QString>("set");
        QTest::addColumn<int>("bandBLower"); // band A stays 144-146 MHz
        QTest::addColumn<int>("bandBUpper");
        QTest::addColumn<int>("current");
        QTest::addColumn<QStringList>("placedNames"); // channels 6... on, in order
        QTest::addColumn<QStringList>("leftOut");
        QTest::newRow("murs after the used rows")
            << QStringLiteral("murs") << 136 << 174 << 3
            << QStringList{"MURS1", "MURS2", "MURS3", "MURS4", "MURS5"} << QStringList{};
        QStringList frs;
        for (int n : {1, 2, 3, 4, 5, 6, 7, 15, 16, 17, 18, 19, 20, 21, 22})
            frs << QStringLiteral("FRS%1").arg(n);
        QTest::newRow("frs-gmrs with 467 MHz outside band B")
            << QStringLiteral("frs-gmrs") << 400 << 465 << 2 << frs
            << QStringList{"FRS8", "FRS9", "FRS10", "FRS11", "FRS12", "FRS13", "FRS14"};
    }
    void channelSetIntoFreeRows() {
        QFETCH(QString, set);
        QFETCH(int, bandBLower);
        QFETCH(int, bandBUpper);
        QFETCH(int, current);
        QFETCH(QStringList, placedNames);
        QFETCH(QStringList, leftOut);
        Fixture f;
        test::UseBandB(f.state, bandBLower, bandBUpper);
        f.Select(current, 0);
        QSignalSpy edited(f.window.get(), &frmChannel::configurationEdited);
        QStringList offered;
        test::WithModal([&] { f.window->InsertChannelSet(); },
                        [&](QWidget *dialog) {
                            auto *list = dialog->findChild<QListWidget *>(QStringLiteral("SetList"));
                            for (int i = 0; i < list->count(); ++i) {
                                offered << list->item(i)->text();
                                if (list->item(i)->data(Qt::UserRole).toString() == set)
                                    list->setCurrentRow(i);
                            }
                            dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
                        });
        QVERIFY2(offered.contains(QStringLiteral("MURS, United States (5 channels)")),
                 qPrintable(offered.join('|')));
        QCOMPARE(f.Names().left(5), QStringLiteral("DBEAC"));
        QCOMPARE(edited.count(), 1);
        for (int i = 0; i < placedNames.size(); ++i)
            QCOMPARE(GetChannelName(f.state.image(), 6 + i).trimmed(), placedNames[i]);
        QVERIFY(!GetChannelUsed(f.state.image(), 6 + int(placedNames.size())));
        if (leftOut.isEmpty()) {
            QVERIFY(f.answers.asked.isEmpty());
        } else {
            QCOMPARE(f.answers.asked.size(), 1);
            const QString text = f.answers.asked.front().text;
            for (const QString &name : leftOut)
                QVERIFY2(text.contains(name + QStringLiteral(" (")), qPrintable(text));
            QVERIFY2(!text.contains(QStringLiteral("FRS7 (")), qPrintable(text));
        }
    }

    // Ctrl+F asks for a name, frequency or tone and goes to the next channel with it; F3 and Shift+F3
    // go on forward and back, wrapping round; a text no channel has is said in the status strip.
    void findByNameFrequencyOrTone_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("keys");    // after Ctrl+F: '+' F3, '-' Shift+F3
        QTest::addColumn<QList<int>>("rows"); // the current row after Ctrl+F and after each key
        QTest::addColumn<int>("column");      // where Ctrl+F lands
        QTest::newRow("name, any case") << "a"
                                        << "+" << QList<int>{4, 4} << int(col::Name);
        QTest::newRow("frequency") << "145.3"
                                   << "" << QList<int>{3} << int(col::Rx);
        QTest::newRow("tone, both ways round") << "100"
                                               << "++-" << QList<int>{2, 5, 2, 5} << int(col::Decode);
        QTest::newRow("encode only") << "88.5"
                                     << "" << QList<int>{5} << int(col::Encode);
        QTest::newRow("no match") << "xyz"
                                  << "+" << QList<int>{1, 1} << int(col::Rx);
    }
    void findByNameFrequencyOrTone() {
        QFETCH(QString, text);
        QFETCH(QString, keys);
        QFETCH(QList<int>, rows);
        QFETCH(int, column);
        Fixture f;
        QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
        QStringList notes;
        f.state.statusMessage = [&](const QString &note) { notes << note; };
        QCOMPARE(f.window->TypeCell(2, col::Decode, QStringLiteral("100.0")).why.IsSet(), false);
        QCOMPARE(f.window->TypeCell(5, col::Decode, QStringLiteral("100.0")).why.IsSet(), false);
        QCOMPARE(f.window->TypeCell(5, col::Encode, QStringLiteral("88.5")).why.IsSet(), false);
        f.window->GetGrid().SetCurrent(1, col::Rx);
        f.window->ChannelGrid->setFocus();
        notes.clear();
        const QString dialog =
            test::WithModal([&] { QTest::keySequence(f.window->ChannelGrid, QKeySequence::Find); },
                            [&](QWidget *w) {
                                w->findChild<QLineEdit *>(QStringLiteral("FindText"))->setText(text);
                                w->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
                            });
        QCOMPARE(dialog, QStringLiteral("FindDialog"));
        QCOMPARE(f.window->GetGrid().Row(), rows[0]);
        QCOMPARE(f.window->GetGrid().Col(), column);
        f.window->activateWindow(); // the keys go to it once the dialog is gone
        QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
        for (int i = 0; i < keys.size(); ++i) {
            QTest::keyClick(f.window->ChannelGrid, Qt::Key_F3,
                            keys[i] == QLatin1Char('-') ? Qt::ShiftModifier : Qt::NoModifier);
            QCOMPARE(f.window->GetGrid().Row(), rows[i + 1]);
        }
        const bool found = rows[0] != 1;
        QCOMPARE(notes.contains(QStringLiteral("No channel matches “xyz”.")), !found);
    }

    void insertRefusedWhenTheLastChannelIsUsed() {
        Fixture f;
        Channel::Created(Freq::FromUnits(14590000)).Store(f.state.image(), kChannelCount);
        f.window->RefreshChannel();
        QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
        const MemoryImage before = f.state.image();
        QSignalSpy edited(f.window.get(), &frmChannel::configurationEdited);
        f.Select(2, 0);
        QTest::keyClick(f.window->ChannelGrid, Qt::Key_Insert);
        QVERIFY(f.state.image() == before);
        QCOMPARE(edited.count(), 0);
        QCOMPARE(f.answers.Texts(),
                 QStringList{
                     QStringLiteral("Channel 128 is in use: delete or move it before inserting a channel.")});
    }

    // A list item chosen in one of several selected rows goes to all of them (and only to used ones),
    // also when the edited row already showed it; one change.
    void listSetInAllSelectedRows() {
        Fixture f;
        QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
        f.window->TypeCell(2, col::Power, QStringLiteral("Low"));
        f.Select(2, 6);
        QCOMPARE(f.window->TargetRows(), (std::vector<int>{2, 3, 4, 5, 6}));
        QSignalSpy edited(f.window.get(), &frmChannel::configurationEdited);
        QTableView *grid = f.window->ChannelGrid;
        const QRect cell = grid->visualRect(grid->model()->index(1, col::Power - 1));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
        QComboBox *list = f.window->CboChannel[1];
        QVERIFY(list->isVisible());
        QCOMPARE(f.window->TargetRows().size(), size_t(5)); // the click kept the rows selected
        list->setCurrentIndex(0);                           // Low, as row 2 already is
        Key(Qt::Key_Return);
        QCOMPARE(edited.count(), 1);
        for (int c = 1; c <= 6; ++c)
            QCOMPARE(GetRecordBits(f.state.image(), c, rec::kPower) == 0, c >= 2 && c <= 5);
        QVERIFY(!GetChannelUsed(f.state.image(), 6));
    }

    // A tone chosen in the tone list for several selected rows is set in all of them, even when the edited
    // row already has it; one change.
    void toneSetInAllSelectedRows_data() {
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("typed"); // into the tone list of row 3, replacing its text
        QTest::addColumn<QString>("tones"); // the column's tones of channels 1-5 after Enter
        QTest::newRow("decode") << int(col::Decode) << "88.5"
                                << "None 88.5 88.5 88.5 None";
        QTest::newRow("encode, a DCS code") << int(col::Encode) << "D023N"
                                            << "None D023N D023N D023N None";
        QTest::newRow("the edited row has it already") << int(col::Decode) << "100"
                                                       << "None 100.0 100.0 100.0 None";
    }
    void toneSetInAllSelectedRows() {
        QFETCH(int, column);
        QFETCH(QString, typed);
        QFETCH(QString, tones);
        Fixture f;
        QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
        f.window->TypeCell(3, col::Decode, QStringLiteral("100"));
        f.Select(2, 4);
        QSignalSpy edited(f.window.get(), &frmChannel::configurationEdited);
        QTableView *grid = f.window->ChannelGrid;
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                          grid->visualRect(grid->model()->index(2, column - 1)).center());
        QComboBox *list = f.window->CboChannel[0];
        QVERIFY(list->isVisible());
        list->lineEdit()->selectAll();
        test::Type(typed);
        Key(Qt::Key_Return);
        QCOMPARE(edited.count(), 1);
        QStringList shown;
        for (int c = 1; c <= 5; ++c)
            shown << f.window->GetGrid().TextMatrix(c, column);
        QCOMPARE(shown.join(QLatin1Char(' ')), tones);
        QCOMPARE(f.window->TargetRows(), (std::vector<int>{2, 3, 4}));
    }

    // A list or tone cell of the selection opened by a click and left by a click on another cell, without
    // a choice, changes nothing: the other selected rows keep their values.
    void leavingAnUnchangedCellSetsNothing_data() {
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("away");    // the row clicked afterwards (its Name cell)
        QTest::addColumn<bool>("picked"); // the shown item picked from the drop-down before leaving
        QTest::newRow("power, click outside the selection") << int(col::Power) << 8 << false;
        QTest::newRow("power, click inside the selection") << int(col::Power) << 4 << false;
        QTest::newRow("decode, click outside the selection") << int(col::Decode) << 8 << false;
        QTest::newRow("power picked: set in all rows") << int(col::Power) << 8 << true;
    }
    void leavingAnUnchangedCellSetsNothing() {
        QFETCH(int, column);
        QFETCH(int, away);
        QFETCH(bool, picked);
        Fixture f;
        QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
        f.window->TypeCell(2, col::Power, QStringLiteral("Low"));
        f.window->TypeCell(2, col::Decode, QStringLiteral("88.5"));
        const QByteArray before = f.state.image().Slice(0, 16 * 6);
        f.Select(2, 4);
        QSignalSpy edited(f.window.get(), &frmChannel::configurationEdited);
        QTableView *grid = f.window->ChannelGrid;
        const auto click = [grid](int row, int c) {
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                              grid->visualRect(grid->model()->index(row - 1, c - 1)).center());
        };
        click(3, column);
        QComboBox *editor = f.window->CboChannel[column == col::Power ? 1 : 0];
        QVERIFY(editor->isVisible());
        if (picked)
            emit editor->activated(editor->currentIndex()); // High, as row 3 shows
        click(away, col::Name);
        QCOMPARE(edited.count(), picked ? 1 : 0);
        QCOMPARE(f.state.image().Slice(0, 16 * 6) == before, !picked);
        QCOMPARE(GetRecordBits(f.state.image(), 2, rec::kPower) == 0, !picked); // row 2 was Low
    }

    // Three varied channels copied with Ctrl+C and pasted elsewhere with Ctrl+V are the same bytes there,
    // whatever the interface language; one change for the paste.
    void clipboardRoundTrip_data() {
        QTest::addColumn<int>("copyLanguage");
        QTest::addColumn<int>("pasteLanguage");
        QTest::newRow("english") << 0 << 0;
        QTest::newRow("chinese to english") << 1 << 0;
        QTest::newRow("english to chinese") << 0 << 1;
    }
    void clipboardRoundTrip() {
        QFETCH(int, copyLanguage);
        QFETCH(int, pasteLanguage);
        Fixture f(copyLanguage);
        QStringList notes;
        f.state.statusMessage = [&notes](const QString &text) { notes << text; };
        MemoryImage &image = f.state.image();
        // Channel 2: a repeater with DCS, narrow, low, no scan, BCL QT/DQT, PTT EOT, scrambler 5 on,
        // compander and VOX on, auto response off; channel 3: DTMF signalling, no TX frequency.
        image.Write(RecordAddress(2), {0x14, 0x52, 0x00, 0x00, 0x14, 0x46, 0x00, 0x00, 0x80, 0x23, 0xC7, 0x54,
                                       0x26, 0x92, 0x7F, 0xFF});
        SetScanAdd(image, 2, false);
        image.Write(RecordAddress(3), {0x14, 0x53, 0x12, 0x50, 0xFF, 0xFF, 0xFF, 0xFF, 0x08, 0x85, 0xFF, 0xFF,
                                       0x19, 0x04, 0xFF, 0xFF});
        SetChannelName(image, 3, QStringLiteral("AB-1"));
        f.window->RefreshChannel();
        QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
        f.Select(1, 3);
        QTest::keySequence(f.window->ChannelGrid, QKeySequence::Copy);
        const QString copied = QGuiApplication::clipboard()->text();
        QVERIFY2(
            copied.startsWith(QStringLiteral("RX Freq\tTX Freq\tDecode\tEncode\tTX Power\tScan Add\tW/N\t"
                                             "BCL\tPTT ID\tName\tScramblerNo.\tVox\tCompander\tScrambler\t"
                                             "Opt Signal\tAutoResponse\n")),
            qPrintable(copied));
        QCOMPARE(copied.count(QLatin1Char('\n')), 4);

        f.state.CurrentLanguage = pasteLanguage;
        f.window->RefreshChannel();
        QSignalSpy edited(f.window.get(), &frmChannel::configurationEdited);
        f.Select(40, 0);
        QTest::keySequence(f.window->ChannelGrid, QKeySequence::Paste);
        QCOMPARE(edited.count(), 1);
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(image.Slice(RecordAddress(40 + i), 16), image.Slice(RecordAddress(1 + i), 16));
            QCOMPARE(image.Slice(kNameBase + 8 * (39 + i), 8), image.Slice(kNameBase + 8 * i, 8));
            QCOMPARE(GetChannelUsed(image, 40 + i), true);
            QCOMPARE(GetScanAdd(image, 40 + i), GetScanAdd(image, 1 + i));
        }
        QCOMPARE(notes.last(),
                 pasteLanguage ? QStringLiteral("已粘贴 3 个信道") : QStringLiteral("3 channels pasted"));
    }

    // Cut puts the rows on the clipboard and empties them without a question; one change.
    void cutEmptiesTheRows() {
        Fixture f;
        QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
        QSignalSpy edited(f.window.get(), &frmChannel::configurationEdited);
        f.Select(2, 3);
        QTest::keySequence(f.window->ChannelGrid, QKeySequence::Cut);
        QCOMPARE(f.Names(), QStringLiteral("D--AC-"));
        QCOMPARE(edited.count(), 1);
        QVERIFY(f.answers.asked.isEmpty());
        QCOMPARE(QGuiApplication::clipboard()->text().count(QLatin1Char('\n')), 3);
        f.Select(6, 0);
        QTest::keySequence(f.window->ChannelGrid, QKeySequence::Paste);
        QCOMPARE(f.Names(), QStringLiteral("D--ACB"));
    }

    // Pasted values go through the typing rules; what cannot be stored is skipped, counted and explained.
    void pastedValues_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<QList<int>>("selected");
        QTest::addColumn<QString>("summary");
        QTest::addColumn<QString>(
            "cells"); // channel 1-6's RX, TX, Decode, Encode, Power after it, ";"-separated rows
        const QString header = QStringLiteral("RX Freq\tTX Freq\tDecode\tName\n");
        const QString base =
            QStringLiteral("145.10000 145.10000 None None High;145.20000 145.20000 None None High;"
                           "145.30000 145.30000 None None High;");
        QTest::newRow("cells: a tone, a list text in chinese")
            << "88.5\tD023N\t低" << 2 << 3 << QList<int>() << "3 values pasted"
            << "145.10000 145.10000 None None High;145.20000 145.20000 88.5 D023N Low;"
               "145.30000 145.30000 None None High;";
        QTest::newRow("cells: refused tone and choice")
            << "D023\td754i\tMedium" << 1 << 3 << QList<int>()
            << "1 value pasted; 2 not pasted: “D023” is not a tone; “Medium” is not a choice of TX Power"
            << "145.10000 145.10000 None D754I High;" + base.section(QLatin1Char(';'), 1);
        QTest::newRow("cells: offsets in TX")
            << "-0.6\n+\n=" << 1 << 2 << QList<int>() << "2 values pasted"
            << "145.10000 144.50000 None None High;145.20000 145.80000 None None High;"
               "145.30000 145.30000 None None High;";
        // Blank cells of a range store nothing (an RX typed empty would delete the channel).
        QTest::newRow("cells: out of band, empty channel")
            << "450\n\n\n\n\t88.5" << 1 << 1 << QList<int>()
            << "0 values pasted; 2 not pasted: 450 MHz is outside 144–146 MHz; “88.5”: the channel is empty"
            << base;
        QTest::newRow("cells: a new channel from its RX")
            << "145.6\t145.00" << 6 << 1 << QList<int>() << "2 values pasted"
            << base + "145.60000 145.00000 None None High;";
        QTest::newRow("one value into the selected rows")
            << "Low" << 1 << 5 << QList<int>{1, 3} << "2 values pasted"
            << "145.10000 145.10000 None None Low;145.20000 145.20000 "
               "None None High;145.30000 145.30000 None None Low;";
        QTest::newRow("rows: from the current row, name kept")
            << header + "144.5\t\t67.0\tx,y\n"
            << 2 << 7 << QList<int>() << "1 channel pasted"
            << "145.10000 145.10000 None None High;144.50000  67.0  High;145.30000 145.30000 None None High;";
        QTest::newRow("rows: a refused RX keeps the channel")
            << header + "150\t150\tNone\tZ\n"
            << 1 << 1 << QList<int>() << "0 channels pasted; 1 not pasted: 150 MHz is outside 144–146 MHz"
            << base;
        QTest::newRow("rows: an empty line empties the channel")
            << header + "\t\t\t\n"
            << 1 << 1 << QList<int>{3} << "1 channel pasted"
            << "145.10000 145.10000 None None High;145.20000 145.20000 None None High;";
        QTest::newRow("rows: past channel 128")
            << header + "145\t\t\t\n146.5\t\t\t\n"
            << 128 << 1 << QList<int>() << "1 channel pasted; 1 not pasted: no channel after 128" << base;
    }
    void pastedValues() {
        QFETCH(QString, text);
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(QList<int>, selected);
        QFETCH(QString, summary);
        QFETCH(QString, cells);
        ChannelList channels{};
        for (int c = 1; c <= 3; ++c)
            channels[size_t(c - 1)] = Channel::Created(Freq::FromUnits(uint32_t(14500000 + c * 10000)));
        BandLimits bands;
        bands.lower = {144, 144};
        bands.upper = {146, 146};
        const PasteReport report =
            PasteText(channels, text,
                      PasteTarget{row, column, std::vector<int>(selected.begin(), selected.end())}, bands);
        QCOMPARE(PasteSummary(report, 0), summary);
        QString shown;
        for (int c = 1; c <= 6; ++c) {
            const Channel &ch = channels[size_t(c - 1)];
            if (!ch.inUse)
                continue;
            const RowTexts t = CellTexts(ChannelColumns(), ch, 0);
            shown += QStringList{t[col::Rx], t[col::Tx], t[col::Decode], t[col::Encode], t[col::Power]}.join(
                         QLatin1Char(' ')) +
                     QLatin1Char(';');
        }
        QCOMPARE(shown, cells);
    }

    // Cells quoted as spreadsheets quote them keep their tabs and line ends: a quoted cell is one value
    // wherever its quotes close, and a quote that never closes is a character like any other.
    void quotedCellsKeepTheirLineEnds_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("column"); // the current cell's column, in row 1
        QTest::addColumn<QString>("summary");
        QTest::addColumn<QString>("names"); // of channels 1-3, "-" for an empty one
        QTest::newRow("rows: a line end inside a quoted name")
            << "RX Freq\tName\n145.7\t\"AB\nCD\"\n145.8\t\"E\"\"F\"\n"
            << 1 << "2 channels pasted"
            << "ABCD EF C";
        QTest::newRow("values: a tab inside a quoted name") << "\"X\tY\"" << col::Name << "1 value pasted"
                                                            << "XY B C";
        QTest::newRow("values: a quote that never closes") << "\"XY\nZ" << col::Name << "2 values pasted"
                                                           << "XY Z C";
    }
    void quotedCellsKeepTheirLineEnds() {
        QFETCH(QString, text);
        QFETCH(int, column);
        QFETCH(QString, summary);
        QFETCH(QString, names);
        ChannelList channels{};
        for (int c = 1; c <= 3; ++c) {
            channels[size_t(c - 1)] = Channel::Created(Freq::FromUnits(uint32_t(14500000 + c * 10000)));
            channels[size_t(c - 1)].name = ChannelNameFromText(QString(QChar(u'@' + c)));
        }
        BandLimits bands;
        const PasteReport report = PasteText(channels, text, PasteTarget{1, column, {}}, bands);
        QCOMPARE(PasteSummary(report, 0), summary);
        QStringList shown;
        for (int c = 1; c <= 3; ++c)
            shown << (channels[size_t(c - 1)].inUse ? channels[size_t(c - 1)].NameText().trimmed()
                                                    : QStringLiteral("-"));
        QCOMPARE(shown.join(QLatin1Char(' ')), names);
    }

    // Deleting several rows asks with the number of channels in use among them, one in the singular.
    void deleteQuestionCountsTheUsedChannels_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("first"); // rows first..last selected; channels 1-5 are in use
        QTest::addColumn<int>("last");
        QTest::addColumn<QString>("question");
        QTest::newRow("one in use") << 0 << 5 << 7 << "Delete 1 channel?";
        QTest::newRow("two in use") << 0 << 4 << 7 << "Delete 2 channels?";
        QTest::newRow("one in use, chinese") << 1 << 5 << 7 << "删除 1 个信道？";
    }
    void deleteQuestionCountsTheUsedChannels() {
        QFETCH(int, language);
        QFETCH(int, first);
        QFETCH(int, last);
        QFETCH(QString, question);
        Fixture f(language);
        QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
        f.answers.replies = {button::No};
        f.Select(first, last);
        f.window->DeleteChannels();
        QCOMPARE(f.answers.Texts(), QStringList{question});
    }

    // The paste's line counts one channel or one value in the singular in English; Chinese has one form.
    void pasteSummaryCounts_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<bool>("wholeRows");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("summary");
        QTest::newRow("one channel") << 0 << true << 1 << "1 channel pasted";
        QTest::newRow("two channels") << 0 << true << 2 << "2 channels pasted";
        QTest::newRow("no channel") << 0 << true << 0 << "0 channels pasted";
        QTest::newRow("one value") << 0 << false << 1 << "1 value pasted";
        QTest::newRow("eleven values") << 0 << false << 11 << "11 values pasted";
        QTest::newRow("one channel, chinese") << 1 << true << 1 << "已粘贴 1 个信道";
        QTest::newRow("one value, chinese") << 1 << false << 1 << "已粘贴 1 个值";
        QTest::newRow("two values, chinese") << 1 << false << 2 << "已粘贴 2 个值";
    }
    void pasteSummaryCounts() {
        QFETCH(int, language);
        QFETCH(bool, wholeRows);
        QFETCH(int, count);
        QFETCH(QString, summary);
        PasteReport report;
        report.wholeRows = wholeRows;
        (wholeRows ? report.channels : report.values) = count;
        QCOMPARE(PasteSummary(report, language), summary);
    }

    // Values without a header line pasted while whole rows are selected go into those rows from the top
    // one, whichever end of the selection was clicked last; one value goes into every selected row.
    void pastedValuesIntoSelectedRows_data() {
        QTest::addColumn<int>("first"); // the header clicked first, then the one Shift-clicked
        QTest::addColumn<int>("last");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("rx"); // RX of channels 1-5 after the paste
        QTest::newRow("three values, selected downwards")
            << 2 << 4 << "144.2\n144.3\n144.4"
            << "145.10000 144.20000 144.30000 144.40000 145.50000";
        QTest::newRow("three values, selected upwards")
            << 4 << 2 << "144.2\n144.3\n144.4"
            << "145.10000 144.20000 144.30000 144.40000 145.50000";
        QTest::newRow("one value, every selected row") << 2 << 4 << "144.6"
                                                       << "145.10000 144.60000 144.60000 144.60000 145.50000";
    }
    void pastedValuesIntoSelectedRows() {
        QFETCH(int, first);
        QFETCH(int, last);
        QFETCH(QString, text);
        QFETCH(QString, rx);
        Fixture f;
        QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
        f.Select(first, last);
        f.window->PasteFrom(text);
        QStringList shown;
        for (int c = 1; c <= 5; ++c)
            shown << f.window->GetGrid().TextMatrix(c, col::Rx);
        QCOMPARE(shown.join(QLatin1Char(' ')), rx);
    }

    // The row menu opened on a cell of the selection and closed with Esc (or by a click elsewhere) leaves
    // the rows selected; a click on a cell of the selection then keeps them selected too.
    void rowMenuClosedKeepsTheSelection_data() {
        QTest::addColumn<int>("menuRow");  // the row right-clicked
        QTest::addColumn<int>("clickRow"); // the row whose Power cell is clicked afterwards
        QTest::newRow("same row") << 3 << 3;
        QTest::newRow("another selected row") << 3 << 4;
        QTest::newRow("menu on the header") << 0 << 2;
    }
    void rowMenuClosedKeepsTheSelection() {
        QFETCH(int, menuRow);
        QFETCH(int, clickRow);
        Fixture f;
        QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
        f.Select(2, 4);
        QTableView *grid = f.window->ChannelGrid;
        const auto cellCentre = [grid](int row, int column) {
            return grid->visualRect(grid->model()->index(row - 1, column - 1)).center();
        };
        QWidget *target = menuRow > 0 ? grid->viewport() : f.Rows()->viewport();
        const QPoint at = menuRow > 0
                              ? cellCentre(menuRow, col::Name)
                              : QPoint(f.Rows()->width() / 2, f.Rows()->sectionViewportPosition(2) + 4);
        bool closed = false;
        QTimer::singleShot(0, [&closed] {
            if (QWidget *menu = QApplication::activePopupWidget()) {
                QTest::keyClick(menu, Qt::Key_Escape);
                closed = true;
            }
        });
        QTest::mousePress(target, Qt::RightButton, {}, at);
        QTest::mouseRelease(target, Qt::RightButton, {}, at);
        QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, at, target->mapToGlobal(at));
        QApplication::sendEvent(target, &menuEvent);
        QVERIFY(closed);
        QCOMPARE(f.window->TargetRows(), (std::vector<int>{2, 3, 4}));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cellCentre(clickRow, col::Power));
        QVERIFY(f.window->CboChannel[1]->isVisible());
        QCOMPARE(f.window->TargetRows(), (std::vector<int>{2, 3, 4}));
    }

    void contextMenuOffersTheOperations() {
        Fixture f(1);
        QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
        QStringList texts;
        for (QAction *a : f.window->ChannelGrid->actions())
            texts << a->text();
        QVERIFY(texts.contains(QStringLiteral("在此插入空信道")));
        f.state.CurrentLanguage = 0;
        f.window->RefreshChannel();
        texts.clear();
        for (QAction *a : f.window->ChannelGrid->actions())
            texts << a->text();
        for (const char *t : {"Insert empty channel here", "Delete channel(s)", "Delete and move up",
                              "Move up", "Move down", "Sort by frequency", "Sort by name"})
            QVERIFY2(texts.contains(QString::fromLatin1(t)), t);
    }
};

QTEST_MAIN(TestChannelRows)
#include "test_channel_rows.moc"
