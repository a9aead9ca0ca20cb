#include "core/config/settings.h"
#include "core/datafile/backups.h"
#include "core/datafile/data_file.h"
#include "core/datafile/eliminator_codec.h"
#include "gui/diagnostics/memory_map_window.h"
#include "gui/editors/channels/channel_window.h"
#include "gui/editors/channels/vfo_window.h"
#include "gui/shell/bar_layout.h"
#include "gui/shell/main_window.h"
#include "gui/shell/shell_fixture.h"
#include "gui/shell/tree_view.h"
#include "gui/widgets/grid_editing.h"
#include "support/default_image.h"
#include "support/gui_support.h"
#include "support/test_radio.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QDockWidget>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolBar>
#include <QTreeWidget>
#include <QtTest>

using namespace velor;

class TestMainWindow : public QObject {
    Q_OBJECT

    QTemporaryDir dir;

    using Fixture = test::ShellFixture;

    QString Ini(const char *name) const { return dir.filePath(QString::fromLatin1(name)); }
    QString File(const char *name) const { return dir.filePath(QString::fromLatin1(name)); }
    static void Put(const QString &path, const QByteArray &bytes) { test::Put(path, bytes); }

private slots:
    // Reads and writes keep backups: in a data folder of the tests, never the user's own.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void cleanupTestCase() { QDir(BackupFolder()).removeRecursively(); }

    // A message longer than the strip has room for stops before the port label, cut short; the strip's
    // tool tip holds it whole.
    void longStatusMessageStopsBeforeThePortLabel() {
        for (const QString &language : {QStringLiteral("0"), QStringLiteral("1")}) {
            Fixture f(Ini("strip.ini"), language);
            QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
            QStatusBar *strip = f.window->PicClone();
            auto *port = strip->findChild<QLabel *>(QStringLiteral("lblPort"));
            QVERIFY(port);
            strip->showMessage(QStringLiteral("ok"));
            QTRY_VERIFY(strip->isVisible() && port->isVisible() && !port->text().isEmpty());
            const QRect label = port->geometry();
            // The label, and the room just before it that a short message does not reach.
            const QRect before(label.x() - 60, 0, 58, strip->height());
            const QImage quietStrip = strip->grab().toImage();
            const QImage quiet = quietStrip.copy(label);
            const QString message =
                QStringLiteral("1 value pasted; 3 not pasted: “Medium” is not a choice of TX Power; ")
                    .repeated(8);
            f.state.statusMessage(message);
            QCOMPARE(strip->currentMessage(), message);
            QCOMPARE(strip->toolTip(), message);
            const QImage shown = strip->grab().toImage();
            QCOMPARE(shown.copy(label), quiet);
            QVERIFY(shown.copy(before) != quietStrip.copy(before)); // the message fills its room
            strip->clearMessage();
            QCOMPARE(strip->toolTip(), QString());
        }
    }

    void startUp() {
        Fixture f(Ini("start.ini"));
        QVERIFY(f.state.image() == test::DefaultImage());
        QVERIFY(f.state.image() == f.state.document.Snapshot());
        QVERIFY(!f.window->Modified());
        QCOMPARE(f.state.CurrentLanguage, 0);
        QCOMPARE(f.state.document.CurrentFileName(), QStringLiteral("Untitled.tw"));
        QCOMPARE(f.window->windowTitle().left(8), QStringLiteral("VELOR-T3"));
        QVERIFY(f.window->ChannelWindowShown());
        QVERIFY(!f.window->VfoWindowShown());
        QVERIFY(test::VfoWindow(*f.window)); // loaded, not shown
        // The band model, 5-tone and the language are there for a user without a radio.
        QVERIFY(f.window->Action(QStringLiteral("miModel"))->isEnabled());
        QVERIFY(f.window->Action(QStringLiteral("mi5Tone"))->isEnabled());
        QVERIFY(f.window->Menu(QStringLiteral("miLanguage"))->menuAction()->isEnabled());
        QCOMPARE(f.window->TreeView()->Node(QStringLiteral("Item9"))->text(0), QStringLiteral("VFO| Call"));
        QCOMPARE(f.window->PrgClone()->value(), 0);

        Fixture zh(Ini("zh.ini"), QStringLiteral("1"));
        QCOMPARE(zh.state.CurrentLanguage, 1);
        QCOMPARE(zh.window->Menu(QStringLiteral("miFile"))->title(), QStringLiteral("文件(&F)"));
        QCOMPARE(zh.window->TreeView()->Node(QStringLiteral("Item1"))->text(0), QStringLiteral("信道信息"));
        QCOMPARE(zh.state.ToneNames[0], QStringLiteral("无"));
    }

