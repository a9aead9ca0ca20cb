/*
 * Drives the options, key-assignment, embedded-message, stun and FM-radio setting windows, and
 * checks the row tables of the signalling windows, against the memory image held by
 * test::DialogState. Each test builds a State, sometimes plants bytes in s.image() at fixed
 * addresses, and builds a window on s.state. It then reads the controls, changes them directly or
 * by typed keys after test::ShowActive, and calls Save or clicks a button before comparing the
 * image bytes. Bytes are planted before the window is built, and a second window built on the same
 * state reopens what the first one saved.
 */
#include "core/codeplug/msk_settings.h"
#include "core/codeplug/small_settings.h"
#include "core/codeplug/tone_tables.h"
#include "gui/editors/settings/dtmf_window.h"
#include "gui/editors/settings/five_tone_window.h"
#include "gui/editors/settings/fm_radio_window.h"
#include "gui/editors/settings/msk_window.h"
#include "gui/editors/settings/options_window.h"
#include "gui/editors/settings/small_dialogs.h"
#include "gui/widgets/grid_editing.h"
#include "support/default_image.h"
#include "support/gui_support.h"

#include <QCheckBox>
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

// Every row with a control has it in the window as the row says: a list with the row's items in the
// window's language, a switch with the row's caption, a text box with the row's length, kept hidden
// where the row says so.
template <class R> void CheckRowsShown(QWidget &window, int language) {
    // Rows are read straight from R::Table(), so a row added there with a control name is checked
    // without further changes here; rows with no control are skipped.
    for (const Field<R> &f : R::Table()) {
        if (!f.control)
            continue;
        auto *control = window.findChild<QWidget *>(QLatin1String(f.control));
        QVERIFY2(control, f.control);
        // isVisibleTo the parent reports whether the control would show once its parent does, so
        // hidden rows can be checked on windows that are never shown.
        QVERIFY2(control->isVisibleTo(control->parentWidget()) == !f.hidden, f.control);
        // Items are gathered in order and compared with ItemTexts of the row's rule in the given
        // language, so order and count must match too; lists on rows of Form::Channel are left out
        // of this comparison.
        if (auto *list = qobject_cast<QComboBox *>(control); list && f.form != Form::Channel) {
            QStringList items;
            for (int i = 0; i < list->count(); ++i)
                items << list->itemText(i);
            QCOMPARE(items, ItemTexts(f.Rule(), language));
        } else if (auto *check = qobject_cast<QCheckBox *>(control)) {
            QCOMPARE(check->text(), f.caption.In(language));
        } else if (auto *text = qobject_cast<QLineEdit *>(control); text && f.maxChars > 0) {
            QCOMPARE(text->maxLength(), f.maxChars);
        }
    }
}
} // namespace

// QtTest runs each private slot as a separate test, and a slot ending in _data feeds the slot of
// the same name one row at a time.
class TestSettingsDialogs : public QObject {
    Q_OBJECT

private slots:
    void windowsShowTheirRows() {
        // Each language gets a fresh State, so captions and list items come from the language that
        // State was built with.
        for (int language : {kEnglish, kChinese}) {
            State s(language);
            frmOptFeatures options(s.state);
            CheckRowsShown<Options>(options, language);
            FrmDTMF dtmf(s.state);
            CheckRowsShown<DtmfSettings>(dtmf, language);
            frm5Tone fiveTone(s.state);
            CheckRowsShown<FiveToneSettings>(fiveTone, language);
            frmMSK msk(s.state);
            CheckRowsShown<MskSettings>(msk, language);
            frmRadio fm(s.state);
            CheckRowsShown<FmRadio>(fm, language);
            frmKeyAssign keys(s.state);
            CheckRowsShown<KeyAssignment>(keys, language);
            frmEmbMsg message(s.state);
            CheckRowsShown<EmbeddedMessage>(message, language);
            frmStun stun(s.state);
            CheckRowsShown<Stun>(stun, language);
            // A failed QVERIFY or QCOMPARE inside CheckRowsShown only returns from that helper, so
            // the loop stops here once a failure is recorded instead of repeating it for the next
            // language.
            if (QTest::currentTestFailed())
                return;
        }
    }

