#include "gui/widgets/grid_editing.h"

#include "core/codeplug/channel_codec.h"
#include "gui/editors/channels/channel_editing.h"
#include "gui/editors/channels/channel_window.h"
#include "support/gui_support.h"
#include "support/paste_routes.h"

#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <QtTest>

using namespace velor;

// A small grid: column 1 text (digits only, Enter to next column), column 2 list, column 3 hidden,
// column 4 text with the skipping rule; on request more rows and column 5 a tone drop-down.
class TestGridEditing : public QObject {
    Q_OBJECT

    struct Fixture {
        QWidget window;
        QTableWidget *table;
        QLineEdit *text;
        QComboBox *list;
        QComboBox *tone = nullptr;
        GridEditing *editing;
        QStringList commits;

        explicit Fixture(int rows = 4, bool withTone = false) {
            table = new QTableWidget(&window);
            auto *layout = new QVBoxLayout(&window);
            layout->addWidget(table);
            text = new QLineEdit(table->viewport());
            list = new QComboBox(table->viewport());
            if (withTone) {
                tone = new QComboBox(table->viewport());
                tone->setEditable(true);
                tone->setInsertPolicy(QComboBox::NoInsert);
                tone->setCompleter(nullptr);
                tone->addItems({QStringLiteral("None"), QStringLiteral("67.0"), QStringLiteral("71.9"),
                                QStringLiteral("88.5"), QStringLiteral("100.0")});
            }
            Grid grid(table);
            grid.SetSize(rows, withTone ? 6 : 5);
            editing = new GridEditing(grid, text, list, tone);
            ColumnRules digits;
            digits.kind = EditorKind::Text;
            digits.maxLength = 4;
            digits.openKey = [](QChar c) { return c.isDigit() ? c : QChar(); };
            digits.editKey = [](QChar c, const KeyEdit &) { return c.isDigit() ? c : QChar(); };
            digits.enter = EnterMove::NextColumn;
            editing->SetColumn(1, digits);
            ColumnRules choice;
            choice.kind = EditorKind::List;
            choice.items = [](int) { return QStringList{QStringLiteral("Off"), QStringLiteral("On")}; };
            choice.esc = EscRule::Ignore;
            editing->SetColumn(2, choice);
            ColumnRules upper;
            upper.kind = EditorKind::Text;
            upper.openKey = [](QChar c) { return c.toUpper(); };
            upper.editKey = [](QChar c, const KeyEdit &) { return c.toUpper(); };
            editing->SetColumn(4, upper);
            if (withTone) {
                ColumnRules tones;
                tones.kind = EditorKind::Tone;
                tones.editKey = [](QChar c, const KeyEdit &) {
                    return c.isDigit() || c == QLatin1Char('.') ? c : QChar();
                };
                editing->SetColumn(5, tones);
            }
            grid.SetColWidth(3, 0);
            editing->commit = [this](int row, int col, const QString &t, const QString &old) {
                commits << QStringLiteral("%1,%2:%3->%4").arg(row).arg(col).arg(old, t);
                editing->GetGrid().SetTextMatrix(row, col, t);
            };
            window.resize(500, 300);
            window.show();
            window.activateWindow();
        }
    };

private slots:
    void typingOpensCommitsAndMoves() {
        Fixture f;
        QVERIFY(QTest::qWaitForWindowActive(&f.window));
        Grid &g = f.editing->GetGrid();
        g.SetCurrent(1, 1);
        f.table->setFocus();
        test::Type(QStringLiteral("7x2"));
        QVERIFY(f.text->isVisible());
        QCOMPARE(f.text->text(), QStringLiteral("72")); // the letter was dropped
        test::Key(Qt::Key_Return);
        QVERIFY(!f.text->isVisible());
        QCOMPARE(g.TextMatrix(1, 1), QStringLiteral("72"));
        QCOMPARE(f.commits, QStringList{QStringLiteral("1,1:->72")});
        QCOMPARE(g.Col(), 2); // Enter goes to the next column
    }