    void barLayoutFilesAndTheirFallback() {
        Fixture f(Ini("bars.ini"));
        // A layout file beside the program is used ...
        QTemporaryDir folder;
        QByteArray json = BarLayoutJson(DefaultBarLayout(0), 0); // the program's own, as a file
        json.replace("\"&File\"", "\"&Datei\"");
        Put(folder.filePath(QStringLiteral("Bar_E.tlb")), json);
        f.window->ProgramFolder = folder.path();
        f.window->RefreshAll();
        QCOMPARE(f.window->Menu(QStringLiteral("miFile"))->title(), QStringLiteral("&Datei"));
        // ... and a broken one falls back to the program's own bars, as does a missing one.
        Put(folder.filePath(QStringLiteral("Bar_E.tlb")), QByteArray("{ not json"));
        f.window->RefreshAll();
        QCOMPARE(f.window->Menu(QStringLiteral("miFile"))->title(), QStringLiteral("&File"));
        f.window->ProgramFolder = folder.filePath(QStringLiteral("missing"));
        f.window->Dispatch(QStringLiteral("miChinese"));
        QCOMPARE(f.window->Menu(QStringLiteral("miFile"))->title(), QStringLiteral("文件(&F)"));
        QVERIFY(f.window->Action(QStringLiteral("miRead"))); // every command still has its entry
        QVERIFY(!f.window->ToolBar()->actions().isEmpty());
    }

    void installedBarLayoutFiles() {
        Fixture f(Ini("installed-bars.ini"));
        const QByteArray json = BarLayoutJson(DefaultBarLayout(0), 0);
        const auto withFileMenu = [&json](const char *title) {
            return QByteArray(json).replace("\"&File\"", QByteArray("\"") + title + "\"");
        };
        const auto fileMenu = [&f] {
            f.window->RefreshAll();
            return f.window->Menu(QStringLiteral("miFile"))->title();
        };
        // Installed as prefix/bin/velor-t3 with the layouts in prefix/share/velor-t3.
        QTemporaryDir prefix;
        QVERIFY(QDir(prefix.path()).mkpath(QStringLiteral("bin")));
        QVERIFY(QDir(prefix.path()).mkpath(QStringLiteral("share/velor-t3")));
        f.window->ProgramFolder = prefix.filePath(QStringLiteral("bin"));
        Put(prefix.filePath(QStringLiteral("share/velor-t3/Bar_E.tlb")), withFileMenu("&Fichier"));
        QCOMPARE(fileMenu(), QStringLiteral("&Fichier"));
        // A layout beside the program comes first; a broken one there gives way to the installed one.
        Put(prefix.filePath(QStringLiteral("bin/Bar_E.tlb")), withFileMenu("&Datei"));
        QCOMPARE(fileMenu(), QStringLiteral("&Datei"));
        Put(prefix.filePath(QStringLiteral("bin/Bar_E.tlb")), QByteArray("{ not json"));
        QCOMPARE(fileMenu(), QStringLiteral("&Fichier"));
        // A broken installed one too leaves the program's own bars.
        Put(prefix.filePath(QStringLiteral("share/velor-t3/Bar_E.tlb")), QByteArray("[]"));
        QCOMPARE(fileMenu(), QStringLiteral("&File"));
    }

