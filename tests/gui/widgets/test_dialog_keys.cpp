#include "gui/widgets/dialog_keys.h"

#include "gui/shell/window_registry.h"
#include "support/gui_support.h"
#include "support/paste_routes.h"

#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QtTest>

using namespace velor;

// The key habits of the settings dialogs' boxes and buttons.
class TestDialogKeys : public QObject {
    Q_OBJECT

    // A settings dialog shown as the active window, opened as its command opens it.
    struct Shown {
        test::DialogState s;
        std::unique_ptr<QDialog> dialog;

        explicit Shown(const QString &key) : dialog(CreateModalWindow(key, s.state, nullptr)) {
            if (dialog)
                test::ShowActive(*dialog);
        }
        template <typename T> T *Child(const QString &name) const { return dialog->findChild<T *>(name); }
        void Page(int page) const {
            if (page >= 0)
                Child<QTabWidget>(QStringLiteral("SSTab1"))->setCurrentIndex(page);
        }
        bool Focus(QWidget *w) const {
            w->setFocus();
            return QTest::qWaitFor([w] { return QApplication::focusWidget() == w; });
        }
    };

    enum Way { Click, AccessKey, EnterOnButton, TabAway };
    // Presses OK the given way; the access key is Alt+O.
    static void PressOk(QPushButton *ok, Way way) {
        switch (way) {
        case Click:
            QTest::mouseClick(ok, Qt::LeftButton);
            break;
        case AccessKey:
            QTest::keyClick(ok->window(), Qt::Key_O, Qt::AltModifier);
            break;
        case EnterOnButton:
            ok->setFocus();
            QTest::keyClick(ok, Qt::Key_Return);
            break;
        case TabAway:
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            break;
        }
    }

    // Letters (made upper case), digits and "-", as a power-on message box takes them.
    static QChar MessageKey(QChar c) {
        const char16_t u = c.unicode();
        if ((u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z') || u == '-')
            return c;
        return (u >= 'a' && u <= 'z') ? c.toUpper() : QChar();
    }

private slots:
    // Text that is pasted or dropped goes in as if typed: refused characters drop out before the
    // length limit counts, exactly as when they are typed one by one.
    void pasteFollowsTypingRules_data() {
        QTest::addColumn<bool>("inList"); // the box of an editable drop-down
        QTest::addColumn<int>("route");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("kept");
        for (const auto &[name, route] : test::PasteRoutes()) {
            QTest::addRow("box, %s", name)
                << false << int(route) << QStringLiteral("a,b.c d\u00e9e-f1g2") << QStringLiteral("ABCDE-F");
            if (route != test::PasteRoute::ContextMenu) // a drop-down's box has no menu of its own
                QTest::addRow("drop-down, %s", name)
                    << true << int(route) << QStringLiteral("1\u4e2d2\n3") << QStringLiteral("123");
        }
    }
    void pasteFollowsTypingRules() {
        QFETCH(bool, inList);
        QFETCH(int, route);
        QFETCH(QString, pasted);
        QFETCH(QString, kept);
        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        QLineEdit *box = nullptr;
        QWidget *keys = nullptr;
        if (inList) {
            auto *list = new QComboBox(&window);
            list->setEditable(true);
            list->setInsertPolicy(QComboBox::NoInsert);
            list->addItems({QStringLiteral("1"), QStringLiteral("2")});
            list->setEditText(QString());
            layout->addWidget(list);
            box = list->lineEdit();
            keys = list;
            TextBoxKeys::Install(
                box, [](QChar c, const QLineEdit &) { return SingleByteCode(c) >= 0 ? c : QChar(); });
        } else {
            box = new QLineEdit(&window);
            box->setMaxLength(7);
            layout->addWidget(box);
            keys = box;
            TextBoxKeys::Install(box, [](QChar c, const QLineEdit &) { return MessageKey(c); });
        }
        QVERIFY(test::ShowActive(window));
        keys->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), keys);
        QVERIFY(test::Paste(box, test::PasteRoute(route), pasted, keys));
        QCOMPARE(box->text(), kept);
    }

