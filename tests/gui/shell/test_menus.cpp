#include "core/codeplug/channel_codec.h"
#include "core/datafile/data_file.h"
#include "gui/editors/channels/vfo_window.h"
#include "gui/shell/bar_layout.h"
#include "gui/shell/command_table.h"
#include "gui/shell/shell_fixture.h"
#include "gui/shell/tree_view.h"
#include "gui/shell/window_registry.h"

#include <QAction>
#include <QClipboard>
#include <QDockWidget>
#include <QGuiApplication>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolBar>
#include <QTreeWidget>
#include <QtTest>

using namespace velor;

// The menus, the navigation tree and the frame's bars and child windows.
class TestMenus : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    int counter = 0;
    QString Ini() { return dir.filePath(QStringLiteral("s%1.ini").arg(++counter)); }

    // Every entry of `menu` has an access letter and no two share one; sub-menus likewise.
    static void CheckAccessLetters(QMenu *menu, const QString &where) {
        QMap<QString, QString> taken;
        for (QAction *a : menu->actions()) {
            if (a->isSeparator() || !a->isEnabled())
                continue;
            const QKeySequence letter = QKeySequence::mnemonic(a->text());
            QVERIFY2(!letter.isEmpty(),
                     qPrintable(where + QStringLiteral(": no access letter in ") + a->text()));
            const QString key = letter.toString();
            QVERIFY2(!taken.contains(key), qPrintable(where + QStringLiteral(": ") + taken.value(key) +
                                                      QStringLiteral(" and ") + a->text()));
            taken[key] = a->text();
            if (a->menu())
                CheckAccessLetters(a->menu(), where + QStringLiteral(" > ") + a->text());
        }
    }
    static void CheckMenuBar(test::ShellFixture &f, const QString &language) {
        QMap<QString, QString> taken;
        for (QAction *top : f.window->menuBar()->actions()) {
            const QString key = QKeySequence::mnemonic(top->text()).toString();
            QVERIFY2(!key.isEmpty() && !taken.contains(key),
                     qPrintable(language + QStringLiteral(": ") + top->text()));
            taken[key] = top->text();
            CheckAccessLetters(top->menu(), language + QStringLiteral(": ") + top->text());
        }
    }

