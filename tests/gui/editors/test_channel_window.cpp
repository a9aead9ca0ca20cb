#include "core/codeplug/tone_tables.h"
#include "core/formats/csv_channels.h"
#include "gui/editors/channels/channel_editing.h"
#include "gui/editors/channels/channel_window.h"
#include "gui/widgets/grid_editing.h"
#include "support/gui_support.h"

#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTableView>
#include <QtTest>

using namespace velor;
using test::Key;
using test::Type;

class TestChannelWindow : public QObject {
    Q_OBJECT

    struct Fixture {
        ProgramState state;
        std::unique_ptr<frmChannel> window;

        explicit Fixture(int language = 0) {
            state.CurrentLanguage = language;
            state.ToneNames = ToneNames(language);
            state.document.New();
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
        // A used 145.025 MHz channel without tones, high power, wide, with the given byte 13.
        void StoreSimplex(int c, uint8_t byte13) {
            Store(c, {0x14, 0x50, 0x25, 0x00, 0x14, 0x50, 0x25, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0x18, byte13,
                      0xFF, 0xFF});
        }
        // Puts a used channel into the image and reloads the grid.
        void Store(int c, std::initializer_list<uint8_t> record) {
            state.image().Write(RecordAddress(c), record);
            SetChannelUsed(state.image(), c, true);
            window->RefreshChannel();
        }
    };

private slots:
    void newChannelGetsDefaults() {
        Fixture f;
        QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
        // Clicking any cell of an empty row opens the frequency editor in column 1.
        f.G().SetCurrent(5, 7);
        const QRect cell = f.window->ChannelGrid->visualRect(f.window->ChannelGrid->model()->index(4, 6));
        QTest::mouseClick(f.window->ChannelGrid->viewport(), Qt::LeftButton, {}, cell.center());
        QVERIFY(f.window->TxtChannel->isVisible());
        QCOMPARE(f.G().Col(), 1);
        Type(QStringLiteral("145"));
        Key(Qt::Key_Return);
        const QStringList expected{QStringLiteral("145.00000"), QStringLiteral("145.00000"),
                                   QStringLiteral("None"),      QStringLiteral("None"),
                                   QStringLiteral("High"),      QStringLiteral("Yes"),
                                   QStringLiteral("Wide"),      QStringLiteral("Off"),
                                   QStringLiteral("Off"),       QString(),
                                   QStringLiteral("1"),         QStringLiteral("Off"),
                                   QStringLiteral("Off"),       QStringLiteral("Off"),
                                   QStringLiteral("Off"),       QStringLiteral("None"),
                                   QStringLiteral("Off")};
        for (int c = 1; c <= 17; ++c)
            QCOMPARE(f.Cell(5, c), expected[c - 1]);
        QCOMPARE(f.G().Col(), 2);
        f.window->SaveData();
        const MemoryImage &image = f.state.image();
        QCOMPARE(image.Slice(RecordAddress(5), 16),
                 QByteArray("\x14\x50\x00\x00\x14\x50\x00\x00\xFF\xFF\xFF\xFF\x18\x00\xFF\xFF", 16));
        QVERIFY(GetChannelUsed(image, 5));
        QVERIFY(GetScanAdd(image, 5));
    }

    void typedFrequenciesAndTones_data() {
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("rx snaps to grid") << 1 << "145.0125"
                                          << "145.01250";
        // Outside both bands (the upper limit is outside) the cell keeps its value.
        QTest::newRow("rx out of band") << 1 << "150"
                                        << "145.02500";
        QTest::newRow("rx upper limit") << 1 << "146"
                                        << "145.02500";
        QTest::newRow("rx rounded onto the upper limit") << 1 << "145.99999"
                                                         << "145.99500";
        QTest::newRow("tx out of band") << 2 << "14"
                                        << "145.02500";
        QTest::newRow("tx") << 2 << "144.00625"
                            << "144.00625";
        QTest::newRow("dcs kept") << 3 << "D023N"
                                  << "D023N";
        QTest::newRow("rx second point dropped") << 1 << "145.5.5"
                                                 << "145.55000";
        QTest::newRow("tx second point dropped") << 2 << "-0.6.5"
                                                 << "144.37500";
        // A tone is stored as typed or not at all: never capped or clamped to another one.
        QTest::newRow("8 and 9 are no DCS digits") << 3 << "D888N"
                                                   << "None";
        QTest::newRow("dcs too short") << 3 << "D023"
                                       << "None";
        QTest::newRow("fourth digit refused") << 4 << "D0234I"
                                              << "D023I";
        QTest::newRow("ctcss above 254.1 refused") << 3 << "300"
                                                   << "None";
        QTest::newRow("ctcss below 67.0 refused") << 4 << "50"
                                                  << "None";
        QTest::newRow("a second decimal dropped") << 3 << "88.55"
                                                  << "88.5";
        QTest::newRow("ctcss whole") << 3 << "88"
                                     << "88.0";
        QTest::newRow("ctcss unlisted") << 4 << "88.8"
                                        << "88.8";
        QTest::newRow("lower-case dcs") << 3 << "d125i"
                                        << "D125I";
    }
    void typedFrequenciesAndTones() {
        QFETCH(int, column);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        Fixture f;
        QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
        f.StoreSimplex(1, 0x00);
        f.At(1, column);
        Key(Qt::Key_Return);
        if (column <= 2) {
            QVERIFY(f.window->TxtChannel->isVisible());
            Key(Qt::Key_Backspace);
        } else {
            QVERIFY(f.window->CboChannel[0]->isVisible());
        }
        Type(typed);
        Key(Qt::Key_Return);
        QCOMPARE(f.Cell(1, column), shown);
    }