    void optionsShowTheDefaultImage() {
        State s;
        frmOptFeatures d(s.state);
        // Expected current text of each list on the default image, keyed by object name; Combo1(0)
        // is looked up by that full name.
        const std::map<QString, QString> shown{
            {"cboSqLevel", "4"},      {"cboSqLevel2", "4"},    {"cboToT", "60s"},
            {"cboBattSave", "On"},    {"cboWorkModeA", "VFO"}, {"cboWorkModeB", "VFO"},
            {"cboScanModes", "Time"}, {"cboVFOStep", "10K"},   {"cboVFOStep1", "10K"},
            {"cboLamp", "Auto"},      {"cboColor", "Blue"},    {"cboAutoLock", "Off"},
            {"cboVoice", "Off"},      {"cboBeepTone", "On"},   {"cboMainWatch", "A"},
            {"cboPri", "None"},       {"cboRoger", "1"},       {"cboWTime", "1:2"},
            {"cboVolume", "15"},      {"cboVolume2", "15"},    {"Combo1(0)", "FIXED"},
            {"cboVoxLevel", "Off"},   {"cboVoxDelay", "2sec"}, {"cboMsgMode", "MSG"},
            {"cboPttID", "MSK"}};
        // The message carries the name and the actual text, so one run shows which list differs
        // and how.
        for (const auto &[name, text] : shown)
            QVERIFY2(d.Combo(name)->currentText() == text,
                     qPrintable(name + QStringLiteral(": ") + d.Combo(name)->currentText()));
        QCOMPARE(d.txtPoweronmsg->text(), QStringLiteral("MERIDOX"));
        QVERIFY(d.txtPoweronmsg->isEnabled());
        QCOMPARE(d.TxtBOT->text(), QString());
        QCOMPARE(d.TxtEOT->text(), QString());
        // Of the eight switches checked below, only these four are ticked on the default image.
        const QStringList ticked{"chkDisPTT", "chkPTTCancelSQ", "chkSideTone", "chkManul"};
        for (const char *name : {"chkDisPTT", "chkPTTCancelSQ", "chkSideTone", "chkManul", "chkRoger",
                                 "chkDisName", "chkRelay", "chkDuplex"})
            QCOMPARE(d.Check(QString::fromLatin1(name))->isChecked(),
                     ticked.contains(QString::fromLatin1(name)));
        // The dialog is never shown here, so visibility is asked relative to it; the PIN box
        // starts hidden.
        QVERIFY(!d.txtPasswordpin->isVisibleTo(&d));
        // OK without changes writes back exactly what was there.
        const MemoryImage before = s.image();
        QVERIFY(d.Save());
        QVERIFY(s.image() == before);
    }

    // Each row plants one byte, names the list that reads it, and gives the text that list must
    // show and the byte expected after Save. For example, priority 4 at 0x0C6D shows 5 and saves 4
    // unchanged, while 200 shows 201 but saves 0xFF. The kept-bits rows check that Save changes
    // only the list's own bits, so 0xEC at 0x0C62 survives a battery-save round trip.
    void optionsOddStoredValues_data() {
        QTest::addColumn<int>("address");
        QTest::addColumn<int>("stored");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("saved"); // the byte after OK
        QTest::newRow("squelch 0xAA") << 0x0C63 << 0xAA << "cboSqLevel2"
                                      << "5" << 0x55;
        QTest::newRow("steps 0x8F") << 0x0C67 << 0x8F << "cboVFOStep"
                                    << "10K" << 0x33;
        QTest::newRow("ptt type 2") << 0x0C68 << 2 << "cboPttID"
                                    << "MSK" << 0;
        QTest::newRow("ratio 0x07") << 0x0C6E << 0x07 << "cboWTime"
                                    << "1:16" << 0x03;
        QTest::newRow("voice 1") << 0x0C62 << 0x2D << "cboVoice"
                                 << "Off" << 0x2C;
        QTest::newRow("colour 0") << 0x0C61 << 0x18 << "cboColor"
                                  << "Blue" << 0x58;
        QTest::newRow("scan mode 3") << 0x0C61 << 0x5B << "cboScanModes"
                                     << "Time" << 0x58;
        QTest::newRow("lamp 3") << 0x0C61 << 0x78 << "cboLamp"
                                << "Off" << 0x48;
        QTest::newRow("msg mode 3") << 0x0C62 << 0x3C << "cboMsgMode"
                                    << "DC" << 0x1C;
        QTest::newRow("time-out 12") << 0x0C64 << 12 << "cboToT"
                                     << "Off" << 0;
        QTest::newRow("vox delay 9") << 0x0C66 << 9 << "cboVoxDelay"
                                     << "2sec" << 1;
        QTest::newRow("priority 4") << 0x0C6D << 4 << "cboPri"
                                    << "5" << 4;
        QTest::newRow("priority 200") << 0x0C6D << 200 << "cboPri"
                                      << "201" << 0xFF;
        QTest::newRow("roger type 12") << 0x0C6A << 0xC0 << "cboRoger"
                                       << "13" << 0x00;
        QTest::newRow("stun bits kept") << 0x0C62 << 0xEC << "cboBattSave"
                                        << "On" << 0xEC;
        QTest::newRow("hidden bit kept") << 0x0C61 << 0x50 << "cboLamp"
                                         << "Auto" << 0x50;
        QTest::newRow("untouched bits of 0x0C65") << 0x0C65 << 0x30 << "cboVoxLevel"
                                                  << "Off" << 0x30;
    }
    void optionsOddStoredValues() {
        QFETCH(int, address);
        QFETCH(int, stored);
        QFETCH(QString, control);
        QFETCH(QString, shown);
        QFETCH(int, saved);
        State s;
        // Only this one byte differs from the default image when the window reads it.
        s.image()[address] = static_cast<uint8_t>(stored);
        frmOptFeatures d(s.state);
        QCOMPARE(d.Combo(control)->currentText(), shown);
        QVERIFY(d.Save());
        QCOMPARE(int(s.image()[address]), saved);
    }

