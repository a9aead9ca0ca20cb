#pragma once

#include <QModelIndex>
#include <QObject>
#include <QPalette>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QStyledItemDelegate>

#include <functional>
#include <optional>
#include <vector>

class QComboBox;
class QKeyEvent;
class QLineEdit;
class QTableView;
class QWidget;

namespace velor {

// A cell's data under this role is true while the cell is disabled (grey, no editor).
constexpr int kCellDisabledRole = Qt::UserRole + 1;

// What a screen reader says for a grid cell: its column caption, its row caption and its value
// ("Frequency, 5, 145.500"), the parts that are empty left out.
QString CellSpeech(const QModelIndex &index);

// True for a dark palette (light text on dark windows), judged by the window colour's lightness: the
// colours drawn by the program itself follow it.
bool IsDarkPalette(const QPalette &palette);

// The grid contract: a table view addressed like the radio's grids, with row 0 the fixed header row
// and column 0 the fixed caption column (the table's own headers), data cells from (1, 1).
// A QTableWidget holds its cell texts itself; any other model makes them from its own data, and
// SetTextMatrix on its cells changes nothing unless the model takes the text.
class Grid {
public:
    explicit Grid(QTableView *table);

    QTableView *Table() const { return table; }
    // Sets the size including the fixed row and column (rows x cols as the radio's grids count them);
    // a model other than a QTableWidget's has its own size.
    void SetSize(int rows, int cols);
    int Rows() const;
    int Cols() const;
    QString TextMatrix(int row, int col) const;
    void SetTextMatrix(int row, int col, const QString &text);
    // Column width in points (1/72 inch); 0 hides the column.
    void SetColWidth(int col, int points);
    bool ColVisible(int col) const;
    int Row() const;
    int Col() const;
    // Moves the current cell; a selection of several whole rows stays while the cell is inside it, and
    // a selection stays while the cell does not move.
    void SetCurrent(int row, int col);
    // A disabled cell has the grey-text background and opens no editor.
    bool CellDisabled(int row, int col) const;
    void SetCellDisabled(int row, int col, bool disabled);

private:
    QTableView *table;
};

// A borderless, centred text box that edits the cells of `table` in place (hidden until a cell opens).
QLineEdit *CellTextEditor(QTableView *table, const QString &name);

enum class EditorKind { None, Text, List, Tone };

// A character about to go into an open editor: the editor's text and the part of it the character
// replaces (the selection, or nothing at the caret). Key rules judge the text as the key leaves it.
struct KeyEdit {
    QString text;
    qsizetype at = 0;
    qsizetype replaced = 0;
    // The text once `c` has gone in.
    QString After(QChar c) const { return QString(text).replace(at, replaced, QString(c)); }
};
enum class EscRule { RestoreAndClose, RestoreKeepOpen, Ignore };
enum class EnterMove { NextColumn, NextCell, Stay };

// How one column is edited in place.
struct ColumnRules {
    EditorKind kind = EditorKind::None;
    int maxLength = 0;
    // A character typed on the grid: the character the text editor opens with, or null when the key
    // opens nothing (Enter always opens).
    std::function<QChar(QChar)> openKey;
    // A character typed on the grid that opens the text editor empty (when openKey does not take it).
    std::function<bool(QChar)> openEmptyKey;
    // A character typed or pasted in the editor: the character to insert (possibly changed), or null to
    // drop it; `edit` tells where it goes, so the rule judges the text as it will be after the key.
    std::function<QChar(QChar typed, const KeyEdit &edit)> editKey;
    // The items of a list editor, for a row.
    std::function<QStringList(int row)> items;
    EscRule esc = EscRule::RestoreAndClose;
    EnterMove enter = EnterMove::NextCell;
    // A tone or list cell: a character typed on the grid opens the editor with it (a tone typed in, an
    // item chosen by its first letters), as a text cell does; otherwise only Enter or a click opens it.
    bool typingOpens = false;
};

class GridEditing;

// The delegate of every grid: paints disabled cells grey and, for a grid with in-place editing, gives
// the editor of a cell by its column's rules: the window's text box, tone drop-down or list, filled
// with the cell's value and placed over the cell. The editors belong to the window and are shared, so
// "destroying" one hides it; values are never written by the delegate but by the window's commit rule.
class GridCellDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit GridCellDelegate(QTableView *table);