    // Typing over a stored tone: the key rules judge the text as it will be after the key (the selected
    // text is replaced), so what is typed is what is stored, in one row or in every selected row; a text
    // that is no tone as typed leaves the tones alone and the strip says why.
    void typedToneReplacesTheStoredOne_data() {
        QTest::addColumn<QString>("stored"); // Decode of channels 1-3
        QTest::addColumn<QString>("typed");  // after Enter opened the editor on channel 2's Decode
        QTest::addColumn<bool>("several");   // channels 1-3 selected as whole rows
        QTest::addColumn<QString>("shown");  // channel 2's Decode afterwards (and 1 and 3's when several)
        QTest::addColumn<QString>("note");   // the status strip
        QTest::newRow("CTCSS over DCS") << "D023N"
                                        << "110.9" << false << "110.9"
                                        << "";
        QTest::newRow("DCS over CTCSS") << "88.5"
                                        << "d754i" << false << "D754I"
                                        << "";
        QTest::newRow("a point first") << "D023N"
                                       << ".9" << false << "D023N"
                                       << "“.9” is outside 67.0–254.1 Hz";
        QTest::newRow("a code cut short") << "D023N"
                                          << "D07" << false << "D023N"
                                          << "“D07” is not a tone";
        QTest::newRow("whole number over DCS") << "D754I"
                                               << "88" << false << "88.0"
                                               << "";
        QTest::newRow("several rows: CTCSS over DCS") << "D023N"
                                                      << "110.9" << true << "110.9"
                                                      << "";
        QTest::newRow("several rows: DCS over CTCSS") << "88.5"
                                                      << "D125N" << true << "D125N"
                                                      << "";
        QTest::newRow("several rows: out of range") << "D023N"
                                                    << "300" << true << "D023N"
                                                    << "“300” is outside 67.0–254.1 Hz";
    }
    void typedToneReplacesTheStoredOne() {
        QFETCH(QString, stored);
        QFETCH(QString, typed);
        QFETCH(bool, several);
        QFETCH(QString, shown);
        QFETCH(QString, note);
        Fixture f;
        QStringList notes;
        f.state.statusMessage = [&notes](const QString &text) { notes << text; };
        QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
        for (int c = 1; c <= 3; ++c) {
            f.window->TypeCell(c, col::Rx, QStringLiteral("145.%1").arg(c));
            f.window->TypeCell(c, col::Decode, stored);
            QCOMPARE(f.Cell(c, col::Decode), stored);
        }
        if (several)
            f.window->ChannelGrid->selectionModel()->select(
                QItemSelection(f.window->ChannelGrid->model()->index(0, 0),
                               f.window->ChannelGrid->model()->index(2, col::Count - 2)),
                QItemSelectionModel::ClearAndSelect);
        f.G().SetCurrent(2, col::Decode);
        f.window->ChannelGrid->setFocus();
        notes.clear(); // the row's offset
        Key(Qt::Key_Return);
        QVERIFY(f.window->CboChannel[0]->isVisible());
        QCOMPARE(f.window->CboChannel[0]->lineEdit()->selectedText(), stored);
        Type(typed);
        Key(Qt::Key_Return);
        QCOMPARE(notes, note.isEmpty() ? QStringList() : QStringList{note});
        for (int c = 1; c <= 3; ++c) {
            const QString expected = c == 2 || several ? shown : stored;
            QCOMPARE(f.Cell(c, col::Decode), expected);
            QCOMPARE(GetTone(f.state.image(), c, Side::Rx, kEnglish), expected);
        }
    }

    // TX Freq takes an offset from the RX; the status strip shows the offset of the row; a simplex
    // channel's TX follows its RX; a result outside both bands is refused, never snapped.
    void transmitOffsets_data() {
        QTest::addColumn<QString>("rx"); // channel 1, made simplex
        QTest::addColumn<QString>("tx"); // typed on the grid into TX Freq, then Enter
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("note");
        QTest::newRow("bare minus, VHF") << "145.1"
                                         << "-"
                                         << "144.50000"
                                         << "TX −0.600 MHz";
        QTest::newRow("plus an amount") << "145.1"
                                        << "+0.6"
                                        << "145.70000"
                                        << "TX +0.600 MHz";
        QTest::newRow("bare plus, UHF") << "434.5"
                                        << "+"
                                        << "439.50000"
                                        << "TX +5.000 MHz";
        QTest::newRow("minus five, UHF") << "435"
                                         << "-5"
                                         << "430.00000"
                                         << "TX −5.000 MHz";
        QTest::newRow("a split off the kHz") << "145.1"
                                             << "+.0125"
                                             << "145.11250"
                                             << "TX +0.01250 MHz";
        QTest::newRow("out of band refused") << "145.1"
                                             << "-5"
                                             << "145.10000"
                                             << "140.1 MHz is outside 144–146 / 430–440 MHz";
        QTest::newRow("onto the upper limit refused") << "435"
                                                      << "+5"
                                                      << "435.00000"
                                                      << "440 MHz is outside 144–146 / 430–440 MHz";
        QTest::newRow("equals: simplex") << "145.1"
                                         << "="
                                         << "145.10000"
                                         << "";
        QTest::newRow("a frequency") << "145.1"
                                     << "144.5"
                                     << "144.50000"
                                     << "TX −0.600 MHz";
    }
    void transmitOffsets() {
        QFETCH(QString, rx);
        QFETCH(QString, tx);
        QFETCH(QString, shown);
        QFETCH(QString, note);
        Fixture f;
        test::UseBandB(f.state, 430, 440);
        QStringList notes;
        f.state.statusMessage = [&notes](const QString &text) { notes << text; };
        QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
        f.At(1, 1);
        Type(rx);
        Key(Qt::Key_Return); // on to TX Freq
        QCOMPARE(f.G().Col(), 2);
        Type(tx);
        Key(Qt::Key_Return);
        QCOMPARE(f.Cell(1, 2), shown);
        QCOMPARE(notes.isEmpty() ? QString() : notes.last(), note);
        QCOMPARE(f.state.image().Slice(RecordAddress(1) + 4, 4),
                 QByteArray::fromHex(QString(shown).remove(QLatin1Char('.')).left(8).toLatin1()));
    }

