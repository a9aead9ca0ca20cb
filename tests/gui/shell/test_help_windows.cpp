// The Help menu's windows: Help > Manual shows the user manual of the program's language beside the main
// window, stays open while the user works and follows the Language menu; About shows the licence.

#include "core/i18n/tr.h"
#include "gui/shell/about_window.h"
#include "gui/shell/manual_window.h"
#include "shell_fixture.h"

#include <QLabel>
#include <QMenu>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTextDocument>
#include <QtTest>

using namespace velor;

namespace {

// A manual as the source tree holds it (docs/), made plain text the way the window's browser shows it.
QString ManualSource(int language) {
    QFile file(QStringLiteral(VELOR_DOCS_DIR) +
               (language == kChinese ? QStringLiteral("/manual.zh_CN.md") : QStringLiteral("/manual.md")));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    QTextDocument doc;
    doc.setMarkdown(QString::fromUtf8(file.readAll()));
    return doc.toPlainText();
}

// The headings of a manual's Markdown, by level ("## First steps" is 2).
QList<int> HeadingLevels(const QString &markdown) {
    QList<int> levels;
    bool inCode = false;
    for (const QString &line : markdown.split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1String("```")))
            inCode = !inCode;
        static const QRegularExpression heading(QStringLiteral("^(#{1,6}) "));
        if (const QRegularExpressionMatch m = heading.match(line); !inCode && m.hasMatch())
            levels << int(m.capturedLength(1));
    }
    return levels;
}

} // namespace

class TestHelpWindows : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    int counter = 0;
    QString Ini() { return dir.filePath(QStringLiteral("s%1.ini").arg(++counter)); }

private slots:
    // Both manuals are compiled into the program as they are in the source tree, and the Chinese one is a
    // translation of the English one: the same sections at the same levels.
    void manualsCompiledIn() {
        for (int language : {kEnglish, kChinese}) {
            const QString markdown = ManualWindow::ManualText(language);
            QVERIFY2(markdown.startsWith(QLatin1String("# ")), qPrintable(QString::number(language)));
            QTextDocument doc;
            doc.setMarkdown(markdown);
            QCOMPARE(doc.toPlainText(), ManualSource(language));
        }
        const QList<int> english = HeadingLevels(ManualWindow::ManualText(kEnglish));
        QVERIFY(english.count(2) >= 10);
        QCOMPARE(HeadingLevels(ManualWindow::ManualText(kChinese)), english);
        // A language without a manual of its own reads the English one.
        QCOMPARE(ManualWindow::ManualText(kPseudo), ManualWindow::ManualText(kEnglish));
    }

    void manualFollowsLanguage_data() {
        QTest::addColumn<QString>("setting"); // the language the program starts in
        QTest::addColumn<int>("start");
        QTest::newRow("English") << QStringLiteral("0") << kEnglish;
        QTest::newRow("Chinese") << QStringLiteral("1") << kChinese;
    }
    void manualFollowsLanguage() {
        QFETCH(QString, setting);
        QFETCH(int, start);
        test::ShellFixture f(Ini(), setting);
        QCOMPARE(f.state.CurrentLanguage, start);

        // Help > Manual sits in the Help menu right above About.
        const QList<QAction *> help = f.window->Menu(QStringLiteral("miHelp"))->actions();
        QAction *manualAction = f.window->Action(QStringLiteral("miManual"));
        QVERIFY(manualAction);
        QCOMPARE(help.indexOf(manualAction) + 1, help.indexOf(f.window->Action(QStringLiteral("miAbout"))));

        const auto shown = [&](int language) {
            auto *window = qobject_cast<ManualWindow *>(f.window->ModelessWindow(QStringLiteral("miManual")));
            return window && window->isVisible() && window->ShownLanguage() == language &&
                   window->txtManual->toPlainText() == ManualSource(language) &&
                   window->windowTitle() == Tr(language, "manual-title");
        };
        manualAction->trigger();
        QTRY_VERIFY(shown(start));
        auto *manual = qobject_cast<ManualWindow *>(f.window->ModelessWindow(QStringLiteral("miManual")));
        // Beside the main window, not in its way: nothing modal, the channel grid still takes commands.
        QVERIFY(!manual->isModal());
        QVERIFY(!QApplication::activeModalWidget());
        f.window->Dispatch(QStringLiteral("miVFO"));
        QVERIFY(f.window->VfoWindowShown());

        // The Language menu switches the open manual; choosing Help > Manual again brings the same window
        // to the front.
        const int other = start == kEnglish ? kChinese : kEnglish;
        f.window->Dispatch(other == kEnglish ? QStringLiteral("miEnglish") : QStringLiteral("miChinese"));
        QVERIFY(shown(other));
        QCOMPARE(f.window->Action(QStringLiteral("miManual"))->text(), Tr(other, "manual-menu"));
        f.window->Action(QStringLiteral("miManual"))->trigger();
        QCOMPARE(f.window->ModelessWindow(QStringLiteral("miManual")), manual);
        QCOMPARE(f.window->findChildren<ManualWindow *>().size(), 1);
        f.window->Dispatch(start == kEnglish ? QStringLiteral("miEnglish") : QStringLiteral("miChinese"));
        QVERIFY(shown(start));

        // Closed, it is gone; opened again after a switch, it starts in the language of that moment.
        manual->close();
        QTRY_VERIFY(!f.window->ModelessWindow(QStringLiteral("miManual")));
        f.window->Dispatch(other == kEnglish ? QStringLiteral("miEnglish") : QStringLiteral("miChinese"));
        f.window->Dispatch(QStringLiteral("miManual"));
        QTRY_VERIFY(shown(other));
    }

    // About names the licence, with a link to its text, in both languages.
    void aboutShowsLicence() {
        QStringList texts;
        for (int language : {kEnglish, kChinese}) {
            test::DialogState s(language);
            frmAbout about(s.state);
            QVERIFY(test::ShowActive(about));
            const QLabel *licence = about.lblLicence;
            QVERIFY(licence->isVisible());
            QVERIFY(licence->openExternalLinks());
            QVERIFY(licence->text().contains(
                QLatin1String("href=\"https://www.gnu.org/licenses/gpl-3.0.html\"")));
            QVERIFY(licence->text().contains(QLatin1String("GNU")));
            QVERIFY(licence->text().contains(QLatin1String("2026 VELOR-T3")));
            texts << licence->text();
        }
        QVERIFY(texts[0].contains(QLatin1String("GNU General Public License")));
        QVERIFY(texts[0].contains(QLatin1String("version 3 or")));
        QVERIFY(texts[0] != texts[1]);
    }
};

QTEST_MAIN(TestHelpWindows)
#include "test_help_windows.moc"
