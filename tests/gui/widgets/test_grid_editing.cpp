#include "gui/widgets/grid_editing.h"
#include "support/gui_support.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QtTest>

using namespace velor;

// A small grid: column 1 text (digits only, Enter to next column), column 2 list, column 3 hidden,
// column 4 text with the skipping rule.
class TestGridEditing : public QObject {
    Q_OBJECT

    struct Fixture {
        QWidget window;
        QTableWidget *table;
        QLineEdit *text;
        QComboBox *list;
        GridEditing *editing;
        QStringList commits;

        Fixture() {
            table = new QTableWidget(&window);
            auto *layout = new QVBoxLayout(&window);
            layout->addWidget(table);
            text = new QLineEdit(table->viewport());
            list = new QComboBox(table->viewport());
            Grid grid(table);
            grid.SetSize(4, 5);
            editing = new GridEditing(grid, text, list, nullptr);
            ColumnRules digits;
            digits.kind = EditorKind::Text;
            digits.maxLength = 4;
            digits.openKey = [](QChar c) { return c.isDigit() ? c : QChar(); };
            digits.editKey = [](QChar c, const QString &, bool) { return c.isDigit() ? c : QChar(); };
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
            upper.editKey = [](QChar c, const QString &, bool) { return c.toUpper(); };
            editing->SetColumn(4, upper);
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

    void scrollingCommits() {
        Fixture f;
        QVERIFY(QTest::qWaitForWindowActive(&f.window));
        Grid &g = f.editing->GetGrid();
        g.SetCurrent(1, 1);
        f.table->setFocus();
        test::Type(QStringLiteral("12"));
        f.editing->CommitOpen();
        QCOMPARE(g.TextMatrix(1, 1), QStringLiteral("12"));
    }
};

QTEST_MAIN(TestGridEditing)
#include "test_grid_editing.moc"