    void simplexTxFollowsRx() {
        Fixture f;
        QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
        f.window->TypeCell(1, col::Rx, QStringLiteral("145.1"));
        f.window->TypeCell(2, col::Rx, QStringLiteral("145.2"));
        f.window->TypeCell(2, col::Tx, QStringLiteral("-"));
        f.At(1, 1);
        Type(QStringLiteral("145.3"));
        Key(Qt::Key_Return);
        f.At(2, 1);
        Type(QStringLiteral("145.4"));
        Key(Qt::Key_Return);
        QCOMPARE(f.Cell(1, 2), QStringLiteral("145.30000")); // simplex: TX moved with RX
        QCOMPARE(f.Cell(2, 2), QStringLiteral("144.60000")); // a repeater keeps its TX
        // Moving to a row shows its offset.
        QStringList notes;
        f.state.statusMessage = [&notes](const QString &text) { notes << text; };
        f.At(1, 3);
        f.At(2, 3);
        QCOMPARE(notes, (QStringList{QStringLiteral("TX simplex"), QStringLiteral("TX −0.800 MHz")}));
    }

    // The status strip's offset belongs to the current row: moving to an empty row takes a repeater's
    // offset away, and a new RX of a repeater shows its new offset.
    void offsetNoteFollowsTheRow_data() {
        QTest::addColumn<int>("row");       // the row moved to from channel 1 (145.5, TX -0.6)
        QTest::addColumn<QString>("typed"); // then typed into its RX Freq (nothing when empty)
        QTest::addColumn<QStringList>("notes");
        QTest::newRow("onto an empty row") << 3 << "" << QStringList{"TX −0.600 MHz", ""};
        QTest::newRow("a new simplex channel there") << 3 << "145.55" << QStringList{"TX −0.600 MHz", ""};
        QTest::newRow("onto another repeater") << 2 << "" << QStringList{"TX −0.600 MHz", "TX +0.600 MHz"};
        QTest::newRow("its RX moved")
            << 2 << "145.1" << QStringList{"TX −0.600 MHz", "TX +0.600 MHz", "TX +0.500 MHz"};
        QTest::newRow("the same row's RX moved")
            << 1 << "145.4" << QStringList{"TX −0.600 MHz", "TX −0.500 MHz"};
    }
    void offsetNoteFollowsTheRow() {
        QFETCH(int, row);
        QFETCH(QString, typed);
        QFETCH(QStringList, notes);
        Fixture f;
        QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
        f.window->TypeCell(1, col::Rx, QStringLiteral("145.5"));
        f.window->TypeCell(1, col::Tx, QStringLiteral("-"));
        f.window->TypeCell(2, col::Rx, QStringLiteral("145"));
        f.window->TypeCell(2, col::Tx, QStringLiteral("+"));
        f.At(2, 3);
        QStringList shown;
        f.state.statusMessage = [&shown](const QString &text) { shown << text; };
        f.At(1, 3);
        f.At(row, 1);
        if (!typed.isEmpty()) {
            Type(typed);
            Key(Qt::Key_Return);
        }
        QCOMPARE(shown, notes);
    }

    // A row operation that puts another channel into the current row shows that channel's offset, or
    // takes away the offset of the channel that was there.
    void offsetNoteFollowsRowOperations_data() {
        QTest::addColumn<QString>("operation"); // on row 1, the current row (145.5, TX -0.6)
        QTest::addColumn<QStringList>("notes");
        QTest::newRow("insert") << "insert" << QStringList{"TX −0.600 MHz", ""};
        QTest::newRow("delete") << "delete" << QStringList{"TX −0.600 MHz", ""};
        QTest::newRow("delete and move up") << "up" << QStringList{"TX −0.600 MHz", "TX +0.600 MHz"};
        QTest::newRow("sort by frequency") << "sort" << QStringList{"TX −0.600 MHz", "TX +0.600 MHz"};
        QTest::newRow("move down: the row and the channel")
            << "down" << QStringList{"TX −0.600 MHz", "TX +0.600 MHz", "TX −0.600 MHz"};
    }
    void offsetNoteFollowsRowOperations() {
        QFETCH(QString, operation);
        QFETCH(QStringList, notes);
        Fixture f;
        QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
        f.window->TypeCell(1, col::Rx, QStringLiteral("145.5"));
        f.window->TypeCell(1, col::Tx, QStringLiteral("-"));
        f.window->TypeCell(2, col::Rx, QStringLiteral("145"));
        f.window->TypeCell(2, col::Tx, QStringLiteral("+"));
        f.At(2, 3);
        QStringList shown;
        f.state.statusMessage = [&shown](const QString &text) { shown << text; };
        f.At(1, 3);
        if (operation == QLatin1String("insert"))
            f.window->InsertChannel();
        else if (operation == QLatin1String("delete"))
            f.window->DeleteChannels();
        else if (operation == QLatin1String("up"))
            f.window->DeleteAndMoveUp();
        else if (operation == QLatin1String("sort"))
            f.window->SortChannels(SortKey::Frequency);
        else
            f.window->MoveChannels(1);
        QCOMPARE(shown, notes);
    }

