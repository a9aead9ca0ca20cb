#include "gui/widgets/dialog_keys.h"
#include "support/gui_support.h"
#include "support/paste_routes.h"

#include <QComboBox>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QtTest>

using namespace velor;

// The key habits of the settings dialogs' boxes and buttons.
class TestDialogKeys : public QObject {
    Q_OBJECT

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
};

QTEST_MAIN(TestDialogKeys)
#include "test_dialog_keys.moc"
