/*
 * Drives the DTMF, five-tone and MSK signalling windows against the memory image held by
 * test::DialogState. Tests plant bytes, build a window on s.state, change its boxes, lists or grid
 * cells, call Save and compare the image. Many then build a second window on the same state to see
 * how the saved bytes read back. Grid cells are reached through each window's Editing objects and
 * their Grid. Typing tests first show and activate the window so that key events from Type and Key
 * reach the focused widget.
 */
#include "gui/editors/settings/dtmf_window.h"
#include "gui/editors/settings/five_tone_window.h"
#include "gui/editors/settings/msk_window.h"
#include "gui/widgets/grid_editing.h"
#include "gui/widgets/up_down.h"
#include "support/gui_support.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QtTest>

using namespace velor;
using test::Key;
using test::Type;

namespace {
using State = test::DialogState;
} // namespace

class TestSignallingDialogs : public QObject {
    Q_OBJECT

private slots:
    // An unchanged Save still writes a few bytes, which expected gathers: 0x0D31 becomes 0x0F, the
    // counts at 0x0D48, 0x0D49, 0x0D58 and 0x0D59 become 0, and each of the nine autodial counts
    // at 0x0D68 + 16n becomes 0. Every other byte from 0x0D00 to 0x0DEF must stay as it was.
    void dtmfDefaultsAndUnchangedOk() {
        State s;
        FrmDTMF d(s.state);
        QCOMPARE(d.TxtDT[0]->text(), QStringLiteral("50"));
        QCOMPARE(d.TxtDT[1]->text(), QStringLiteral("50"));
        QCOMPARE(d.TxtDT[2]->text(), QStringLiteral("50"));
        QCOMPARE(d.TxtDT[3]->text(), QStringLiteral("100"));
        QCOMPARE(d.cboDT[4]->currentText(), QStringLiteral("10"));
        QCOMPARE(d.cboDT[3]->currentText(), QStringLiteral("Off"));
        QCOMPARE(d.cboDT[5]->currentText(), QStringLiteral("Off"));
        QCOMPARE(d.txtDT2[0]->text(), QStringLiteral("123"));
        for (int i = 1; i < 5; ++i)
            QCOMPARE(d.txtDT2[size_t(i)]->text(), QString());
        for (int r = 1; r <= 9; ++r)
            QCOMPARE(d.Editing().GetGrid().TextMatrix(r, 1), QString());
        QCOMPARE(d.Editing().GetGrid().TextMatrix(0, 0), QStringLiteral("Num"));

        MemoryImage expected = s.image();
        expected[0x0D31] = 0x0F;
        for (int count : {0x0D48, 0x0D49, 0x0D58, 0x0D59})
            expected[count] = 0;
        for (int n = 0; n < 9; ++n)
            expected[0x0D68 + 16 * n] = 0;
        d.Save();
        // The message is the address in hex, so a mismatch names the byte that differs.
        for (int a = 0x0D00; a < 0x0DF0; ++a)
            QVERIFY2(s.image()[a] == expected[a], qPrintable(QString::number(a, 16)));
    }