    void SetEditing(GridEditing *edit) { editing = edit; }
    // The editor the column's rules give for the cell, or null (no editor, or a tone cell shown empty).
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *, QAbstractItemModel *, const QModelIndex &) const override {}
    void updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const override;
    void destroyEditor(QWidget *editor, const QModelIndex &index) const override;

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override;

private:
    QTableView *table;
    QPointer<GridEditing> editing;
};

// The in-place editing pattern shared by every table editor: one text box and two drop-downs that
// open over the current cell, filter keys per column, and commit through the window's rules.
// It lives inside the grid's table and goes with it, so it never watches a table that is gone; the
// editor widgets belong to the window (several grids of one window may share them) and are let go
// when the table goes.
class GridEditing : public QObject {
    Q_OBJECT
public:
    GridEditing(Grid grid, QLineEdit *textEditor, QComboBox *listEditor, QComboBox *toneEditor);
    ~GridEditing() override;

    Grid &GetGrid() { return grid; }
    void SetColumn(int col, ColumnRules rules);
    const ColumnRules &Column(int col) const;

    // Window rules. Before an editor opens the window may move the current cell (redirect).
    std::function<void(int row, int &col)> redirect;
    // The edited text differs from the old value: normalise, reject or write the cell and its
    // dependants. Runs with the editor already hidden.
    std::function<void(int row, int col, const QString &text, const QString &oldText)> commit;
    // The commit runs even when the text is unchanged (a list item chosen for several rows at once);
    // asked only when the user confirmed the editor with Enter or picked an item, not when it was left.
    std::function<bool(int row, int col)> commitUnchanged;
    // Where Enter goes after a commit (default: the skipping rule, wrapping rows).
    std::function<std::pair<int, int>(int row, int col, EnterMove move)> nextCell;

    // Enter on the grid opens the editor (true) or moves on by the next-cell rule (false).
    bool enterOpens = true;
    // Scrolling the grid commits an open editor (true) or cancels it, putting the old text back (false).
    bool scrollCommits = true;
    // Cancels whichever editor is open: the cell keeps its old value.
    void CancelOpen();

    // Opens the editor of the current cell; `typed` is the character that opened it, if any.
    void Open(QChar typed = QChar());
    // Commits whichever editor is open (text editor first); no move.
    void CommitOpen();
    bool EditorOpen() const;
    int EditRow() const { return editRow; }
    int EditCol() const { return editCol; }
    QString OldValue() const { return oldValue; }
    // While `commit` runs for a list editor: the index of the item chosen in the list (-1 when none was
    // chosen). Windows take list values by index, never by their translated text.
    int ChosenIndex() const { return chosenIndex; }
    // The default next-cell rule: next column, wrapping to column 1 of the next row and from the last
    // row to row 1, skipping hidden columns and disabled cells.
    std::pair<int, int> SkippingNext(int row, int col) const;

    bool eventFilter(QObject *watched, QEvent *event) override;

signals:
    void committed(int row, int col);

private:
    friend class GridCellDelegate;
    bool HandleGridKey(QKeyEvent *event);
    bool HandleEditorKey(QWidget *editor, QKeyEvent *event);
    // One character pasted or dropped into the open text or tone editor, through the column's key rule.
    void TypeInto(QWidget *editor, QChar typed);
    void CommitEditor(QWidget *editor);
    void HideEditor(QWidget *editor);
    void Move(EnterMove move);
    QWidget *OpenEditor() const;
    // The editors that still exist: text editor first, then the tone and list drop-downs.
    std::vector<QWidget *> Editors() const;
    void OnFocusChanged(QWidget *old, QWidget *now);

    Grid grid;
    QPointer<GridCellDelegate> delegate;
    // What the filters compare events against; guarded, since a shared editor may go first.
    QPointer<QWidget> viewport;
    QPointer<QLineEdit> text;
    QPointer<QComboBox> list;
    QPointer<QComboBox> tone;
    std::vector<ColumnRules> columns;
    int editRow = -1;
    int editCol = -1;
    QString oldValue;
    int chosenIndex = -1;
    // The open editor was confirmed (Enter, or an item picked from its drop-down).
    bool confirmed = false;
    QPointer<QWidget> openEditor;
    // The paste rules put on the editors; they go with this grid, the editors may stay.
    std::vector<QPointer<QObject>> pasteRules;
};

} // namespace velor