    void everyCommandKey() {
        Fixture f(Ini("dispatch.ini"));
        // Modal windows open and close again; the window's name tells which one opened.
        const std::map<QString, QString> modal{
            {QStringLiteral("miAbout"), QStringLiteral("frmAbout")},
            {QStringLiteral("miComPort"), QStringLiteral("frmComPort")},
            {QStringLiteral("miDoctor"), QStringLiteral("CableDoctorWindow")},
            {QStringLiteral("miModel"), QStringLiteral("frmModelInfo")},
            {QStringLiteral("miCommonSet"), QStringLiteral("frmOptFeatures")},
            {QStringLiteral("miKeySet"), QStringLiteral("frmKeyAssign")},
            {QStringLiteral("miDTMF"), QStringLiteral("FrmDTMF")},
            {QStringLiteral("miMSK"), QStringLiteral("frmMSK")},
            {QStringLiteral("mi5Tone"), QStringLiteral("frm5Tone")},
            {QStringLiteral("miRadio"), QStringLiteral("frmRadio")},
            {QStringLiteral("miMessage"), QStringLiteral("frmEmbMsg")},
            {QStringLiteral("miStun"), QStringLiteral("frmStun")}};
        for (const auto &[key, name] : modal)
            QCOMPARE(test::WithModal([&] { f.window->Dispatch(key); }), name);
        // The tree opens the same windows.
        QCOMPARE(test::WithModal([&] {
                     emit f.window->TreeView()->Tree0->itemClicked(
                         f.window->TreeView()->Node(QStringLiteral("Item10")), 0);
                 }),
                 QStringLiteral("frmStun"));
        // The hidden service entry: exactly Shift, Ctrl and Alt with the left or right button.
        const Qt::KeyboardModifiers all = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier;
        const auto press = [&](Qt::MouseButton b, Qt::KeyboardModifiers m) {
            return test::WithModal([&] { QTest::mouseClick(f.window->PrgClone(), b, m); });
        };
        QCOMPARE(press(Qt::LeftButton, all), QStringLiteral("FrmAdvance"));
        QCOMPARE(press(Qt::RightButton, all), QStringLiteral("frmMemoryMap"));
        QCOMPARE(press(Qt::LeftButton, Qt::ShiftModifier | Qt::ControlModifier), QString());
        QCOMPARE(press(Qt::MiddleButton, all), QString());
        // An editor's note leaves the status strip when another window comes to the front; other
        // messages stay for their time.
        f.window->Dispatch(QStringLiteral("miChannel"));
        f.state.statusMessage(QStringLiteral("TX -0.600 MHz"));
        QCOMPARE(f.window->PicClone()->currentMessage(), QStringLiteral("TX -0.600 MHz"));
        f.window->Dispatch(QStringLiteral("miVFO"));
        QVERIFY(f.window->VfoWindowShown());
        QCOMPARE(f.window->PicClone()->currentMessage(), QString());
        f.window->PicClone()->showMessage(QStringLiteral("No backup was kept"), 15000);
        f.window->Dispatch(QStringLiteral("miChannel"));
        QCOMPARE(f.window->MdiArea()->activeSubWindow()->widget(),
                 static_cast<QWidget *>(test::ChannelWindow(*f.window)));
        QCOMPARE(f.window->PicClone()->currentMessage(), QStringLiteral("No backup was kept"));
        for (const char *key :
             {"miCascade", "miTileH", "miTileV", "miArrange", "miScr", "miSignal", "nothing", "miPrint"})
            f.window->Dispatch(QString::fromLatin1(key));
        QVERIFY(f.answers.asked.isEmpty());
        // View flags follow the view commands.
        f.window->Dispatch(QStringLiteral("miToolBar"));
        QVERIFY(!f.window->ToolBar()->isVisible());
        QVERIFY(!f.window->Action(QStringLiteral("miToolBar"))->isChecked());
        f.window->Dispatch(QStringLiteral("miStatusBar"));
        QVERIFY(!f.window->PicClone()->isVisible());
        f.window->Dispatch(QStringLiteral("miTreeView"));
        QVERIFY(!f.window->BandTree()->isVisible());
        QCOMPARE(int(f.state.ViewFlags), 0);
        f.window->Dispatch(QStringLiteral("miTreeView"));
        QVERIFY(f.window->BandTree()->isVisible());
        // Closing the band by its close button unticks its entry.
        f.window->BandTree()->close();
        QVERIFY(!f.window->Action(QStringLiteral("miTreeView"))->isChecked());
        QCOMPARE(int(f.state.ViewFlags & kViewTree), 0);
        // Close All commits and closes the editors.
        f.TypeChannel(3, QStringLiteral("145.50000"));
        f.window->Dispatch(QStringLiteral("miCloseAll"));
        QCOMPARE(int(f.state.OpenWindowFlags), 0);
        QVERIFY(GetChannelUsed(f.state.image(), 3));
        QTRY_VERIFY(f.window->MdiArea()->subWindowList().isEmpty());
    }

