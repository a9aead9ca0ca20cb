#include "core/codeplug/channel_codec.h"
#include "core/codeplug/options.h"
#include "core/config/settings.h"
#include "gui/shell/main_window.h"
#include "gui/shell/print_report.h"
#include "gui/widgets/grid_editing.h"
#include "support/app_windows.h"
#include "support/gui_support.h"

#include <QFile>
#include <QPdfWriter>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using namespace velor;

namespace {

// A channel as the grid would store it.
void PutChannel(MemoryImage &image, int c, const QString &rx, const QString &tx, const QString &name,
                const QString &decode = QStringLiteral("None"),
                const QString &encode = QStringLiteral("None"), bool high = true, bool wide = true,
                bool scan = true) {
    SetChannelUsed(image, c, true);
    SetFreq(image, c, Side::Rx, rx);
    SetFreq(image, c, Side::Tx, tx);
    SetTone(image, c, Side::Rx, decode, 0);
    SetTone(image, c, Side::Tx, encode, 0);
    SetChannelName(image, c, name);
    SetRecordBits(image, c, rec::kPower, high ? 1 : 0);
    SetRecordBits(image, c, rec::kWide, wide ? 1 : 0);
    SetScanAdd(image, c, scan);
}

// The pages of a PDF as text, one string per page (pdftotext from poppler-utils).
QStringList PdfPages(const QString &path) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return {};
    // Noto CJK draws an ideograph and its look-alike radical with one glyph, and the PDF maps that glyph
    // back to the radical (页 reads as U+2EDA, 高 as U+2FBC); read them as the ideographs they stand for.
    QString text = QString::fromUtf8(p.readAllStandardOutput()).normalized(QString::NormalizationForm_KC);
    text.replace(QChar(0x2EDA), QChar(0x9875));
    QStringList pages = text.split(QLatin1Char('\f'));
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

// The page count written in the file itself: one page object per page.
int PageObjects(const QString &path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    return int(
        QString::fromLatin1(f.readAll()).count(QRegularExpression(QStringLiteral("/Type\\s*/Page(?!s)"))));
}

} // namespace

class TestPrintReport : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    QDateTime when{QDate(2024, 5, 17), QTime(9, 41)};

    QString Path(const QString &name) const { return dir.filePath(name); }

