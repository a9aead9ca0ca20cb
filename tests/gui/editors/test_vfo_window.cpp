#include "core/codeplug/tone_tables.h"
#include "gui/editors/channels/vfo_window.h"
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

class TestVfoWindow : public QObject {
    Q_OBJECT

    struct Fixture {
        ProgramState state;
        std::unique_ptr<frmVFO> window;

        Fixture() {
            state.ToneNames = ToneNames(0);
            state.document.New();
        }
        void Open() {
            window = std::make_unique<frmVFO>(state);
            window->resize(1300, 300);
            window->show();
            window->activateWindow();
        }
        Grid &G(int g) { return window->Editing(g).GetGrid(); }
        void At(int g, int r, int c) {
            G(g).SetCurrent(r, c);
            window->GridCH[size_t(g)]->setFocus();
        }
        void Edit(int g, int r, int c, const QString &text) {
            At(g, r, c);
            Key(Qt::Key_Return);
            window->TxtChannel->clear();
            Type(text);
            Key(Qt::Key_Return);
        }
    };

private slots:
    void defaultRows() {
        Fixture f;
        f.Open();
        const QStringList vfo{"145.02500", "0.00000", "None", "None", "High",     "Off", "Wide", "Off", "Off",
                              "",          "1",       "Off",  "Off",  "Scramble", "Off", "None", "On"};
        for (int row = 1; row <= 2; ++row)
            for (int c = 1; c <= 17; ++c)
                QCOMPARE(f.G(0).TextMatrix(row, c), vfo[c - 1]);
        QCOMPARE(f.G(0).TextMatrix(1, 0), QStringLiteral("VFO-A"));
        QCOMPARE(f.G(1).TextMatrix(1, 0), QStringLiteral("Call"));
        QCOMPARE(f.G(1).TextMatrix(1, 1), QStringLiteral("145.02500"));
        QCOMPARE(f.G(1).TextMatrix(1, 2), QStringLiteral("145.02500"));
        QCOMPARE(f.window->windowTitle(), QStringLiteral("VFO| Call"));
        QCOMPARE(f.G(0).TextMatrix(0, 2), QStringLiteral("Offset Freq"));
        QVERIFY(!f.G(1).ColVisible(6) && !f.G(0).ColVisible(10) && !f.G(0).ColVisible(12));
    }

    void typedOffsetsAndFrequencies_data() {
        QTest::addColumn<int>("grid");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("offset wider than band") << 0 << 1 << 2 << "3"
                                                << "1.99500";
        QTest::newRow("offset") << 0 << 1 << 2 << "0.6"
                                << "0.60000";
        QTest::newRow("offset on 6.25k grid rx") << 0 << 2 << 2 << "0.604"
                                                 << "0.60625";
        QTest::newRow("emptied rx keeps old") << 0 << 1 << 1 << ""
                                              << "145.02500";
        QTest::newRow("emptied offset keeps old") << 0 << 2 << 2 << ""
                                                  << "0.00000";
        QTest::newRow("rx normalised") << 0 << 2 << 1 << "145.00125"
                                       << "145.00250";
        // A frequency outside both bands keeps the old value (the call channel's TX is a frequency).
        QTest::newRow("call tx out of band kept") << 1 << 1 << 2 << "3"
                                                  << "145.02500";
        QTest::newRow("rx out of band kept") << 0 << 1 << 1 << "150"
                                             << "145.02500";
        QTest::newRow("rx upper limit kept") << 0 << 2 << 1 << "146"
                                             << "145.02500";
        QTest::newRow("rx rounded onto the upper limit") << 0 << 1 << 1 << "145.99999"
                                                         << "145.99500";
        QTest::newRow("call rx out of band kept") << 1 << 1 << 1 << "430"
                                                  << "145.02500";
        QTest::newRow("call tx in band") << 1 << 1 << 2 << "145.5"
                                         << "145.50000";
    }
    void typedOffsetsAndFrequencies() {
        QFETCH(int, grid);
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        Fixture f;
        f.Open();
        QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
        f.Edit(grid, row, column, typed);
        QCOMPARE(f.G(grid).TextMatrix(row, column), shown);
        QCOMPARE(f.G(grid).Col(), column + 1); // Enter moves one column to the right
    }