    void newCommand() {
        Fixture f(Ini("new.ini"));
        f.state.image()[0x0C50] = 0x42; // a message byte no grid holds
        f.window->MarkSaved();
        // Without edits only "Clear All Data!" asks; Cancel changes nothing.
        f.answers.replies = {button::Cancel};
        f.window->Dispatch(QStringLiteral("miNew"));
        QCOMPARE(int(f.state.image()[0x0C50]), 0x42);
        QCOMPARE(f.answers.Texts(), QStringList{QStringLiteral("Clear All Data!")});
        QCOMPARE(f.answers.asked.last().defaultButton, button::Cancel);
        // With edits New first asks to save them, like Open and Exit; Cancel there ends New.
        f.TypeChannel(3, QStringLiteral("145.50000"));
        f.answers.asked.clear();
        f.answers.replies = {button::Cancel};
        f.window->Dispatch(QStringLiteral("miNew"));
        QCOMPARE(f.answers.Texts(), QStringList{QStringLiteral("File has been modified, save it now?")});
        QVERIFY(GetChannelUsed(f.state.image(), 3));
        f.answers.replies = {button::No, button::Cancel};
        f.window->Dispatch(QStringLiteral("miNew"));
        QVERIFY(GetChannelUsed(f.state.image(), 3));
        f.answers.replies = {button::No, button::Ok};
        f.window->Dispatch(QStringLiteral("miNew"));
        QVERIFY(f.state.image() == test::DefaultImage());
        QVERIFY(!f.window->Modified());
    }