    // A value typed into a timing or timer box and confirmed with OK is stored, however OK is reached.
    void okAppliesTheTypedEntry_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("address");
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("way");
        const struct {
            const char *name, *key, *box;
            int page;
            const char *typed;
            int address, stored;
        } entries[] = {
            {"DTMF timing", "miDTMF", "TxtDT(0)", 0, "125", 0x0D00, 12},
            {"DTMF pause", "miDTMF", "TxtDT(3)", 0, "950", 0x0D03, 19},
            {"5-tone delay", "mi5Tone", "txt5ToneE(0)", 1, "1234", 0x0E00, 123},
            {"5-tone timer", "mi5Tone", "txt5ToneE(6)", 1, "300", 0x0E07, 255},
        };
        for (const auto &e : entries)
            for (const auto &[wayName, way] :
                 {std::pair{"clicked", Click}, {"Alt+O", AccessKey}, {"Enter on OK", EnterOnButton}})
                QTest::addRow("%s, %s", e.name, wayName)
                    << e.key << e.box << e.page << e.typed << e.address << e.stored << int(way);
    }
    void okAppliesTheTypedEntry() {
        QFETCH(QString, key);
        QFETCH(QString, box);
        QFETCH(int, page);
        QFETCH(QString, typed);
        QFETCH(int, address);
        QFETCH(int, stored);
        QFETCH(int, way);
        Shown w(key);
        QVERIFY(w.dialog && w.dialog->isActiveWindow());
        w.Page(page);
        auto *entry = w.Child<QLineEdit>(box);
        QVERIFY(w.Focus(entry));
        entry->clear();
        test::Type(typed);
        PressOk(w.Child<QPushButton>(QStringLiteral("Command1(0)")), Way(way));
        QTRY_VERIFY(!w.dialog->isVisible());
        QCOMPARE(w.dialog->result(), int(QDialog::Accepted));
        QCOMPARE(int(w.s.image()[address]), stored);
    }

    // A DTMF BOT or EOT code shorter than three digits stops OK with the message that leaving the box
    // gives, and keeps the focus in the box.
    void shortDtmfCodeStopsOk_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("way");
        for (const char *box : {"TxtBOT", "TxtEOT"})
            for (const auto &[wayName, way] :
                 {std::pair{"Tab", TabAway}, {"OK clicked", Click}, {"Alt+O", AccessKey}})
                QTest::newRow(
                    qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(box), QLatin1String(wayName))))
                    << QString::fromLatin1(box) << int(way);
    }
    void shortDtmfCodeStopsOk() {
        QFETCH(QString, box);
        QFETCH(int, way);
        Shown w(QStringLiteral("miCommonSet"));
        QVERIFY(w.dialog && w.dialog->isActiveWindow());
        w.Child<QComboBox>(QStringLiteral("cboPttID"))->setCurrentIndex(1); // DTMF
        const MemoryImage before = w.s.image();
        auto *code = w.Child<QLineEdit>(box);
        QVERIFY(w.Focus(code));
        code->clear();
        test::Type(QStringLiteral("12"));
        auto *ok = w.Child<QPushButton>(QStringLiteral("Command1"));
        PressOk(ok, Way(way));
        QTRY_COMPARE(w.s.answers.Texts(), QStringList{QStringLiteral("Input format error!")});
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(code));
        QVERIFY(w.dialog->isVisible());
        QVERIFY(w.s.image() == before);
        // Told once; with three digits OK goes through.
        QTest::qWait(0);
        QCOMPARE(w.s.answers.asked.size(), 1);
        QTRY_VERIFY(code->hasSelectedText()); // the box took the focus back and selected its text
        QCOMPARE(code->text(), QStringLiteral("12"));
        test::Key(Qt::Key_End);
        test::Type(QStringLiteral("3"));
        PressOk(ok, Click);
        QTRY_VERIFY(!w.dialog->isVisible());
        QCOMPARE(w.s.answers.asked.size(), 1);
        const int at = box == QLatin1String("TxtBOT") ? 0x0C80 : 0x0C88;
        QCOMPARE(w.s.image().Slice(at, 4), QByteArray("\x12\x3F\xFF\xFF", 4));
        QCOMPARE(int(w.s.image()[at + 7]), 3);
    }

    // Enter on a focused OK or Cancel button presses it.
    void enterPressesTheFocusedButton_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("accepted");
        const struct {
            const char *name, *key, *ok, *cancel;
        } windows[] = {
            {"options", "miCommonSet", "Command1", "Command2"},
            {"DTMF", "miDTMF", "Command1(0)", "Command1(1)"},
            {"5-tone", "mi5Tone", "Command1(0)", "Command1(1)"},
            {"MSK", "miMSK", "Command1(0)", "Command1(1)"},
            {"stun", "miStun", "Command1(0)", "Command1(1)"},
            {"FM radio", "miRadio", "cmdOK", "cmdCancel"},
            {"memory map", "frmMemoryMap", "cmdOK", "cmdCancel"},
            {"embedded message", "miMessage", "cmdClose", nullptr},
        };
        for (const auto &w : windows) {
            QTest::addRow("%s, OK", w.name) << w.key << w.ok << true;
            if (w.cancel)
                QTest::addRow("%s, Cancel", w.name) << w.key << w.cancel << false;
        }
    }
    void enterPressesTheFocusedButton() {
        QFETCH(QString, key);
        QFETCH(QString, button);
        QFETCH(bool, accepted);
        Shown w(key);
        QVERIFY(w.dialog && w.dialog->isActiveWindow());
        auto *b = w.Child<QPushButton>(button);
        QVERIFY(w.Focus(b));
        test::Key(Qt::Key_Return);
        QTRY_VERIFY(!w.dialog->isVisible());
        QCOMPARE(w.dialog->result(), int(accepted ? QDialog::Accepted : QDialog::Rejected));
    }

    // Esc closes a dialog only where its window makes Esc the Cancel; elsewhere it never drops edits.
    void escapeKeepsOpenOrCancels_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("page");
        QTest::addColumn<bool>("cancels");
        QTest::newRow("DTMF list") << "miDTMF"
                                   << "cboDT(4)" << 0 << false;
        QTest::newRow("DTMF grid") << "miDTMF"
                                   << "GridDTMF" << 1 << false;
        QTest::newRow("5-tone list") << "mi5Tone"
                                     << "Cbo5Tone(0)" << 0 << false;
        QTest::newRow("5-tone timing box") << "mi5Tone"
                                           << "txt5ToneE(0)" << 1 << false;
        QTest::newRow("MSK grid") << "miMSK"
                                  << "GridMSK" << -1 << false;
        QTest::newRow("MSK ID box") << "miMSK"
                                    << "TxtMSK(0)" << -1 << false;
        QTest::newRow("FM radio list") << "miRadio"
                                       << "CboRadio(3)" << -1 << false;
        QTest::newRow("memory map grid") << "frmMemoryMap"
                                         << "msgMemory" << -1 << true;
        QTest::newRow("memory map address") << "frmMemoryMap"
                                            << "TxtAddr" << -1 << true;
        QTest::newRow("memory map OK") << "frmMemoryMap"
                                       << "cmdOK" << -1 << true;
        QTest::newRow("tuning list") << "FrmAdvance"
                                     << "Cboinput(0)" << -1 << false;
        QTest::newRow("tuning box") << "FrmAdvance"
                                    << "Text1(3)" << -1 << false;
        QTest::newRow("embedded message") << "miMessage"
                                          << "txtMsg" << -1 << false;
        QTest::newRow("options list") << "miCommonSet"
                                      << "cboSqLevel" << -1 << true;
        QTest::newRow("options text box") << "miCommonSet"
                                          << "txtPoweronmsg" << -1 << true;
        QTest::newRow("stun") << "miStun"
                              << "chkTxStun" << -1 << true;
    }
    void escapeKeepsOpenOrCancels() {
        QFETCH(QString, key);
        QFETCH(QString, control);
        QFETCH(int, page);
        QFETCH(bool, cancels);
        Shown w(key);
        QVERIFY(w.dialog && w.dialog->isActiveWindow());
        w.Page(page);
        auto *target = w.Child<QWidget>(control);
        QVERIFY(target);
        QVERIFY(w.Focus(target));
        test::Key(Qt::Key_Escape);
        QCoreApplication::processEvents();
        QCOMPARE(w.dialog->isVisible(), !cancels);
        if (cancels)
            QCOMPARE(w.dialog->result(), int(QDialog::Rejected));
    }

    // In the options window the first Esc in a text box puts its text back; the next one cancels.
    void optionsSecondEscCancels() {
        Shown w(QStringLiteral("miCommonSet"));
        QVERIFY(w.dialog && w.dialog->isActiveWindow());
        auto *message = w.Child<QLineEdit>(QStringLiteral("txtPoweronmsg"));
        QVERIFY(w.Focus(message));
        message->setText(QStringLiteral("HELLO"));
        test::Key(Qt::Key_Escape);
        QCOMPARE(message->text(), QStringLiteral("MERIDOX"));
        QVERIFY(w.dialog->isVisible());
        test::Key(Qt::Key_Escape);
        QTRY_VERIFY(!w.dialog->isVisible());
        QCOMPARE(w.dialog->result(), int(QDialog::Rejected));
    }
};

QTEST_MAIN(TestDialogKeys)
#include "test_dialog_keys.moc"