    // Edits are in the image at once, one configurationEdited() each; refused ones change nothing.
    void editsReachTheImageAtOnce() {
        Fixture f;
        f.Open();
        QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
        QSignalSpy edited(f.window.get(), &frmVFO::configurationEdited);
        f.Edit(0, 1, 2, QStringLiteral("0.6"));
        QCOMPARE(f.state.image().Slice(0x0C04, 4), QByteArray("\x00\x06\x00\x00", 4));
        f.Edit(1, 1, 1, QStringLiteral("145.5"));
        QCOMPARE(f.state.image().Slice(0x0CF0, 4), QByteArray("\x14\x55\x00\x00", 4));
        QCOMPARE(edited.count(), 2);
        f.Edit(1, 1, 2, QStringLiteral("150"));     // refused
        f.Edit(0, 2, 1, QStringLiteral("145.025")); // unchanged
        QCOMPARE(edited.count(), 2);
        f.At(0, 2, 6);
        Key(Qt::Key_Return);
        f.window->CboChannel[1]->setCurrentIndex(1); // Plus
        Key(Qt::Key_Return);
        QCOMPARE(edited.count(), 3);
        QCOMPARE(GetRecordBits(f.state.image(), kRecordVfoB, rec::kDirection), 1);
    }

    // The grids' table models take edits through the window's commit rules, as the cell editors do: an
    // offset is fitted to the band, a list takes an item's stored value or its text in either language,
    // a frequency outside the bands is refused; the offset is not a frequency, so it is never marked.
    void tableModelsTakeEdits() {
        Fixture f;
        f.Open();
        QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
        QSignalSpy edited(f.window.get(), &frmVFO::configurationEdited);
        QAbstractItemModel *vfo = f.window->GridCH[0]->model();
        QAbstractItemModel *call = f.window->GridCH[1]->model();
        const auto at = [](QAbstractItemModel *m, int row, int column) {
            return m->index(row - 1, column - 1);
        };
        QVERIFY(vfo->setData(at(vfo, 1, col::Tx), QStringLiteral("3")));
        QCOMPARE(f.G(0).TextMatrix(1, col::Tx), QStringLiteral("1.99500"));
        QVERIFY(vfo->setData(at(vfo, 2, col::Duplex), int(Direction::Minus)));
        QCOMPARE(GetRecordBits(f.state.image(), kRecordVfoB, rec::kDirection), 2);
        QVERIFY(call->setData(at(call, 1, col::Power), QStringLiteral("低")));
        QCOMPARE(GetRecordBits(f.state.image(), kRecordCall, rec::kPower), 0);
        QCOMPARE(edited.count(), 3);
        QVERIFY(!call->setData(at(call, 1, col::Tx), QStringLiteral("150")));
        QVERIFY(!(call->flags(at(call, 1, col::Duplex)) & Qt::ItemIsEditable)); // hidden: no Scan Add here
        QCOMPARE(edited.count(), 3);
        QVERIFY(!vfo->data(at(vfo, 1, col::Tx), Qt::ToolTipRole).isValid());
    }

    void outOfBandMessage() {
        Fixture f;
        QStringList notes;
        f.state.statusMessage = [&notes](const QString &text) { notes << text; };
        test::UseBandB(f.state, 430, 440);
        f.Open();
        QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
        f.Edit(1, 1, 2, QStringLiteral("439.5"));
        QCOMPARE(f.G(1).TextMatrix(1, 2), QStringLiteral("439.50000"));
        QVERIFY(notes.isEmpty());
        f.Edit(0, 2, 1, QStringLiteral("450"));
        QCOMPARE(f.G(0).TextMatrix(2, 1), QStringLiteral("145.02500"));
        // An offset is not a frequency: it is fitted to the band, never refused.
        f.Edit(0, 1, 2, QStringLiteral("12"));
        QCOMPARE(f.G(0).TextMatrix(1, 2), QStringLiteral("1.99500"));
        QCOMPARE(notes, QStringList{QStringLiteral("450 MHz is outside 144–146 / 430–440 MHz")});
    }

