/*
 * Tests for two service windows, the tuning window FrmAdvance and the memory map frmMemoryMap,
 * each run against the memory image of a fresh DialogState. A test builds the window on that
 * state, then drives it through its widgets, the Type and Key keystroke helpers, or direct calls
 * such as StoreFields, ReadBlock, WriteBlock and Save. It then checks the widget texts and the
 * image bytes. The tuning window works on the 64 bytes from 0x0FC0 to 0x0FFF. The block transfers
 * run against a TestRadio whose device is set as the port override.
 */
#include "gui/diagnostics/memory_map_window.h"
#include "gui/radio/tuning_window.h"
#include "gui/widgets/grid_editing.h"
#include "gui/widgets/up_down.h"
#include "support/gui_support.h"
#include "support/test_radio.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

using namespace velor;
using test::Key;
using test::Type;

namespace {
using State = test::DialogState;
} // namespace

class TestServiceWindows : public QObject {
    Q_OBJECT

private slots:
    void erasedTuningBlock() {
        State s;
        // Sets every byte of the tuning block to 0xFF, so each box shows the value an erased block
        // gives.
        for (int a = 0x0FC0; a < 0x1000; ++a)
            s.image()[a] = 0xFF;
        FrmAdvance d(s.state);
        for (int i = 0; i < 8; ++i) {
            QCOMPARE(d.Cboinput[size_t(i)]->currentText(), QStringLiteral("0db"));
            QCOMPARE(d.Cbooutput[size_t(i)]->currentText(), QStringLiteral("Mute"));
        }
        // The 16-bit boxes (0-4, 6, 7) show 16383, both ramp boxes (5, 8) 127, the power boxes 255.
        const std::array<const char *, 21> shown{"16383", "16383", "16383", "16383", "16383", "127", "16383",
                                                 "16383", "127",   "255",   "255",   "255",   "255", "255",
                                                 "255",   "255",   "255",   "255",   "255",   "255", "255"};
        for (int i = 0; i < 21; ++i)
            QCOMPARE(d.Text1[size_t(i)]->text(), QString::fromLatin1(shown[size_t(i)]));
        // Item 1 of an output list and item 7 of an input list pin down the labels the lists are
        // filled with.
        QCOMPARE(d.Cbooutput[0]->itemText(1), QStringLiteral("-19.2db"));
        QCOMPARE(d.Cboinput[0]->itemText(7), QStringLiteral("22.4db"));
    }

    void storeRules() {
        State s;
        // Four bytes the window has no box for; the last check shows that StoreFields leaves them
        // as they were.
        s.image().Write(0x0FEC, {0x11, 0x22, 0x33, 0x44});
        FrmAdvance d(s.state);
        d.Text1[5]->setText(QStringLiteral("127"));
        d.Text1[8]->setText(QStringLiteral("5"));
        d.Text1[0]->setText(QStringLiteral("4660"));
        d.Text1[20]->setText(QStringLiteral("200"));
        d.Cbooutput[7]->setCurrentIndex(3);
        d.StoreFields();
        // The two ramp values share one big-endian word: 127 shifted left seven bits plus 5 gives
        // 0x3F85.
        QCOMPARE(int(s.image()[0x0FDA]), 0x3F);
        QCOMPARE(int(s.image()[0x0FDB]), 0x85);
        // 4660 is 0x1234, stored high byte first.
        QCOMPARE(s.image().Slice(0x0FD0, 2), QByteArray("\x12\x34", 2));
        QCOMPARE(int(s.image()[0x0FEB]), 200);
        // The output list stores its index, 3 here, as a raw byte.
        QCOMPARE(int(s.image()[0x0FCF]), 3);
        QCOMPARE(s.image().Slice(0x0FEC, 4), QByteArray("\x11\x22\x33\x44", 4));
        // A load after a store shows the same values.
        FrmAdvance again(s.state);
        QCOMPARE(again.Text1[5]->text(), QStringLiteral("127"));
        QCOMPARE(again.Text1[8]->text(), QStringLiteral("5"));
    }

    void boxEditing() {
        State s;
        FrmAdvance d(s.state);
        QVERIFY(test::ShowActive(d));
        d.Text1[0]->setFocus();
        d.Text1[0]->selectAll();
        // The sixth digit is refused while typing, and the range is only enforced when focus
        // leaves the box.
        Type(QStringLiteral("200009"));
        QCOMPARE(d.Text1[0]->text(), QStringLiteral("20000")); // five digits at most
        d.Text1[1]->setFocus();
        // Leaving the box clamps 20000 down to the 16-bit boxes' maximum of 16383.
        QCOMPARE(d.Text1[0]->text(), QStringLiteral("16383"));
        // Up on the maximum wraps to 0; down on 0 wraps to the maximum.
        d.Text1[0]->setFocus();
        Key(Qt::Key_Up);
        QCOMPARE(d.Text1[0]->text(), QStringLiteral("0"));
        Key(Qt::Key_Down);
        QCOMPARE(d.Text1[0]->text(), QStringLiteral("16383"));
        d.Text1[9]->setFocus();
        d.Text1[9]->setText(QStringLiteral("0"));
        Key(Qt::Key_Down);
        QCOMPARE(d.Text1[9]->text(), QStringLiteral("255"));
        d.Text1[5]->setFocus();
        d.Text1[5]->setText(QStringLiteral("126"));
        Key(Qt::Key_Up);
        QCOMPARE(d.Text1[5]->text(), QStringLiteral("127"));
        // After a step the whole text stays selected, so the next digit typed replaces it.
        QCOMPARE(d.Text1[5]->selectedText(), QStringLiteral("127"));
        Key(Qt::Key_Up);
        QCOMPARE(d.Text1[5]->text(), QStringLiteral("0"));
    }