    // A key rule sees the text as the key will leave it: typed over the selection, or at the caret; a
    // paste goes through the rule one character at a time the same way.
    void keyRulesSeeTheTextAfterTheKey_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("start");  // selection start, or the caret without a selection
        QTest::addColumn<int>("length"); // selection length; 0: none
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("paste");
        QTest::addColumn<QStringList>("seen");
        QTest::newRow("over all of it") << "D023N" << 0 << 5 << "1" << false << QStringList{"1"};
        QTest::newRow("over a part") << "12345" << 1 << 3 << "9" << false << QStringList{"195"};
        QTest::newRow("at the caret") << "8.5" << 1 << 0 << "8" << false << QStringList{"88.5"};
        QTest::newRow("pasted over all of it") << "D023N" << 0 << 5 << "ab" << true << QStringList{"a", "ab"};
    }
    void keyRulesSeeTheTextAfterTheKey() {
        QFETCH(QString, text);
        QFETCH(int, start);
        QFETCH(int, length);
        QFETCH(QString, typed);
        QFETCH(bool, paste);
        QFETCH(QStringList, seen);
        Fixture f;
        QVERIFY(QTest::qWaitForWindowActive(&f.window));
        QStringList afters;
        ColumnRules rules = f.editing->Column(4);
        rules.editKey = [&afters](QChar c, const KeyEdit &edit) {
            afters << edit.After(c);
            return c;
        };
        f.editing->SetColumn(4, rules);
        Grid &g = f.editing->GetGrid();
        g.SetTextMatrix(1, 4, text);
        g.SetCurrent(1, 4);
        f.table->setFocus();
        test::Key(Qt::Key_Return);
        QVERIFY(f.text->isVisible());
        if (length > 0)
            f.text->setSelection(start, length);
        else
            f.text->setCursorPosition(start);
        if (paste) {
            QGuiApplication::clipboard()->setText(typed);
            QTest::keyClick(f.text, Qt::Key_V, Qt::ControlModifier);
        } else {
            test::Type(typed);
        }
        QCOMPARE(afters, seen);
        QCOMPARE(f.text->text(), seen.last());
    }

    void escapeRestoresAndUnchangedCommitsNothing() {
        Fixture f;
        QVERIFY(QTest::qWaitForWindowActive(&f.window));
        Grid &g = f.editing->GetGrid();
        g.SetTextMatrix(2, 1, QStringLiteral("55"));
        g.SetCurrent(2, 1);
        f.table->setFocus();
        test::Key(Qt::Key_Return);
        QVERIFY(f.text->isVisible());
        QCOMPARE(f.text->selectedText(), QStringLiteral("55"));
        test::Type(QStringLiteral("9"));
        test::Key(Qt::Key_Escape);
        QVERIFY(!f.text->isVisible());
        QCOMPARE(g.TextMatrix(2, 1), QStringLiteral("55"));
        test::Key(Qt::Key_Return);
        test::Key(Qt::Key_Return); // unchanged: no commit
        QVERIFY(f.commits.isEmpty());
    }

    void listAndSkippingRule() {
        Fixture f;
        QVERIFY(QTest::qWaitForWindowActive(&f.window));
        Grid &g = f.editing->GetGrid();
        g.SetTextMatrix(3, 2, QStringLiteral("Stored")); // a value that is not an item
        g.SetCurrent(3, 2);
        f.table->setFocus();
        test::Key(Qt::Key_Return);
        QVERIFY(f.list->isVisible());
        QCOMPARE(f.list->currentIndex(), -1);
        test::Key(Qt::Key_Escape); // ignored by the list
        QVERIFY(f.list->isVisible());
        test::Key(Qt::Key_Return); // unchanged: keeps "Stored"
        QCOMPARE(g.TextMatrix(3, 2), QStringLiteral("Stored"));
        QVERIFY(f.commits.isEmpty());
        QCOMPARE(g.Col(), 4); // the hidden column 3 is skipped
        g.SetCellDisabled(1, 1, true);
        test::Type(QStringLiteral("q"));
        test::Key(Qt::Key_Return);
        QCOMPARE(g.TextMatrix(3, 4), QStringLiteral("Q"));
        QCOMPARE(std::make_pair(g.Row(), g.Col()),
                 std::make_pair(1, 2)); // wraps to row 1, skips disabled (1,1)
        // A disabled cell opens nothing.
        g.SetCurrent(1, 1);
        test::Key(Qt::Key_Return);
        QVERIFY(!f.text->isVisible());
    }

    void scrollingCommitsOrCancels_data() {
        QTest::addColumn<bool>("commits");
        QTest::newRow("scrolling commits") << true;
        QTest::newRow("scrolling cancels") << false;
    }
    void scrollingCommitsOrCancels() {
        QFETCH(bool, commits);
        Fixture f(60);
        f.editing->scrollCommits = commits;
        QVERIFY(QTest::qWaitForWindowActive(&f.window));
        Grid &g = f.editing->GetGrid();
        g.SetTextMatrix(1, 1, QStringLiteral("5"));
        g.SetCurrent(1, 1);
        f.table->setFocus();
        test::Type(QStringLiteral("12"));
        QVERIFY(f.text->isVisible());
        // The wheel turned over the grid, as the user scrolls.
        const QPoint at = f.table->viewport()->rect().center();
        QWheelEvent wheel(at, f.table->viewport()->mapToGlobal(at), QPoint(), QPoint(0, -360), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(f.table->viewport(), &wheel);
        QVERIFY(f.table->verticalScrollBar()->value() > 0);
        QVERIFY(!f.editing->EditorOpen());
        QVERIFY(!f.text->isVisible());
        QCOMPARE(g.TextMatrix(1, 1), commits ? QStringLiteral("12") : QStringLiteral("5"));
    }

    // Tab, Shift+Tab, Up and Down in an open editor never move the grid's current cell under it.
    void keysInAnOpenEditorKeepTheCell_data() {
        QTest::addColumn<int>("col");
        QTest::addColumn<int>("key");
        for (const auto &[name, col] : {std::pair{"text", 1}, {"list", 2}, {"tone", 5}})
            for (const auto &[keyName, key] : {std::pair{"Tab", Qt::Key_Tab},
                                               {"Shift+Tab", Qt::Key_Backtab},
                                               {"Up", Qt::Key_Up},
                                               {"Down", Qt::Key_Down}})
                QTest::addRow("%s, %s", name, keyName) << col << int(key);
    }
    void keysInAnOpenEditorKeepTheCell() {
        QFETCH(int, col);
        QFETCH(int, key);
        Fixture f(6, true);
        QVERIFY(QTest::qWaitForWindowActive(&f.window));
        Grid &g = f.editing->GetGrid();
        for (int row = 1; row <= 5; ++row) {
            g.SetTextMatrix(row, 2, QStringLiteral("On"));
            g.SetTextMatrix(row, 5, QStringLiteral("71.9"));
        }
        g.SetCurrent(3, col);
        f.table->setFocus();
        test::Key(Qt::Key_Return);
        QVERIFY(f.editing->EditorOpen());
        QWidget *editor = QApplication::focusWidget();
        if (key == Qt::Key_Backtab)
            QTest::keyClick(editor, Qt::Key_Backtab, Qt::ShiftModifier);
        else
            QTest::keyClick(editor, Qt::Key(key));
        QCOMPARE(std::make_pair(g.Row(), g.Col()), std::make_pair(3, col));
        QVERIFY(f.editing->EditorOpen());
        QCOMPARE(QApplication::focusWidget(), editor);
    }

    // Pasted or dropped text goes into a cell editor only as far as it could have been typed.
    void pasteIntoCellEditors_data() {
        QTest::addColumn<int>("col");
        QTest::addColumn<int>("route");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("stored");
        for (const auto &[name, route] : test::PasteRoutes()) {
            QTest::addRow("digits, %s", name)
                << 1 << int(route) << QStringLiteral("1a,2\u00e93\n4") << QStringLiteral("1234");
            QTest::addRow("upper case, %s", name)
                << 4 << int(route) << QStringLiteral("a,\u00e9") << QStringLiteral("A,\u00c9");
            if (route != test::PasteRoute::ContextMenu) // the drop-down's box has no menu of its own
                QTest::addRow("tone, %s", name)
                    << 5 << int(route) << QStringLiteral("8x8.5D") << QStringLiteral("88.5");
        }
    }
    void pasteIntoCellEditors() {
        QFETCH(int, col);
        QFETCH(int, route);
        QFETCH(QString, pasted);
        QFETCH(QString, stored);
        Fixture f(6, true);
        QVERIFY(QTest::qWaitForWindowActive(&f.window));
        Grid &g = f.editing->GetGrid();
        g.SetTextMatrix(2, 5, QStringLiteral("71.9"));
        g.SetCurrent(2, col);
        f.table->setFocus();
        test::Key(Qt::Key_Return);
        QVERIFY(f.editing->EditorOpen());
        QWidget *keys = QApplication::focusWidget();
        QLineEdit *box = col == 5 ? f.tone->lineEdit() : qobject_cast<QLineEdit *>(keys);
        QVERIFY(box);
        box->clear();
        QVERIFY(test::Paste(box, test::PasteRoute(route), pasted, keys));
        QCOMPARE(box->text(), stored);
        test::Key(Qt::Key_Return);
        QCOMPARE(g.TextMatrix(2, col), stored);
    }

    // The channel grid's name column: a pasted "a,\u00e9" is stored as the "A" that typing gives.
    void pastedChannelNameFollowsTheNameRule() {
        test::DialogState s;
        frmChannel window(s.state);
        QVERIFY(test::ShowActive(window));
        Grid &g = window.GetGrid();
        g.SetCurrent(1, col::Rx);
        window.ChannelGrid->setFocus();
        test::Type(QStringLiteral("145"));
        test::Key(Qt::Key_Return);
        g.SetCurrent(1, col::Name);
        window.ChannelGrid->setFocus();
        test::Key(Qt::Key_Return);
        QVERIFY(window.TxtChannel->isVisible());
        QVERIFY(test::Paste(window.TxtChannel, test::PasteRoute::CtrlV, QStringLiteral("a,\u00e9")));
        QCOMPARE(window.TxtChannel->text(), QStringLiteral("A"));
        test::Key(Qt::Key_Return);
        window.SaveData();
        QCOMPARE(GetChannelName(s.image(), 1).trimmed(), QStringLiteral("A"));
    }

    // The tone drop-down opens on the cell's own item, so its list shows that tone selected.
    void toneListOpensOnTheCellsItem() {
        Fixture f(6, true);
        QVERIFY(QTest::qWaitForWindowActive(&f.window));
        Grid &g = f.editing->GetGrid();
        const auto open = [&](int row, const QString &cell) {
            g.SetTextMatrix(row, 5, cell);
            g.SetCurrent(row, 5);
            f.table->setFocus();
            test::Key(Qt::Key_Return);
            const int index = f.tone->currentIndex();
            const QString shown = f.tone->currentText();
            f.editing->CancelOpen();
            return std::make_pair(index, shown);
        };
        QCOMPARE(open(1, QStringLiteral("67.0")), std::make_pair(1, QStringLiteral("67.0")));
        QCOMPARE(open(2, QStringLiteral("88.5")), std::make_pair(3, QStringLiteral("88.5")));
        QCOMPARE(open(3, QStringLiteral("None")), std::make_pair(0, QStringLiteral("None")));
        // A tone between the listed ones: nothing in the list is selected, the text stays.
        QCOMPARE(open(4, QStringLiteral("88.6")), std::make_pair(-1, QStringLiteral("88.6")));
    }

    // A disabled cell is painted with a grey background that stands out from a normal cell.
    void disabledCellLooksGrey() {
        Fixture f;
        QVERIFY(QTest::qWaitForWindowActive(&f.window));
        Grid &g = f.editing->GetGrid();
        g.SetCellDisabled(1, 1, true);
        g.SetTextMatrix(1, 1, QStringLiteral("Off"));
        g.SetCurrent(3, 4);
        const QImage shot = f.table->viewport()->grab().toImage();
        const auto pixel = [&](int row, int col) {
            const QRect cell = f.table->visualRect(f.table->model()->index(row - 1, col - 1));
            return shot.pixelColor(cell.topLeft() + QPoint(3, 3));
        };
        const QColor disabled = pixel(1, 1), normal = pixel(1, 2);
        QVERIFY2(std::abs(disabled.red() - disabled.green()) < 16 &&
                     std::abs(disabled.green() - disabled.blue()) < 16,
                 qPrintable(disabled.name())); // grey
        QVERIFY2(normal.lightness() - disabled.lightness() >= 40,
                 qPrintable(disabled.name() + QLatin1String(" on ") + normal.name()));
    }
};

QTEST_MAIN(TestGridEditing)
#include "test_grid_editing.moc"