    void openGoodAndBadFiles_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("title");
        QByteArray plain = PlainDataFile(test::DefaultImage());
        QByteArray wrongSignature = plain;
        wrongSignature[2] = 'X';
        EncodeData(wrongSignature);
        QByteArray wrongSize = plain.left(100);
        EncodeData(wrongSize);
        QTest::newRow("plain file") << plain << "Invalid File Type!"
                                    << "Error";
        QTest::newRow("signature") << wrongSignature << "Invalid File Type!"
                                   << "VELOR-T3";
        QTest::newRow("size") << wrongSize << "Invalid File size!"
                              << "VELOR-T3";
        QTest::newRow("empty") << QByteArray() << ""
                               << "";
    }
    void openGoodAndBadFiles() {
        QFETCH(QByteArray, content);
        QFETCH(QString, message);
        QFETCH(QString, title);
        Fixture f(Ini("open.ini"));
        const QString path = File("bad.dat");
        Put(path, content);
        f.window->SaveAll();
        const MemoryImage before = f.state.image();
        f.files = {path};
        QVERIFY(!f.window->Open());
        QVERIFY(f.state.image() == before);
        if (message.isEmpty()) {
            QVERIFY(f.answers.asked.isEmpty());
        } else {
            QCOMPARE(f.answers.asked.size(), 1);
            // The text of the Open, then the file it is about.
            QCOMPARE(f.answers.asked[0].text,
                     message + QStringLiteral("\n\n") + QDir::toNativeSeparators(path));
            QCOMPARE(f.answers.asked[0].title, title);
            QCOMPARE(f.answers.asked[0].icon, AskIcon::Error);
        }
    }

    void openAskAndExitAsk() {
        Fixture f(Ini("ask.ini"));
        // A good file with a channel in it, and a default one.
        MemoryImage image = test::DefaultImage();
        image.Write(0, {0x14, 0x55, 0x00, 0x00, 0x14, 0x55, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0x18, 0x00,
                        0xFF, 0xFF});
        SetChannelUsed(image, 1, true);
        const QString good = File("good.dat");
        QVERIFY(SaveDataFile(good, image).ok);
        const QString other = File("other.dat");
        QVERIFY(SaveDataFile(other, test::DefaultImage()).ok);

        // Right after start-up nothing asks.
        f.files = {good};
        QVERIFY(f.window->Open());
        QVERIFY(f.answers.asked.isEmpty());
        QCOMPARE(test::ChannelWindow(*f.window)->GetGrid().TextMatrix(1, 1), QStringLiteral("145.50000"));
        QVERIFY(!f.window->Modified());
        QCOMPARE(f.state.document.CurrentFileName(), good); // the next Save As proposes the opened file
        QCOMPARE(f.window->CurrentFile(), good);

        // An edit in the grid counts, even though it never reached the image yet.
        f.TypeChannel(2, QStringLiteral("145.60000"));
        f.answers.replies = {button::Cancel};
        f.files = {other};
        QVERIFY(!f.window->Open());
        QCOMPARE(f.answers.asked.last().text, QStringLiteral("File has been modified, save it now?"));
        QCOMPARE(f.answers.asked.last().buttons, button::Yes | button::No | button::Cancel);
        QVERIFY(GetChannelUsed(f.state.image(), 2)); // still there

        // Yes saves into the open file without a dialog and goes on with the Open.
        f.answers.replies = {button::Yes};
        f.files = {other};
        QVERIFY(f.window->Open());
        QVERIFY(GetChannelUsed(LoadDataFile(good).image, 2));
        QCOMPARE(f.window->CurrentFile(), other);
        QVERIFY(!GetChannelUsed(f.state.image(), 2));

        // A new image has no file: Yes asks for a name, and a cancelled save keeps asking, because the
        // snapshot means "as last saved".
        f.answers.replies = {button::Ok};
        f.window->Dispatch(QStringLiteral("miNew"));
        QVERIFY(f.window->CurrentFile().isEmpty());
        f.TypeChannel(2, QStringLiteral("145.60000"));
        f.answers.replies = {button::Yes};
        f.files = {QString(), other};
        QVERIFY(!f.window->Open());
        QCOMPARE(f.files, QStringList{other}); // the Open dialog never came
        f.answers.asked.clear();
        f.answers.replies = {button::No};
        QVERIFY(f.window->Open());
        QCOMPARE(f.answers.Texts(), QStringList{QStringLiteral("File has been modified, save it now?")});
        QVERIFY(!GetChannelUsed(f.state.image(), 2));

        // Exit asks the same question: Cancel stays, Yes saves into the open file and exits.
        f.TypeChannel(5, QStringLiteral("145.70000"));
        f.answers.replies = {button::Cancel};
        QVERIFY(!f.window->close());
        f.answers.replies = {button::Yes};
        QVERIFY(f.window->close());
        QCOMPARE(f.state.document.CurrentFileName(), other);
        const LoadResult written = LoadDataFile(other);
        QCOMPARE(written.outcome, LoadOutcome::Ok);
        QVERIFY(GetChannelUsed(written.image, 5));
        QCOMPARE(SettingsStore(Ini("ask.ini")).Read(QStringLiteral("Language")), QStringLiteral("0"));
    }

    void failedSaveKeepsOldFileAndAsksAgain() {
        Fixture f(Ini("save.ini"));
        const QString target = File("target.dat");
        QVERIFY(QDir().mkpath(target)); // a folder in the way: the save must fail
        f.TypeChannel(1, QStringLiteral("145.00000"));
        f.files = {target};
        QVERIFY(!f.window->SaveAs());
        QCOMPARE(f.answers.asked.size(), 1);
        QCOMPARE(f.answers.asked[0].icon, AskIcon::Warning);
        QVERIFY(!f.answers.asked[0].text.isEmpty());
        QVERIFY(f.window->Modified());
        QVERIFY(QFileInfo(target).isDir());
        // Exit with No discards.
        f.answers.replies = {button::No};
        QVERIFY(f.window->close());
    }

    void languageSwitch() {
        Fixture f(Ini("lang.ini"));
        f.window->Dispatch(QStringLiteral("miVFO"));
        f.TypeChannel(4, QStringLiteral("145.25000"));
        f.window->Dispatch(QStringLiteral("miEnglish")); // same language: commits, nothing else
        QVERIFY(GetChannelUsed(f.state.image(), 4));
        QCOMPARE(f.window->Menu(QStringLiteral("miFile"))->title(), QStringLiteral("&File"));
        f.window->Dispatch(QStringLiteral("miChinese"));
        QCOMPARE(f.state.CurrentLanguage, 1);
        QCOMPARE(f.window->Menu(QStringLiteral("miFile"))->title(), QStringLiteral("文件(&F)"));
        QVERIFY(f.window->Action(QStringLiteral("miChinese"))->isChecked());
        QVERIFY(!f.window->Action(QStringLiteral("miEnglish"))->isChecked());
        QCOMPARE(f.window->TreeView()->Node(QStringLiteral("Item9"))->text(0),
                 QStringLiteral("全频信道| Call"));
        QCOMPARE(test::ChannelWindow(*f.window)->windowTitle(), QStringLiteral("信道信息"));
        QCOMPARE(test::ChannelWindow(*f.window)->GetGrid().TextMatrix(4, 5), QStringLiteral("高"));
        QCOMPARE(test::VfoWindow(*f.window)->windowTitle(), QStringLiteral("全频信道| Call"));
        QVERIFY(f.window->Action(QStringLiteral("miModel"))->isEnabled());
        f.answers.replies = {button::No};
        QVERIFY(f.window->close());
        QCOMPARE(SettingsStore(Ini("lang.ini")).ReadLanguage(), 1);
    }

    // A settings file far too large is not read: the program starts at once with the defaults, says so
    // once, and leaves the file as it was however the settings change in this run.
    void oversizedSettingsFile() {
        const QString ini = Ini("huge.ini");
        {
            QFile file(ini);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("[General]\nLanguage=1\n");
            QVERIFY(file.resize(150 * 1024 * 1024)); // 150 MB, sparse
        }
        const auto head = [&ini] {
            QFile file(ini);
            return file.open(QIODevice::ReadOnly) ? file.read(64) : QByteArray();
        };
        const QByteArray before = head();
        QCOMPARE(before.left(9), QByteArray("[General]"));
        {
            Fixture f(ini);
            QCOMPARE(f.state.CurrentLanguage, 0);
            QTRY_COMPARE(f.answers.asked.size(), 1);
            QCOMPARE(f.answers.asked[0].icon, AskIcon::Warning);
            QCOMPARE(f.answers.asked[0].text,
                     QStringLiteral("The settings file %1 is larger than 1048576 bytes and was not read: the "
                                    "program starts with the default settings and leaves the file as it is. "
                                    "Settings changed now are not saved.")
                         .arg(QDir::toNativeSeparators(ini)));
            f.window->Dispatch(QStringLiteral("miChinese"));
            f.files = {File("huge-settings.dat")};
            QVERIFY(f.window->SaveAs());
            QVERIFY(f.window->close());
            QCOMPARE(f.answers.asked.size(), 1);
        }
        QCOMPARE(QFileInfo(ini).size(), qint64(150) * 1024 * 1024);
        QCOMPARE(head(), before);
    }

    void modelChange() {
        Fixture f(Ini("model.ini"));
        f.state.image()[0x0C46] = 0x33;
        f.TypeChannel(1, QStringLiteral("145.00000"));
        test::WithModal([&] { f.window->Dispatch(QStringLiteral("miModel")); },
                        [](QWidget *w) {
                            auto *list = w->findChild<QComboBox *>(QStringLiteral("cboModel(0)"));
                            list->setCurrentIndex(2); // 430 - 440MHz
                            w->findChild<QPushButton *>(QStringLiteral("cmdOK"))->click();
                        });
        QCOMPARE(
            f.answers.asked.last().text,
            QStringLiteral("The Data will be changed!\nAll channels and settings return to their defaults; "
                           "a backup of the present configuration is kept (File > Open Backup Folder)."));
        QCOMPARE(f.answers.asked.last().title, QStringLiteral("warning"));
        QCOMPARE(int(f.state.bands().lower[0]), 430);
        QCOMPARE(f.state.image().Slice(0x0C48, 4), QByteArray("\x43\x00\x44\x00", 4));
        QCOMPARE(f.state.image().Slice(0x0C00, 4), QByteArray("\x43\x00\x25\x00", 4));
        QCOMPARE(int(f.state.image()[0x0C46]), 0x33);
        QVERIFY(!GetChannelUsed(f.state.image(), 1));
        QCOMPARE(f.state.document.CurrentFileName(), QStringLiteral("Untitled"));
        QVERIFY(test::ChannelWindow(*f.window)->GetGrid().TextMatrix(1, 1).isEmpty());
        QVERIFY(!f.window->Modified());
    }

    void readAndWriteThroughTheCloneWindow() {
        test::TestRadio radio;
        std::array<uint8_t, 4096> memory = test::DefaultImage().bytes;
        memory[0x0C46] = 0x5A;
        // Channel 1 in use on the radio, tuning rows of its own.
        const uint8_t channel[16] = {0x14, 0x52, 0x50, 0x00, 0x14, 0x52, 0x50, 0x00,
                                     0x08, 0x85, 0x08, 0x85, 0x18, 0x00, 0xFF, 0xFF};
        std::copy(channel, channel + 16, memory.begin());
        memory[0x0C20] = 0x01;
        for (int a = 0x0FC0; a < 0x1000; ++a)
            memory[size_t(a)] = 0x11;
        memory[0x0EA0] = 0x99; // the radio's own tone table is replaced after the read
        radio.SetMemory(memory);

        Fixture f(Ini("radio.ini"));
        f.state.PortOverride = QString::fromStdString(radio.Device());
        f.window->Dispatch(QStringLiteral("miRead"));
        QCOMPARE(f.answers.asked.first().text,
                 QStringLiteral("Read data from radio\nDo you wish to continue?"));
        QCOMPARE(f.answers.asked.last().text, QStringLiteral("Reading completed!"));
        QCOMPARE(int(f.state.image()[0x0C46]), 0x5A);
        QCOMPARE(int(f.state.image()[0x0EA0]), 0x06);
        QCOMPARE(test::ChannelWindow(*f.window)->GetGrid().TextMatrix(1, 1), QStringLiteral("145.25000"));
        QVERIFY(!f.window->Modified());

        // Edit and write back: rows 0-251 go to the radio, its tuning rows stay.
        f.TypeChannel(2, QStringLiteral("145.75000"));
        f.answers.asked.clear();
        f.window->Dispatch(QStringLiteral("miWrite"));
        QCOMPARE(f.answers.asked.first().text,
                 QStringLiteral("Write data to radio.\nDo you wish to continue?"));
        QCOMPARE(f.answers.asked.last().text, QStringLiteral("Writing completed!"));
        const auto after = radio.Memory();
        QCOMPARE(after[0x0C20], uint8_t(0x03));
        QCOMPARE(after[0x0FC0], uint8_t(0x11));
        QTRY_COMPARE(radio.Count('E'), 4);

        // A failed read (radio silent, Cancel) leaves the image and the snapshot as they were.
        test::RadioFaults silent;
        silent.dropHandshakes = 100;
        radio.SetFaults(silent);
        const bool modifiedBefore = f.window->Modified();
        const MemoryImage before = f.state.image();
        f.answers.asked.clear();
        f.answers.replies = {button::Ok, button::Cancel};
        f.window->Dispatch(QStringLiteral("miRead"));
        QCOMPARE(f.answers.asked.last().text,
                 QStringLiteral("Check Connection. Retry or Cancel?\nPort: ") + f.state.PortOverride);
        QVERIFY(f.state.image() == before);
        QCOMPARE(f.window->Modified(), modifiedBefore);
    }

    void portThatCannotBeOpened() {
        Fixture f(Ini("noport.ini"));
        f.state.PortOverride = QStringLiteral("/dev/velor-no-such-port");
        f.window->Dispatch(QStringLiteral("miRead"));
        QCOMPARE(f.answers.asked.size(), 2);
        QCOMPARE(f.answers.asked.last().icon, AskIcon::Warning);
        QVERIFY(!QApplication::activeModalWidget());
    }

    void memoryMapEditsReachTheGrids() {
        Fixture f(Ini("map.ini"));
        f.TypeChannel(2, QStringLiteral("145.10000")); // a grid edit not yet in the image
        test::WithModal(
            [&] {
                QTest::mouseClick(f.window->PrgClone(), Qt::RightButton,
                                  Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
            },
            [](QWidget *w) {
                auto *map = qobject_cast<frmMemoryMap *>(w);
                Grid &g = map->Editing().GetGrid();
                QCOMPARE(g.TextMatrix(2, 2),
                         QStringLiteral("51"));              // channel 2 (14 51 00 00) shows in the map
                g.SetTextMatrix(3, 2, QStringLiteral("55")); // channel 3: 14 55 00 00
                g.SetTextMatrix(3, 1, QStringLiteral("14"));
                g.SetTextMatrix(3, 3, QStringLiteral("00"));
                g.SetTextMatrix(3, 4, QStringLiteral("00"));
                g.SetTextMatrix(0xC3, 1, QStringLiteral("07")); // in use: channels 1-3
                map->cmdOK->click();
            });
        QCOMPARE(test::ChannelWindow(*f.window)->GetGrid().TextMatrix(3, 1), QStringLiteral("145.50000"));
        QCOMPARE(test::ChannelWindow(*f.window)->GetGrid().TextMatrix(2, 1), QStringLiteral("145.10000"));
        f.window->SaveAll();
        QCOMPARE(f.state.image().Slice(0x0020, 4), QByteArray("\x14\x55\x00\x00", 4));
    }

    void treeClicksCommitAndOpen() {
        Fixture f(Ini("tree.ini"));
        f.TypeChannel(9, QStringLiteral("145.10000"));
        QTreeWidget *tree = f.window->TreeView()->Tree0;
        QTreeWidgetItem *root = f.window->TreeView()->Node(QStringLiteral("Root"));
        emit tree->itemClicked(root, 0);
        QVERIFY(GetChannelUsed(f.state.image(), 9));
        emit tree->itemClicked(f.window->TreeView()->Node(QStringLiteral("Item9")), 0);
        QVERIFY(f.window->VfoWindowShown());
        emit tree->itemClicked(f.window->TreeView()->Node(QStringLiteral("Item1")), 0);
        QCOMPARE(f.window->MdiArea()->subWindowList().size(), 2); // no second channel window
    }
};

QTEST_MAIN(TestMainWindow)
#include "test_main_window.moc"