    // field 0–4 is a txtDT2 index, and 10 + r is autodial row r, whose five bytes sit at 0x0D60 +
    // 16 × (r − 1) with the count eight bytes later; field 19 therefore uses 0x0DE0 and 0x0DE8.
    // Digits pack two per byte with * as E and # as F, and the count tells # apart from padding.
    // For example, 12*# saves 0x12 0xEF with count 4. A two-digit code is written but reopens
    // empty.
    void dtmfCodes_data() {
        QTest::addColumn<int>("field"); // 0-4 a code box, 10+ an autodial row
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("digits");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("reopened");
        QTest::newRow("id 123") << 0 << "123" << QByteArray("\x12\x3F\xFF\xFF\xFF", 5) << 3 << "123";
        QTest::newRow("autodial 12*#")
            << 11 << "12*#" << QByteArray("\x12\xEF\xFF\xFF\xFF", 5) << 4 << "12*#";
        QTest::newRow("nine digits") << 19 << "123456789" << QByteArray("\x12\x34\x56\x78\x9F", 5) << 9
                                     << "123456789";
        QTest::newRow("two-digit code") << 2 << "12" << QByteArray("\x12\xFF\xFF\xFF\xFF", 5) << 2 << "";
        QTest::newRow("empty code") << 3 << "" << QByteArray(5, '\xFF') << 0 << "";
        QTest::newRow("stars and hashes")
            << 4 << "*#*#ABCD" << QByteArray("\xEF\xEF\xAB\xCD\xFF", 5) << 8 << "*#*#ABCD";
    }
    void dtmfCodes() {
        QFETCH(int, field);
        QFETCH(QString, text);
        QFETCH(QByteArray, digits);
        QFETCH(int, count);
        QFETCH(QString, reopened);
        // Addresses of each code box's digits and of its count, indexed by field.
        static constexpr int kDigits[] = {0x0D35, 0x0D40, 0x0D4A, 0x0D50, 0x0D5A};
        static constexpr int kCounts[] = {0x0D3D, 0x0D48, 0x0D49, 0x0D58, 0x0D59};
        State s;
        FrmDTMF d(s.state);
        const bool autodial = field >= 10;
        const int row = field - 10;
        if (autodial)
            d.Editing().GetGrid().SetTextMatrix(row, 1, text);
        else
            d.txtDT2[size_t(field)]->setText(text);
        d.Save();
        const int at = autodial ? 0x0D60 + 16 * (row - 1) : kDigits[field];
        const int countAt = autodial ? at + 8 : kCounts[field];
        // Hex with spaces makes a failed comparison readable byte by byte.
        QCOMPARE(s.image().Slice(at, 5).toHex(' '), digits.toHex(' '));
        QCOMPARE(int(s.image()[countAt]), count);
        FrmDTMF again(s.state);
        QCOMPARE(autodial ? again.Editing().GetGrid().TextMatrix(row, 1)
                          : again.txtDT2[size_t(field)]->text(),
                 reopened);
    }