    // BOT digits sit at 0x0C80 with their count at 0x0C87, and EOT digits sit at 0x0C88 with their
    // count at 0x0C8F, two digits per byte, high nibble first, padded with F. The value 1 at
    // 0x0C68 puts the window in the DTMF coding the comments below refer to.
    void optionsDtmfCodes() {
        State s;
        s.image()[0x0C68] = 1;
        s.image().Write(0x0C80, {0x12, 0x3F, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x02, 0xAB, 0xCD, 0xEF, 0x01, 0xFF,
                                 0xFF, 0xFF, 0x09});
        frmOptFeatures d(s.state);
        QCOMPARE(d.TxtBOT->text(), QStringLiteral("123")); // length 2 reads as 3
        QCOMPARE(d.TxtEOT->text(), QStringLiteral("ABC")); // length 9 reads as 3
        QCOMPARE(d.TxtBOT->maxLength(), 8);
        d.TxtBOT->setText(QStringLiteral("12345"));
        QVERIFY(d.Save());
        // Worked: 12345 packs as 0x12, 0x34, 0x5F, the next byte stays 0xFF, and 5 goes to 0x0C87.
        // EOT is written back as the three digits it showed, so its count becomes 3.
        QCOMPARE(s.image().Slice(0x0C80, 4), QByteArray("\x12\x34\x5F\xFF", 4));
        QCOMPARE(int(s.image()[0x0C87]), 5);
        QCOMPARE(int(s.image()[0x0C8F]), 3);
        QCOMPARE(int(s.image()[0x0C84]), 0xFF); // bytes the DTMF coding does not use are not touched

        // Switching the type sets the defaults and the limits.
        d.Combo(QStringLiteral("cboPttID"))->setCurrentIndex(0);
        // Moving to index 0 keeps the BOT text but gives EOT that type's default and a limit of 6;
        // moving back to index 1 restores the DTMF default 123.
        QCOMPARE(d.TxtBOT->text(), QStringLiteral("12345"));
        QCOMPARE(d.TxtEOT->text(), QStringLiteral("TALVOR"));
        QCOMPARE(d.TxtEOT->maxLength(), 6);
        d.Combo(QStringLiteral("cboPttID"))->setCurrentIndex(1);
        QCOMPARE(d.TxtEOT->text(), QStringLiteral("123"));
    }

    // Typed keys pass through each box's own filter: letters become upper case and characters
    // outside the allowed set are dropped, so a1g ends as A1.
    void optionsTypingRules() {
        State s;
        s.image()[0x0C68] = 1;
        frmOptFeatures d(s.state);
        QVERIFY(test::ShowActive(d));
        d.TxtBOT->setFocus();
        d.TxtBOT->clear();
        Type(QStringLiteral("a1g"));
        QCOMPARE(d.TxtBOT->text(), QStringLiteral("A1"));
        // Leaving BOT with only two digits raises the format message through s.answers and puts
        // focus back on BOT; QTRY_COMPARE waits because both can arrive only after events are
        // processed.
        d.TxtEOT->setFocus(); // leaving with two digits
        QTRY_COMPARE(s.answers.Texts(), QStringList{QStringLiteral("Input format error!")});
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(d.TxtBOT));