    void toneListSelectsAsTyped_data() {
        // Keys typed into the open tone list of VFO A's Decode cell; '<' is Backspace.
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("D selects the first DCS code") << "None"
                                                      << "D"
                                                      << "D023N";
        QTest::newRow("lower-case d counts as D") << "None"
                                                  << "d"
                                                  << "D023N";
        QTest::newRow("D and digits reach a code") << "None"
                                                   << "D025"
                                                   << "D025N";
        QTest::newRow("the last normal code") << "None"
                                              << "D754"
                                              << "D754N";
        QTest::newRow("D again steps on") << "None"
                                          << "DD"
                                          << "D025N";
        QTest::newRow("D from a DCS code steps on") << "D023N"
                                                    << "D"
                                                    << "D025N";
        QTest::newRow("D steps on to the inverted codes") << "D754N"
                                                          << "D"
                                                          << "D023I";
        QTest::newRow("digits select a CTCSS tone") << "None"
                                                    << "88"
                                                    << "88.5";
        QTest::newRow("three digits") << "None"
                                      << "100"
                                      << "100.0";
        QTest::newRow("point and digit") << "None"
                                         << "110.9"
                                         << "110.9";
        QTest::newRow("digits ignored on a DCS code") << "D023N"
                                                      << "15"
                                                      << "D023N";
        QTest::newRow("digit continuing no DCS code") << "None"
                                                      << "D09"
                                                      << "D023N";
        QTest::newRow("Backspace takes a digit back") << "None"
                                                      << "D025<"
                                                      << "D023N";
        QTest::newRow("Backspace to nothing typed") << "88.5"
                                                    << "D02<<<"
                                                    << "88.5";
        QTest::newRow("other letters ignored") << "None"
                                               << "xNI "
                                               << "None";
        QTest::newRow("an unlisted tone is kept") << "88.8"
                                                  << "x"
                                                  << "88.8";
    }
    void toneListSelectsAsTyped() {
        QFETCH(QString, stored);
        QFETCH(QString, keys);
        QFETCH(QString, chosen);
        Fixture f;
        SetTone(f.state.image(), kRecordVfoA, Side::Rx, stored, 0);
        f.Open();
        QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
        QCOMPARE(f.G(0).TextMatrix(1, 3), stored);
        QComboBox *tones = f.window->CboChannel[0];
        QVERIFY(!tones->isEditable()); // a drop-down list: only its items can be chosen
        f.At(0, 1, 3);
        Key(Qt::Key_Return);
        QVERIFY(tones->isVisible());
        QCOMPARE(tones->currentIndex() >= 0 ? tones->currentText() : tones->placeholderText(), stored);
        for (QChar k : keys) {
            if (k == QLatin1Char('<'))
                Key(Qt::Key_Backspace);
            else
                Type(QString(k));
        }
        QVERIFY(tones->isVisible());
        Key(Qt::Key_Return);
        QVERIFY(!tones->isVisible());
        QCOMPARE(f.G(0).TextMatrix(1, 3), chosen);
    }

    void toneListEscapeShowsThePreviousTone() {
        Fixture f;
        SetTone(f.state.image(), kRecordVfoA, Side::Tx, QStringLiteral("88.5"), 0);
        f.Open();
        QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
        QComboBox *tones = f.window->CboChannel[0];
        f.At(0, 1, 4);
        Key(Qt::Key_Return);
        Type(QStringLiteral("D025"));
        QCOMPARE(tones->currentText(), QStringLiteral("D025N"));
        Key(Qt::Key_Escape);
        QVERIFY(tones->isVisible());
        QCOMPARE(tones->currentText(), QStringLiteral("88.5"));
        Type(QStringLiteral("D"));
        Key(Qt::Key_Return);
        QCOMPARE(f.G(0).TextMatrix(1, 4), QStringLiteral("D023N"));
        f.window->SaveData();
        QCOMPARE(f.state.image().Slice(0x0C0A, 2), QByteArray("\x80\x23", 2));
    }

    void escapeKeepsTheEditorOpen() {
        Fixture f;
        f.Open();
        QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
        f.At(0, 1, 1);
        Key(Qt::Key_Return);
        f.window->TxtChannel->clear();
        Type(QStringLiteral("144.5"));
        Key(Qt::Key_Escape);
        QVERIFY(f.window->TxtChannel->isVisible());
        QCOMPARE(f.window->TxtChannel->text(), QStringLiteral("145.02500"));
        Key(Qt::Key_Return);
        QCOMPARE(f.G(0).TextMatrix(1, 1), QStringLiteral("145.02500"));
    }