    void blockReadAndWriteAgainstTheRadio() {
        test::TestRadio radio;
        std::array<uint8_t, 4096> memory{};
        memory.fill(0x00);
        // The rest of the radio memory is zero, so any byte outside the block that reaches the
        // image would show up in the comparison below.
        std::memcpy(memory.data() + 0x0C40, "ZT-K47", 6);
        for (int a = 0x0FC0; a < 0x1000; ++a)
            memory[size_t(a)] = static_cast<uint8_t>(a & 0x07);
        radio.SetMemory(memory);
        State s;
        s.state.PortOverride = QString::fromStdString(radio.Device());
        const MemoryImage before = s.image();
        FrmAdvance d(s.state);
        d.ReadBlock();
        QCOMPARE(s.answers.Texts().last(), QStringLiteral("Reading completed!"));
        for (int a = 0; a < 4096; ++a)
            QCOMPARE(s.image()[a], a >= 0x0FC0 ? memory[size_t(a)] : before[a]);
        QCOMPARE(d.Cboinput[1]->currentIndex(), 1); // 0x0FC1 & 7
        // The second recorded frame is the read request: 'R', address 0x0FC0 and a length of 0x40,
        // exactly the 64-byte block.
        QCOMPARE(radio.Frames().at(1), std::string("R\x0F\xC0\x40", 4));

        d.Text1[9]->setText(QStringLiteral("99"));
        d.WriteBlock();
        QCOMPARE(s.answers.Texts().last(), QStringLiteral("Writing completed!"));
        // Box 9 maps to the byte at 0x0FE0.
        QCOMPARE(radio.Memory()[0x0FE0], uint8_t(99));
        QCOMPARE(radio.Count('W'), 1);
        QCOMPARE(radio.Memory()[0x0000], uint8_t(0x00)); // nothing else was written

        // A radio that does not answer: Cancel leaves the block as it was.
        test::RadioFaults silent;
        // Enough dropped handshakes that no retry can succeed; the scripted Cancel then answers
        // the retry prompt.
        silent.dropHandshakes = 100;
        radio.SetFaults(silent);
        const MemoryImage kept = s.image();
        s.answers.replies = {button::Cancel};
        d.ReadBlock();
        QCOMPARE(s.answers.Texts().last(),
                 QStringLiteral("Check Connection. Retry or Cancel?\nPort: ") + s.state.PortOverride);
        QVERIFY(s.image() == kept);
    }