private slots:
    void accessLettersInBothLanguages() {
        test::ShellFixture f(Ini());
        QVERIFY(f.state.CurrentLanguage == 0);
        f.window->ProgramFolder = dir.filePath(QStringLiteral("none")); // the layouts built into the program
        f.window->RefreshAll();
        // Recent Files with entries, so its generated items are checked too.
        const QString file = dir.filePath(QStringLiteral("r.dat"));
        QVERIFY(SaveDataFile(file, f.state.image()).ok);
        QVERIFY(f.window->OpenPath(file));
        CheckMenuBar(f, QStringLiteral("English"));
        f.window->Dispatch(QStringLiteral("miChinese"));
        CheckMenuBar(f, QStringLiteral("Chinese"));
        // The pairs that used to clash.
        QCOMPARE(f.window->Action(QStringLiteral("miMSK"))->text(), QStringLiteral("MSK(&S)..."));
        QCOMPARE(f.window->Action(QStringLiteral("miCloseAll"))->text(), QStringLiteral("全部关闭(&L)"));
        f.window->Dispatch(QStringLiteral("miEnglish"));
        QCOMPARE(f.window->Action(QStringLiteral("miMSK"))->text(), QStringLiteral("M&SK..."));
        QCOMPARE(f.window->Action(QStringLiteral("miCloseAll"))->text(), QStringLiteral("Close A&ll"));
    }

    // The command table is the one list: every row is in its menu with its text and keys, on the tool
    // bar and in the tree where it says, in both languages; keys, tree nodes and shortcuts are unique.
    void commandTableBuildsBarsAndTree() {
        test::ShellFixture f(Ini());
        f.window->ProgramFolder = dir.filePath(QStringLiteral("none"));
        QSet<QString> keys, nodes;
        QMap<QString, QString> shortcuts;
        for (const Command &c : Commands()) {
            const QString key = QString::fromLatin1(c.key);
            QVERIFY2(!keys.contains(key), c.key);
            keys << key;
            if (c.treeNode) {
                QVERIFY2(!nodes.contains(QString::fromLatin1(c.treeNode)), c.treeNode);
                nodes << QString::fromLatin1(c.treeNode);
            }
            // The program's registration filled every window slot; the child editors are the two windows.
            QVERIFY2((c.kind == CommandKind::ModalWindow || c.kind == CommandKind::ModelessWindow) ==
                         (c.window != nullptr),
                     c.key);
            QVERIFY2((c.kind == CommandKind::Run) == (c.run != nullptr), c.key);
            QCOMPARE(c.editor != nullptr, key == QLatin1String("miChannel") || key == QLatin1String("miVFO"));
            if (c.viewFlag || c.language >= 0)
                QVERIFY2(c.checkable, c.key);
            for (const QKeySequence &k : QKeySequence::listFromString(QString::fromLatin1(c.shortcut)))
                if (!k.isEmpty()) {
                    QVERIFY2(!shortcuts.contains(k.toString()), qPrintable(k.toString()));
                    shortcuts[k.toString()] = key;
                }
        }
        QCOMPARE(nodes.size(), f.window->TreeView()->Node(QStringLiteral("Root"))->childCount());
        QVERIFY(TransferWindow() && DifferencesWindow());
        for (int language = 0; language < 2; ++language) {
            f.window->Dispatch(language == 0 ? QStringLiteral("miEnglish") : QStringLiteral("miChinese"));
            QList<QAction *> tools = f.window->ToolBar()->actions();
            for (const Command &c : Commands()) {
                const QString key = QString::fromLatin1(c.key);
                if (c.menu) {
                    QMenu *menu = f.window->Menu(QString::fromLatin1(c.menu));
                    QAction *action = c.kind == CommandKind::Submenu ? f.window->Menu(key)->menuAction()
                                                                     : f.window->Action(key);
                    QVERIFY2(action && menu->actions().contains(action), c.key);
                    QCOMPARE(action->text(), c.caption.In(language));
                    QCOMPARE(action->shortcuts(),
                             c.shortcut ? QKeySequence::listFromString(QLatin1String(c.shortcut))
                                        : QList<QKeySequence>());
                    QCOMPARE(action->isCheckable(), c.checkable);
                } else {
                    QVERIFY2(!f.window->Action(key), c.key); // the hidden service windows
                }
                const bool onToolBar = c.toolSlot > 0;
                QCOMPARE(f.window->Action(key) && tools.contains(f.window->Action(key)), onToolBar);
                if (c.treeNode)
                    QCOMPARE(f.window->TreeView()->Node(QString::fromLatin1(c.treeNode))->text(0),
                             c.treeCaption.In(language) +
                                 (c.treeRecaptionSuffix ? Tr(language, c.treeRecaptionSuffix) : QString()));
            }
        }
    }

    // An unexpected error in a command ends it with a message instead of silently.
    void unexpectedErrorsAreReported() {
        test::ShellFixture f(Ini(), QStringLiteral("1"));
        f.state.fileDialogHook = [](bool, const QString &) -> QString {
            throw std::runtime_error("disk on fire");
        };
        f.window->SaveAll();
        const MemoryImage before = f.state.image();
        f.window->Dispatch(QStringLiteral("miOpen"));
        QCOMPARE(f.answers.asked.size(), 1);
        QCOMPARE(f.answers.asked[0].icon, AskIcon::Error);
        QCOMPARE(f.answers.asked[0].text,
                 QStringLiteral("命令因意外错误而中止；已完成的部分保留。\n\ndisk on fire"));
        QVERIFY(f.state.image() == before);
        // The program goes on: the next command works.
        f.state.fileDialogHook = [](bool, const QString &) { return QString(); };
        f.window->Dispatch(QStringLiteral("miOpen"));
        QCOMPARE(f.answers.asked.size(), 1);
    }

    // Language: each language is named in its own words, switches at once and is remembered at once.
    void languageMenu() {
        const QString ini = Ini();
        test::ShellFixture f(ini);
        QVERIFY(f.window->Menu(QStringLiteral("miLanguage"))->menuAction()->isEnabled());
        for (int pass = 0; pass < 2; ++pass) {
            QCOMPARE(f.window->Action(QStringLiteral("miEnglish"))->text(), QStringLiteral("&English"));
            QCOMPARE(f.window->Action(QStringLiteral("miChinese"))->text(), QStringLiteral("中文(&C)"));
            f.window->Action(QStringLiteral("miChinese"))->trigger();
        }
        QCOMPARE(f.state.CurrentLanguage, 1);
        QCOMPARE(f.window->Menu(QStringLiteral("miFile"))->title(), QStringLiteral("文件(&F)"));
        QCOMPARE(SettingsStore(ini).ReadLanguage(), 1); // before any exit
        f.window->Action(QStringLiteral("miEnglish"))->trigger();
        QCOMPARE(SettingsStore(ini).ReadLanguage(), 0);
        QVERIFY(f.window->Action(QStringLiteral("miEnglish"))->isChecked());
    }

    // Qt's own buttons and dialogs follow the language, at start-up and on a switch.
    void qtTextsFollowTheLanguage() {
        const auto cancel = [] { return QCoreApplication::translate("QPlatformTheme", "Cancel"); };
        const auto openButton = [] { return QCoreApplication::translate("QFileDialog", "&Open"); };
        {
            test::ShellFixture zh(Ini(), QStringLiteral("1"));
            QCOMPARE(cancel(), QStringLiteral("取消"));
            QCOMPARE(openButton(), QStringLiteral("打开(&O)"));
            QMessageBox box(QMessageBox::Warning, QStringLiteral("VELOR-T3"), QStringLiteral("?"),
                            QMessageBox::Ok | QMessageBox::Cancel);
            QCOMPARE(box.button(QMessageBox::Ok)->text(), QStringLiteral("确定"));
            zh.window->Dispatch(QStringLiteral("miEnglish"));
            QCOMPARE(cancel(), QStringLiteral("Cancel"));
            zh.window->Dispatch(QStringLiteral("miChinese"));
            QCOMPARE(cancel(), QStringLiteral("取消"));
        }
        QCOMPARE(cancel(), QStringLiteral("Cancel")); // a closed window takes its texts with it
        test::ShellFixture en(Ini());
        QCOMPARE(cancel(), QStringLiteral("Cancel"));
    }

    // Model Information and 5-Tone open from the Edit menu; 5-Tone also from the tree.
    void editMenuWindows() {
        test::ShellFixture f(Ini());
        for (const auto &[key, window] :
             {std::pair{"miModel", "frmModelInfo"}, std::pair{"mi5Tone", "frm5Tone"}}) {
            QAction *action = f.window->Action(QString::fromLatin1(key));
            QVERIFY(action->isEnabled());
            QVERIFY(f.window->Menu(QStringLiteral("miEdit"))->actions().contains(action));
            QCOMPARE(test::WithModal([&] { action->trigger(); }), QString::fromLatin1(window));
        }
        frmTreeView *tree = f.window->TreeView();
        QTreeWidgetItem *fiveTone = tree->Node(QStringLiteral("Item5"));
        QVERIFY(fiveTone);
        QCOMPARE(fiveTone->text(0), QStringLiteral("5-Tone"));
        QCOMPARE(tree->Tree0->indexOfTopLevelItem(fiveTone->parent()), 0);
        QCOMPARE(fiveTone->parent()->indexOfChild(fiveTone), 4); // after DTMF, before MSK
        QCOMPARE(test::WithModal([&] { emit tree->Tree0->itemClicked(fiveTone, 0); }),
                 QStringLiteral("frm5Tone"));
        f.window->Dispatch(QStringLiteral("miChinese"));
        QCOMPARE(fiveTone->text(0), QStringLiteral("五音"));
    }

    // Edit > Channel Rows offers the grid's row commands with their keys, in the current language, and
    // runs them on the grid's selection.
    void editMenuChannelRows() {
        test::ShellFixture f(Ini());
        QMenu *rows = f.window->Menu(QStringLiteral("miChannelRows"));
        QVERIFY(rows);
        QVERIFY(f.window->Menu(QStringLiteral("miEdit"))->actions().contains(rows->menuAction()));
        const auto entries = [&] {
            emit rows->aboutToShow();
            QStringList texts;
            for (QAction *a : rows->actions())
                if (!a->isSeparator())
                    texts << a->text() + QLatin1Char('|') + a->shortcut().toString();
            return texts;
        };
        const QStringList english = entries();
        QCOMPARE(english.size(), 17);
        QCOMPARE(english.first(), QStringLiteral("Cut|Ctrl+X"));
        QVERIFY(english.contains(QStringLiteral("Move up|Alt+Up")));
        QVERIFY(english.contains(QStringLiteral("Sort by name|")));
        QVERIFY(english.contains(QStringLiteral("Go to Name|F2")));
        QVERIFY(english.contains(QStringLiteral("Filter rows...|Ctrl+Shift+F")));
        QVERIFY(english.contains(QStringLiteral("Insert Channel Set...|")));
        QCOMPARE(english.last(), QStringLiteral("Channel Properties...|Ctrl+E"));

        f.TypeChannel(3, QStringLiteral("145.50000"));
        test::ChannelWindow(*f.window)->ChannelGrid->selectRow(2);
        QGuiApplication::clipboard()->clear();
        for (QAction *a : rows->actions())
            if (a->objectName() == QStringLiteral("miRows_actCopy"))
                a->trigger();
        QVERIFY2(QGuiApplication::clipboard()->text().contains(QStringLiteral("\n145.50000\t")),
                 qPrintable(QGuiApplication::clipboard()->text()));

        f.window->Dispatch(QStringLiteral("miChinese"));
        rows = f.window->Menu(QStringLiteral("miChannelRows"));
        QCOMPARE(entries().first(), QStringLiteral("剪切|Ctrl+X"));
    }

    // Edit > Insert Channel Set... brings the channel window up and puts the set in; one Undo takes the
    // whole set back.
    void insertChannelSetFromTheEditMenu() {
        test::ShellFixture f(Ini());
        f.ChooseBands(1, 3);
        f.TypeChannel(2, QStringLiteral("145.50000"));
        test::WithModal([&] { f.window->Dispatch(QStringLiteral("miInsertChannelSet")); },
                        [&](QWidget *w) {
                            auto *list = w->findChild<QListWidget *>(QStringLiteral("SetList"));
                            list->setCurrentRow(2); // MURS
                            static_cast<QDialog *>(w)->accept();
                        });
        const auto used = [&] {
            QString marks;
            for (int c = 1; c <= 7; ++c)
                marks += GetChannelUsed(f.state.image(), c) ? QLatin1Char('x') : QLatin1Char('-');
            return marks;
        };
        QCOMPARE(used(), QStringLiteral("xxxxxx-"));
        QCOMPARE(GetChannelName(f.state.image(), 3).trimmed(), QStringLiteral("MURS2"));
        f.window->Dispatch(QStringLiteral("miUndo"));
        QCOMPARE(used(), QStringLiteral("-x-----"));
    }

    // Edit > Band Plan: the plan chosen decides the offset a typed receive frequency gets, and the
    // program starts with it again.
    void bandPlanChosenAndKept_data() {
        QTest::addColumn<QString>("plan");
        QTest::addColumn<QString>("rx");
        QTest::addColumn<QString>("tx");
        QTest::newRow("north america, 2 m below 147") << "na"
                                                      << "146.94"
                                                      << "146.34000";
        QTest::newRow("north america, 70 cm") << "na"
                                              << "442.1"
                                              << "447.10000";
        QTest::newRow("region 1, 2 m") << "r1"
                                       << "145.7"
                                       << "145.10000";
        QTest::newRow("region 1, 146.94 is no output") << "r1"
                                                       << "146.94"
                                                       << "146.94000";
        QTest::newRow("none") << "none"
                              << "146.94"
                              << "146.94000";
    }
    void bandPlanChosenAndKept() {
        QFETCH(QString, plan);
        QFETCH(QString, rx);
        QFETCH(QString, tx);
        const QString ini = Ini();
        {
            test::ShellFixture f(ini);
            f.ChooseBands(1, 3); // 136-174 and 400-480 MHz
            QMenu *menu = f.window->Menu(QStringLiteral("miBandPlan"));
            QVERIFY(menu);
            QVERIFY(f.window->Menu(QStringLiteral("miEdit"))->actions().contains(menu->menuAction()));
            QStringList entries;
            for (QAction *a : menu->actions())
                entries << a->text();
            QCOMPARE(entries, (QStringList{"&North America", "IARU Region &1", "IARU Region &2",
                                           "IARU Region &3", "N&one (no offsets)"}));
            QAction *choice = menu->findChild<QAction *>(QStringLiteral("miBandPlan_") + plan);
            QVERIFY(choice);
            choice->trigger();
            QVERIFY(choice->isChecked());
            for (QAction *a : menu->actions())
                QCOMPARE(a->isChecked(), a == choice);
            frmChannel *channels = test::ChannelWindow(*f.window);
            channels->TypeCell(1, col::Rx, rx);
            QCOMPARE(channels->GetGrid().TextMatrix(1, col::Tx), tx);
            // Another language keeps the choice and words the entries.
            f.window->Dispatch(QStringLiteral("miChinese"));
            menu = f.window->Menu(QStringLiteral("miBandPlan"));
            QVERIFY(menu->findChild<QAction *>(QStringLiteral("miBandPlan_") + plan)->isChecked());
            QCOMPARE(menu->actions().first()->text(), QStringLiteral("北美(&N)"));
        }
        test::ShellFixture again(ini);
        QVERIFY(again.window->Menu(QStringLiteral("miBandPlan"))
                    ->findChild<QAction *>(QStringLiteral("miBandPlan_") + plan)
                    ->isChecked());
    }

    // Enter or Space in the tree opens the selected node, as a click does.
    void treeKeys_data() {
        QTest::addColumn<QString>("node");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("opens");
        QTest::newRow("Enter on DTMF") << "Item3" << int(Qt::Key_Return) << "FrmDTMF";
        QTest::newRow("keypad Enter on 5-Tone") << "Item5" << int(Qt::Key_Enter) << "frm5Tone";
        QTest::newRow("Space on Radio") << "Item7" << int(Qt::Key_Space) << "frmRadio";
        QTest::newRow("Down only moves") << "Item7" << int(Qt::Key_Down) << "";
    }
    void treeKeys() {
        QFETCH(QString, node);
        QFETCH(int, key);
        QFETCH(QString, opens);
        test::ShellFixture f(Ini());
        QTreeWidget *tree = f.window->TreeView()->Tree0;
        tree->setCurrentItem(f.window->TreeView()->Node(node));
        f.TypeChannel(8, QStringLiteral("145.20000")); // a grid edit is in the image at once
        QCOMPARE(test::WithModal([&] { QTest::keyClick(tree, Qt::Key(key)); }), opens);
        QVERIFY(GetChannelUsed(f.state.image(), 8)); // and whatever the key did, it stays there
    }
    void treeKeysBringChildWindows() {
        test::ShellFixture f(Ini());
        QTreeWidget *tree = f.window->TreeView()->Tree0;
        tree->setCurrentItem(f.window->TreeView()->Node(QStringLiteral("Item9")));
        QTest::keyClick(tree, Qt::Key_Space);
        QVERIFY(f.window->VfoWindowShown());
        QCOMPARE(f.window->MdiArea()->activeSubWindow()->widget(),
                 static_cast<QWidget *>(test::VfoWindow(*f.window)));
    }

    // The view flags, the View menu's ticks and the bars stay in step whichever way a bar is hidden.
    void viewFlagsInStep() {
        test::ShellFixture f(Ini());
        QDockWidget *band = f.window->BandTree();
        const auto inStep = [&](uint8_t expected) {
            QCOMPARE(int(f.state.ViewFlags), int(expected));
            QCOMPARE(f.window->Action(QStringLiteral("miTreeView"))->isChecked(), bool(expected & kViewTree));
            QCOMPARE(f.window->Action(QStringLiteral("miToolBar"))->isChecked(),
                     bool(expected & kViewToolBar));
            QCOMPARE(f.window->Action(QStringLiteral("miStatusBar"))->isChecked(),
                     bool(expected & kViewStatus));
            QCOMPARE(band->isVisible(), bool(expected & kViewTree));
            QCOMPARE(f.window->ToolBar()->isVisible(), bool(expected & kViewToolBar));
            QCOMPARE(f.window->PicClone()->isVisible(), bool(expected & kViewStatus));
        };
        inStep(7);
        // The bars' right-click menu holds the View menu's own switches.
        std::unique_ptr<QMenu> popup(f.window->createPopupMenu());
        QCOMPARE(popup->actions(), (QList<QAction *>{f.window->Action(QStringLiteral("miTreeView")),
                                                     f.window->Action(QStringLiteral("miToolBar")),
                                                     f.window->Action(QStringLiteral("miStatusBar"))}));
        popup->actions().at(0)->trigger();
        inStep(6);
        band->toggleViewAction()->trigger(); // Qt's own switch of the band
        inStep(7);
        band->close(); // its close button
        inStep(6);
        f.window->Dispatch(QStringLiteral("miTreeView"));
        inStep(7);
        f.window->ToolBar()->toggleViewAction()->trigger();
        inStep(5);
        band->setFloating(true); // dragged off and closed there
        band->close();
        inStep(4);
        f.window->Dispatch(QStringLiteral("miTreeView"));
        f.window->Dispatch(QStringLiteral("miToolBar"));
        inStep(7);
        // Hiding the frame itself changes no choice.
        f.window->hide();
        QCOMPARE(int(f.state.ViewFlags), 7);
        f.window->show();
        inStep(7);
        // The choice survives the bars being rebuilt (a language switch).
        f.window->Dispatch(QStringLiteral("miStatusBar"));
        f.window->Dispatch(QStringLiteral("miChinese"));
        inStep(3);
    }

    // Tiled or cascaded child windows keep their places when brought to the front; cascaded ones are
    // large enough to work in.
    void childWindowsAfterTileAndCascade() {
        test::ShellFixture f(Ini());
        QMdiArea *mdi = f.window->MdiArea();
        QTRY_VERIFY(mdi->viewport()->width() > 600);
        const auto sub = [&](QWidget *w) { return qobject_cast<QMdiSubWindow *>(w->parentWidget()); };
        f.window->Dispatch(QStringLiteral("miVFO"));
        QMdiSubWindow *channel = sub(test::ChannelWindow(*f.window));
        QMdiSubWindow *vfo = sub(test::VfoWindow(*f.window));
        f.window->Dispatch(QStringLiteral("miTileV"));
        const QRect tiled = channel->geometry();
        QVERIFY(!channel->isMaximized());
        f.window->Dispatch(QStringLiteral("miChannel"));
        QVERIFY(!channel->isMaximized());
        QCOMPARE(channel->geometry(), tiled);
        QCOMPARE(mdi->activeSubWindow(), channel);
        emit f.window->TreeView()->Tree0->itemClicked(f.window->TreeView()->Node(QStringLiteral("Item1")), 0);
        QCOMPARE(channel->geometry(), tiled);

        const QSize area = mdi->viewport()->size();
        const auto usable = [&](QMdiSubWindow *w) {
            return !w->isMaximized() && w->width() >= area.width() * 3 / 4 &&
                   w->height() >= area.height() * 3 / 4 && mdi->viewport()->rect().contains(w->geometry());
        };
        f.window->Dispatch(QStringLiteral("miCascade"));
        QVERIFY(usable(channel));
        QVERIFY(usable(vfo));
        QVERIFY(channel->pos() != vfo->pos());
        QCOMPARE(mdi->activeSubWindow(), channel); // the window that was in front stays there
        const QRect cascaded = channel->geometry();
        f.window->Dispatch(QStringLiteral("miVFO"));
        f.window->Dispatch(QStringLiteral("miChannel"));
        QCOMPARE(channel->geometry(), cascaded);

        // A channel window opened again among normal windows gets a usable size too.
        f.window->Dispatch(QStringLiteral("miCloseAll"));
        QTRY_VERIFY(!test::ChannelWindow(*f.window) &&
                    !test::VfoWindow(*f.window)); // closed windows are deleted
        f.window->Dispatch(QStringLiteral("miVFO"));
        QTRY_VERIFY(f.window->VfoWindowShown());
        sub(test::VfoWindow(*f.window))->showNormal();
        f.window->Dispatch(QStringLiteral("miChannel"));
        QVERIFY(usable(sub(test::ChannelWindow(*f.window))));
    }
};

QTEST_MAIN(TestMenus)
#include "test_menus.moc"