private slots:
    void initTestCase() {
        QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty(),
                 "pdftotext (poppler-utils, scripts/deps.sh) is needed to read the PDF pages");
    }

    void channelRowsAndSettings_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QStringList>("columns");
        QTest::addColumn<QList<QStringList>>("rows");
        QTest::addColumn<QStringList>("settings"); // "label=value" that must be there
        QTest::newRow("English") << 0 << QStringList{"CH",     "Name",   "RX Freq",  "TX Freq", "Offset",
                                                     "Decode", "Encode", "TX Power", "W/N",     "Scan Add"}
                                 << QList<QStringList>{{"1", "CALL", "145.50000", "145.50000", "", "None",
                                                        "None", "High", "Wide", "Yes"},
                                                       {"5", "RPT", "145.70000", "145.10000", "-0.60000",
                                                        "88.5", "D023N", "Low", "Narrow", "No"},
                                                       {"9", "", "144.02500", "145.02500", "+1.00000", "None",
                                                        "None", "High", "Wide", "Yes"},
                                                       {"128", "NOTX", "144.00000", "", "", "None", "None",
                                                        "High", "Wide", "Yes"}}
                                 << QStringList{"Model=ZT-K47",
                                                "Band A=144-146 MHz",
                                                "Save Bias=1:2",
                                                "Manul=On",
                                                "Dis.PTT=On",
                                                "Roger Tone=1",
                                                "Roger Tone (switch)=Off",
                                                "PowerOn Msg=MERIDOX",
                                                "Time-out Time=60s",
                                                "Priority CH.=None"};
        QTest::newRow("Chinese")
            << 1 << QStringList{"信道", "名称", "接收频率", "发射频率", "频差",
                                "解码", "编码", "发射功率", "宽/窄",    "扫描添加"}
            << QList<QStringList>{{"1", "CALL", "145.50000", "145.50000", "", "无", "无", "高", "宽带", "是"},
                                  {"5", "RPT", "145.70000", "145.10000", "-0.60000", "88.5", "D023N", "低",
                                   "窄带", "否"},
                                  {"9", "", "144.02500", "145.02500", "+1.00000", "无", "无", "高", "宽带",
                                   "是"},
                                  {"128", "NOTX", "144.00000", "", "", "无", "无", "高", "宽带", "是"}}
            << QStringList{"省电比例=1:2", "手动设置=开", "显示PTT=开", "超时计时器=60秒", "优先信道=无"};
    }
    void channelRowsAndSettings() {
        QFETCH(int, language);
        QFETCH(QStringList, columns);
        QFETCH(QList<QStringList>, rows);
        QFETCH(QStringList, settings);
        test::DialogState s(language);
        MemoryImage &image = s.image();
        PutChannel(image, 128, "144.0", "", "NOTX");
        PutChannel(image, 5, "145.7", "145.1", "RPT", "88.5", "D023N", false, false, false);
        PutChannel(image, 1, "145.5", "145.5", "CALL");
        PutChannel(image, 9, "144.025", "145.025", "");
        s.state.document.AdoptOpened(image, QStringLiteral("/home/op/club net.dat"));

        const ChannelReport r = BuildChannelReport(s.state, when);
        QCOMPARE(r.columns, columns);
        QCOMPARE(r.channels, rows);
        QVERIFY(r.fileName.endsWith(QStringLiteral("club net.dat")));
        QVERIFY(!r.fileName.contains(QStringLiteral("/home")));
        QCOMPARE(r.date, QStringLiteral("2024-05-17 09:41"));
        QStringList shown;
        for (const auto &[label, value] : r.settings)
            shown << label + QLatin1Char('=') + value;
        for (const QString &expected : settings)
            QVERIFY2(shown.contains(expected),
                     qPrintable(expected + QStringLiteral(" in ") + shown.join(", ")));
    }

    // Stored option values without an item print as the options window shows them.
    void settingsReadAsTheOptionsWindow() {
        test::DialogState s;
        MemoryImage &image = s.image();
        const auto place = [](const char *key) { return FieldNamed(Options::Table(), key).place; };
        place("squelch_a").Set(image, 12);         // above 9: 5
        place("backlight_color").Set(image, 0);    // no colour 0: blue
        place("roger_tone_type").Set(image, 12);   // above 9: type 1
        place("priority_channel").Set(image, 200); // names no channel: none
        QStringList shown;
        for (const auto &[label, value] : BuildChannelReport(s.state, when).settings)
            shown << label + QLatin1Char('=') + value;
        for (const char *expected :
             {"Squelch Level-A=5", "BackColor=Blue", "Roger Tone=1", "Priority CH.=None"})
            QVERIFY2(shown.contains(QString::fromUtf8(expected)), qPrintable(shown.join(", ")));
    }

    void pdfPagesHoldEveryChannelOnce() {
        // All 128 channels, each with its own receive frequency.
        test::DialogState s;
        s.state.document.AdoptOpened(s.image(), QStringLiteral("full.dat"));
        test::UseBands(s.state, {{136, 136}, {174, 174}});
        for (int c = 1; c <= kChannelCount; ++c)
            PutChannel(s.image(), c, QString::number(136.0 + c * 0.025, 'f', 5), "150.0",
                       "CH" + QString::number(c));
        const QString path = Path(QStringLiteral("full.pdf"));
        QVERIFY(WriteReportPdf(BuildChannelReport(s.state, when), path));
        const QStringList pages = PdfPages(path);
        const int total = int(pages.size());
        QVERIFY2(total >= 4,
                 qPrintable(QString::number(total))); // several channel pages and the settings page
        QCOMPARE(PageObjects(path), total);

        int found = 0;
        for (int k = 0; k < total; ++k) {
            const QString &page = pages[k];
            QVERIFY2(page.contains(QStringLiteral("Page %1 of %2").arg(k + 1).arg(total)), qPrintable(page));
            QVERIFY(page.contains(QStringLiteral("File: full.dat")));
            QVERIFY(page.contains(QStringLiteral("2024-05-17 09:41")));
            const bool settingsPage = k == total - 1;
            QCOMPARE(page.contains(QStringLiteral("Optional Features")), settingsPage);
            QCOMPARE(page.contains(QStringLiteral("RX Freq")), !settingsPage); // the header row on every page
            for (int c = 1; c <= kChannelCount; ++c)
                found += int(page.count(QString::number(136.0 + c * 0.025, 'f', 5)));
        }
        QCOMPARE(found, kChannelCount); // none lost or repeated at a page break
    }

    void pdfInBothLanguages_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QStringList>("firstPage");
        QTest::addColumn<QStringList>("lastPage");
        QTest::newRow("English") << 0
                                 << QStringList{"VELOR-T3 Channel Information", "RX Freq", "Page 1 of 2",
                                                "145.50000", "CALL"}
                                 << QStringList{"Optional Features", "Save Bias", "1:2", "Page 2 of 2"};
        QTest::newRow("Chinese") << 1
                                 << QStringList{"信道信息", "接收频率", "扫描添加", "第 1 页，共 2 页",
                                                "CALL"}
                                 << QStringList{"可选功能", "省电比例", "手动设置", "第 2 页，共 2 页"};
    }
    void pdfInBothLanguages() {
        QFETCH(int, language);
        QFETCH(QStringList, firstPage);
        QFETCH(QStringList, lastPage);
        test::DialogState s(language);
        PutChannel(s.image(), 1, "145.5", "145.5", "CALL");
        const QString path = Path(QStringLiteral("lang%1.pdf").arg(language));
        QVERIFY(WriteReportPdf(BuildChannelReport(s.state, when), path));
        const QStringList pages = PdfPages(path);
        QCOMPARE(pages.size(), 2);
        const auto has = [](const QString &page, const QString &text) {
            return page.contains(text.normalized(QString::NormalizationForm_KC)); // as PdfPages reads it
        };
        for (const QString &text : firstPage)
            QVERIFY2(has(pages[0], text), qPrintable(text + QStringLiteral(" | ") + pages[0]));
        for (const QString &text : lastPage)
            QVERIFY2(has(pages[1], text), qPrintable(text + QStringLiteral(" | ") + pages[1]));
    }

    void emptyConfigurationAndPageRange() {
        test::DialogState s;
        const ChannelReport report = BuildChannelReport(s.state, when);
        QVERIFY(report.channels.isEmpty());
        const QString path = Path(QStringLiteral("empty.pdf"));
        QVERIFY(WriteReportPdf(report, path));
        const QStringList pages = PdfPages(path);
        QCOMPARE(pages.size(), 2);
        QVERIFY(pages[0].contains(QStringLiteral("No channel is in use.")));

        // Printing page 2 only (the print dialog's page range).
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        const QString range = Path(QStringLiteral("range.pdf"));
        printer.setOutputFileName(range);
        printer.setPageOrientation(QPageLayout::Landscape);
        QCOMPARE(RenderChannelReport(report, printer, 2, 2), 1);
        const QStringList printed = PdfPages(range);
        QCOMPARE(printed.size(), 1);
        QVERIFY(printed[0].contains(QStringLiteral("Page 2 of 2")));
        QVERIFY(printed[0].contains(QStringLiteral("Optional Features")));
        QCOMPARE(RenderChannelReport(report, printer, 3, 9), 0);
    }

    void printCommandPrintsWhenTheDialogIsAccepted() {
        test::DialogState s;
        PutChannel(s.image(), 3, "145.5", "145.5", "PRINT");
        const QString path = Path(QStringLiteral("printed.pdf"));
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        s.state.printDialogHook = [] { return false; };
        PrintChannelReport(s.state, nullptr, &printer);
        QVERIFY(!QFile::exists(path)); // cancelled: nothing printed
        s.state.printDialogHook = [] { return true; };
        PrintChannelReport(s.state, nullptr, &printer);
        QCOMPARE(printer.pageLayout().orientation(), QPageLayout::Landscape);
        const QStringList pages = PdfPages(path);
        QCOMPARE(pages.size(), 2);
        QVERIFY(pages[0].contains(QStringLiteral("PRINT")));

        // Two copies, collated or not, where the printer makes no copies itself (a PDF file).
        const auto pageNumbers = [&](bool collate) {
            QPrinter copies(QPrinter::HighResolution);
            copies.setOutputFormat(QPrinter::PdfFormat);
            const QString file = Path(QStringLiteral("copies%1.pdf").arg(collate));
            copies.setOutputFileName(file);
            copies.setCopyCount(2);
            copies.setCollateCopies(collate);
            PrintChannelReport(s.state, nullptr, &copies);
            QStringList numbers;
            for (const QString &page : PdfPages(file))
                numbers << QRegularExpression(QStringLiteral("Page (\\d) of 2")).match(page).captured(1);
            return numbers.join(QLatin1Char(','));
        };
        QCOMPARE(pageNumbers(true), QStringLiteral("1,2,1,2"));
        QCOMPARE(pageNumbers(false), QStringLiteral("1,1,2,2"));
    }

    void fileMenuCommands() {
        const QString ini = Path(QStringLiteral("menu.ini"));
        ProgramState state;
        test::Answers answers;
        answers.Install(state);
        QStringList proposals, files;
        state.fileDialogHook = [&](bool save, const QString &proposed) {
            if (save)
                proposals << proposed;
            return files.isEmpty() ? QString() : files.takeFirst();
        };
        SettingsStore settings(ini);
        MDIForm1 window(state, settings);
        window.resize(1000, 700);
        window.show();
        files = {Path(QStringLiteral("net.dat"))};
        QVERIFY(window.SaveAs());
        // An edit in the grid reaches the report.
        test::ChannelWindow(window)->TypeCell(4, col::Rx, QStringLiteral("145.25000"));
        for (const char *key : {"miPrint", "miPrintPreview", "miExportPdf"})
            QVERIFY2(window.Action(QString::fromLatin1(key)), key);
        state.printDialogHook = [] { return false; };
        window.Dispatch(QStringLiteral("miPrint")); // the dialog cancelled: nothing happens
        QVERIFY(answers.asked.isEmpty());

        // Export PDF: the data file's name with ".pdf" is proposed; a name typed without it gets it.
        files = {Path(QStringLiteral("exported"))};
        window.Dispatch(QStringLiteral("miExportPdf"));
        QCOMPARE(proposals.last(), Path(QStringLiteral("net.pdf")));
        const QStringList pages = PdfPages(Path(QStringLiteral("exported.pdf")));
        QCOMPARE(pages.size(), 2);
        QVERIFY2(pages[0].contains(QStringLiteral("145.25000")), qPrintable(pages[0]));
        QVERIFY(pages[0].contains(QStringLiteral("File: net.dat")));
        // Cancelled: nothing written, nothing said.
        window.Dispatch(QStringLiteral("miExportPdf"));
        QVERIFY(answers.asked.isEmpty());
        // A folder that cannot be written is reported.
        files = {Path(QStringLiteral("no/such/folder/x.pdf"))};
        window.Dispatch(QStringLiteral("miExportPdf"));
        QCOMPARE(answers.asked.size(), 1);
        QVERIFY(answers.asked.last().text.contains(QStringLiteral("x.pdf")));

        // Print Preview shows the same pages, and in Chinese after a language switch.
        int previewPages = 0;
        QString title;
        const auto preview = [&] {
            return test::WithModal([&] { window.Dispatch(QStringLiteral("miPrintPreview")); },
                                   [&](QWidget *w) {
                                       auto *view = w->findChild<QPrintPreviewWidget *>();
                                       previewPages = view ? view->pageCount() : -1;
                                       title = w->windowTitle();
                                   });
        };
        QCOMPARE(preview(), QStringLiteral("frmPrintPreview"));
        QCOMPARE(previewPages, 2);
        QCOMPARE(title, QStringLiteral("Print Preview"));
        window.Dispatch(QStringLiteral("miChinese"));
        QCOMPARE(window.Action(QStringLiteral("miExportPdf"))->text(), QStringLiteral("导出 PDF(&E)..."));
        preview();
        QCOMPARE(title, QStringLiteral("打印预览"));
        QCOMPARE(previewPages, 2);
    }
};

QTEST_MAIN(TestPrintReport)
#include "test_print_report.moc"