    void outOfBandFrequencyIsRefused_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("bandB"); // band B's lower limit; band A is 144-146
        QTest::addColumn<int>("row");   // 1 is a used channel, 2 an empty row
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("message");
        QTest::newRow("rx above both bands") << 0 << 430 << 1 << 1 << "447.5"
                                             << "145.02500"
                                             << "447.5 MHz is outside 144–146 / 430–440 MHz";
        QTest::newRow("rx between the bands") << 0 << 430 << 1 << 1 << "147.50"
                                              << "145.02500"
                                              << "147.5 MHz is outside 144–146 / 430–440 MHz";
        QTest::newRow("tx on band B's upper limit") << 0 << 430 << 1 << 2 << "440"
                                                    << "145.02500"
                                                    << "440 MHz is outside 144–146 / 430–440 MHz";
        QTest::newRow("one range when both bands agree") << 0 << 144 << 1 << 1 << "150"
                                                         << "145.02500"
                                                         << "150 MHz is outside 144–146 MHz";
        QTest::newRow("a lone point reads 0") << 0 << 144 << 1 << 2 << "."
                                              << "145.02500"
                                              << "0 MHz is outside 144–146 MHz";
        QTest::newRow("chinese") << 1 << 430 << 1 << 1 << "150"
                                 << "145.02500"
                                 << "150 MHz 超出 144–146 / 430–440 MHz 范围";
        QTest::newRow("an empty row stays empty") << 0 << 430 << 2 << 1 << "150"
                                                  << ""
                                                  << "150 MHz is outside 144–146 / 430–440 MHz";
        QTest::newRow("band B in range") << 0 << 430 << 1 << 1 << "439.5"
                                         << "439.50000"
                                         << "";
        QTest::newRow("in range on an empty row") << 0 << 430 << 2 << 1 << "439.99999"
                                                  << "439.99500"
                                                  << "";
    }
    void outOfBandFrequencyIsRefused() {
        QFETCH(int, language);
        QFETCH(int, bandB);
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(QString, message);
        Fixture f(language);
        QStringList notes;
        f.state.statusMessage = [&notes](const QString &text) { notes << text; };
        test::UseBandB(f.state, bandB, bandB == 144 ? 146 : 440);
        QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
        f.StoreSimplex(1, 0x00);
        const QByteArray record = f.state.image().Slice(RecordAddress(row), 16);
        f.At(row, column);
        Key(Qt::Key_Return);
        QVERIFY(f.window->TxtChannel->isVisible());
        f.window->TxtChannel->clear();
        Type(typed);
        Key(Qt::Key_Return);
        QCOMPARE(f.Cell(row, column), shown);
        QCOMPARE(notes, message.isEmpty() ? QStringList() : QStringList{message});
        if (message.isEmpty())
            return;
        // Nothing else of the row changed: saving stores the record as it was.
        QCOMPARE(f.Cell(row, col::Decode).isEmpty(), row == 2);
        f.window->SaveData();
        QCOMPARE(f.state.image().Slice(RecordAddress(row), 16), record);
    }