    void oddStoredValues() {
        Fixture f;
        MemoryImage &image = f.state.image();
        image[0x0C0C] = 0xD8;              // direction 3: no name
        image[0x0C0D] = 0x0B;              // 5-tone signalling with PTT ID "EOT"
        image.Write(0x0C0E, {0x80, 0x3C}); // auto response on, byte 15 content
        image.Write(0x0CFE, {0x12, 0x34});
        image[0x0CFC] = 0xD8; // the call record's direction bits are not its own
        f.Open();
        QCOMPARE(f.G(0).TextMatrix(1, 6), QStringLiteral("Off"));
        QCOMPARE(f.G(0).TextMatrix(1, 16), QStringLiteral("5-Tone"));
        QCOMPARE(f.G(0).TextMatrix(1, 9), QStringLiteral("Off"));
        QVERIFY(f.G(0).CellDisabled(1, 9));
        QCOMPARE(f.G(0).TextMatrix(1, 17), QStringLiteral("On"));
        for (int i = 0; i < 3; ++i) {
            f.window->SaveData();
            f.window->RefreshChannel();
        }
        QCOMPARE(GetRecordBits(image, kRecordVfoA, rec::kDirection), 0);
        QCOMPARE(GetRecordBits(image, kRecordVfoA, rec::kOptSignal), 2);
        QCOMPARE(GetRecordBits(image, kRecordVfoA, rec::kPttId), 0);
        QCOMPARE(image.Slice(0x0C0E, 2), QByteArray("\x80\x3C", 2));
        QCOMPARE(image.Slice(0x0CFE, 2), QByteArray("\x12\x34", 2));
        QCOMPARE(int(image[0x0CFC] & 0xC0), 0xC0);
    }

    // A VFO or call channel frequency stored outside the bands, and an offset wider than the band or off
    // the grid, are shown and saved as stored; the frequencies outside the bands are marked (a VFO's
    // offset is no frequency and never is).
    void storedFrequenciesShownAsStored() {
        Fixture f;
        MemoryImage &image = f.state.image();                                  // bands 144-146 MHz
        image.Write(0x0C00, {0x14, 0x70, 0x00, 0x00, 0x00, 0x30, 0x00, 0x00}); // VFO A 147.0, offset 3 MHz
        image.Write(0x0C10, {0x14, 0x50, 0x12, 0x34, 0x00, 0x06, 0x04, 0x00}); // VFO B off the grids
        image.Write(0x0CF0, {0x14, 0x50, 0x00, 0x00, 0x43, 0x50, 0x00, 0x00}); // call: TX 435.0
        const MemoryImage stored = image;
        f.Open();
        const auto cell = [&f](int g, int row, int column) {
            return f.window->GridCH[size_t(g)]->model()->index(row - 1, column - 1);
        };
        const auto marked = [&](int g, int row, int column) {
            const QModelIndex c = cell(g, row, column);
            return c.data(Qt::BackgroundRole).isValid() && !c.data(Qt::ToolTipRole).toString().isEmpty();
        };
        QCOMPARE(cell(0, 1, col::Rx).data().toString(), QStringLiteral("147.00000"));
        QCOMPARE(cell(0, 1, col::Tx).data().toString(), QStringLiteral("3.00000"));
        QCOMPARE(cell(0, 2, col::Rx).data().toString(), QStringLiteral("145.01234"));
        QCOMPARE(cell(0, 2, col::Tx).data().toString(), QStringLiteral("0.60400"));
        QCOMPARE(cell(1, 1, col::Tx).data().toString(), QStringLiteral("435.00000"));
        QVERIFY(marked(0, 1, col::Rx));
        QVERIFY(!marked(0, 1, col::Tx));
        QVERIFY(!marked(0, 2, col::Rx));
        QVERIFY(!marked(1, 1, col::Rx));
        QVERIFY(marked(1, 1, col::Tx));
        QCOMPARE(
            cell(1, 1, col::Tx).data(Qt::ToolTipRole).toString(),
            QStringLiteral("435 MHz is outside 144–146 MHz: kept as stored. A frequency typed here must lie "
                           "in a band."));
        f.window->SaveData();
        QVERIFY(image == stored);
    }

    void signallingAndDirectionLists() {
        Fixture f;
        f.Open();
        QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
        QComboBox *list = f.window->CboChannel[1];
        f.At(0, 2, 16);
        Key(Qt::Key_Return);
        QVERIFY(list->isVisible());
        QCOMPARE(list->count(), 3);
        list->setCurrentIndex(2); // MSK
        Key(Qt::Key_Return);
        QVERIFY(f.G(0).CellDisabled(2, 9));
        // Enter moves on from column 16: column 17 is hidden, so to row 1, column 1.
        QCOMPARE(std::make_pair(f.G(0).Row(), f.G(0).Col()), std::make_pair(1, 1));
        f.At(0, 1, 6);
        Key(Qt::Key_Return);
        list->setCurrentIndex(2); // Minus
        Key(Qt::Key_Return);
        f.window->SaveData();
        QCOMPARE(GetRecordBits(f.state.image(), kRecordVfoA, rec::kDirection), 2);
        QCOMPARE(GetRecordBits(f.state.image(), kRecordVfoB, rec::kOptSignal), 3);
    }
};

QTEST_MAIN(TestVfoWindow)
#include "test_vfo_window.moc"