        d.txtPoweronmsg->setFocus();
        d.txtPoweronmsg->clear();
        // The power-on message keeps letters, digits, - + and *, while # and the comma are
        // dropped.
        Type(QStringLiteral("ab-+*#,9"));
        QCOMPARE(d.txtPoweronmsg->text(), QStringLiteral("AB-+*9"));
        d.Combo(QStringLiteral("cboMsgMode"))->setCurrentIndex(1);
        QVERIFY(!d.txtPoweronmsg->isEnabled());
        d.txtPoweronmsg->setText(QStringLiteral("HI")); // still written while disabled
        QVERIFY(d.Save());
        // The text fills the first bytes at 0x0C78 and 0xFF fills the byte after it.
        QCOMPARE(s.image().Slice(0x0C78, 3), QByteArray("HI\xFF", 3));
    }

    // The default image's PIN bytes '1', 0xFF, '2' show as 1 and fail the four-digit check. Save
    // therefore returns false, shows the message, leaves the image as it was and reveals the PIN
    // box so it can be corrected.
    void optionsPinCheck() {
        State s;
        s.image().Write(0x0C70, {'1', 0xFF, '2', 0xFF, 0xFF, 0xFF});
        const MemoryImage before = s.image();
        frmOptFeatures d(s.state);
        QVERIFY(test::ShowActive(d));
        d.Check(QStringLiteral("chkDisPTT"))->setChecked(false); // does not lift the check
        QVERIFY(!d.Save());
        QCOMPARE(s.answers.Texts(), QStringList{QStringLiteral("Password must be 4 digits")});
        QVERIFY(s.image() == before);
        QVERIFY(d.txtPasswordpin->isVisible()); // the PIN can now be corrected in place
        QCOMPARE(d.txtPasswordpin->text(), QStringLiteral("1"));
        d.txtPasswordpin->setText(QStringLiteral("135790"));
        QVERIFY(d.Save());
        // Six digits pass the check; they are written from 0x0C70 and the rest of the eight bytes
        // become 0xFF.
        QCOMPARE(s.image().Slice(0x0C70, 8), QByteArray("135790\xFF\xFF", 8));

        // Without the display bit a short PIN is written as it is; the bytes after it become 0xFF.
        State t;
        t.image()[0x0C60] = 0x80;
        t.image().Write(0x0C70, {'1', 0xFF, '2'});
        frmOptFeatures e(t.state);
        QVERIFY(e.Save());
        // The '2' at 0x0C72 is replaced by 0xFF because only the shown 1 is written.
        QCOMPARE(int(t.image()[0x0C72]), 0xFF);
        QCOMPARE(int(t.image()[0x0C70]), int('1'));
    }

    // The priority list is built from channelInUse, here a none item plus channels 3 and 40, three
    // items in all. The stored value is one less than the shown number, so item 40 saves 39. In
    // the Chinese-language state, the English None still saves 0xFF, and the time-out list shows
    // its Chinese text.
    void optionsPriorityListFromTheChannelGrid() {
        State s;
        s.state.channelInUse = [](int c) { return c == 3 || c == 40; };
        frmOptFeatures d(s.state);
        QComboBox *pri = d.Combo(QStringLiteral("cboPri"));
        QCOMPARE(pri->count(), 3);
        QCOMPARE(pri->itemText(2), QStringLiteral("40"));
        pri->setCurrentIndex(2);
        QVERIFY(d.Save());
        QCOMPARE(int(s.image()[0x0C6D]), 39);
        State zh(1);
        frmOptFeatures e(zh.state);
        e.Combo(QStringLiteral("cboPri"))->setEditText(QStringLiteral("None")); // either language's none
        QVERIFY(e.Save());
        QCOMPARE(int(zh.image()[0x0C6D]), 0xFF);
        QCOMPARE(e.Combo(QStringLiteral("cboToT"))->itemText(1), QStringLiteral("30秒"));
    }

    // 0x3B at 0x0C69 shows Monitor Momentary and index 3 on the second list; choosing index 1 and
    // OK writes 0x39. A second window on the same state closed with Cancel leaves 0x39 in place.
    void keyAssignment() {
        State s;
        s.image()[0x0C69] = 0x3B;
        frmKeyAssign d(s.state);
        QCOMPARE(d.cboAssign->currentText(), QStringLiteral("Monitor Momentary"));
        QCOMPARE(d.cboAssign2->currentIndex(), 3);
        d.cboAssign->setCurrentIndex(1);
        d.cmdOK->click();
        QCOMPARE(int(s.image()[0x0C69]), 0x39);
        frmKeyAssign cancel(s.state);
        cancel.cboAssign->setCurrentIndex(2);
        cancel.cmdCancel->click();
        QCOMPARE(int(s.image()[0x0C69]), 0x39);
    }

    // The message takes 16 bytes from 0x0C50, and 0xFF bytes inside it are skipped on reading, so
    // 0x41 0xFF 0x42 shows AB. Close writes the text and pads it with 0xFF to 16 bytes, so an
    // empty box writes all 16 bytes as 0xFF.
    void embeddedMessage() {
        State s;
        s.image().Write(0x0C50, {0x41, 0xFF, 0x42});
        frmEmbMsg d(s.state);
        QCOMPARE(d.txtMsg->text(), QStringLiteral("AB"));
        QVERIFY(test::ShowActive(d));
        d.txtMsg->setFocus();
        d.txtMsg->setText(QStringLiteral("0123456789ABCDEF"));
        d.txtMsg->end(false);
        Type(QStringLiteral("G"));
        QCOMPARE(d.txtMsg->text().size(), 16); // a seventeenth character is refused
        d.txtMsg->setText(QStringLiteral("AB"));
        d.txtMsg->insert(QStringLiteral("中x")); // as pasted: what has no single-byte code is dropped
        QCOMPARE(d.txtMsg->text(), QStringLiteral("ABx"));
        d.txtMsg->setText(QStringLiteral("AB"));
        // A key press with no key code but Chinese text checks the typing path as well as insert,
        // and it is refused too.
        QKeyEvent chinese(QEvent::KeyPress, 0, Qt::NoModifier, QStringLiteral("中"));
        QApplication::sendEvent(d.txtMsg, &chinese);
        QCOMPARE(d.txtMsg->text(), QStringLiteral("AB"));
        d.cmdClose->click();
        QCOMPARE(s.image().Slice(0x0C50, 16), QByteArray("AB") + QByteArray(14, '\xFF'));
        frmEmbMsg empty(s.state);
        empty.txtMsg->clear();
        empty.cmdClose->click();
        QCOMPARE(s.image().Slice(0x0C50, 16), QByteArray(16, '\xFF'));
    }

    // The two switches together account for 0xC0 of the byte at 0x0C62. 0x2C reads as both off,
    // and ticking both then OK gives 0xEC. Cancel writes nothing, and unticking both then OK
    // returns 0x2C with the other bits kept.
    void stun() {
        State s;
        s.image()[0x0C62] = 0x2C;
        frmStun d(s.state);
        QVERIFY(!d.chkTxStun->isChecked() && !d.chkRxStun->isChecked());
        d.chkTxStun->setChecked(true);
        d.chkRxStun->setChecked(true);
        d.Command1[0]->click();
        QCOMPARE(int(s.image()[0x0C62]), 0xEC);
        frmStun again(s.state);
        QVERIFY(again.chkTxStun->isChecked() && again.chkRxStun->isChecked());
        again.chkTxStun->setChecked(false);
        again.chkRxStun->setChecked(false);
        again.Command1[1]->click(); // Cancel writes nothing
        QCOMPARE(int(s.image()[0x0C62]), 0xEC);
        frmStun clear(s.state);
        clear.chkTxStun->setChecked(false);
        clear.chkRxStun->setChecked(false);
        clear.Command1[0]->click();
        QCOMPARE(int(s.image()[0x0C62]), 0x2C);
    }

    // On the default image the band list shows 76.0~108.0MHz and the step 50K; the VFO row holds
    // 87.50 and all ten channel rows are empty. A Save without changes must then leave every byte
    // as it was.
    void fmRadioDefaults() {
        State s;
        frmRadio d(s.state);
        QCOMPARE(d.CboRadio[3]->currentText(), QStringLiteral("76.0~108.0MHz"));
        QCOMPARE(d.CboRadio[4]->currentText(), QStringLiteral("50K"));
        Grid &g = d.Editing().GetGrid();
        QCOMPARE(g.TextMatrix(1, 1), QStringLiteral("87.50"));
        for (int r = 2; r <= 11; ++r)
            QCOMPARE(g.TextMatrix(r, 1), QString());
        QCOMPARE(g.TextMatrix(0, 0), QStringLiteral("CH")); // the corner header: text 1239
        QCOMPARE(g.TextMatrix(0, 1), QStringLiteral("Frequency(MHz)"));
        QCOMPARE(g.TextMatrix(1, 0), QStringLiteral("VFO"));
        // A Chinese-language state shows the corner header in Chinese.
        State zh(1);
        frmRadio z(zh.state);
        QCOMPARE(z.Editing().GetGrid().TextMatrix(0, 0), QStringLiteral("信道"));
        const MemoryImage before = s.image();
        d.Save();
        QVERIFY(s.image() == before);
    }

    // Each row picks a band, types a frequency into the row-3 cell and gives the text shown after
    // Enter. With the 50K step, 88.123 is cut down to 88.10 and 98.77 to 98.75, never rounded up.
    // On band 0, values outside the range are clamped to 108.00 or 87.50.
    void fmRadioEntries_data() {
        QTest::addColumn<int>("band");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("cut to 0.05") << 0 << "88.123"
                                     << "88.10";
        QTest::newRow("above") << 0 << "120"
                               << "108.00";
        QTest::newRow("below") << 0 << "50"
                               << "87.50";
        QTest::newRow("98.77") << 0 << "98.77"
                               << "98.75";
        QTest::newRow("band 3") << 3 << "88"
                                << "76.00";
        QTest::newRow("exact limit") << 1 << "91"
                                     << "91.00";
    }
    void fmRadioEntries() {
        QFETCH(int, band);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        State s;
        frmRadio d(s.state);
        QVERIFY(test::ShowActive(d));
        d.CboRadio[3]->setCurrentIndex(band);
        Grid &g = d.Editing().GetGrid();
        g.SetCurrent(3, 1);
        d.MSRadioGrid->setFocus();
        Type(typed); // a digit opens the editor
        QVERIFY(d.txtRadio->isVisible());
        Key(Qt::Key_Return);
        QCOMPARE(g.TextMatrix(3, 1), shown);
        QCOMPARE(g.Row(), 4); // Enter moves one row down
    }

    // Frequencies are four bytes read as decimal digits, so 0x09 0x87 0x50 0x00 reads 98.75, and
    // all 0xFF in the VFO slot at 0x0C94 reads 87.5. Save writes the VFO as 0x08 0x75 0x00 0x00
    // and writes cleared or empty channels as 0xFF. It keeps the other bits of 0x0C91 and the
    // current channel at 0x0C90.
    void fmRadioRecords() {
        State s;
        MemoryImage &image = s.image();
        image[0x0C91] = 0xE8 | 0x01; // bits 3 and 5-7 set, band 0, step 100K, work mode MR
        image[0x0C90] = 10;          // a current channel without an item
        image.Write(0x0C94, {0xFF, 0xFF, 0xFF, 0xFF});
        image.Write(0x0C98, {0x09, 0x87, 0x50, 0x00}); // channel 0: 98.75
        image.Write(0x0C9C, {0x09, 0xA0, 0x00, 0x00}); // channel 1: not decimal, empty
        frmRadio d(s.state);
        Grid &g = d.Editing().GetGrid();
        QCOMPARE(g.TextMatrix(1, 1), QStringLiteral("87.5"));
        QCOMPARE(g.TextMatrix(2, 1), QStringLiteral("98.75"));
        QCOMPARE(g.TextMatrix(3, 1), QString());
        g.SetTextMatrix(2, 1, QString()); // cleared channel 0
        d.Save();
        QCOMPARE(image.Slice(0x0C94, 4), QByteArray("\x08\x75\x00\x00", 4));
        QCOMPARE(image.Slice(0x0C98, 4), QByteArray(4, '\xFF'));
        QCOMPARE(image.Slice(0x0C9C, 4), QByteArray(4, '\xFF'));
        QCOMPARE(int(image[0x0C91]), 0xE9);
        QCOMPARE(int(image[0x0C90]), 10);
    }
};

// QTEST_MAIN creates the application object the widgets need and runs every slot; the moc include
// is required because the Q_OBJECT class is declared in this source.
QTEST_MAIN(TestSettingsDialogs)
#include "test_settings_dialogs.moc"
