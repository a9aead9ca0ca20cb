#include "core/codeplug/channel.h"
#include "core/codeplug/channel_codec.h"
#include "core/datafile/data_file.h"
#include "core/formats/csv_channels.h"
#include "core/formats/yaml_config.h"
#include "gui/shell/shell_fixture.h"
#include "support/default_image.h"

#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

using namespace velor;

// File > Import/Export Configuration as Text (YAML) and Import/Export Channels (CSV).
class TestTextCommands : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    int counter = 0;

    QString Ini() { return dir.filePath(QStringLiteral("s%1.ini").arg(++counter)); }
    QString File(const QString &name) const { return dir.filePath(name); }

    static QString RxCell(test::ShellFixture &f, int c) {
        return test::ChannelWindow(*f.window)->GetGrid().TextMatrix(c, 1);
    }

private slots:
    // The entries are in the File menu of both languages, each with its own access letter.
    void menuEntries() {
        test::ShellFixture f(Ini());
        const QStringList keys{QStringLiteral("miImportText"), QStringLiteral("miExportText"),
                               QStringLiteral("miImportCsv"), QStringLiteral("miExportCsv")};
        const QStringList english{QStringLiteral("&Import Configuration from Text..."),
                                  QStringLiteral("Export Configuration as &Text..."),
                                  QStringLiteral("Import &Channels (CSV)..."),
                                  QStringLiteral("Export Channe&ls (CSV)...")};
        const QStringList chinese{
            QStringLiteral("从文本导入配置(&I)..."), QStringLiteral("将配置导出为文本(&T)..."),
            QStringLiteral("导入信道 (CSV)(&C)..."), QStringLiteral("导出信道 (CSV)(&L)...")};
        for (const QStringList &texts : {english, chinese}) {
            for (int i = 0; i < keys.size(); ++i) {
                QAction *a = f.window->Action(keys[i]);
                QVERIFY2(a, qPrintable(keys[i]));
                QCOMPARE(a->text(), texts[i]);
                QVERIFY(f.window->Menu(QStringLiteral("miFile"))->actions().contains(a));
            }
            f.window->Dispatch(QStringLiteral("miChinese"));
        }
    }

    // Export writes the configuration with the grids' edits; import into another program gives the
    // same image, with the bands of the text, as an unsaved change without a file.
    void yamlRoundTrip() {
        const QString yaml = File(QStringLiteral("round.yaml"));
        MemoryImage exported;
        {
            test::ShellFixture f(Ini());
            f.ChooseBands(2, 1);                           // 430-440 and 136-174 MHz
            f.TypeChannel(3, QStringLiteral("435.02500")); // in the grid only
            f.state.image()[0x0C50] = 'Z';                 // the message, no grid holds it
            QStringList proposals;
            f.state.fileDialogHook = [&](bool save, const QString &proposed) {
                proposals << (save ? proposed : QStringLiteral("open?"));
                return yaml;
            };
            f.window->Dispatch(QStringLiteral("miExportText"));
            QCOMPARE(proposals, QStringList{QStringLiteral("Untitled.yaml")});
            exported = f.state.image();
            QVERIFY(GetChannelUsed(exported, 3));
            QCOMPARE(test::Contents(yaml), ExportYaml(exported));
        }
        test::ShellFixture g(Ini());
        g.files = {yaml};
        g.window->Dispatch(QStringLiteral("miImportText"));
        QVERIFY(g.answers.asked.isEmpty()); // nothing unsaved, nothing to tell
        QVERIFY(g.state.image() == exported);
        QCOMPARE(g.state.bands(), (BandLimits{{430, 136}, {440, 174}}));
        QCOMPARE(RxCell(g, 3), QStringLiteral("435.02500"));
        QVERIFY(g.window->Modified());
        QVERIFY(g.window->isWindowModified());
        QVERIFY(g.window->CurrentFile().isEmpty());
        // Save proposes a data file beside the text.
        QStringList proposals;
        g.state.fileDialogHook = [&](bool, const QString &proposed) {
            proposals << proposed;
            return QString();
        };
        g.window->Dispatch(QStringLiteral("miSave"));
        QCOMPARE(proposals, QStringList{File(QStringLiteral("round.dat"))});
    }

    // A text that cannot be taken is refused with its line and key path; nothing changes.
    void yamlRefused_data() {
        QTest::addColumn<QByteArray>("from");
        QTest::addColumn<QByteArray>("to");
        QTest::addColumn<QString>("where");
        QTest::newRow("out of range") << QByteArray("  squelch_a: 4") << QByteArray("  squelch_a: 40")
                                      << "line 66: options.squelch_a: ";
        QTest::newRow("unknown key") << QByteArray("  squelch_b: 4") << QByteArray("  squelch_c: 4")
                                     << "line 67: options.squelch_c: ";
        QTest::newRow("syntax") << QByteArray("model:") << QByteArray("model: [") << "line ";
        QTest::newRow("binary junk") << QByteArray("velor_t3_config: 1")
                                     << QByteArray("\x00\xff\xfe junk \x01", 11) << "";
    }
    void yamlRefused() {
        QFETCH(QByteArray, from);
        QFETCH(QByteArray, to);
        QFETCH(QString, where);
        test::ShellFixture f(Ini());
        QByteArray text = ExportYaml(test::DefaultImage());
        QVERIFY(text.contains(from));
        text.replace(from, to);
        const QString path = File(QStringLiteral("bad.yaml"));
        test::Put(path, text);
        f.state.image()[0x0C50] = 'Q';
        f.window->MarkSaved();
        f.window->SaveAll(); // the image as the grids write it back
        const MemoryImage before = f.state.image();
        f.files = {path};
        f.window->Dispatch(QStringLiteral("miImportText"));
        QVERIFY(f.state.image() == before);
        QVERIFY(!f.window->Modified());
        QCOMPARE(f.answers.asked.size(), 1);
        QCOMPARE(f.answers.asked[0].icon, AskIcon::Error);
        const QString message = f.answers.asked[0].text;
        QVERIFY2(message.startsWith(QDir::toNativeSeparators(path) +
                                    QStringLiteral(" was not imported; nothing was changed.\n\n") + where),
                 qPrintable(message));
    }

    // A text with values the radio does not take as written is imported, then they are named with
    // their line and key path, in the window's language.
    void yamlWarnings() {
        const QString yaml = File(QStringLiteral("odd.yaml"));
        QByteArray text = "model:\n  band_b: {lower: 440, upper: 430}\nchannels:\n";
        for (int c = 1; c <= 20; ++c)
            text += "  - {number: " + QByteArray::number(c) + ", rx: 150}\n";
        test::Put(yaml, text);
        for (const int lang : {kEnglish, kChinese}) {
            test::ShellFixture f(Ini(), QString::number(lang));
            f.files = {yaml};
            f.window->Dispatch(QStringLiteral("miImportText"));
            QVERIFY(GetChannelUsed(f.state.image(), 20));
            QCOMPARE(f.answers.asked.size(), 1);
            QCOMPARE(f.answers.asked[0].icon, AskIcon::Warning);
            const QStringList lines = f.answers.asked[0].text.split(QLatin1Char('\n'));
            const QString native = QDir::toNativeSeparators(yaml);
            if (lang == kEnglish) {
                QCOMPARE(lines[0], native + QStringLiteral(" was imported. Please check:"));
                QCOMPARE(lines[2],
                         QStringLiteral("• line 2: model.band_b: invalid band limits (lower 440 MHz, "
                                        "upper 430 MHz): the radio falls back to 144-146 MHz"));
                QCOMPARE(lines[3],
                         QStringLiteral("• line 4: channels[0].rx: channel 1: 150.00000 MHz is outside "
                                        "144–146 MHz; kept as given"));
                QCOMPARE(lines.last(), QStringLiteral("… and 11 more"));
            } else {
                QCOMPARE(lines[0], native + QStringLiteral(" 已导入。请检查："));
                QCOMPARE(lines[2],
                         QStringLiteral("• 第 2 行: model.band_b: 频段限值无效（下限 440 MHz，上限 430 "
                                        "MHz）：对讲机将退回 144-146 MHz"));
                QCOMPARE(lines.last(), QStringLiteral("…… 另有 11 项"));
            }
            QCOMPARE(lines.size(), 2 + 10 + 1);
        }
    }

    // Unsaved edits are asked about before the text replaces them; Cancel keeps them and asks for no file.
    void yamlAsksBeforeReplacingEdits() {
        const QString yaml = File(QStringLiteral("plain.yaml"));
        test::Put(yaml, ExportYaml(test::DefaultImage()));
        test::ShellFixture f(Ini(), QStringLiteral("1"));
        f.TypeChannel(2, QStringLiteral("145.60000"));
        f.answers.replies = {button::Cancel};
        f.files = {yaml};
        f.window->Dispatch(QStringLiteral("miImportText"));
        QCOMPARE(f.answers.Texts(), QStringList{QStringLiteral("当前文件已被修改，是否现在保存？")});
        QCOMPARE(f.files, QStringList{yaml}); // the file dialog never came
        QVERIFY(GetChannelUsed(f.state.image(), 2));
        f.answers.replies = {button::No};
        f.window->Dispatch(QStringLiteral("miImportText"));
        QVERIFY(!GetChannelUsed(f.state.image(), 2));
        QVERIFY(RxCell(f, 2).isEmpty());
        // A refusal in Chinese names the line and the reason in Chinese.
        QByteArray bad = ExportYaml(test::DefaultImage());
        bad.replace("  squelch_a: 4", "  squelch_a: x");
        test::Put(yaml, bad);
        f.answers.asked.clear();
        f.answers.replies = {button::No};
        f.files = {yaml};
        f.window->Dispatch(QStringLiteral("miImportText"));
        QVERIFY2(f.answers.asked.last().text.endsWith(QStringLiteral(
                     "未导入，未作任何更改。\n\n第 66 行: options.squelch_a: 应为 0 到 15 之间的整数")),
                 qPrintable(f.answers.asked.last().text));
    }

    // Export writes the channels in use; import replaces the channel list, keeps every other setting,
    // and sums up what it skipped and why.
    void csvExportAndImport() {
        test::ShellFixture f(Ini());
        f.TypeChannel(1, QStringLiteral("145.50000"));
        f.TypeChannel(7, QStringLiteral("145.70000"));
        const QString csv = File(QStringLiteral("list.csv"));
        f.state.fileDialogHook = [&](bool save, const QString &proposed) {
            return save && proposed == QLatin1String("Untitled.csv") ? csv : QString();
        };
        f.window->Dispatch(QStringLiteral("miExportCsv"));
        const QByteArray exported = test::Contents(csv);
        QCOMPARE(exported, ExportChannelsCsv(f.state.image(), f.state.bands()));
        QCOMPARE(exported.count("\r\n"), 3); // the header and two channels

        // Channel 7 moves to 9 and gets a name, a row outside both bands and one without a number.
        QByteArray edited = exported;
        edited.replace("\r\n7,", "\r\n9,");
        edited.replace("\r\n9,,", "\r\n9,RPTR,");
        edited += "12,,150.000000,,0.600000,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,High,,,,,\r\n";
        edited += "x,,145.000000,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,High,,,,,\r\n";
        test::Put(csv, edited);
        f.state.image()[0x0C50] = 'K';
        f.window->MarkSaved();
        f.state.fileDialogHook = [&](bool save, const QString &) { return save ? QString() : csv; };
        f.window->Dispatch(QStringLiteral("miImportCsv"));
        QVERIFY(GetChannelUsed(f.state.image(), 1));
        QVERIFY(!GetChannelUsed(f.state.image(), 7)); // not in the list any more
        QVERIFY(GetChannelUsed(f.state.image(), 9));
        QCOMPARE(Channel::Load(f.state.image(), 9).NameText().trimmed(), QStringLiteral("RPTR"));
        QCOMPARE(int(f.state.image()[0x0C50]), int('K'));
        QCOMPARE(RxCell(f, 9), QStringLiteral("145.70000"));
        QVERIFY(RxCell(f, 7).isEmpty());
        QVERIFY(f.window->Modified());
        QCOMPARE(f.answers.asked.size(), 1);
        const MessageRequest summary = f.answers.asked[0];
        QCOMPARE(summary.icon, AskIcon::Warning);
        const QStringList lines = summary.text.split(QLatin1Char('\n'));
        QCOMPARE(lines[0], QStringLiteral("Channels imported: 2. Rows skipped: 2."));
        QCOMPARE(lines.size(), 4);
        QVERIFY2(lines[2].startsWith(QStringLiteral("• line 4, Location 12: skipped: ")),
                 qPrintable(lines[2]));
        QVERIFY2(lines[3].startsWith(QStringLiteral("• line 5: skipped: ")), qPrintable(lines[3]));
    }

    // Text that is no channel list, or a list of which no row can be taken, changes nothing.
    void csvRefused_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("starts");
        QTest::newRow("no Frequency column")
            << QByteArray("Location,Name\r\n1,A\r\n") << "%1 was not imported; nothing was changed.\n\n";
        QTest::newRow("binary") << QByteArray("\x00\x01\x02\xff\xfe", 5)
                                << "%1 was not imported; nothing was changed.\n\n";
        QTest::newRow("every row bad")
            << QByteArray("Location,Frequency\r\n1,999.000000\r\n200,145.0\r\n")
            << "No channel of %1 could be imported; nothing was changed.\n\n• line 2";
        QTest::newRow("header only") << QByteArray("Location,Frequency\r\n")
                                     << "No channel of %1 could be imported; nothing was changed.";
    }
    void csvRefused() {
        QFETCH(QByteArray, content);
        QFETCH(QString, starts);
        test::ShellFixture f(Ini());
        f.TypeChannel(4, QStringLiteral("145.40000"));
        const QString csv = File(QStringLiteral("refused.csv"));
        test::Put(csv, content);
        f.files = {csv};
        f.window->Dispatch(QStringLiteral("miImportCsv"));
        QVERIFY(GetChannelUsed(f.state.image(), 4)); // committed, kept
        QCOMPARE(RxCell(f, 4), QStringLiteral("145.40000"));
        QCOMPARE(f.answers.asked.size(), 1);
        QCOMPARE(f.answers.asked[0].icon, AskIcon::Error);
        QVERIFY2(f.answers.asked[0].text.startsWith(starts.arg(QDir::toNativeSeparators(csv))),
                 qPrintable(f.answers.asked[0].text));
    }

    // Many skipped rows quoting huge values: the message names the first reasons, each line cut short, and
    // leaves the rest to its details area, whose lines are cut too.
    void csvManySkippedRowsWithLongValues_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("more");
        QTest::newRow("English") << "0"
                                 << "… and 10 more (Show Details)";
        QTest::newRow("Chinese") << "1"
                                 << "…… 另有 10 项（见详细信息）";
    }
    void csvManySkippedRowsWithLongValues() {
        QFETCH(QString, language);
        QFETCH(QString, more);
        QByteArray content("Location,Frequency\r\n1,145.250000\r\n");
        const QByteArray huge(20000, '7'); // no number of MHz: the reason quotes it
        for (int row = 0; row < 19; ++row)
            content += QByteArray::number(row + 2) + ",1." + huge + "x\r\n";
        content += "50,\"1x\n5\"\r\n"; // a quoted value with a line break in it
        const QString csv = File(QStringLiteral("long-%1.csv").arg(language));
        test::Put(csv, content);
        test::ShellFixture f(Ini(), language);
        f.files = {csv};
        f.window->Dispatch(QStringLiteral("miImportCsv"));
        QCOMPARE(f.answers.asked.size(), 1);
        const MessageRequest &m = f.answers.asked[0];
        QCOMPARE(m.icon, AskIcon::Warning);
        QVERIFY(GetChannelUsed(f.state.image(), 1));
        const QStringList lines = m.text.split(QLatin1Char('\n'));
        QCOMPARE(lines.size(), 2 + 10 + 1); // the counts, a blank line, ten reasons, how many more
        QCOMPARE(lines.last(), more);
        for (const QString &line : lines.mid(2, 10)) {
            QVERIFY2(line.startsWith(QStringLiteral("• ")) && line.size() <= 120, qPrintable(line.left(200)));
            QVERIFY(line.contains(QChar(0x2026))); // the quoted value cut short
        }
        const QStringList rest = m.details.split(QLatin1Char('\n'));
        QCOMPARE(rest.size(), 10); // the other nine rows and the one with the line break
        for (const QString &line : rest)
            QVERIFY2(line.startsWith(QStringLiteral("• ")) && line.size() <= 200, qPrintable(line.left(400)));
        QVERIFY2(rest.last().contains(QStringLiteral("1x?5")), qPrintable(rest.last()));
    }

    // The summary speaks Chinese in Chinese; a file that cannot be read says why.
    void csvInChineseAndUnreadable() {
        test::ShellFixture f(Ini(), QStringLiteral("1"));
        const QString csv = File(QStringLiteral("zh.csv"));
        test::Put(csv, QByteArray("Location,Frequency\r\n5,145.250000\r\n6,450.000000\r\n"));
        f.files = {csv, File(QStringLiteral("missing.csv"))};
        f.window->Dispatch(QStringLiteral("miImportCsv"));
        QCOMPARE(f.answers.asked.last().text,
                 QStringLiteral(
                     "已导入信道：1。跳过的行：1。\n\n• 第 3 行，Location 6：已跳过：450.000000 MHz 超出 "
                     "144–146 MHz"));
        QCOMPARE(f.answers.asked.last().icon, AskIcon::Warning);
        QVERIFY(GetChannelUsed(f.state.image(), 5));
        f.window->Dispatch(QStringLiteral("miImportCsv"));
        QVERIFY(f.answers.asked.last().text.startsWith(QStringLiteral("无法打开 ")));
        QVERIFY(GetChannelUsed(f.state.image(), 5));
        // A text that is no channel list says why in the window's language too.
        const QString names = File(QStringLiteral("names.csv"));
        test::Put(names, QByteArray("Name\r\nA\r\n"));
        f.files = {names};
        f.window->Dispatch(QStringLiteral("miImportCsv"));
        QVERIFY2(f.answers.asked.last().text.endsWith(
                     QStringLiteral("没有 Location 和 Frequency 列：不是信道列表")),
                 qPrintable(f.answers.asked.last().text));
        QCOMPARE(f.answers.asked.last().icon, AskIcon::Error);
    }
};

QTEST_MAIN(TestTextCommands)
#include "test_text_commands.moc"
