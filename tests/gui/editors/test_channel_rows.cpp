// Rows of the channel grid: selection by the row headers, the row operations and their keys, lists set
// in several rows at once.

#include "core/codeplug/tone_tables.h"
#include "gui/editors/channels/channel_window.h"
#include "gui/widgets/grid_editing.h"
#include "support/gui_support.h"

#include <QAction>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QTableWidget>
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
        NewImage(state.plug);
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
        QTableWidget *grid = f.window->ChannelGrid;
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
