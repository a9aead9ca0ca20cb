#include "gui/editors/settings/options_window.h"
#include "support/gui_support.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

#include <algorithm>

using namespace velor;

// The terse option labels explain themselves in the interface language.
class TestOptionTips : public QObject {
    Q_OBJECT

private slots:
    void tipsInBothLanguages_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("label"); // the caption the user hovers
        QTest::addColumn<QStringList>("says");
        QTest::newRow("Manul") << 0 << "chkManul"
                               << "Manul" << QStringList{"Manual setting", "keypad"};
        QTest::newRow("手动设置") << 1 << "chkManul"
                                  << "手动设置" << QStringList{"键盘和菜单"};
        QTest::newRow("Dis.PTT") << 0 << "chkDisPTT"
                                 << "Dis.PTT"
                                 << QStringList{"Display PTT ID", "power-on password", "six digits"};
        QTest::newRow("显示PTT") << 1 << "chkDisPTT"
                                 << "显示PTT" << QStringList{"开机密码", "六位数字"};
        QTest::newRow("Save Bias") << 0 << "cboWTime"
                                   << "Save Bias"
                                   << QStringList{"battery save ratio", "1:2", "1:16", "Battery Save"};
        QTest::newRow("省电比例") << 1 << "cboWTime"
                                  << "省电比例" << QStringList{"1:16", "省电模式"};
        QTest::newRow("Roger Tone type")
            << 0 << "cboRoger"
            << "Roger Tone" << QStringList{"ten roger tones", "box on the right is ticked"};
        QTest::newRow("Roger Tone switch")
            << 0 << "chkRoger"
            << "Roger Tone" << QStringList{"release PTT", "Roger Tone on the left"};
        QTest::newRow("发射结束提示音") << 1 << "cboRoger"
                                        << "发射结束提示音" << QStringList{"结束提示音", "勾选"};
        QTest::newRow("结束提示音") << 1 << "chkRoger"
                                    << "结束提示音" << QStringList{"松开PTT", "发射结束提示音"};
        QTest::newRow("PTT Cancel SQ") << 0 << "chkPTTCancelSQ"
                                       << "PTT Cancel SQ" << QStringList{"coded squelch"};
        QTest::newRow("VOX delay, right column") << 0 << "cboVoxDelay"
                                                 << "VOX Delay Time" << QStringList{"stop speaking"};
        QTest::newRow("TX Select") << 1 << "Combo1(0)"
                                   << "发射选择" << QStringList{"固定", "呼入"};
        QTest::newRow("MsgMode") << 0 << "cboMsgMode"
                                 << "MsgMode" << QStringList{"battery voltage"};
    }
    void tipsInBothLanguages() {
        QFETCH(int, language);
        QFETCH(QString, control);
        QFETCH(QString, label);
        QFETCH(QStringList, says);
        test::DialogState s(language);
        frmOptFeatures w(s.state);
        auto *widget = w.findChild<QWidget *>(control);
        QVERIFY(widget);
        const QString tip = widget->toolTip();
        for (const QString &phrase : says)
            QVERIFY2(tip.contains(phrase), qPrintable(tip));
        // Hovering the caption tells the same (a check box is its own caption).
        if (auto *box = qobject_cast<QCheckBox *>(widget)) {
            QCOMPARE(box->text(), label);
        } else {
            QLabel *caption = nullptr;
            for (QLabel *l : w.findChildren<QLabel *>())
                if (l->text() == label && (!caption || l->buddy() == widget))
                    caption = l;
            QVERIFY2(caption, qPrintable(label));
            QCOMPARE(caption->toolTip(), tip);
        }
    }

    void everyListAndSwitchIsExplained() {
        for (int language : {0, 1}) {
            test::DialogState s(language);
            frmOptFeatures w(s.state);
            for (QWidget *control : w.findChildren<QWidget *>()) {
                const bool option = qobject_cast<QComboBox *>(control) || qobject_cast<QCheckBox *>(control);
                const QString name = control->objectName();
                if (!option || name == QLatin1String("chkPassword") || name == QLatin1String("chkDuplex"))
                    continue;
                QVERIFY2(!control->toolTip().isEmpty(), qPrintable(name));
                // Chinese tips are Chinese, English tips are not.
                const QString tip = control->toolTip();
                const bool cjk = std::any_of(tip.begin(), tip.end(), [](QChar c) {
                    return c.unicode() >= 0x4E00 && c.unicode() < 0xA000;
                });
                QVERIFY2(cjk == (language == 1),
                         qPrintable(name + QStringLiteral(": ") + control->toolTip()));
            }
        }
    }
};

QTEST_MAIN(TestOptionTips)
#include "test_option_tips.moc"
