/*
 * Checks that windows with editable grids or number boxes can be closed or destroyed mid-edit, and
 * what the close kept. Each test builds a program state, either through DialogState or the Main
 * fixture, and opens a window: a modal one through CreateModalWindow, or an MDI child through the
 * main window's Dispatch. It then opens a cell editor by typing into a grid, or focuses a line
 * edit and types into it. Finally it ends the window by a button, by closing it, or by resetting
 * its owning pointer. The memory image and the recorded messages are compared afterwards.
 */
#include "core/config/settings.h"
#include "gui/editors/channels/channel_window.h"
#include "gui/shell/main_window.h"
#include "gui/shell/tree_view.h"
#include "gui/shell/window_registry.h"
#include "support/app_windows.h"
#include "support/gui_support.h"

#include <QDialog>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

using namespace velor;

// Every window with an editable grid closed while a cell editor is open, and dialogs destroyed while a
// number box holds the focus. Nothing may reach into a window, grid or editor that is already gone; the
// sanitizer build turns any such access into a failure, the assertions check what the close kept.
class TestWindowTeardown : public QObject {
    Q_OBJECT

    QTemporaryDir dir;

    // Owns a full main window for the child-editor tests. The window is built from references to
    // state and settings and is declared last, so it is destroyed before both of them.
    struct Main {
        ProgramState state;
        std::unique_ptr<SettingsStore> settings;
        test::Answers answers;
        std::unique_ptr<MDIForm1> window;

        explicit Main(const QString &ini) {
            settings = std::make_unique<SettingsStore>(ini);
            answers.Install(state);
            // Any file dialog the window asks for is answered by this hook, which returns an empty
            // path without showing anything.
            state.fileDialogHook = [](bool, const QString &) { return QString(); };
            window = std::make_unique<MDIForm1>(state, *settings);
            window->resize(1200, 800);
            window->show();
            window->activateWindow();
        }
    };