    void memoryMapAddressEntry_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("col");
        // Rows and columns are 1-based with 16 bytes a row, so 0x0C60 lands in row 0xC6 + 1 and
        // column 1, and 3 lands in row 1, column 4.
        QTest::newRow("0c60") << "0c60"
                              << "0C60" << 0xC6 + 1 << 1;
        QTest::newRow("3") << "3"
                           << "0003" << 1 << 4;
        // An address past the image is clamped to its last byte, 0x0FFF, which is the last cell of
        // the grid.
        QTest::newRow("FFFF") << "FFFF"
                              << "0FFF" << 256 << 16;
    }
    void memoryMapAddressEntry() {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(int, row);
        QFETCH(int, col);
        State s;
        frmMemoryMap d(s.state);
        QVERIFY(test::ShowActive(d));
        d.TxtAddr->setFocus();
        d.TxtAddr->selectAll();
        Type(typed);
        Key(Qt::Key_Return);
        QCOMPARE(d.TxtAddr->text(), shown);
        QCOMPARE(std::make_pair(d.Editing().GetGrid().Row(), d.Editing().GetGrid().Col()),
                 std::make_pair(row, col));
        QVERIFY(d.txtMemory->isVisible());
        // Scrolled to the top (as far as the grid goes for the last rows).
        const QRect cell = d.msgMemory->visualRect(d.msgMemory->model()->index(row - 1, col - 1));
        QVERIFY(d.msgMemory->viewport()->rect().contains(cell.center()));
        // The last rows cannot be scrolled to the top because the grid ends below them, so only
        // the visibility check applies there.
        if (row < 200)
            QCOMPARE(d.msgMemory->rowAt(0), row - 1);
    }

    void memoryMapCells() {
        State s;
        frmMemoryMap d(s.state);
        QVERIFY(test::ShowActive(d));
        Grid &g = d.Editing().GetGrid();
        // Column 0 labels each row with its address minus the last hex digit: row 0xC5 holds
        // 0x0C40 onward.
        QCOMPARE(g.TextMatrix(0xC5, 0), QStringLiteral("0C4"));
        QCOMPARE(g.TextMatrix(0xC5, 1), QStringLiteral("5A"));
        g.SetCurrent(1, 1);
        d.msgMemory->setFocus();
        Type(QStringLiteral("a"));
        // While the editor is open, the label shows the typed hex text in decimal.
        QCOMPARE(d.LblValue->text(), QStringLiteral("10"));
        Key(Qt::Key_Return);
        // Return commits the edit as two upper-case hex digits and moves one column right.
        QCOMPARE(g.TextMatrix(1, 1), QStringLiteral("0A"));
        QCOMPARE(g.Col(), 2);
        Key(Qt::Key_Return); // opens the editor on 0001
        d.txtMemory->clear();
        QCOMPARE(d.LblValue->text(), QString());
        Key(Qt::Key_Return);
        // An empty commit leaves the cell reading FF.
        QCOMPARE(g.TextMatrix(1, 2), QStringLiteral("FF"));
        // Enter on the last cell stays there.
        g.SetCurrent(256, 16);
        d.msgMemory->setFocus();
        Type(QStringLiteral("7f"));
        QCOMPARE(d.LblValue->text(), QStringLiteral("127"));
        Key(Qt::Key_Return);
        QCOMPARE(std::make_pair(g.Row(), g.Col()), std::make_pair(256, 16));
        // Esc puts the old text back.
        g.SetCurrent(2, 1);
        d.msgMemory->setFocus();
        Type(QStringLiteral("12"));
        Key(Qt::Key_Escape);
        QCOMPARE(g.TextMatrix(2, 1), QStringLiteral("FF"));
        // Save copies the committed cells into the image: the first cell and the last one, while
        // the Esc'd edit writes nothing.
        d.Save();
        QCOMPARE(int(s.image()[0x0000]), 0x0A);
        QCOMPARE(int(s.image()[0x0FFF]), 0x7F);
    }

    // Esc is the map's Cancel: an open cell or a changed address takes its first Esc back, the next one
    // closes the window, and nothing typed reaches the image.
    void memoryMapEscCancels_data() {
        QTest::addColumn<bool>("inCell"); // typed into a cell, else into the address box
        QTest::newRow("cell") << true;
        QTest::newRow("address") << false;
    }
    void memoryMapEscCancels() {
        QFETCH(bool, inCell);
        State s;
        const MemoryImage before = s.image();
        frmMemoryMap d(s.state);
        QVERIFY(test::ShowActive(d));
        Grid &g = d.Editing().GetGrid();
        g.SetCurrent(1, 1);
        // A cell edited and committed, then one left open (or an address typed): Esc puts it back first.
        d.msgMemory->setFocus();
        Type(QStringLiteral("12"));
        Key(Qt::Key_Return);
        QCOMPARE(g.TextMatrix(1, 1), QStringLiteral("12"));
        const QString old = g.TextMatrix(1, 2);
        if (inCell) {
            Type(QStringLiteral("3"));
            QVERIFY(d.txtMemory->isVisible());
        } else {
            d.TxtAddr->setFocus();
            // Waits for the focused address box to select its text, so the typed address replaces
            // it instead of adding to it.
            QTRY_VERIFY(d.TxtAddr->hasSelectedText());
            Type(QStringLiteral("0C4"));
            QCOMPARE(d.TxtAddr->text(), QStringLiteral("0C4"));
        }
        Key(Qt::Key_Escape);
        QVERIFY(d.isVisible());
        if (inCell) {
            QVERIFY(!d.txtMemory->isVisible());
            QCOMPARE(g.TextMatrix(1, 2), old);
        } else {
            // The address box goes back to the current cell, which is 0x0001 after the commit
            // moved it to row 1, column 2.
            QCOMPARE(d.TxtAddr->text(), QStringLiteral("0001"));
        }
        Key(Qt::Key_Escape);
        QTRY_VERIFY(!d.isVisible());
        // Closing with Esc is a rejection, so the committed "12" never reaches the image either.
        QCOMPARE(d.result(), int(QDialog::Rejected));
        QVERIFY(s.image() == before);
    }

    void memoryMapUnchangedOk() {
        State s;
        for (int a = 0; a < 4096; ++a)
            s.image()[a] = static_cast<uint8_t>(a * 13);
        const MemoryImage before = s.image();
        frmMemoryMap d(s.state);
        d.cmdOK->click();
        QVERIFY(s.image() == before);
    }
};

QTEST_MAIN(TestServiceWindows)
#include "test_service_windows.moc"
