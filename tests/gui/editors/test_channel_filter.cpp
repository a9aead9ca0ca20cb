// The filter bar of the channel grid: which rows each criterion shows, channel numbers kept, Esc, and row
// operations that reach only the rows shown.

#include "core/codeplug/tone_tables.h"
#include "gui/editors/channels/channel_filter.h"
#include "gui/editors/channels/channel_window.h"
#include "gui/shell/shell_fixture.h"
#include "gui/widgets/grid_editing.h"
#include "support/gui_support.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

using namespace velor;

namespace {
// Band A 136-174 MHz, band B 400-480 MHz.
const BandLimits kBands{{136, 400}, {174, 480}};

struct Stock {
    int c;
    uint32_t rx; // 10 Hz
    const char *name;
    Tone decode, encode;
};

// Channels 1 ALPHA (A, 100.0 both ways), 2 SIMPLX (A, no tone), 3 PMR1 (B, 88.5 encode only), 4 empty,
// 5 RPT70 (B, D023N both ways), 6 BETA (A, 100.0 decode only); the rest empty.
void PutStock(ProgramState &state) {
    const Tone none, t100 = Tone::Ctcss(1000), t885 = Tone::Ctcss(885), d023 = Tone::Dcs(23, false);
    for (const Stock &s : {Stock{1, 14510000, "ALPHA", t100, t100}, Stock{2, 14652000, "SIMPLX", none, none},
                           Stock{3, 44600000, "PMR1", none, t885}, Stock{5, 43850000, "RPT70", d023, d023},
                           Stock{6, 14700000, "BETA", t100, none}}) {
        Channel ch = Channel::Created(Freq::FromUnits(s.rx));
        ch.name = ChannelNameFromText(QString::fromLatin1(s.name));
        ch.rxTone = s.decode;
        ch.txTone = s.encode;
        ch.Store(state.image(), s.c);
    }
}

struct Fixture {
    ProgramState state;
    test::Answers answers;
    std::unique_ptr<frmChannel> window;

    explicit Fixture(int language = 0) {
        state.CurrentLanguage = language;
        state.ToneNames = ToneNames(language);
        state.document.New();
        answers.Install(state);
        PutStock(state);
        test::UseBands(state, kBands);
        window = std::make_unique<frmChannel>(state);
        window->resize(1300, 600);
        window->show();
        window->activateWindow();
    }
    ChannelFilterBar &Bar() { return *window->FilterBar; }
    // Sets the bar: a text, a band item (0 both, 1 A, 2 B), a tone item by its text, used rows only.
    void Filter(const QString &text, int band = 0, const QString &tone = QString(), bool used = false) {
        Bar().TxtFilter->setText(text);
        Bar().CboBand->setCurrentIndex(band);
        Bar().CboTone->setCurrentIndex(tone.isEmpty() ? 0 : Bar().CboTone->findText(tone));
        Bar().ChkUsed->setChecked(used);
    }
    // The rows shown, "1 2 6", or "all".
    QString Shown() const {
        const std::vector<int> rows = window->ShownRows();
        if (rows.size() == size_t(kChannelCount))
            return QStringLiteral("all");
        QStringList list;
        for (int r : rows)
            list << QString::number(r);
        return list.join(QLatin1Char(' '));
    }
    // The first letters of the names of channels 1-8, "-" for an empty channel, read from the image.
    QString Names() const {
        QString names;
        for (int c = 1; c <= 8; ++c)
            names += GetChannelUsed(state.image(), c) ? GetChannelName(state.image(), c).left(1)
                                                      : QStringLiteral("-");
        return names;
    }
    QHeaderView *Rows() const { return window->ChannelGrid->verticalHeader(); }
    void ClickHeader(int row, Qt::KeyboardModifiers mods = {}) {
        const int y = Rows()->sectionViewportPosition(row - 1) + Rows()->sectionSize(row - 1) / 2;
        QTest::mouseClick(Rows()->viewport(), Qt::LeftButton, mods, QPoint(Rows()->width() / 2, y));
    }
};
} // namespace