    // Opens the cell editor of (row, 1) of `grid` by typing `typed` on it; the editor that took the focus.
    static QWidget *OpenCellEditor(QTableView *grid, int row, char typed) {
        // Rows are counted from 1 and the selection lands in model column 0. For example, row 2
        // selects model row 1, column 0.
        grid->setCurrentIndex(grid->model()->index(row - 1, 0));
        grid->setFocus();
        QTest::keyClick(grid, typed);
        QWidget *editor = QApplication::focusWidget();
        // Returns nullptr unless the keystroke moved the focus into a visible descendant of the
        // grid, so a key that opened no editor fails the caller's QVERIFY.
        return editor && editor != grid && grid->isAncestorOf(editor) && editor->isVisible() ? editor
                                                                                             : nullptr;
    }

private slots:
    // Each window yields three rows. An OK click must change the image, a Cancel click must leave
    // it unchanged, and an empty button name means the dialog is destroyed while still shown,
    // which must also change nothing.
    void modalClosedWithCellEditorOpen_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("gridName");
        QTest::addColumn<int>("page"); // the tab holding the grid, -1 without tabs
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("button"); // pressed with the mouse while the editor is open
        QTest::addColumn<bool>("changes");
        const struct {
            const char *name, *key, *grid;
            int page, row;
            const char *ok, *cancel;
        } windows[] = {
            {"DTMF", "miDTMF", "GridDTMF", 1, 1, "Command1(0)", "Command1(1)"},
            {"MSK", "miMSK", "GridMSK", -1, 1, "Command1(0)", "Command1(1)"},
            {"FM radio", "miRadio", "MSRadioGrid", -1, 2, "cmdOK", "cmdCancel"},
            {"5-tone standards", "mi5Tone", "GridStd", 0, 1, "Command1(0)", "Command1(1)"},
            {"5-tone encode list", "mi5Tone", "GridEncode", 1, 1, "Command1(0)", "Command1(1)"},
            {"memory map", "frmMemoryMap", "msgMemory", -1, 1, "cmdOK", "cmdCancel"},
        };
        for (const auto &w : windows) {
            QTest::addRow("%s, OK", w.name) << w.key << w.grid << w.page << w.row << w.ok << true;
            QTest::addRow("%s, Cancel", w.name) << w.key << w.grid << w.page << w.row << w.cancel << false;
            QTest::addRow("%s, destroyed while shown", w.name)
                << w.key << w.grid << w.page << w.row << QString() << false;
        }
    }
    void modalClosedWithCellEditorOpen() {
        QFETCH(QString, key);
        QFETCH(QString, gridName);
        QFETCH(int, page);
        QFETCH(int, row);
        QFETCH(QString, button);
        QFETCH(bool, changes);
        test::DialogState s;
        const MemoryImage before = s.image();
        std::unique_ptr<QDialog> dialog = CreateModalWindow(key, s.state, nullptr);
        QVERIFY(dialog);
        QVERIFY(test::ShowActive(*dialog));
        // Grids on a tab page need that page to be current, or the grid is hidden and cannot take
        // the focus.
        if (page >= 0)
            dialog->findChild<QTabWidget *>(QStringLiteral("SSTab1"))->setCurrentIndex(page);
        auto *grid = dialog->findChild<QTableWidget *>(gridName);
        QVERIFY(grid);
        QVERIFY(OpenCellEditor(grid, row, '1'));
        // With no button named, the dialog is still visible at the reset below, so the editor and
        // grid are torn down together with it.
        if (!button.isEmpty()) {
            auto *b = dialog->findChild<QPushButton *>(button);
            QVERIFY(b);
            QTest::mouseClick(b, Qt::LeftButton);
            // The click must have ended the modal window before the dialog object is destroyed.
            QVERIFY(!dialog->isVisible());
        }
        dialog.reset();
        // MemoryImage is compared only through ==, so "changed" is written as its negation.
        QCOMPARE(!(s.image() == before), changes); // OK kept the cell being edited, Cancel nothing
    }

    void childEditorsClosedWithCellEditorOpen_data() {
        QTest::addColumn<QString>("grid");    // "ChannelGrid", "GridCH(0)", "GridCH(1)"
        QTest::addColumn<bool>("closeChild"); // close the child window first
        QTest::addColumn<bool>("closeMain");  // close the main window (the exit) before it is destroyed
        QTest::newRow("channel grid, main window destroyed") << "ChannelGrid" << false << false;
        QTest::newRow("channel window closed, then the exit") << "ChannelGrid" << true << true;
        QTest::newRow("VFO grid, main window destroyed") << "GridCH(0)" << false << false;
        QTest::newRow("VFO window closed, then the exit") << "GridCH(0)" << true << true;
        QTest::newRow("call grid, the exit") << "GridCH(1)" << false << true;
    }
    void childEditorsClosedWithCellEditorOpen() {
        QFETCH(QString, grid);
        QFETCH(bool, closeChild);
        QFETCH(bool, closeMain);
        Main m(dir.filePath(QStringLiteral("child.ini")));
        QVERIFY(QTest::qWaitForWindowActive(m.window.get()));
        // Any grid other than ChannelGrid lives in the VFO window.
        const bool vfo = grid != QLatin1String("ChannelGrid");
        m.window->Dispatch(vfo ? QStringLiteral("miVFO") : QStringLiteral("miChannel"));
        QWidget *child = vfo ? static_cast<QWidget *>(test::VfoWindow(*m.window))
                             : static_cast<QWidget *>(test::ChannelWindow(*m.window));
        auto *table = child->findChild<QTableView *>(grid);
        QVERIFY(table);
        QVERIFY(OpenCellEditor(table, 1, '1'));
        // The '1' that opened the editor plus these keys make "145.5". The check below expects
        // that to be committed as "145.50000".
        test::Type(QStringLiteral("45.5"));
        if (closeChild) {
            // The editor sits inside an MDI subwindow, and closing that frame is what the user's
            // close button does.
            auto *sub = qobject_cast<QMdiSubWindow *>(child->parentWidget());
            QVERIFY(sub);
            sub->close();
            QVERIFY(!table->isVisible());
            // Closing wrote what was typed: the cell holds a normalised frequency now.
            QCOMPARE(table->model()->index(0, 0).data().toString(), QStringLiteral("145.50000"));
        }
        if (closeMain) {
            // A scripted No answers the exit's question about unsaved edits. Without it, the
            // default reply would pick the first offered button.
            m.answers.replies = {button::No}; // discard the edits
            QVERIFY(m.window->close());
        }
        // The window is destroyed whether or not it was closed, so teardown runs with any
        // still-open cell editor.
        m.window.reset();
        // At most the exit's single question may have been asked. A second message would mean
        // teardown raised one.
        QVERIFY(m.answers.asked.size() <= 1);
    }

    void numberBoxFocusedWhenDestroyed_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("page");
        QTest::newRow("tuning") << "FrmAdvance"
                                << "Text1(0)" << -1;
        QTest::newRow("5-tone timing") << "mi5Tone"
                                       << "txt5ToneE(0)" << 1;
        QTest::newRow("5-tone timer") << "mi5Tone"
                                      << "txt5ToneE(6)" << 1;
        QTest::newRow("DTMF timing") << "miDTMF"
                                     << "TxtDT(0)" << 0;
    }
    void numberBoxFocusedWhenDestroyed() {
        QFETCH(QString, key);
        QFETCH(QString, box);
        QFETCH(int, page);
        test::DialogState s;
        const MemoryImage before = s.image();
        // Same setup as the grid test, but here the focus is left in a line edit when the dialog
        // dies.
        std::unique_ptr<QDialog> dialog = CreateModalWindow(key, s.state, nullptr);
        QVERIFY(dialog);
        QVERIFY(test::ShowActive(*dialog));
        if (page >= 0)
            dialog->findChild<QTabWidget *>(QStringLiteral("SSTab1"))->setCurrentIndex(page);
        auto *entry = dialog->findChild<QLineEdit *>(box);
        QVERIFY(entry);
        entry->setFocus();
        // The focus change arrives through the event loop, so this waits for it instead of
        // comparing once.
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(entry));
        // Clearing first makes the typed text exactly "7", which the next line confirms.
        entry->clear();
        test::Type(QStringLiteral("7"));
        QCOMPARE(entry->text(), QStringLiteral("7"));
        dialog.reset(); // still shown: destroying it is closing it without OK
        QVERIFY(s.image() == before);
        // Destroying the dialog must not show any message, for example a range warning for the
        // typed value.
        QVERIFY(s.answers.asked.isEmpty());
    }
};

// QTEST_MAIN creates the application object, which triggers the startup function that registers
// the window factories CreateModalWindow relies on.
QTEST_MAIN(TestWindowTeardown)
#include "test_window_teardown.moc"