    // Timings are stored in tens: 125 shows 120 and stores 12, 20 is raised to the minimum 50 and
    // stores 5, and 9999 is cut to 200 and stores 20. The last row types nothing and checks how
    // the out-of-range 0x40 planted at 0x0D03 shows and saves.
    void dtmfTimingEntry_data() {
        QTest::addColumn<int>("box");     // TxtDT(i)
        QTest::addColumn<QString>("how"); // "enter", "leave", "apply" (the entry rule itself) or "none"
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("stored"); // the byte at 0x0D00 + box after OK
        QTest::newRow("Enter applies and moves on") << 0 << "enter"
                                                    << "125"
                                                    << "120" << 12;
        QTest::newRow("leaving applies the minimum") << 1 << "leave"
                                                     << "20"
                                                     << "50" << 5;
        QTest::newRow("cut to the maximum") << 2 << "apply"
                                            << "9999"
                                            << "200" << 20;
        QTest::newRow("stored out of range reads as 2") << 3 << "none"
                                                        << ""
                                                        << "100" << 2;
    }
    void dtmfTimingEntry() {
        QFETCH(int, box);
        QFETCH(QString, how);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(int, stored);
        State s;
        s.image()[0x0D03] = 0x40; // out of range: reads as 2
        FrmDTMF d(s.state);
        QVERIFY(test::ShowActive(d));
        QLineEdit *edit = d.TxtDT[size_t(box)];
        if (how != QLatin1String("none")) {
            edit->setFocus();
            edit->setText(typed);
        }
        if (how == QLatin1String("enter")) {
            Key(Qt::Key_Return);
            // Only rows for boxes 0 and 1 use enter or leave, so box + 1 always names a real box.
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(d.TxtDT[size_t(box + 1)]));
        } else if (how == QLatin1String("leave")) {
            d.TxtDT[size_t(box + 1)]->setFocus();
        } else if (how == QLatin1String("apply")) {
            // ApplyTiming runs the entry rule directly, without moving focus.
            d.ApplyTiming(box);
        }
        QCOMPARE(edit->text(), shown);
        d.Save();
        QCOMPARE(int(s.image()[0x0D00 + box]), stored);
    }

    void dtmfCodeBoxTyping() {
        // Code boxes accept only DTMF characters, lower-case a-d made upper case.
        State s;
        FrmDTMF d(s.state);
        QVERIFY(test::ShowActive(d));
        d.txtDT2[1]->setFocus();
        d.txtDT2[1]->clear();
        Type(QStringLiteral("1a*#eZ9"));
        QCOMPARE(d.txtDT2[1]->text(), QStringLiteral("1A*#9"));
    }

    // A digit typed on the focused grid opens the TxtDTMF editor, and input past ten characters is
    // refused. Escape empties the editor but leaves it open. Enter writes the upper-cased text to
    // the cell, and on row 9 the current row stays 9.
    void dtmfAutodialEditor() {
        State s;
        FrmDTMF d(s.state);
        QVERIFY(test::ShowActive(d));
        d.SSTab1->setCurrentIndex(1);
        Grid &g = d.Editing().GetGrid();
        g.SetCurrent(9, 1);
        d.GridDTMF->setFocus();
        Type(QStringLiteral("12345678901234"));
        QCOMPARE(d.TxtDTMF->text(), QStringLiteral("1234567890")); // nothing beyond what the radio keeps
        Key(Qt::Key_Escape);
        QVERIFY(d.TxtDTMF->isVisible());
        QCOMPARE(d.TxtDTMF->text(), QString());
        Type(QStringLiteral("5b"));
        Key(Qt::Key_Return);
        QCOMPARE(g.TextMatrix(9, 1), QStringLiteral("5B"));
        QCOMPARE(g.Row(), 9);
    }

    // The default image shows CCIR1, whose tones fill txtTone and whose name titles fraTone. Box 7
    // and all nine encode rows read 12345, and boxes 8 to 11 are empty.
    void fiveToneDefaults() {
        State s;
        frm5Tone d(s.state);
        QCOMPARE(d.txt5ToneE[0]->text(), QStringLiteral("400"));
        QCOMPARE(d.cbo5ToneS[1]->currentText(), QStringLiteral("Off"));
        QCOMPARE(d.txt5ToneE[6]->text(), QStringLiteral("10"));
        QCOMPARE(d.Cbo5Tone[0]->currentText(), QStringLiteral("CCIR1"));
        QCOMPARE(d.fraTone->title(), QStringLiteral("CCIR1"));
        QCOMPARE(d.txtTone[0]->text(), QStringLiteral("1981.0"));
        QCOMPARE(d.txtTone[1]->text(), QStringLiteral("1124.0"));
        QCOMPARE(d.txt5ToneE[7]->text(), QStringLiteral("12345"));
        for (int i = 8; i <= 11; ++i)
            QCOMPARE(d.txt5ToneE[size_t(i)]->text(), QString());
        for (int r = 1; r <= 9; ++r)
            QCOMPARE(d.EncodeEditing().GetGrid().TextMatrix(r, 1), QStringLiteral("12345"));
        QCOMPARE(d.StdEditing().GetGrid().TextMatrix(7, 1), QStringLiteral("33")); // CCIR1 period 0x21
        QCOMPARE(d.StdEditing().GetGrid().TextMatrix(7, 2), QStringLiteral("A"));
        QCOMPARE(d.StdEditing().GetGrid().TextMatrix(7, 3), QStringLiteral("E"));
    }

    // Choosing a standard and saving writes its tones from 0x0E40, two bytes each, low byte first,
    // and its number to 0x0E08. EIA gives 0x1770, which is 6000, for digit 0, 0x2A9E at 0x0E40 + 2
    // × 15 for digit F, and 12 at 0x0E08; CCIR2 gives 7. Choosing from the list alone updates the
    // shown tones, as EURO SIGNAL does before any Save.
    void fiveToneStandards() {
        State s;
        frm5Tone d(s.state);
        d.Cbo5Tone[0]->setCurrentText(QStringLiteral("EIA"));
        d.Save();
        QCOMPARE(s.image().Slice(0x0E40, 2), QByteArray("\x70\x17", 2));
        QCOMPARE(s.image().Slice(0x0E5E, 2), QByteArray("\x9E\x2A", 2)); // digit F: 10910
        QCOMPARE(int(s.image()[0x0E08]), 12);
        frm5Tone e(s.state);
        e.Cbo5Tone[0]->setCurrentText(QStringLiteral("CCIR2"));
        QCOMPARE(e.txtTone[0]->text(), QStringLiteral("1981.0"));
        e.Save();
        QCOMPARE(int(s.image()[0x0E08]), 7);
        frm5Tone euro(s.state);
        euro.Cbo5Tone[0]->setCurrentText(QStringLiteral("EURO SIGNAL"));
        QCOMPARE(euro.txtTone[7]->text(), QStringLiteral("554.0"));
    }

    // Standards 2 and 5 have digits whose tone is 0 Hz. Standard 20 reads its tones from the
    // image, where digit 3's two bytes at 0x0E40 + 2 × 3 are set to zero.
    void fiveToneZeroTones_data() {
        QTest::addColumn<int>("standard"); // byte 0x0E08
        QTest::addColumn<int>("digit");
        QTest::addColumn<QString>("shown");
        QTest::newRow("ZVEI3 digit B") << 2 << 11 << "0.0";
        QTest::newRow("ZVEI3 digit F") << 2 << 15 << "0.0";
        QTest::newRow("PDZVEI digit F") << 5 << 15 << "0.0";
        QTest::newRow("ZVEI3 digit 0") << 2 << 0 << "2200.0";
        QTest::newRow("user-defined zero") << 20 << 3 << "0.0";
    }
    void fiveToneZeroTones() {
        // A tone of 0 Hz shows "0.0" as soon as the window opens on its standard.
        QFETCH(int, standard);
        QFETCH(int, digit);
        QFETCH(QString, shown);
        State s;
        s.image()[0x0E08] = static_cast<uint8_t>(standard);
        s.image().Write(0x0E46, {0x00, 0x00}); // the stored (user-defined) tone of digit 3
        frm5Tone d(s.state);
        QCOMPARE(d.txtTone[size_t(digit)]->text(), shown);
    }

    void fiveToneFocusFollowsTheLayout() {
        State s;
        frm5Tone d(s.state);
        QVERIFY(test::ShowActive(d));
        // The tone boxes only display: Tab passes them by, from the standard list straight to OK.
        for (QLineEdit *box : d.txtTone)
            QCOMPARE(box->focusPolicy(), Qt::NoFocus);
        d.Cbo5Tone[0]->setFocus();
        QTest::keyClick(d.Cbo5Tone[0], Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(d.Command1[0]));
        // The Setting page from top to bottom.
        d.SSTab1->setCurrentIndex(1);
        d.txt5ToneE[0]->setFocus();
        // The list starts with the box that has focus and records each widget reached by Tab,
        // seven presses for eight names; box 7 comes after boxes 8 to 11, and one more Tab leaves
        // the page for GridEncode.
        QStringList order{d.txt5ToneE[0]->objectName()};
        for (int i = 0; i < 7; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            order << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(order, QStringList({"txt5ToneE(0)", "cbo5ToneS(1)", "txt5ToneE(6)", "txt5ToneE(8)",
                                     "txt5ToneE(9)", "txt5ToneE(10)", "txt5ToneE(11)", "txt5ToneE(7)"}));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(d.GridEncode));
    }

    void fiveToneSpinnersBesideTheirBoxes() {
        State s;
        frm5Tone d(s.state);
        QVERIFY(test::ShowActive(d));
        // The arrows start right after the box, within a few pixels, at the box's height.
        const auto besideBox = [](QLineEdit *box, UpDown *spinner) {
            // Both rectangles are mapped to window coordinates so widgets with different parents
            // can be compared; the spinner's childrenRect is taken as its arrows, allowing a gap
            // of 0 to 4 pixels right of the box and 4 pixels above or below.
            const QRect b(box->mapTo(box->window(), QPoint(0, 0)), box->size());
            const QRect inner = spinner->childrenRect();
            const QRect arrows(spinner->mapTo(spinner->window(), inner.topLeft()), inner.size());
            const int gap = arrows.left() - b.right();
            return gap >= 0 && gap <= 4 && arrows.top() >= b.top() - 4 && arrows.bottom() <= b.bottom() + 4;
        };
        // All 16 tone boxes are on the first page; the two setting boxes with spinners are checked
        // after switching to the second page.
        for (int t = 0; t < 16; ++t)
            QVERIFY2(besideBox(d.txtTone[size_t(t)], d.updTone[size_t(t)]), qPrintable(QString::number(t)));
        d.SSTab1->setCurrentIndex(1);
        for (int i : {0, 6})
            QVERIFY2(besideBox(d.txt5ToneE[size_t(i)], d.upd5ToneE[size_t(i)]),
                     qPrintable(QString::number(i)));
    }

    // Stored values with no list item, such as 20 at 0x0E08, which leaves the standard list at
    // index −1, must survive Save untouched. The same holds for the bytes at 0x0E05 and 0x0E06 and
    // the 32 tone bytes from 0x0E40.
    void fiveToneOutOfListSelectionsAreKept() {
        State s;
        s.image()[0x0E05] = 12;
        s.image()[0x0E06] = 7;
        s.image()[0x0E08] = 20;
        const QByteArray tones = s.image().Slice(0x0E40, 32);
        frm5Tone d(s.state);
        QCOMPARE(d.Cbo5Tone[0]->currentIndex(), -1);
        d.Save();
        QCOMPARE(int(s.image()[0x0E05]), 12);
        QCOMPARE(int(s.image()[0x0E06]), 7);
        QCOMPARE(int(s.image()[0x0E08]), 20);
        QCOMPARE(s.image().Slice(0x0E40, 32), tones);
    }

    // Five-digit codes take three bytes padded with F and a final 0 nibble, so 12 saves 0x12 0xFF
    // 0xF0 and reopens as 12FFF, and an empty row saves 0xFF 0xFF 0xFF and reopens empty. Box 8
    // keeps ten digits at 0x0E60 with count 10 at 0x0E68, and box 7's 123 goes to 0x0E09 as 0x12
    // 0x3F 0xF0.
    void fiveToneCodes() {
        State s;
        frm5Tone d(s.state);
        Grid &encode = d.EncodeEditing().GetGrid();
        encode.SetTextMatrix(1, 1, QStringLiteral("12"));
        encode.SetTextMatrix(2, 1, QString());
        d.txt5ToneE[8]->setText(QStringLiteral("0123456789"));
        d.txt5ToneE[9]->setText(QStringLiteral("12"));
        d.txt5ToneE[7]->setText(QStringLiteral("123"));
        d.Save();
        QCOMPARE(s.image().Slice(0x0E80, 6), QByteArray("\x12\xFF\xF0\xFF\xFF\xFF", 6));
        QCOMPARE(s.image().Slice(0x0E60, 5), QByteArray("\x01\x23\x45\x67\x89", 5));
        QCOMPARE(int(s.image()[0x0E68]), 10);
        QCOMPARE(s.image().Slice(0x0E09, 3), QByteArray("\x12\x3F\xF0", 3));
        frm5Tone e(s.state);
        QCOMPARE(e.EncodeEditing().GetGrid().TextMatrix(1, 1), QStringLiteral("12FFF"));
        QCOMPARE(e.EncodeEditing().GetGrid().TextMatrix(2, 1), QString());
        QCOMPARE(e.txt5ToneE[8]->text(), QStringLiteral("0123456789"));
        QCOMPARE(e.txt5ToneE[9]->text(), QString()); // two digits read back empty
        QCOMPARE(e.txt5ToneE[7]->text(), QStringLiteral("123FF"));
    }

    void fiveToneStandardCells_data() {
        // Keys typed on the standard grid at (row, column): characters are typed, '\n' is Enter and '*'
        // clears the open editor.
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("stored"); // the period or code byte after OK
        QTest::addColumn<int>("nextRow");
        QTest::addColumn<int>("nextColumn");
        // Each standard row has a period byte at 0x0E20 + 2 × (row − 1), followed by a code byte
        // whose high nibble is column 2 and low nibble column 3; typing c at row 3, column 3 turns
        // 0xAE into 0xAC. Enter moves from column 1 to 2, from 2 to 3, and from 3 to column 1 of
        // the next row, and row 15 wraps to row 1. Periods are clamped to 20–255 and take at most
        // three digits.
        QTest::newRow("short period raised to 20") << 2 << 1 << "5\n"
                                                   << "20" << 20 << 2 << 2;
        QTest::newRow("long period cut to 255") << 2 << 1 << "300\n"
                                                << "255" << 255 << 2 << 2;
        QTest::newRow("fourth digit refused") << 2 << 1 << "1234\n"
                                              << "123" << 123 << 2 << 2;
        QTest::newRow("emptied group code keeps its digit") << 3 << 2 << "\n*\n"
                                                            << "A" << 0xAE << 3 << 3;
        QTest::newRow("hex letter in upper case") << 3 << 3 << "c\n"
                                                  << "C" << 0xAC << 4 << 1;
        QTest::newRow("Enter on row 15 wraps to row 1") << 15 << 3 << "1\n"
                                                        << "1" << 0xA1 << 1 << 1;
    }
    void fiveToneStandardCells() {
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(QString, keys);
        QFETCH(QString, shown);
        QFETCH(int, stored);
        QFETCH(int, nextRow);
        QFETCH(int, nextColumn);
        State s;
        frm5Tone d(s.state);
        QVERIFY(test::ShowActive(d));
        Grid &g = d.StdEditing().GetGrid();
        g.SetCurrent(row, column);
        d.GridStd->setFocus();
        for (QChar k : keys) {
            if (k == QLatin1Char('\n'))
                Key(Qt::Key_Return);
            else if (k == QLatin1Char('*'))
                d.txtInput->clear();
            else
                Type(QString(k));
        }
        QCOMPARE(g.TextMatrix(row, column), shown);
        QCOMPARE(std::make_pair(g.Row(), g.Col()), std::make_pair(nextRow, nextColumn));
        d.Save();
        // The period column writes the even byte, and either code column writes the odd byte after
        // it.
        QCOMPARE(int(s.image()[0x0E20 + 2 * (row - 1) + (column == 1 ? 0 : 1)]), stored);
    }

    void fiveTonePeriodLetterOpensEmpty() {
        // A letter on the Period column opens the editor empty (the letter itself is refused there).
        State s;
        frm5Tone d(s.state);
        QVERIFY(test::ShowActive(d));
        Grid &g = d.StdEditing().GetGrid();
        g.SetCurrent(2, 1);
        d.GridStd->setFocus();
        Type(QStringLiteral("b"));
        QVERIFY(d.txtInput->isVisible());
        QCOMPARE(d.txtInput->text(), QString());
        Key(Qt::Key_Escape);
        // After Escape and CancelOpen, moving the current cell to column 2 must take effect.
        d.StdEditing().CancelOpen();
        g.SetCurrent(2, 2);
        QCOMPARE(g.Col(), 2);
    }

    // Box 0 is stored in tens of ms at 0x0E00, so 1234 shows 1230 and stores 123. Box 6, the
    // timer, is stored at 0x0E07 and cut to 255, and 0 shows as Off in the window's language.
    void fiveToneTimingEntry_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("box"); // txt5ToneE(i): 0 Delay 1, 6 the auto reset timer
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("stored"); // the byte after OK
        QTest::newRow("timer 0 shows Off") << 0 << 6 << "0"
                                           << "Off" << 0;
        QTest::newRow("timer 0 in Chinese") << 1 << 6 << "0"
                                            << "关" << 0;
        QTest::newRow("timer cut to 255") << 0 << 6 << "300"
                                          << "255" << 255;
        QTest::newRow("delay in tens of ms") << 0 << 0 << "1234"
                                             << "1230" << 123;
    }
    void fiveToneTimingEntry() {
        QFETCH(int, language);
        QFETCH(int, box);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(int, stored);
        State s(language);
        frm5Tone d(s.state);
        d.SSTab1->setCurrentIndex(1);
        d.txt5ToneE[size_t(box)]->setText(typed);
        // ApplyEntry runs the box's entry rule directly, without any key or focus change.
        d.ApplyEntry(box);
        QCOMPARE(d.txt5ToneE[size_t(box)]->text(), shown);
        d.Save();
        QCOMPARE(int(s.image()[box == 6 ? 0x0E07 : 0x0E00 + box]), stored);
    }

    // TxtMSK[0] uses 0x0CC0, and grid row r uses 0x0CC4 + 4 × (r − 1). Each holds four ASCII
    // bytes, with 0xFF skipped on reading and used as padding on writing. So 0x41 0xFF 0x42 shows
    // AB and saves back as 0x41 0x42 0xFF 0xFF, and row 3 at 0x0CCC takes 7F as 0x37 0x46.
    void mskSlots() {
        State s;
        s.image().Write(0x0CC4, {0x41, 0xFF, 0x42, 0xFF});
        frmMSK d(s.state);
        QCOMPARE(d.TxtMSK[0]->text(), QString());
        QCOMPARE(d.Editing().GetGrid().TextMatrix(1, 1), QStringLiteral("AB"));
        QCOMPARE(d.Editing().GetGrid().TextMatrix(0, 1), QStringLiteral("CallList"));
        d.Editing().GetGrid().SetTextMatrix(3, 1, QStringLiteral("7F"));
        d.Save();
        QCOMPARE(s.image().Slice(0x0CC0, 4), QByteArray(4, '\xFF'));
        QCOMPARE(s.image().Slice(0x0CC4, 4), QByteArray("\x41\x42\xFF\xFF", 4));
        QCOMPARE(s.image().Slice(0x0CCC, 4), QByteArray("\x37\x46\xFF\xFF", 4));
    }

    // Typing upper-cases letters and drops characters such as z. Grid row 9 is stored at 0x0CE4,
    // and Enter there leaves the current row at 9.
    void mskTyping() {
        State s;
        frmMSK d(s.state);
        QVERIFY(test::ShowActive(d));
        d.TxtMSK[0]->setFocus();
        Type(QStringLiteral("12abz5"));
        QCOMPARE(d.TxtMSK[0]->text(), QStringLiteral("12AB")); // a fifth character is refused
        d.TxtMSK[0]->selectAll();
        Type(QStringLiteral("9"));
        QCOMPARE(d.TxtMSK[0]->text(), QStringLiteral("9")); // ... but replaces a selection
        Grid &g = d.Editing().GetGrid();
        g.SetCurrent(9, 1);
        d.GridMSK->setFocus();
        Type(QStringLiteral("e1"));
        Key(Qt::Key_Return);
        QCOMPARE(g.TextMatrix(9, 1), QStringLiteral("E1"));
        QCOMPARE(g.Row(), 9);
        d.Save();
        QCOMPARE(s.image().Slice(0x0CC0, 4), QByteArray("9\xFF\xFF\xFF", 4));
        QCOMPARE(s.image().Slice(0x0CE4, 4), QByteArray("E1\xFF\xFF", 4));
    }
};

// QTEST_MAIN creates the application object the widgets need and runs every slot; the moc include
// is required because the Q_OBJECT class is declared in this source.
QTEST_MAIN(TestSignallingDialogs)
#include "test_signalling_dialogs.moc"