class TestChannelFilter : public QObject {
    Q_OBJECT

private slots:
    // Each criterion alone and together; the text follows Find's rule.
    void criteria_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("band");
        QTest::addColumn<QString>("tone");
        QTest::addColumn<bool>("used");
        QTest::addColumn<QString>("shown");
        QTest::newRow("nothing set") << "" << 0 << "" << false << "all";
        QTest::newRow("used rows only") << "" << 0 << "" << true << "1 2 3 5 6";
        QTest::newRow("name, any case") << "alp" << 0 << "" << false << "1";
        QTest::newRow("name holds it anywhere") << "ET" << 0 << "" << false << "6";
        QTest::newRow("frequency begins with it") << "146.5" << 0 << "" << false << "2";
        QTest::newRow("frequency does not hold it") << "6.52" << 0 << "" << false << "";
        QTest::newRow("tone, either way") << "100" << 0 << "" << false << "1 6";
        QTest::newRow("encode only") << "88.5" << 0 << "" << false << "3";
        QTest::newRow("DCS code, any case") << "d023" << 0 << "" << false << "5";
        QTest::newRow("spaces around the text") << " beta " << 0 << "" << false << "6";
        QTest::newRow("\"n\" is not every channel without a tone") << "n" << 0 << "" << false << "";
        QTest::newRow("band A") << "" << 1 << "" << false << "1 2 6";
        QTest::newRow("band B") << "" << 2 << "" << false << "3 5";
        QTest::newRow("with a tone") << "" << 0 << "With a tone" << false << "1 3 5 6";
        QTest::newRow("without a tone") << "" << 0 << "Without a tone" << false << "2";
        QTest::newRow("a given tone") << "" << 0 << "100.0" << false << "1 6";
        QTest::newRow("a tone used for encode only") << "" << 0 << "88.5" << false << "3";
        QTest::newRow("a DCS code") << "" << 0 << "D023N" << false << "5";
        QTest::newRow("band A with a tone") << "" << 1 << "With a tone" << false << "1 6";
        QTest::newRow("text and band") << "4" << 2 << "" << false << "3 5";
        QTest::newRow("text, band and tone") << "4" << 2 << "D023N" << true << "5";
        QTest::newRow("band A, used") << "" << 1 << "" << true << "1 2 6";
        QTest::newRow("a tone of the other band") << "" << 1 << "88.5" << false << "";
    }
    void criteria() {
        QFETCH(QString, text);
        QFETCH(int, band);
        QFETCH(QString, tone);
        QFETCH(bool, used);
        QFETCH(QString, shown);
        Fixture f;
        QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
        if (!tone.isEmpty())
            QVERIFY2(f.Bar().CboTone->findText(tone) > 0, qPrintable(tone));
        f.Filter(text, band, tone, used);
        QCOMPARE(f.Shown(), shown);
        // The current row is one shown (when any is); nothing hidden stays selected.
        if (!shown.isEmpty() && shown != QLatin1String("all"))
            QVERIFY(f.window->RowShown(f.window->GetGrid().Row()));
        QCOMPARE(f.Bar().LblShown->text().isEmpty(), shown == QLatin1String("all"));
    }

    // The tone list offers the tones the channels use, in order, and keeps a chosen tone that is no
    // longer used; a tone typed in is offered at once.
    void toneListFollowsTheChannels() {
        Fixture f;
        const auto offered = [&f] {
            QStringList items;
            for (int i = 3; i < f.Bar().CboTone->count(); ++i)
                items << f.Bar().CboTone->itemText(i);
            return items.join(QLatin1Char(' '));
        };
        QCOMPARE(offered(), QStringLiteral("88.5 100.0 D023N"));
        f.Filter(QString(), 0, QStringLiteral("88.5"));
        QVERIFY(f.window->TypeCell(7, col::Rx, QStringLiteral("145.5")).why.IsSet() == false);
        QVERIFY(f.window->TypeCell(7, col::Decode, QStringLiteral("67")).why.IsSet() == false);
        QCOMPARE(offered(), QStringLiteral("67.0 88.5 100.0 D023N"));
        QVERIFY(!f.window->TypeCell(3, col::Encode, QStringLiteral("None")).why.IsSet());
        f.window->RefreshChannel();
        QCOMPARE(offered(), QStringLiteral("67.0 100.0 D023N 88.5"));
        QCOMPARE(f.Bar().CboTone->currentText(), QStringLiteral("88.5"));
        QCOMPARE(f.Shown(), QString());
    }

    // The rows keep their channel numbers: the first row drawn under a filter is the channel's own.
    void channelNumbersKept() {
        Fixture f;
        QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
        f.Filter(QString(), 2);
        const int top = f.Rows()->logicalIndexAt(1);
        QCOMPARE(top, 2);
        QCOMPARE(f.window->ChannelGrid->model()->headerData(top, Qt::Vertical).toString(),
                 QStringLiteral("3"));
        QCOMPARE(
            f.Rows()->logicalIndexAt(f.Rows()->sectionViewportPosition(2) + f.Rows()->sectionSize(2) + 1), 4);
    }

    // Esc clears the filter from any control of the bar and from the grid (no cell open), as Show All
    // does; the grid then has the focus. Esc in an open cell only closes the cell.
    void escClears_data() {
        QTest::addColumn<QString>("where");
        QTest::newRow("text") << "TxtFilter";
        QTest::newRow("band") << "CboBand";
        QTest::newRow("tone") << "CboTone";
        QTest::newRow("used rows only") << "ChkUsed";
        QTest::newRow("grid") << "ChannelGrid";
        QTest::newRow("Show All, clicked") << "CmdClear";
    }
    void escClears() {
        QFETCH(QString, where);
        Fixture f;
        QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
        f.Filter(QStringLiteral("alp"), 1, QStringLiteral("With a tone"), true);
        QCOMPARE(f.Shown(), QStringLiteral("1"));
        auto *target = f.window->findChild<QWidget *>(where);
        QVERIFY(target);
        if (where == QLatin1String("ChannelGrid")) {
            // An open cell takes Esc first: the filter stays.
            f.window->GetGrid().SetCurrent(1, col::Name);
            f.window->ChannelGrid->setFocus();
            QTest::keyClick(f.window->ChannelGrid, Qt::Key_Return);
            QVERIFY(f.window->Editing().EditorOpen());
            test::Key(Qt::Key_Escape);
            QVERIFY(!f.window->Editing().EditorOpen());
            QCOMPARE(f.Shown(), QStringLiteral("1"));
        }
        target->setFocus();
        if (where == QLatin1String("CmdClear"))
            QTest::mouseClick(target, Qt::LeftButton);
        else
            QTest::keyClick(target, Qt::Key_Escape);
        QCOMPARE(f.Shown(), QStringLiteral("all"));
        QVERIFY(!f.Bar().Filter().Active());
        QVERIFY(!f.Bar().CmdClear->isEnabled());
        QCOMPARE(QApplication::focusWidget(), f.window->ChannelGrid);
    }

    // Ctrl+Shift+F in the grid goes to the filter's text; typing there filters at once.
    void keyGoesToTheFilter() {
        Fixture f;
        QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
        f.window->ChannelGrid->setFocus();
        QTest::keySequence(f.window->ChannelGrid, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F));
        QCOMPARE(QApplication::focusWidget(), f.Bar().TxtFilter);
        test::Type(QStringLiteral("rpt"));
        QCOMPARE(f.Shown(), QStringLiteral("5"));
        QCOMPARE(f.window->GetGrid().Row(), 5);
    }

    // Under the filter band A (rows 1 2 6 shown) row operations reach the rows shown only; a hidden
    // channel never changes. Moves swap with the next row shown; delete and move up closes up the rows
    // shown; an insert pushes the channels shown as far as the first empty row.
    void rowOperationsUnderAFilter_data() {
        QTest::addColumn<int>("first"); // rows first..last selected by their headers; last 0: current
        QTest::addColumn<int>("last");  // row only; -1: Ctrl+A
        QTest::addColumn<QKeySequence>("keys");
        QTest::addColumn<QString>("action"); // when there are no keys
        QTest::addColumn<QString>("names");
        QTest::addColumn<QStringList>("asked");
        const QKeySequence none;
        QTest::newRow("delete the current row") << 2 << 0 << QKeySequence(Qt::Key_Delete) << ""
                                                << "A-P-RB--" << QStringList{};
        QTest::newRow("select all, delete") << 1 << -1 << QKeySequence(Qt::Key_Delete) << ""
                                            << "--P-R---" << QStringList{"Delete 3 channels?"};
        QTest::newRow("a range over hidden rows, delete") << 1 << 6 << QKeySequence(Qt::Key_Delete) << ""
                                                          << "--P-R---" << QStringList{"Delete 3 channels?"};
        QTest::newRow("cut a range over hidden rows") << 2 << 6 << QKeySequence(QKeySequence::Cut) << ""
                                                      << "A-P-R---" << QStringList{};
        QTest::newRow("move up over hidden rows") << 6 << 0 << QKeySequence(Qt::ALT | Qt::Key_Up) << ""
                                                  << "ABP-RS--" << QStringList{};
        QTest::newRow("move down over hidden rows") << 2 << 0 << QKeySequence(Qt::ALT | Qt::Key_Down) << ""
                                                    << "ABP-RS--" << QStringList{};
        QTest::newRow("move down at the last row shown")
            << 6 << 0 << QKeySequence(Qt::ALT | Qt::Key_Down) << ""
            << "ASP-RB--" << QStringList{};
        QTest::newRow("delete and move up") << 1 << 0 << QKeySequence(Qt::CTRL | Qt::Key_Delete) << ""
                                            << "SBP-R---" << QStringList{};
        QTest::newRow("insert") << 2 << 0 << QKeySequence(Qt::Key_Insert) << ""
                                << "A-PSRB--" << QStringList{};
        QTest::newRow("sort all shown by name") << 1 << 0 << none << "actSortName"
                                                << "ABP-RS--" << QStringList{};
        QTest::newRow("sort a range over hidden rows by name") << 2 << 6 << none << "actSortName"
                                                               << "ABP-RS--" << QStringList{};
    }
    void rowOperationsUnderAFilter() {
        QFETCH(int, first);
        QFETCH(int, last);
        QFETCH(QKeySequence, keys);
        QFETCH(QString, action);
        QFETCH(QString, names);
        QFETCH(QStringList, asked);
        Fixture f;
        QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
        QCOMPARE(f.Names(), QStringLiteral("ASP-RB--"));
        f.Filter(QString(), 1);
        QCOMPARE(f.Shown(), QStringLiteral("1 2 6"));
        if (last == 0) {
            f.window->GetGrid().SetCurrent(first, col::Rx);
        } else if (last < 0) {
            f.window->ChannelGrid->setFocus();
            QTest::keySequence(f.window->ChannelGrid, QKeySequence::SelectAll);
        } else {
            f.ClickHeader(first);
            f.ClickHeader(last, Qt::ShiftModifier);
        }
        f.window->ChannelGrid->setFocus();
        QSignalSpy edited(f.window.get(), &frmChannel::configurationEdited);
        if (keys.isEmpty())
            f.window->findChild<QAction *>(action)->trigger();
        else
            QTest::keySequence(f.window->ChannelGrid, keys);
        QCOMPARE(f.Names(), names);
        QCOMPARE(f.answers.Texts(), asked);
        QCOMPARE(edited.count(), names == QLatin1String("ASP-RB--") ? 0 : 1);
        // The rows shown stay shown (an emptied one too); a channel pushed into a hidden row is shown.
        QCOMPARE(f.Shown(), QString::fromLatin1(QTest::currentDataTag()) == QLatin1String("insert")
                                ? QStringLiteral("1 2 4 6")
                                : QStringLiteral("1 2 6"));
    }

    // An insert under a filter is refused when no empty row follows: the message names the last row the
    // channels shown could be pushed into (a hidden channel after it is never pushed).
    void insertRefusedWithoutAnEmptyRowAfter() {
        Fixture f;
        for (int c = 7; c <= kChannelCount; ++c)
            Channel::Created(
                Freq::FromUnits(c == kChannelCount ? 44000000u : 14400000u + uint32_t(c) * 1250u))
                .Store(f.state.image(), c);
        f.window->RefreshChannel();
        QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
        f.Filter(QString(), 1);
        const MemoryImage before = f.state.image();
        f.window->GetGrid().SetCurrent(6, col::Rx);
        f.window->ChannelGrid->setFocus();
        QTest::keyClick(f.window->ChannelGrid, Qt::Key_Insert);
        QVERIFY(f.state.image() == before);
        QCOMPARE(f.answers.Texts(),
                 QStringList{
                     QStringLiteral("Channel 127 is in use: delete or move it before inserting a channel.")});
    }

    // A channel set goes into free rows the filter hides ("used rows only"): they come into sight.
    void channelSetComesIntoSight() {
        Fixture f;
        QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
        f.Filter(QString(), 0, QString(), true);
        const ChannelSet *murs = FindChannelSet(QStringLiteral("murs"));
        QVERIFY(murs);
        QCOMPARE(f.window->InsertChannelSet(*murs), (std::vector<int>{4, 7, 8, 9, 10}));
        QCOMPARE(f.Shown(), QStringLiteral("1 2 3 4 5 6 7 8 9 10"));
        QCOMPARE(f.window->TargetRows(), (std::vector<int>{4, 7, 8, 9, 10}));
    }

    // Ctrl+A then Ctrl+C copies the rows shown only; a paste of whole rows fills the rows shown from the
    // current one, skipping the hidden ones, and what finds no row shown is refused and named.
    void clipboardUnderAFilter() {
        Fixture f;
        QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
        QStringList notes;
        f.state.statusMessage = [&](const QString &note) { notes << note; };
        f.Filter(QString(), 1);
        f.window->ChannelGrid->setFocus();
        QTest::keySequence(f.window->ChannelGrid, QKeySequence::SelectAll);
        QTest::keySequence(f.window->ChannelGrid, QKeySequence::Copy);
        const QString copied = QGuiApplication::clipboard()->text();
        QCOMPARE(copied.count(QLatin1Char('\n')), 4); // the header and three channels
        f.window->ChannelGrid->clearSelection();
        f.window->GetGrid().SetCurrent(2, col::Rx);
        QSignalSpy edited(f.window.get(), &frmChannel::configurationEdited);
        QTest::keySequence(f.window->ChannelGrid, QKeySequence::Paste);
        QCOMPARE(f.Names(), QStringLiteral("AAP-RS--"));
        QCOMPARE(edited.count(), 1);
        QVERIFY2(notes.last().startsWith(QStringLiteral("2 channels pasted; ")) &&
                     notes.last().endsWith(QStringLiteral(" not pasted: no row shown after channel 6")),
                 qPrintable(notes.last()));
    }

    // A value chosen for a column selection that runs over hidden rows goes to the rows shown only.
    void columnSelectionSetsTheRowsShown() {
        Fixture f;
        QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
        f.Filter(QString(), 1);
        QTableView *grid = f.window->ChannelGrid;
        const auto cell = [grid](int row) { return grid->model()->index(row - 1, col::Power - 1); };
        grid->selectionModel()->select(QItemSelection(cell(1), cell(6)), QItemSelectionModel::ClearAndSelect);
        grid->selectionModel()->setCurrentIndex(cell(2), QItemSelectionModel::NoUpdate);
        grid->setFocus();
        QSignalSpy edited(f.window.get(), &frmChannel::configurationEdited);
        QTest::keyClick(grid, Qt::Key_Return);
        QComboBox *list = f.window->CboChannel[1];
        QVERIFY(list->isVisible());
        list->setCurrentIndex(0); // Low
        test::Key(Qt::Key_Return);
        QCOMPARE(edited.count(), 1);
        QString low;
        for (int c = 1; c <= 6; ++c)
            low += GetChannelUsed(f.state.image(), c) && GetRecordBits(f.state.image(), c, rec::kPower) == 0
                       ? QLatin1Char('L')
                       : QLatin1Char('.');
        QCOMPARE(low, QStringLiteral("LL...L"));
    }

    // A row edited so that it no longer matches stays in sight until the filter changes.
    void anEditedRowStaysUntilTheFilterChanges() {
        Fixture f;
        QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
        f.Filter(QStringLiteral("alpha"));
        QCOMPARE(f.Shown(), QStringLiteral("1"));
        QVERIFY(!f.window->TypeCell(1, col::Name, QStringLiteral("GAMMA")).why.IsSet());
        QCOMPARE(f.Shown(), QStringLiteral("1"));
        f.Bar().ChkUsed->setChecked(true);
        QCOMPARE(f.Shown(), QString());
    }

    // Enter and Find skip the rows the filter hides.
    void enterAndFindStayInTheRowsShown() {
        Fixture f;
        QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
        f.Filter(QString(), 1);
        f.window->GetGrid().SetCurrent(2, col::Name);
        f.window->ChannelGrid->setFocus();
        QTest::keyClick(f.window->ChannelGrid, Qt::Key_Return);
        test::Key(Qt::Key_Return); // Enter in Name: the next row's RX Freq
        QCOMPARE(f.window->GetGrid().Row(), 6);
        f.window->findText = QStringLiteral("1");
        f.window->GetGrid().SetCurrent(1, col::Rx);
        QVERIFY(f.window->FindAgain(1)); // PMR1 (row 3) is hidden: 146.52 in row 2
        QCOMPARE(f.window->GetGrid().Row(), 2);
        QVERIFY(f.window->FindAgain(1));
        QCOMPARE(f.window->GetGrid().Row(), 6);
    }

    // Through the main window: a delete under the filter is one undo step, and undo judges the rows again.
    void undoIsOneStepAndRefilters() {
        QTemporaryDir dir;
        test::ShellFixture f(dir.filePath(QStringLiteral("filter.ini")));
        f.window->Dispatch(QStringLiteral("miChannel"));
        frmChannel *channels = test::ChannelWindow(*f.window);
        PutStock(f.state);
        test::UseBands(f.state, kBands);
        f.window->MarkSaved();
        channels->RefreshChannel();
        const MemoryImage before = f.state.image();
        QSignalSpy steps(&f.state.document, &Document::stepRecorded);
        channels->FilterBar->ChkUsed->setChecked(true);
        QCOMPARE(channels->ShownRows(), (std::vector<int>{1, 2, 3, 5, 6}));
        channels->ChannelGrid->selectAll();
        f.answers.replies = {button::Yes};
        channels->findChild<QAction *>(QStringLiteral("actDeleteChannels"))->trigger();
        QVERIFY(!GetChannelUsed(f.state.image(), 1));
        QCOMPARE(channels->ShownRows(), (std::vector<int>{1, 2, 3, 5, 6})); // emptied, still in sight
        QCOMPARE(steps.count(), 1);
        f.window->Dispatch(QStringLiteral("miUndo"));
        QVERIFY(f.state.image() == before);
        QCOMPARE(channels->ShownRows(), (std::vector<int>{1, 2, 3, 5, 6}));
        f.window->Dispatch(QStringLiteral("miRedo"));
        QVERIFY(channels->ShownRows().empty()); // judged again: every channel gone
    }
};

QTEST_MAIN(TestChannelFilter)
#include "test_channel_filter.moc"
