#include "core/codeplug/channel_codec.h"
#include "core/datafile/data_file.h"
#include "gui/shell/shell_fixture.h"
#include "gui/shell/tree_view.h"
#include "support/app_windows.h"
#include "support/default_image.h"
#include "support/failing_disk.h"

#include <QAction>
#include <QComboBox>
#include <QDropEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

#include <sys/stat.h>

using namespace velor;

// Opening, saving and the file name of the main window.
class TestFileCommands : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    int counter = 0;

    QString Ini() { return dir.filePath(QStringLiteral("s%1.ini").arg(++counter)); }
    QString File(const QString &name) const { return dir.filePath(name); }

    // Types a frequency into a channel's receive cell and commits it, as Enter would.
    static void CommitCell(test::ShellFixture &f, int channel, const QString &text) {
        GridEditing &editing = test::ChannelWindow(*f.window)->Editing();
        editing.GetGrid().SetCurrent(channel, 1);
        editing.Open();
        QLineEdit *box = nullptr;
        for (QLineEdit *edit : test::ChannelWindow(*f.window)->findChildren<QLineEdit *>())
            if (edit->isVisible())
                box = edit;
        QVERIFY(box);
        box->setText(text);
        editing.CommitOpen();
    }
    static QStringList RecentTexts(test::ShellFixture &f) {
        QStringList texts;
        for (QAction *a : f.window->Menu(QStringLiteral("miRecent"))->actions())
            texts << (a->isSeparator() ? QStringLiteral("|") : a->text());
        return texts;
    }
    // The caption before the " - [child]" that a maximised MDI child adds.
    static QString Title(const QString &name) { return QStringLiteral("VELOR-T3 - %1[*]").arg(name); }