    // A frequency stored outside the bands is shown as stored and marked (colour and tool tip, in the
    // window's language); one inside a band, on the grid or not, is shown as stored and not marked.
    // Nothing of it changes by loading and saving.
    void storedFrequenciesShownAsStored_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("bandB");        // band B's lower limit (band A is 144-146; 144: the same)
        QTest::addColumn<QByteArray>("freqs"); // record bytes 0-7
        QTest::addColumn<QString>("rx");
        QTest::addColumn<QString>("tx");
        QTest::addColumn<QString>("rxMark"); // the tool tip; empty: not marked
        QTest::addColumn<QString>("txMark");
        const QString kept = QStringLiteral(": kept as stored. A frequency typed here must lie in a band.");
        QTest::newRow("above the band")
            << 0 << 144 << QByteArray("\x14\x70\x00\x00\x14\x70\x00\x00", 8) << "147.00000"
            << "147.00000"
            << "147 MHz is outside 144–146 MHz" + kept << "147 MHz is outside 144–146 MHz" + kept;
        QTest::newRow("on the upper limit")
            << 0 << 144 << QByteArray("\x14\x60\x00\x00\x14\x59\x95\x00", 8) << "146.00000"
            << "145.99500"
            << "146 MHz is outside 144–146 MHz" + kept << "";
        QTest::newRow("between the bands")
            << 0 << 430 << QByteArray("\x14\x50\x00\x00\x40\x00\x00\x00", 8) << "145.00000"
            << "400.00000"
            << ""
            << "400 MHz is outside 144–146 / 430–440 MHz" + kept;
        QTest::newRow("band B") << 0 << 430 << QByteArray("\x43\x50\x00\x00\x43\x50\x00\x00", 8)
                                << "435.00000"
                                << "435.00000"
                                << ""
                                << "";
        QTest::newRow("off the grid, in the band")
            << 0 << 144 << QByteArray("\x14\x50\x12\x34\x14\x50\x12\x34", 8) << "145.01234"
            << "145.01234"
            << ""
            << "";
        QTest::newRow("digits that are not decimal")
            << 0 << 144 << QByteArray("\x14\x5A\x00\x00\xFF\xFF\xFF\xFF", 8) << "0.00145"
            << ""
            << "0.00145 MHz is outside 144–146 MHz" + kept << "";
        QTest::newRow("chinese")
            << 1 << 144 << QByteArray("\x14\x70\x00\x00\x14\x50\x00\x00", 8) << "147.00000"
            << "145.00000"
            << "147 MHz 超出 144–146 MHz 范围：按存储的值保留。在此输入的频率须在频段内。"
            << "";
    }
    void storedFrequenciesShownAsStored() {
        QFETCH(int, language);
        QFETCH(int, bandB);
        QFETCH(QByteArray, freqs);
        QFETCH(QString, rx);
        QFETCH(QString, tx);
        QFETCH(QString, rxMark);
        QFETCH(QString, txMark);
        Fixture f(language);
        test::UseBandB(f.state, bandB, bandB == 144 ? 146 : 440);
        f.Store(3, {0, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0x18, 0x00, 0xFF, 0xFF});
        f.state.image().Write(RecordAddress(3), reinterpret_cast<const uint8_t *>(freqs.constData()), 8);
        f.window->RefreshChannel();
        const QByteArray loaded = f.state.image().Slice(RecordAddress(3), 16);
        const QAbstractItemModel *model = f.window->ChannelGrid->model();
        const auto check = [&](int column, const QString &text, const QString &mark) {
            const QModelIndex cell = model->index(2, column - 1);
            QCOMPARE(cell.data().toString(), text);
            QCOMPARE(cell.data(Qt::ToolTipRole).toString(), mark);
            QCOMPARE(cell.data(Qt::BackgroundRole).isValid(), !mark.isEmpty());
            QCOMPARE(cell.data(Qt::ForegroundRole).isValid(), !mark.isEmpty());
        };
        check(col::Rx, rx, rxMark);
        check(col::Tx, tx, txMark);
        QVERIFY(!model->index(2, col::Decode - 1).data(Qt::BackgroundRole).isValid());
        f.window->SaveData();
        QCOMPARE(f.state.image().Slice(RecordAddress(3), 16), loaded);
        // An edit of another cell keeps the stored frequencies.
        QVERIFY(f.window->TypeCell(3, col::Name, QStringLiteral("KEPT")).changed);
        QCOMPARE(f.state.image().Slice(RecordAddress(3), 8), freqs);
        check(col::Rx, rx, rxMark);
    }

    // Ctrl+V refuses a text larger than any channel list (the CSV import's limit) before reading it as
    // rows: counted in UTF-8, so a text of fewer characters than the limit can be too large too.
    void pasteOfAHugeClipboardRefused_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("note");
        const QString big = QStringLiteral("145.5\t") + QString(int(kMaxChannelsCsvBytes), QLatin1Char('1'));
        const QString wide = QStringLiteral("145.5\t") + QString(int(kMaxChannelsCsvBytes / 2), QChar(u'信'));
        QTest::newRow("more characters than the limit")
            << 0 << big
            << "Nothing pasted: the clipboard holds more than 1 MiB of text, more than any channel list.";
        QTest::newRow("more UTF-8 bytes than the limit")
            << 0 << wide
            << "Nothing pasted: the clipboard holds more than 1 MiB of text, more than any channel list.";
        QTest::newRow("chinese") << 1 << big << "未粘贴：剪贴板中的文本超过 1 MiB，超出任何信道列表的大小。";
        QTest::newRow("a value within the limit") << 0 << "145.5"
                                                  << "1 value pasted";
    }
    void pasteOfAHugeClipboardRefused() {
        QFETCH(int, language);
        QFETCH(QString, text);
        QFETCH(QString, note);
        Fixture f(language);
        QStringList notes;
        f.state.statusMessage = [&notes](const QString &t) { notes << t; };
        QSignalSpy edited(f.window.get(), &frmChannel::configurationEdited);
        f.G().SetCurrent(1, col::Rx);
        QGuiApplication::clipboard()->setText(text);
        f.window->PasteRows();
        QCOMPARE(notes, QStringList{note});
        QCOMPARE(edited.count(), note.startsWith(QLatin1Char('1')) ? 1 : 0);
    }

    void storedLongNamesSurvive_data() {
        // Keys after Enter has opened the name editor: letters are typed, '<' is Backspace, '>' End,
        // '[' Shift+Left, '\n' Enter and '~' a click on another cell.
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("shown");
        QTest::newRow("eight characters confirmed") << "ABCDEFGH"
                                                    << "\n"
                                                    << "ABCDEFGH";
        QTest::newRow("seven characters, click away") << "ABCDEFG"
                                                      << "~"
                                                      << "ABCDEFG";
        QTest::newRow("typed over: six characters") << "ABCDEFGH"
                                                    << "qwertyui\n"
                                                    << "QWERTY";
        QTest::newRow("a long name does not grow") << "ABCDEFGH"
                                                   << ">X\n"
                                                   << "ABCDEFGH";
        QTest::newRow("one selected letter replaced") << "ABCDEFGH"
                                                      << ">[X\n"
                                                      << "ABCDEFGX";
        QTest::newRow("shortened by one, no growth") << "ABCDEFGH"
                                                     << "><X\n"
                                                     << "ABCDEFG";
        QTest::newRow("shortened to six, no more growth") << "ABCDEFGH"
                                                          << "><<X\n"
                                                          << "ABCDEF";
        QTest::newRow("a short name grows to six") << "AB"
                                                   << ">cdefgh\n"
                                                   << "ABCDEF";
    }
    void storedLongNamesSurvive() {
        QFETCH(QString, stored);
        QFETCH(QString, keys);
        QFETCH(QString, shown);
        Fixture f;
        QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
        SetChannelName(f.state.image(), 6, stored);
        f.StoreSimplex(6, 0x00);
        QCOMPARE(f.Cell(6, col::Name), stored);
        f.At(6, col::Name);
        Key(Qt::Key_Return);
        QCOMPARE(f.window->TxtChannel->text(), stored); // the whole stored name
        for (QChar k : keys) {
            if (k == QLatin1Char('<'))
                Key(Qt::Key_Backspace);
            else if (k == QLatin1Char('>'))
                Key(Qt::Key_End);
            else if (k == QLatin1Char('['))
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left, Qt::ShiftModifier);
            else if (k == QLatin1Char('\n'))
                Key(Qt::Key_Return);
            else if (k == QLatin1Char('~'))
                QTest::mouseClick(
                    f.window->ChannelGrid->viewport(), Qt::LeftButton, {},
                    f.window->ChannelGrid->visualRect(f.window->ChannelGrid->model()->index(0, 0)).center());
            else
                Type(QString(k));
        }
        QCOMPARE(f.Cell(6, col::Name), shown);
        f.window->SaveData();
        QCOMPARE(GetChannelName(f.state.image(), 6), shown.leftJustified(6, QLatin1Char(' ')));
    }

    void deletingAChannel() {
        Fixture f;
        QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
        f.Store(1, {0x14, 0x50, 0x25, 0x00, 0x14, 0x50, 0x25, 0x00, 0x08, 0x85, 0xFF, 0xFF, 0x18, 0x04, 0x80,
                    0x12});
        SetScanAdd(f.state.image(), 1, true);
        SetChannelName(f.state.image(), 1, QStringLiteral("HOME"));
        f.Store(2, {0x14, 0x60, 0x00, 0x00, 0x14, 0x60, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0x18, 0x00, 0xFF,
                    0xFF});
        QCOMPARE(int(f.state.image()[0x0C6C]), 0); // NewImage: channel 1
        QCOMPARE(f.Cell(1, 10), QStringLiteral("HOME"));
        QCOMPARE(f.Cell(1, 9), QStringLiteral("Off"));
        QVERIFY(f.G().CellDisabled(1, 9)); // DTMF signalling greys PTT ID
        const auto clearRx = [&f](int c) {
            f.At(c, 1);
            Key(Qt::Key_Return);
            f.window->TxtChannel->clear();
            Key(Qt::Key_Return);
        };
        // Deleting another channel leaves the reference alone.
        clearRx(2);
        f.window->SaveData();
        QCOMPARE(int(f.state.image()[0x0C6C]), 0);
        QVERIFY(!GetChannelUsed(f.state.image(), 2));
        clearRx(1);
        for (int c = 1; c <= 17; ++c)
            QCOMPARE(f.Cell(1, c), QString());
        QVERIFY(!f.G().CellDisabled(1, 9));
        f.window->SaveData();
        const MemoryImage &image = f.state.image();
        QCOMPARE(image.Slice(0, 16), QByteArray(16, '\xFF'));
        QVERIFY(!GetChannelUsed(image, 1) && !GetScanAdd(image, 1));
        QCOMPARE(image.Slice(kNameBase, 8), QByteArray(8, '\xFF'));
        QCOMPARE(int(image[0x0C6C]), 0xFF);
    }

    void clearingTxEmptiesEncode() {
        Fixture f;
        QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
        f.Store(3, {0x14, 0x50, 0x25, 0x00, 0x14, 0x50, 0x25, 0x00, 0xFF, 0xFF, 0x08, 0x85, 0x18, 0x00, 0xFF,
                    0xFF});
        f.At(3, 2);
        Key(Qt::Key_Return);
        f.window->TxtChannel->clear();
        Key(Qt::Key_Return);
        QCOMPARE(f.Cell(3, 2), QString());
        QCOMPARE(f.Cell(3, 4), QString());
        // Encode now redirects to TX Freq; typing a TX frequency again gives Encode "None".
        f.At(3, 4);
        Key(Qt::Key_Return);
        QCOMPARE(f.G().Col(), 2);
        Type(QStringLiteral("145.5"));
        Key(Qt::Key_Return);
        QCOMPARE(f.Cell(3, 2), QStringLiteral("145.50000"));
        QCOMPARE(f.Cell(3, 4), QStringLiteral("None"));
    }

    void optSignalGreysPttId() {
        Fixture f;
        QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
        f.StoreSimplex(4, 0x03);
        QCOMPARE(f.Cell(4, 9), QStringLiteral("BOTH"));
        f.At(4, 16);
        Key(Qt::Key_Return);
        QComboBox *list = f.window->CboChannel[1];
        QVERIFY(list->isVisible());
        list->setCurrentIndex(1); // DTMF
        Key(Qt::Key_Return);
        QCOMPARE(f.Cell(4, 16), QStringLiteral("DTMF"));
        QCOMPARE(f.Cell(4, 9), QStringLiteral("Off"));
        QVERIFY(f.G().CellDisabled(4, 9));
        { // and it is painted grey beside the white cells of the row
            QTableView *grid = f.window->ChannelGrid;
            const QImage shot = grid->viewport()->grab().toImage();
            const auto pixel = [&](int col) {
                return shot.pixelColor(grid->visualRect(grid->model()->index(3, col - 1)).topLeft() +
                                       QPoint(3, 3));
            };
            const QColor disabled = pixel(9), normal = pixel(10);
            QVERIFY2(normal.lightness() - disabled.lightness() >= 40,
                     qPrintable(disabled.name() + QLatin1String(" on ") + normal.name()));
        }
        // Enter from column 8 skips the disabled PTT ID cell.
        f.At(4, 8);
        Key(Qt::Key_Return);
        Key(Qt::Key_Return);
        QCOMPARE(f.G().Col(), 10);
        // None makes it editable again without changing its text.
        f.At(4, 16);
        Key(Qt::Key_Return);
        list->setCurrentIndex(0);
        Key(Qt::Key_Return);
        QVERIFY(!f.G().CellDisabled(4, 9));
        QCOMPARE(f.Cell(4, 9), QStringLiteral("Off"));
    }

    // The grid holds no text of its own: every cell is made from the channel's values, so a text put
    // into a cell is not shown, a cell editor left with Esc shows the value again, and another language
    // makes every text anew from the same values.
    void cellsShowTheValuesOnly() {
        Fixture f;
        QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
        f.StoreSimplex(2, 0x00);
        f.G().SetTextMatrix(2, 1, QStringLiteral("146.00000"));
        QCOMPARE(f.Cell(2, 1), QStringLiteral("145.02500"));
        f.At(2, 1);
        Type(QStringLiteral("145.5"));
        QVERIFY(f.window->TxtChannel->isVisible());
        Key(Qt::Key_Escape);
        QVERIFY(!f.window->TxtChannel->isVisible());
        QCOMPARE(f.Cell(2, 1), QStringLiteral("145.02500"));
        QCOMPARE(f.Cell(2, 5), QStringLiteral("High"));
        f.state.CurrentLanguage = 1;
        f.window->RefreshChannel();
        QCOMPARE(f.Cell(2, 5), QStringLiteral("高"));
        QCOMPARE(f.Cell(2, 1), QStringLiteral("145.02500"));
    }

    // The grid's table model is editable through the window's commit rules, the same the cell editors
    // use: a frequency set into an empty row makes a channel with a new row's defaults, a list takes an
    // item's stored value or its text in either language, a refused text changes nothing; each change
    // reaches the image at once as one edit. Greyed and shown-only cells take nothing.
    void tableModelTakesEdits() {
        Fixture f;
        QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
        QAbstractItemModel *m = f.window->ChannelGrid->model();
        const MemoryImage &image = f.state.image();
        QSignalSpy edited(f.window.get(), &frmChannel::configurationEdited);
        const auto at = [m](int row, int column) { return m->index(row - 1, column - 1); };
        QVERIFY(m->flags(at(3, col::Rx)) & Qt::ItemIsEditable);
        QVERIFY(!(m->flags(at(3, col::Option)) & Qt::ItemIsEditable));
        QVERIFY(m->setData(at(3, col::Rx), QStringLiteral("145.0125")));
        QCOMPARE(f.Cell(3, col::Rx), QStringLiteral("145.01250"));
        QCOMPARE(f.Cell(3, col::Power), QStringLiteral("High"));
        QVERIFY(GetChannelUsed(image, 3));
        QVERIFY(m->setData(at(3, col::Power), int(Power::Low)));
        QCOMPARE(GetRecordBits(image, 3, rec::kPower), 0);
        QVERIFY(m->setData(at(3, col::Bandwidth), QStringLiteral("窄带")));
        QCOMPARE(GetRecordBits(image, 3, rec::kWide), 0);
        QCOMPARE(edited.count(), 3);
        QVERIFY(!m->setData(at(3, col::Rx), QStringLiteral("150"))); // outside the bands
        QCOMPARE(f.Cell(3, col::Rx), QStringLiteral("145.01250"));
        QCOMPARE(edited.count(), 3);
        QVERIFY(m->setData(at(3, col::OptSignal), int(OptSignal::Dtmf)));
        QVERIFY(!(m->flags(at(3, col::PttId)) & Qt::ItemIsEditable));
        QVERIFY(!m->setData(at(3, col::PttId), QStringLiteral("BOT")));
        QCOMPARE(GetRecordBits(image, 3, rec::kPttId), 0);
        QCOMPARE(edited.count(), 4);
    }

    void nameEntry() {
        Fixture f;
        QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
        f.StoreSimplex(6, 0x00);
        f.At(6, 10);
        Type(QStringLiteral("a"));
        QVERIFY(f.window->TxtChannel->isVisible());
        Type(QStringLiteral("b,.-1/"));
        QCOMPARE(f.window->TxtChannel->text(), QStringLiteral("AB-1"));
        Key(Qt::Key_Return);
        QCOMPARE(f.Cell(6, 10), QStringLiteral("AB-1  "));
        f.window->SaveData();
        QCOMPARE(f.state.image().Slice(kNameBase + 8 * 5, 8),
                 QByteArray("\x41\x42\x2D\x31\x20\x20\xFF\xFF", 8));
    }

    void storedFiveToneIsKept() {
        Fixture f;
        QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
        f.StoreSimplex(7, 0x09);
        QCOMPARE(f.Cell(7, 16), QStringLiteral("5-Tone"));
        f.At(7, 16);
        Key(Qt::Key_Return);
        QVERIFY(f.window->CboChannel[1]->isVisible());
        Key(Qt::Key_Return); // opened and confirmed without choosing: the value stays
        QCOMPARE(f.Cell(7, 16), QStringLiteral("5-Tone"));
        f.window->SaveData();
        QCOMPARE(GetRecordBits(f.state.image(), 7, rec::kOptSignal), 2);
        QCOMPARE(GetRecordBits(f.state.image(), 7, rec::kPttId), 0); // the greyed PTT ID saves as Off
    }

    void saveLoadSaveIsStable() {
        for (int language : {0, 1}) {
            Fixture f(language);
            QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
            MemoryImage &image = f.state.image();
            // Odd but valid records: direction bits set, unlisted tone, BCL 3, byte 14-15 content.
            image.Write(0, {0x43, 0x51, 0x23, 0x40, 0x43, 0x51, 0x23, 0x40, 0xC1, 0x23, 0x08, 0x88, 0xFF,
                            0xFF, 0x80, 0x5A});
            image.Write(16, {0x14, 0x40, 0x12, 0x50, 0xFF, 0xFF, 0xFF, 0xFF, 0x80, 0x36, 0xFF, 0xFF, 0x03,
                             0x00, 0x00, 0x00});
            SetChannelUsed(image, 1, true);
            SetChannelUsed(image, 2, true);
            SetChannelName(image, 1, QStringLiteral("AB,C"));
            f.window->RefreshChannel();
            f.window->SaveData();
            const MemoryImage once = image;
            QCOMPARE(once.Slice(14, 2), QByteArray("\x80\x5A", 2)); // bytes 14-15 untouched
            f.window->RefreshChannel();
            f.window->SaveData();
            QVERIFY(image == once);
        }
    }

    // Every accepted edit is in the image at once and announced once; a refused or unchanged one is not.
    // List items count by their place in the list, in either language.
    void editsReachTheImageAtOnce_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("typed"); // text columns; for lists the item index as a number
        QTest::addColumn<int>("announced");
        QTest::addColumn<QByteArray>("record");
        const QByteArray simplex("\x14\x50\x25\x00\x14\x50\x25\x00\xFF\xFF\xFF\xFF\x18\x00\xFF\xFF", 16);
        const auto with = [&simplex](int at, uint8_t value) {
            QByteArray r = simplex;
            r[at] = char(value);
            return r;
        };
        QTest::newRow("rx") << 0 << 1 << "145.5" << 1
                            << QByteArray("\x14\x55\x00\x00\x14\x55\x00\x00\xFF\xFF\xFF\xFF\x18\x00\xFF\xFF",
                                          16);
        QTest::newRow("rx refused") << 0 << 1 << "150" << 0 << simplex;
        QTest::newRow("rx unchanged") << 0 << 1 << "145.025" << 0 << simplex;
        QTest::newRow("decode") << 0 << 3 << "88.5" << 1 << with(8, 0x08).replace(9, 1, "\x85");
        QTest::newRow("power low") << 0 << 5 << "0" << 1 << with(12, 0x08);
        QTest::newRow("power low, chinese") << 1 << 5 << "0" << 1 << with(12, 0x08);
        QTest::newRow("narrow, chinese") << 1 << 7 << "1" << 1 << with(12, 0x10);
        QTest::newRow("bcl qt/dqt") << 0 << 8 << "2" << 1 << with(12, 0x1A);
        QTest::newRow("ptt both") << 1 << 9 << "3" << 1 << with(13, 0x03);
        QTest::newRow("scrambler number 8") << 0 << 11 << "7" << 1 << with(13, 0xE0);
        QTest::newRow("msk, chinese") << 1 << 16 << "2" << 1 << with(13, 0x0C);
        QTest::newRow("same item") << 0 << 5 << "1" << 0 << simplex;
    }
    void editsReachTheImageAtOnce() {
        QFETCH(int, language);
        QFETCH(int, column);
        QFETCH(QString, typed);
        QFETCH(int, announced);
        QFETCH(QByteArray, record);
        Fixture f(language);
        QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
        f.StoreSimplex(2, 0x00);
        QSignalSpy edited(f.window.get(), &frmChannel::configurationEdited);
        f.At(2, column);
        Key(Qt::Key_Return);
        if (column >= 5) {
            QVERIFY(f.window->CboChannel[1]->isVisible());
            f.window->CboChannel[1]->setCurrentIndex(typed.toInt());
        } else if (column >= 3) {
            f.window->CboChannel[0]->setEditText(typed);
        } else {
            f.window->TxtChannel->setText(typed);
        }
        Key(Qt::Key_Return);
        QCOMPARE(edited.count(), announced);
        QCOMPARE(f.state.image().Slice(RecordAddress(2), 16), record); // no SaveData
        QVERIFY(GetChannelUsed(f.state.image(), 2));
    }

    // A new channel and a deleted one are in the image without SaveData, the name and bits with them.
    void newAndDeletedChannelsAtOnce() {
        Fixture f;
        QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
        QSignalSpy edited(f.window.get(), &frmChannel::configurationEdited);
        f.At(9, 1);
        Type(QStringLiteral("433.5"));
        Key(Qt::Key_Return);
        QCOMPARE(edited.count(), 0); // outside the bands: nothing happened
        Type(QStringLiteral("144.5"));
        Key(Qt::Key_Return);
        QCOMPARE(edited.count(), 1);
        QVERIFY(GetChannelUsed(f.state.image(), 9) && GetScanAdd(f.state.image(), 9));
        QCOMPARE(f.state.image().Slice(RecordAddress(9), 4), QByteArray("\x14\x45\x00\x00", 4));
        f.At(9, 10);
        Type(QStringLiteral("rpt"));
        Key(Qt::Key_Return);
        QCOMPARE(edited.count(), 2);
        QCOMPARE(GetChannelName(f.state.image(), 9), QStringLiteral("RPT   "));
        f.At(9, 1);
        Key(Qt::Key_Return);
        f.window->TxtChannel->clear();
        Key(Qt::Key_Return);
        QCOMPARE(edited.count(), 3);
        QVERIFY(!GetChannelUsed(f.state.image(), 9) && !GetScanAdd(f.state.image(), 9));
        QCOMPARE(f.state.image().Slice(RecordAddress(9), 16), QByteArray(16, '\xFF'));
        QCOMPARE(f.state.image().Slice(kNameBase + 8 * 8, 8), QByteArray(8, '\xFF'));
    }

    void chineseCaptions() {
        Fixture f(1);
        QCOMPARE(f.window->windowTitle(), QStringLiteral("信道信息"));
        QCOMPARE(f.Cell(0, 1), QStringLiteral("接收频率"));
        QCOMPARE(f.window->CboChannel[0]->itemText(0), QStringLiteral("无"));
        QVERIFY(f.window->ChannelGrid->isColumnHidden(11) && f.window->ChannelGrid->isColumnHidden(13) &&
                f.window->ChannelGrid->isColumnHidden(16));
    }

    // A column is made wide enough for its header in either language, however narrow its own width
    // (worked out once for both, without loading a Chinese font in an English window).
    void columnsFitTheirHeadersInBothLanguages() {
        for (int language : {0, 1}) {
            Fixture f(language);
            QTableView *grid = f.window->ChannelGrid;
            const QFontMetrics metrics(grid->horizontalHeader()->font());
            for (int c = 1; c < col::Count; ++c) {
                const QStringList headers{ColumnHeader(ChannelColumns()[size_t(c)], 0),
                                          ColumnHeader(ChannelColumns()[size_t(c)], 1)};
                const int pixels = FittedWidth(1, grid, headers, false) * grid->logicalDpiX() / 72;
                for (const QString &header : headers)
                    QVERIFY2(pixels >= metrics.horizontalAdvance(header) + 10, qPrintable(header));
            }
        }
    }
};

QTEST_MAIN(TestChannelWindow)
#include "test_channel_window.moc"