private slots:
    // Save writes the current file and asks for a name only when there is none; the caption shows the
    // file and the unsaved mark.
    void saveSaveAsAndTitle() {
        test::ShellFixture f(Ini());
        QVERIFY(f.window->windowTitle().startsWith(Title(QStringLiteral("Untitled"))));
        QVERIFY(!f.window->isWindowModified());
        QCOMPARE(f.window->Action(QStringLiteral("miSave"))->shortcut(),
                 QKeySequence(QStringLiteral("Ctrl+S")));
        QCOMPARE(f.window->Action(QStringLiteral("miSaveAs"))->shortcut(),
                 QKeySequence(QStringLiteral("Ctrl+Shift+S")));
        CommitCell(f, 4, QStringLiteral("145.5"));
        QTRY_VERIFY(f.window->isWindowModified());

        QStringList proposals;
        QStringList answers;
        f.state.fileDialogHook = [&](bool save, const QString &proposed) {
            proposals << (save ? proposed : QStringLiteral("open?"));
            return answers.isEmpty() ? QString() : answers.takeFirst();
        };
        // No file yet: Save asks, proposing a data file name; a name typed without extension gets ".dat".
        const QString first = File(QStringLiteral("first.dat"));
        answers = {File(QStringLiteral("first"))};
        f.window->Dispatch(QStringLiteral("miSave"));
        QCOMPARE(proposals, QStringList{QStringLiteral("Untitled.dat")});
        QCOMPARE(f.window->CurrentFile(), first);
        QVERIFY(GetChannelUsed(LoadDataFile(first).image, 4));
        QVERIFY(f.window->windowTitle().startsWith(Title(QStringLiteral("first.dat"))));
        QVERIFY(!f.window->isWindowModified());

        // With a file, Save writes it without a dialog.
        CommitCell(f, 5, QStringLiteral("145.6"));
        QTRY_VERIFY(f.window->isWindowModified());
        f.window->Dispatch(QStringLiteral("miSave"));
        QCOMPARE(proposals.size(), 1);
        QVERIFY(GetChannelUsed(LoadDataFile(first).image, 5));
        QVERIFY(!f.window->isWindowModified());

        // Save As proposes the current file; a completed name that exists is asked about first.
        const QString second = File(QStringLiteral("second.dat"));
        test::Put(second, QByteArray("keep me"));
        CommitCell(f, 6, QStringLiteral("145.7"));
        answers = {File(QStringLiteral("second"))};
        f.answers.replies = {button::No};
        QVERIFY(!f.window->SaveAs());
        QCOMPARE(proposals.last(), first);
        QVERIFY(f.answers.asked.last().text.contains(QStringLiteral("already exists")));
        QCOMPARE(test::Contents(second), QByteArray("keep me"));
        QCOMPARE(f.window->CurrentFile(), first);
        answers = {File(QStringLiteral("second"))};
        f.answers.replies = {button::Yes};
        QVERIFY(f.window->SaveAs());
        QVERIFY(GetChannelUsed(LoadDataFile(second).image, 6));
        QVERIFY(f.window->windowTitle().startsWith(Title(QStringLiteral("second.dat"))));
        // A name with an extension of its own is kept as typed.
        const QString third = File(QStringLiteral("third.bak"));
        answers = {third};
        QVERIFY(f.window->SaveAs());
        QCOMPARE(LoadDataFile(third).outcome, LoadOutcome::Ok);

        // A new band model is a new image without a file: Save asks again, proposing "Untitled.dat".
        f.ChooseBands(2, 2);
        QVERIFY(f.window->CurrentFile().isEmpty());
        QVERIFY(f.window->windowTitle().startsWith(Title(QStringLiteral("Untitled"))));
        answers = {QString()};
        QVERIFY(!f.window->Save());
        QCOMPARE(proposals.last(), QStringLiteral("Untitled.dat"));
    }

    // Save over a file that another window or program wrote since it was opened or saved here asks first:
    // Overwrite, Save As or Cancel. A file rewritten with the same bytes, or gone, is no reason to ask.
    void saveOverAFileChangedOnDisk_data() {
        QTest::addColumn<QString>("onDisk"); // what happens to the file behind the program's back
        QTest::addColumn<int>("answer");     // 0: not asked
        QTest::addColumn<QString>("ending"); // "ours", "theirs" or "elsewhere"
        QTest::newRow("untouched") << "none" << 0 << "ours";
        QTest::newRow("same bytes again") << "same" << 0 << "ours";
        QTest::newRow("deleted") << "delete" << 0 << "ours";
        QTest::newRow("changed, Overwrite") << "change" << button::Yes << "ours";
        QTest::newRow("changed, Save As") << "change" << button::No << "elsewhere";
        QTest::newRow("changed, Cancel") << "change" << button::Cancel << "theirs";
        QTest::newRow("same size, other bytes, Cancel") << "flip" << button::Cancel << "theirs";
        QTest::newRow("replaced by a folder, Cancel") << "folder" << button::Cancel << "theirs";
    }
    void saveOverAFileChangedOnDisk() {
        QFETCH(QString, onDisk);
        QFETCH(int, answer);
        QFETCH(QString, ending);
        const QString path = File(QStringLiteral("shared-%1.dat").arg(counter));
        const QString other = File(QStringLiteral("other-%1.dat").arg(counter));
        MemoryImage theirs = test::DefaultImage();
        theirs[0x0C50] = 'T';
        test::ShellFixture f(Ini());
        f.files = {path};
        QVERIFY(f.window->SaveAs()); // saved here first, then opened again: both record the file
        QVERIFY(f.window->OpenPath(path));
        const QByteArray opened = test::Contents(path);
        if (onDisk == QLatin1String("same")) {
            test::Put(path, opened);
        } else if (onDisk == QLatin1String("delete")) {
            QVERIFY(QFile::remove(path));
        } else if (onDisk == QLatin1String("change")) {
            QVERIFY(SaveDataFile(path, theirs).ok);
        } else if (onDisk == QLatin1String("flip")) {
            QByteArray flipped = opened;
            flipped[flipped.size() - 1] = char(flipped.back() ^ 0x01);
            test::Put(path, flipped);
        } else if (onDisk == QLatin1String("folder")) {
            QVERIFY(QFile::remove(path));
            QVERIFY(QDir().mkdir(path));
        }
        const QByteArray before = test::Contents(path);
        CommitCell(f, 4, QStringLiteral("145.5"));
        QTRY_VERIFY(f.window->isWindowModified());
        f.answers.asked.clear();
        if (answer)
            f.answers.replies = {answer};
        f.files = {other};
        const bool saved = f.window->Save();
        QCOMPARE(saved, ending != QLatin1String("theirs"));
        QCOMPARE(f.answers.asked.size(), answer ? 1 : 0);
        if (answer) {
            const MessageRequest &q = f.answers.asked[0];
            QVERIFY2(q.text.startsWith(QDir::toNativeSeparators(path) +
                                       QStringLiteral(" has been changed on disk since it was opened")),
                     qPrintable(q.text));
            QCOMPARE(q.icon, AskIcon::Warning);
            QCOMPARE(q.buttons, button::Yes | button::No | button::Cancel);
            QCOMPARE(q.defaultButton, button::Cancel);
            QCOMPARE(q.captions,
                     (QList<std::pair<int, QString>>{{button::Yes, QStringLiteral("&Overwrite")},
                                                     {button::No, QStringLiteral("&Save As...")},
                                                     {button::Cancel, QStringLiteral("&Cancel")}}));
        }
        const QString written = ending == QLatin1String("elsewhere") ? other : path;
        if (ending == QLatin1String("theirs")) {
            QCOMPARE(test::Contents(path), before);
            QVERIFY(f.window->isWindowModified());
            QCOMPARE(f.window->CurrentFile(), path);
            return;
        }
        QVERIFY(GetChannelUsed(LoadDataFile(written).image, 4));
        QCOMPARE(f.window->CurrentFile(), written);
        QVERIFY(!f.window->isWindowModified());
        if (ending == QLatin1String("elsewhere"))
            QCOMPARE(test::Contents(path), before); // their file stays as they wrote it
        // Saved here: the next Save over the same file does not ask again.
        CommitCell(f, 5, QStringLiteral("145.6"));
        f.answers.asked.clear();
        QVERIFY(f.window->Save());
        QVERIFY(f.answers.asked.isEmpty());
        QVERIFY(GetChannelUsed(LoadDataFile(written).image, 5));
    }

    // The question in Chinese; a changed file also stops Exit's save until the user chooses.
    void changedOnDiskInChineseAndOnExit() {
        const QString path = File(QStringLiteral("shared-zh.dat"));
        QVERIFY(SaveDataFile(path, test::DefaultImage()).ok);
        test::ShellFixture f(Ini(), QStringLiteral("1"));
        QVERIFY(f.window->OpenPath(path));
        CommitCell(f, 4, QStringLiteral("145.5"));
        MemoryImage theirs = test::DefaultImage();
        theirs[0x0C50] = 'T';
        QVERIFY(SaveDataFile(path, theirs).ok);
        // Exit: "save now?" Yes, then the changed file: Cancel. The window stays, their file too.
        f.answers.replies = {button::Yes, button::Cancel};
        QVERIFY(!f.window->close());
        QCOMPARE(f.answers.asked.size(), 2);
        const MessageRequest &q = f.answers.asked[1];
        QVERIFY2(q.text.startsWith(QDir::toNativeSeparators(path) +
                                   QStringLiteral(" 在此打开或保存之后，已在磁盘上被另一个窗口或程序更改。")),
                 qPrintable(q.text));
        QCOMPARE(q.captions, (QList<std::pair<int, QString>>{{button::Yes, QStringLiteral("覆盖(&O)")},
                                                             {button::No, QStringLiteral("另存为(&S)...")},
                                                             {button::Cancel, QStringLiteral("取消(&C)")}}));
        QVERIFY(LoadDataFile(path).image == theirs);
        // Overwrite: the program's configuration goes over theirs and Exit goes on.
        f.answers.replies = {button::Yes, button::Yes};
        QVERIFY(f.window->close());
        QVERIFY(GetChannelUsed(LoadDataFile(path).image, 4));
    }

    // Save onto a read-only folder or a full disk: the system's reason in a warning, the old file keeps
    // its bytes and the edits stay unsaved.
    void saveOntoFailingDisk() {
        const QByteArray old = EncodeDataFile(test::DefaultImage());
        const auto check = [&](const QString &path, const QString &reason) {
            test::ShellFixture f(Ini());
            QVERIFY(f.window->OpenPath(path));
            CommitCell(f, 4, QStringLiteral("145.5"));
            QTRY_VERIFY(f.window->isWindowModified());
            f.answers.asked.clear();
            QVERIFY(!f.window->Save());
            QCOMPARE(f.answers.asked.size(), 1);
            QCOMPARE(f.answers.asked[0].icon, AskIcon::Warning);
            QCOMPARE(f.answers.asked[0].title, QStringLiteral("VELOR-T3"));
            QVERIFY2(!f.answers.asked[0].text.isEmpty() &&
                         f.answers.asked[0].text.contains(reason, Qt::CaseInsensitive),
                     qPrintable(f.answers.asked[0].text));
            QCOMPARE(test::Contents(path), old);
            QVERIFY(f.window->isWindowModified());
            QCOMPARE(f.window->CurrentFile(), path);
        };
        test::OnFailingDisks(File(QStringLiteral("disks")), old, check);
    }

    // A configuration without a file is "Untitled" in the caption and in every name Save and the exports
    // propose, in the window's language (after the start, a band change, a language switch).
    void untitledInTheWindowsLanguage() {
        test::ShellFixture f(Ini(), QStringLiteral("1"));
        QStringList proposals;
        f.state.fileDialogHook = [&](bool, const QString &proposed) {
            proposals << proposed;
            return QString();
        };
        const auto check = [&](const QString &name) {
            proposals.clear();
            QVERIFY(f.window->windowTitle().startsWith(Title(name)));
            QVERIFY(!f.window->Save());
            f.window->Dispatch(QStringLiteral("miExportCsv"));
            f.window->Dispatch(QStringLiteral("miExportText"));
            QCOMPARE(proposals, (QStringList{name + QStringLiteral(".dat"), name + QStringLiteral(".csv"),
                                             name + QStringLiteral(".yaml")}));
        };
        check(QStringLiteral("未命名"));
        f.ChooseBands(2, 2);
        check(QStringLiteral("未命名"));
        f.window->Dispatch(QStringLiteral("miEnglish"));
        check(QStringLiteral("Untitled"));
    }

    // The unsaved mark follows the configuration alone: bringing a child window up (Ctrl+1, Ctrl+2, the
    // tree), arranging or closing the windows neither drops it nor sets it.
    void modifiedMarkFollowsTheConfiguration() {
        test::ShellFixture f(Ini());
        QTreeWidget *tree = f.window->TreeView()->Tree0;
        const std::vector<std::pair<const char *, std::function<void()>>> moves = {
            {"Ctrl+2", [&] { f.window->Dispatch(QStringLiteral("miVFO")); }},
            {"Ctrl+1", [&] { f.window->Dispatch(QStringLiteral("miChannel")); }},
            {"tree VFO",
             [&] { emit tree->itemClicked(f.window->TreeView()->Node(QStringLiteral("Item9")), 0); }},
            {"tree channels",
             [&] { emit tree->itemClicked(f.window->TreeView()->Node(QStringLiteral("Item1")), 0); }},
            {"tile", [&] { f.window->Dispatch(QStringLiteral("miTileH")); }},
            {"cascade", [&] { f.window->Dispatch(QStringLiteral("miCascade")); }},
            {"maximised again", [&] { test::ChannelWindow(*f.window)->parentWidget()->showMaximized(); }},
            {"close all", [&] { f.window->Dispatch(QStringLiteral("miCloseAll")); }},
            {"Ctrl+1 after closing", [&] { f.window->Dispatch(QStringLiteral("miChannel")); }},
            {"Ctrl+2 after closing", [&] { f.window->Dispatch(QStringLiteral("miVFO")); }},
        };
        const auto checkAll = [&](bool modified) {
            for (const auto &[name, move] : moves) {
                move();
                QCoreApplication::processEvents();
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); // closed windows go
                QVERIFY2(f.window->isWindowModified() == modified, name);
                QCOMPARE(f.window->Modified(), modified);
            }
        };
        checkAll(false);
        f.window->Dispatch(QStringLiteral("miChannel"));
        CommitCell(f, 4, QStringLiteral("145.5"));
        QTRY_VERIFY(f.window->isWindowModified());
        checkAll(true);
        f.files = {File(QStringLiteral("marked.dat"))};
        QVERIFY(f.window->Save());
        QVERIFY(!f.window->isWindowModified());
        checkAll(false);
    }

    // File > Recent Files: the last eight opened or saved, newest first, kept in the settings.
    void recentFiles() {
        const QString ini = Ini();
        QStringList paths;
        for (int i = 0; i < 10; ++i) {
            paths << File(QStringLiteral("recent%1.dat").arg(i));
            QVERIFY(SaveDataFile(paths.last(), test::DefaultImage()).ok);
        }
        {
            test::ShellFixture f(ini);
            QCOMPARE(RecentTexts(f), QStringList{QStringLiteral("(none)")});
            for (const QString &path : paths) {
                f.files = {path};
                QVERIFY(f.window->Open());
            }
            f.files = {paths[4]}; // opened again: first, and listed once
            QVERIFY(f.window->Open());
            const QStringList texts = RecentTexts(f);
            QCOMPARE(texts.size(), 10); // eight files, a separator, "Clear List"
            QVERIFY(texts[0].startsWith(QStringLiteral("&1 ")) &&
                    texts[0].endsWith(QStringLiteral("recent4.dat")));
            QVERIFY(texts[1].startsWith(QStringLiteral("&2 ")) &&
                    texts[1].endsWith(QStringLiteral("recent9.dat")));
            QVERIFY(texts[7].endsWith(QStringLiteral("recent2.dat"))); // 0 and 1 fell off
            QCOMPARE(texts.mid(8), (QStringList{QStringLiteral("|"), QStringLiteral("&Clear List")}));
            // A saved file joins the list too.
            const QString saved = File(QStringLiteral("saved.dat"));
            f.files = {saved};
            QVERIFY(f.window->SaveAs());
            QVERIFY(RecentTexts(f)[0].endsWith(QStringLiteral("saved.dat")));
        }
        // The list outlives the program; an entry opens its file.
        test::ShellFixture f(ini);
        QVERIFY(RecentTexts(f)[1].endsWith(QStringLiteral("recent4.dat")));
        f.window->findChild<QAction *>(QStringLiteral("miRecent(1)"))->trigger();
        QCOMPARE(f.window->CurrentFile(), paths[4]);
        QVERIFY(RecentTexts(f)[0].endsWith(QStringLiteral("recent4.dat")));
        // A file that is gone says so and leaves the list.
        QVERIFY(QFile::remove(paths[9]));
        QVERIFY(RecentTexts(f)[2].endsWith(QStringLiteral("recent9.dat")));
        f.window->findChild<QAction *>(QStringLiteral("miRecent(2)"))->trigger();
        QVERIFY(f.answers.asked.last().text.contains(QStringLiteral("no longer exists")));
        QCOMPARE(f.window->CurrentFile(), paths[4]);
        QCOMPARE(RecentTexts(f).size(), 9);
        QVERIFY(!RecentTexts(f).join(QLatin1Char(' ')).contains(QStringLiteral("recent9.dat")));
        f.window->findChild<QAction *>(QStringLiteral("miRecentClear"))->trigger();
        QCOMPARE(RecentTexts(f), QStringList{QStringLiteral("(none)")});
        QVERIFY(SettingsStore(ini).ReadRecentFiles().isEmpty());
    }

    // A file named on the command line or dropped on the window opens, after the unsaved-edits question.
    void openByPathAndDrop() {
        MemoryImage image = test::DefaultImage();
        image[0x0C50] = 'Q';
        const QString path = File(QStringLiteral("dropped.dat"));
        QVERIFY(SaveDataFile(path, image).ok);
        test::ShellFixture f(Ini());
        QVERIFY(f.window->OpenPath(path));
        QCOMPARE(f.window->CurrentFile(), path);
        QVERIFY(f.answers.asked.isEmpty());
        // A path that cannot be read says why (the Open dialog only offers files that exist).
        QVERIFY(!f.window->OpenPath(File(QStringLiteral("missing.dat"))));
        QVERIFY(f.answers.asked.last().text.startsWith(QStringLiteral("Cannot open ")));
        QCOMPARE(f.window->CurrentFile(), path);

        QVERIFY(f.window->acceptDrops());
        const auto drop = [&](const QList<QUrl> &urls) {
            QMimeData mime;
            mime.setUrls(urls);
            QDragEnterEvent enter(QPoint(20, 20), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
            enter.setAccepted(false);
            QCoreApplication::sendEvent(f.window.get(), &enter);
            if (!enter.isAccepted())
                return false;
            QDropEvent dropped(QPointF(20, 20), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(f.window.get(), &dropped);
            return true;
        };
        QVERIFY(!drop({QUrl::fromLocalFile(path), QUrl::fromLocalFile(path)})); // one file at a time
        QVERIFY(!drop({QUrl(QStringLiteral("https://example.org/x.dat"))}));
        f.window->Dispatch(QStringLiteral("miNew"));
        QVERIFY(f.window->CurrentFile().isEmpty());
        f.TypeChannel(7, QStringLiteral("145.10000"));
        f.answers.asked.clear();
        f.answers.replies = {button::No};
        QVERIFY(drop({QUrl::fromLocalFile(path)}));
        QTRY_COMPARE(f.window->CurrentFile(), path);
        QCOMPARE(f.answers.Texts(), QStringList{QStringLiteral("File has been modified, save it now?")});
        QCOMPARE(int(f.state.image()[0x0C50]), int('Q'));
    }

    // A named pipe or a folder chosen in the Open dialog or named on the command line is refused with
    // its name and why, in the window's language, instead of waiting in open() for a writer; the
    // configuration that was open stays.
    void openRefusesWhatIsNotAFile_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("reason");
        QTest::newRow("English") << QStringLiteral("0")
                                 << QStringLiteral(
                                        "Cannot open %1:\nNot a regular file (a named pipe, a device "
                                        "or a folder): only data files can be opened");
        QTest::newRow("Chinese") << QStringLiteral("1")
                                 << QStringLiteral(
                                        "无法打开 %1：\n不是普通文件（而是命名管道、设备或文件夹）："
                                        "只能打开数据文件");
    }
    void openRefusesWhatIsNotAFile() {
        QFETCH(QString, language);
        QFETCH(QString, reason);
        const QString fifo = File(QStringLiteral("pipe%1.dat").arg(language));
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        const QString folder = File(QStringLiteral("folder%1.dat").arg(language));
        QVERIFY(QDir().mkpath(folder));
        const QString kept = File(QStringLiteral("kept%1.dat").arg(language));
        QVERIFY(SaveDataFile(kept, test::DefaultImage()).ok);
        test::ShellFixture f(Ini(), language);
        QVERIFY(f.window->OpenPath(kept));
        for (const QString &path : {fifo, folder}) {
            f.answers.asked.clear();
            QVERIFY(!f.window->OpenPath(path));
            f.files = {path};
            QVERIFY(!f.window->Open());
            QCOMPARE(f.answers.Texts(), QStringList(2, reason.arg(path)));
            QCOMPARE(f.window->CurrentFile(), kept);
        }
    }

    // A file of another band, opened in a fresh program, keeps its channels; saving it again gives the
    // same bytes.
    void openKeepsTheFilesBands_data() {
        QTest::addColumn<int>("modelA");
        QTest::addColumn<int>("modelB");
        QTest::addColumn<QStringList>("channels");
        QTest::newRow("UHF") << 2 << 2 << QStringList{"435.12500", "439.98750", "430.00000"};
        QTest::newRow("wide-band") << 1 << 3 << QStringList{"155.50000", "462.56250", "173.99500"};
        QTest::newRow("UHF and VHF") << 2 << 0 << QStringList{"145.50000", "433.02500"};
    }
    void openKeepsTheFilesBands() {
        QFETCH(int, modelA);
        QFETCH(int, modelB);
        QFETCH(QStringList, channels);
        const QString written = File(QStringLiteral("%1.dat").arg(QTest::currentDataTag()));
        {
            test::ShellFixture maker(Ini());
            maker.ChooseBands(modelA, modelB);
            for (int c = 0; c < channels.size(); ++c)
                maker.TypeChannel(c + 1, channels[c]);
            maker.files = {written};
            maker.window->Dispatch(QStringLiteral("miSave"));
            QCOMPARE(LoadDataFile(written).outcome, LoadOutcome::Ok);
        }
        test::ShellFixture fresh(Ini());
        fresh.files = {written};
        fresh.window->Dispatch(QStringLiteral("miOpen"));
        QCOMPARE(int(fresh.state.bands().lower[0]), int(kBandModels[size_t(modelA)].lower));
        QCOMPARE(int(fresh.state.bands().upper[1]), int(kBandModels[size_t(modelB)].upper));
        Grid &grid = test::ChannelWindow(*fresh.window)->GetGrid();
        for (int c = 0; c < channels.size(); ++c)
            QCOMPARE(grid.TextMatrix(c + 1, 1), channels[c]);
        QVERIFY(!fresh.window->Modified());

        const QString again = File(QStringLiteral("%1-again.dat").arg(QTest::currentDataTag()));
        fresh.files = {again};
        QVERIFY(fresh.window->SaveAs());
        QCOMPARE(test::Contents(again), test::Contents(written));
    }

    // Whatever image the program saved, it opens and saves again to the same bytes.
    void savedFilesAreFixedPoints() {
        QRandomGenerator random(20240517);
        for (int round = 0; round < 6; ++round) {
            MemoryImage image;
            for (uint8_t &b : image.bytes)
                b = static_cast<uint8_t>(random.bounded(256));
            if (round % 2 == 0) // half of them with valid UHF / wide limits, half with nonsense
                image.Write(kBandLimits, {0x43, 0x00, 0x44, 0x00, 0x40, 0x00, 0x48, 0x00});
            const QString raw = File(QStringLiteral("random%1.dat").arg(round));
            QVERIFY(SaveDataFile(raw, image).ok);
            const QString first = File(QStringLiteral("random%1-first.dat").arg(round));
            const QString second = File(QStringLiteral("random%1-second.dat").arg(round));
            for (const auto &[from, to] : {std::pair{raw, first}, std::pair{first, second}}) {
                test::ShellFixture f(Ini());
                f.files = {from, to};
                QVERIFY(f.window->Open());
                QVERIFY(f.window->SaveAs());
            }
            QVERIFY(!test::Contents(first).isEmpty());
            QCOMPARE(test::Contents(second), test::Contents(first));
        }
    }

    // Frequencies stored outside the bands (the radio's keypad, another program, a model row narrower
    // than the radio) and off the channel grid are shown as stored and saved as stored: opening and
    // saving without an edit gives back the same bytes, and the image is not modified.
    void storedFrequenciesSurviveOpenAndSave() {
        MemoryImage image = test::DefaultImage(); // bands 144-146 MHz
        const auto put = [&image](int c, std::initializer_list<uint8_t> frequencies) {
            image.Write(RecordAddress(c), frequencies);
            image.Write(RecordAddress(c) + 8, {0xFF, 0xFF, 0xFF, 0xFF, 0x18, 0x00});
            SetChannelUsed(image, c, true);
        };
        put(1, {0x14, 0x70, 0x00, 0x00, 0x14, 0x70, 0x00, 0x00}); // 147.0, above the band
        put(2, {0x14, 0x60, 0x00, 0x00, 0x14, 0x60, 0x00, 0x00}); // 146.0, the excluded upper limit
        put(3, {0x14, 0x50, 0x00, 0x00, 0x43, 0x50, 0x00, 0x00}); // TX 435.0 on a VHF radio
        put(4, {0x14, 0x50, 0x12, 0x34, 0x14, 0x50, 0x12, 0x34}); // 145.01234, off the grid
        image.Write(0x0C00, {0x14, 0x70, 0x00, 0x00, 0x00, 0x30, 0x00, 0x00}); // VFO A 147.0, offset 3 MHz
        image.Write(0x0CF0, {0x13, 0x80, 0x00, 0x00, 0x13, 0x80, 0x00, 0x00}); // call channel 138.0
        QStringList saved{File(QStringLiteral("out-of-band.dat"))};
        QVERIFY(SaveDataFile(saved[0], image).ok);
        for (int pass = 1; pass <= 2; ++pass) {
            saved << File(QStringLiteral("out-of-band-%1.dat").arg(pass));
            test::ShellFixture f(Ini());
            f.files = {saved[pass - 1], saved[pass]};
            QVERIFY(f.window->Open());
            Grid &grid = test::ChannelWindow(*f.window)->GetGrid();
            QCOMPARE(grid.TextMatrix(1, col::Rx), QStringLiteral("147.00000"));
            QCOMPARE(grid.TextMatrix(2, col::Tx), QStringLiteral("146.00000"));
            QCOMPARE(grid.TextMatrix(4, col::Rx), QStringLiteral("145.01234"));
            QVERIFY(!f.window->Modified());
            QVERIFY(f.window->SaveAs());
            QVERIFY(!f.window->Modified());
            QVERIFY(LoadDataFile(saved[pass]).image == image);
        }
        QCOMPARE(test::Contents(saved[2]), test::Contents(saved[1]));
    }

    // Invalid limits in the file fall back to 144-146 MHz as after a read; the rewritten model row is
    // an unsaved change.
    void openWithInvalidLimits() {
        MemoryImage image = test::DefaultImage();
        image.Write(kBandLimits, {0xFF, 0xFF, 0xFF, 0xFF, 0x44, 0x00, 0x43, 0x00});
        const QString path = File(QStringLiteral("invalid.dat"));
        QVERIFY(SaveDataFile(path, image).ok);
        test::ShellFixture f(Ini());
        test::UseBands(f.state, BandLimits{{430, 400}, {440, 480}}); // whatever the program had before
        f.files = {path};
        f.window->Dispatch(QStringLiteral("miOpen"));
        QCOMPARE(f.state.bands(), BandLimits{});
        QCOMPARE(f.state.image().Slice(kBandLimits, 8), QByteArray("\x14\x40\x14\x60\x14\x40\x14\x60", 8));
        QVERIFY(f.window->Modified());
    }
};

QTEST_MAIN(TestFileCommands)
#include "test_file_commands.moc"
