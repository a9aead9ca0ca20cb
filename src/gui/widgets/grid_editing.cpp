#include "gui/widgets/grid_editing.h"

#include "gui/widgets/dialog_keys.h"
#include "gui/widgets/text_size.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTableView>
#include <QTableWidget>

#include <cstdlib>
#include <utility>

namespace velor {

namespace {

// A cell of a grid that holds its own texts, spoken with its column and row.
class CellItem : public QTableWidgetItem {
public:
    QVariant data(int role) const override {
        if (role == Qt::AccessibleTextRole && tableWidget())
            return CellSpeech(tableWidget()->model()->index(row(), column()));
        return QTableWidgetItem::data(role);
    }
    QTableWidgetItem *clone() const override { return new CellItem(*this); }
};

QTableWidgetItem *ItemAt(QTableWidget *table, int row, int col) {
    QTableWidgetItem *item = table->item(row - 1, col - 1);
    if (!item) {
        item = new CellItem();
        item->setTextAlignment(Qt::AlignCenter);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        table->setItem(row - 1, col - 1, item);
    }
    return item;
}

// Where a character typed into a text box goes: over the selection, or at the caret.
KeyEdit EditAt(const QLineEdit *box) {
    KeyEdit edit;
    edit.text = box->text();
    if (box->hasSelectedText()) {
        edit.at = box->selectionStart();
        edit.replaced = box->selectionLength();
    } else {
        edit.at = box->cursorPosition();
    }
    return edit;
}

bool IsEnter(const QKeyEvent *e) {
    return e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
}

// The caption of the fixed corner cell (row 0, column 0), kept over the table's corner.
class CornerLabel : public QLabel {
public:
    explicit CornerLabel(QTableView *table) : QLabel(table), table(table) {
        setObjectName(QStringLiteral("CornerLabel"));
        setAlignment(Qt::AlignCenter);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFont(table->horizontalHeader()->font());
        table->installEventFilter(this);
        table->horizontalHeader()->installEventFilter(this);
        table->verticalHeader()->installEventFilter(this);
    }
    bool eventFilter(QObject *, QEvent *event) override {
        if (event->type() == QEvent::Resize || event->type() == QEvent::Show ||
            event->type() == QEvent::LayoutRequest)
            Place();
        return false;
    }
    void Place() {
        const int f = table->frameWidth();
        setGeometry(f, f, table->verticalHeader()->width(), table->horizontalHeader()->height());
        raise();
    }

private:
    QTableView *table;
};
} // namespace

QString CellSpeech(const QModelIndex &index) {
    const QAbstractItemModel *model = index.model();
    if (!model)
        return {};
    QStringList parts;
    for (const QString &part :
         {model->headerData(index.column(), Qt::Horizontal).toString(),
          model->headerData(index.row(), Qt::Vertical).toString(), index.data(Qt::DisplayRole).toString()})
        if (!part.simplified().isEmpty())
            parts << part.simplified();
    return parts.join(QStringLiteral(", "));
}

bool IsDarkPalette(const QPalette &palette) {
    return palette.color(QPalette::Window).lightness() < palette.color(QPalette::WindowText).lightness();
}

QLineEdit *CellTextEditor(QTableView *table, const QString &name) {
    auto *editor = new QLineEdit(table->viewport());
    editor->setObjectName(name);
    editor->setFrame(false);
    editor->setAlignment(Qt::AlignCenter);
    editor->hide();
    return editor;
}

Grid::Grid(QTableView *table) : table(table) {
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setSelectionBehavior(QAbstractItemView::SelectItems);
    table->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    table->verticalHeader()->setDefaultAlignment(Qt::AlignCenter);
    table->horizontalHeader()->setSectionsClickable(false);
    table->verticalHeader()->setSectionsClickable(false);
    if (!qobject_cast<GridCellDelegate *>(table->itemDelegate()))
        table->setItemDelegate(new GridCellDelegate(table));
}

void Grid::SetSize(int rows, int cols) {
    auto *widget = qobject_cast<QTableWidget *>(table);
    if (!widget)
        return;
    widget->setRowCount(rows - 1);
    widget->setColumnCount(cols - 1);
    for (int c = 1; c < cols; ++c)
        if (!widget->horizontalHeaderItem(c - 1))
            widget->setHorizontalHeaderItem(c - 1, new QTableWidgetItem());
    for (int r = 1; r < rows; ++r) {
        if (!widget->verticalHeaderItem(r - 1))
            widget->setVerticalHeaderItem(r - 1, new QTableWidgetItem());
        for (int c = 1; c < cols; ++c)
            ItemAt(widget, r, c);
    }
}

int Grid::Rows() const {
    return table->model()->rowCount() + 1;
}
int Grid::Cols() const {
    return table->model()->columnCount() + 1;
}

QString Grid::TextMatrix(int row, int col) const {
    if (row == 0 && col == 0) {
        const auto *corner =
            table->findChild<QLabel *>(QStringLiteral("CornerLabel"), Qt::FindDirectChildrenOnly);
        return corner ? corner->text() : QString();
    }
    const QAbstractItemModel *model = table->model();
    if (row == 0)
        return model->headerData(col - 1, Qt::Horizontal).toString();
    if (col == 0)
        return model->headerData(row - 1, Qt::Vertical).toString();
    return model->index(row - 1, col - 1).data().toString();
}

void Grid::SetTextMatrix(int row, int col, const QString &text) {
    if (row == 0 && col == 0) {
        auto *corner = table->findChild<QLabel *>(QStringLiteral("CornerLabel"), Qt::FindDirectChildrenOnly);
        if (!corner)
            corner = new CornerLabel(table);
        corner->setText(text);
        static_cast<CornerLabel *>(corner)->Place();
        corner->show();
        return;
    }
    QAbstractItemModel *model = table->model();
    if (row == 0) {
        model->setHeaderData(col - 1, Qt::Horizontal, text);
        return;
    }
    if (col == 0) {
        model->setHeaderData(row - 1, Qt::Vertical, text);
        return;
    }
    if (auto *widget = qobject_cast<QTableWidget *>(table))
        ItemAt(widget, row, col)->setText(text);
    else
        model->setData(model->index(row - 1, col - 1), text);
}

void Grid::SetColWidth(int col, int points) {
    // Widths follow the text size, so the captions and values that fitted still fit.
    const int pixels = int(points * TextScale() * table->logicalDpiX() / 72.0 + 0.5);
    if (col == 0) {
        table->verticalHeader()->setFixedWidth(pixels);
        return;
    }
    table->setColumnHidden(col - 1, points == 0);
    if (points > 0)
        table->setColumnWidth(col - 1, pixels);
}

bool Grid::ColVisible(int col) const {
    return col == 0 || !table->isColumnHidden(col - 1);
}

int Grid::Row() const {
    return table->currentIndex().row() + 1;
}
int Grid::Col() const {
    return table->currentIndex().column() + 1;
}

void Grid::SetCurrent(int row, int col) {
    QItemSelectionModel *selection = table->selectionModel();
    const QModelIndex index = table->model()->index(row - 1, col - 1);
    if (table->selectionMode() == QAbstractItemView::ExtendedSelection && row >= 1 &&
        selection->isRowSelected(row - 1, QModelIndex()) && selection->selectedRows().size() > 1) {
        selection->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
        return;
    }
    // Staying on the current cell keeps the cells selected with it (a column selection being typed into).
    if (index == table->currentIndex() && selection->isSelected(index))
        return;
    table->setCurrentIndex(index);
}

bool Grid::CellDisabled(int row, int col) const {
    return table->model()->index(row - 1, col - 1).data(kCellDisabledRole).toBool();
}

void Grid::SetCellDisabled(int row, int col, bool disabled) {
    if (auto *widget = qobject_cast<QTableWidget *>(table))
        ItemAt(widget, row, col)->setData(kCellDisabledRole, disabled);
    else
        table->model()->setData(table->model()->index(row - 1, col - 1), disabled, kCellDisabledRole);
}

GridCellDelegate::GridCellDelegate(QTableView *table) : QStyledItemDelegate(table), table(table) {}

void GridCellDelegate::initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const {
    QStyledItemDelegate::initStyleOption(option, index);
    if (!index.data(kCellDisabledRole).toBool())
        return;
    // The system's grey-text colour as the background; its text stays readable on it.
    const QPalette &palette = table->palette();
    QColor grey = palette.color(QPalette::Disabled, QPalette::Text);
    if (std::abs(grey.lightness() - palette.color(QPalette::Base).lightness()) < 48)
        grey = palette.color(QPalette::Mid); // a theme whose grey text hardly differs from the cells
    if (IsDarkPalette(palette)) {
        // With a dark palette a grey a little lighter than the cells: the light text stays readable on it.
        const QColor base = palette.color(QPalette::Base), text = palette.color(QPalette::Text);
        grey = QColor::fromRgbF(base.redF() * 0.7f + text.redF() * 0.3f,
                                base.greenF() * 0.7f + text.greenF() * 0.3f,
                                base.blueF() * 0.7f + text.blueF() * 0.3f);
    }
    option->backgroundBrush = grey;
    // The text in whichever of the palette's text and cell colours stands out more on the grey (a dark
    // palette's grey is a mid grey, where its light text may be the weaker choice).
    const QColor text = palette.color(QPalette::Text), base = palette.color(QPalette::Base);
    option->palette.setColor(QPalette::Text, std::abs(text.lightness() - grey.lightness()) >=
                                                     std::abs(base.lightness() - grey.lightness())
                                                 ? text
                                                 : base);
}

QWidget *GridCellDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &,
                                        const QModelIndex &index) const {
    if (!editing)
        return nullptr;
    QWidget *editor = nullptr;
    switch (editing->Column(index.column() + 1).kind) {
    case EditorKind::None:
        break;
    case EditorKind::Text:
        editor = editing->text.data();
        break;
    case EditorKind::Tone:
        if (!index.data().toString().isEmpty())
            editor = editing->tone.data();
        break;
    case EditorKind::List:
        editor = editing->list.data();
        break;
    }
    if (editor && editor->parentWidget() != parent)
        editor->setParent(parent);
    return editor;
}

void GridCellDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const {
    if (!editing)
        return;
    const ColumnRules &rules = editing->Column(index.column() + 1);
    const QString cell = index.data().toString();
    if (editor == editing->text.data()) {
        QLineEdit *text = editing->text.data();
        text->setMaxLength(rules.maxLength > 0 ? rules.maxLength : 32767);
        text->setText(cell);
        text->selectAll();
    } else if (editor == editing->tone.data()) {
        QComboBox *tone = editing->tone.data();
        if (tone->isEditable()) {
            // The list opens on the cell's own item (none for a tone between the listed ones).
            tone->setCurrentIndex(tone->findText(cell));
            tone->setEditText(cell);
            tone->lineEdit()->selectAll();
        } else { // a plain list: the cell's item, or the cell's text over no item
            tone->setPlaceholderText(cell);
            tone->setCurrentIndex(tone->findText(cell));
        }
    } else if (editor == editing->list.data()) {
        QComboBox *list = editing->list.data();
        list->clear();
        list->addItems(rules.items ? rules.items(index.row() + 1) : QStringList());
        // A stored value that is not an item stays shown and is kept unless another item is chosen.
        list->setPlaceholderText(cell);
        list->setCurrentIndex(list->findText(cell));
    }
}

void GridCellDelegate::updateEditorGeometry(QWidget *editor, const QStyleOptionViewItem &,
                                            const QModelIndex &index) const {
    // Drop-downs stand one pixel out of the cell on every side, the text box fills it.
    const int grow = qobject_cast<QComboBox *>(editor) ? 1 : 0;
    const QRect cell = table->visualRect(index);
    editor->setGeometry(cell.adjusted(-grow, -grow, grow - 1, grow - 1));
}

void GridCellDelegate::destroyEditor(QWidget *editor, const QModelIndex &) const {
    editor->hide();
}

GridEditing::GridEditing(Grid g, QLineEdit *textEditor, QComboBox *listEditor, QComboBox *toneEditor)
    : QObject(g.Table()), grid(g), delegate(qobject_cast<GridCellDelegate *>(g.Table()->itemDelegate())),
      viewport(g.Table()->viewport()), text(textEditor), list(listEditor), tone(toneEditor) {
    QTableView *table = grid.Table();
    if (!delegate) { // a window put a delegate of its own on the table: the grid's own comes back
        delegate = new GridCellDelegate(table);
        table->setItemDelegate(delegate);
    }
    delegate->SetEditing(this);
    table->installEventFilter(this);
    viewport->installEventFilter(this);
    for (QWidget *w : Editors()) {
        w->installEventFilter(this);
        w->hide();
    }
    if (tone && tone->lineEdit())
        tone->lineEdit()->installEventFilter(this);
    // Pasted or dropped text goes into an open editor as if typed, through the column's key rule.
    if (text)
        pasteRules.emplace_back(PasteAsTyped(
            text, [this](QChar c) { TypeInto(text.data(), c); }, nullptr,
            [this] { return openEditor.data() == text.data(); }));
    if (tone && tone->lineEdit())
        pasteRules.emplace_back(PasteAsTyped(
            tone->lineEdit(), [this](QChar c) { TypeInto(tone.data(), c); }, tone,
            [this] { return openEditor.data() == tone.data(); }));
    const auto scrolled = [this] {
        if (scrollCommits)
            CommitOpen();
        else
            CancelOpen();
    };
    connect(table->verticalScrollBar(), &QScrollBar::valueChanged, this, scrolled);
    connect(table->horizontalScrollBar(), &QScrollBar::valueChanged, this, scrolled);
    connect(qApp, &QApplication::focusChanged, this, &GridEditing::OnFocusChanged);
    // An item picked from a drop-down is a choice even when it is the item the cell already shows.
    for (QComboBox *combo : {list.data(), tone.data()})
        if (combo)
            connect(combo, &QComboBox::activated, this, [this, combo] {
                if (openEditor.data() == combo)
                    confirmed = true;
            });
}

GridEditing::~GridEditing() {
    // The table is going; editors that belong to the window (and may serve another grid) stay, without
    // this grid's filter.
    for (QWidget *w : Editors())
        w->removeEventFilter(this);
    if (tone && tone->lineEdit())
        tone->lineEdit()->removeEventFilter(this);
    for (const QPointer<QObject> &rule : pasteRules)
        delete rule.data();
}

std::vector<QWidget *> GridEditing::Editors() const {
    std::vector<QWidget *> editors;
    for (QWidget *w : {static_cast<QWidget *>(text.data()), static_cast<QWidget *>(tone.data()),
                       static_cast<QWidget *>(list.data())})
        if (w)
            editors.push_back(w);
    return editors;
}

void GridEditing::SetColumn(int col, ColumnRules rules) {
    if (col >= int(columns.size()))
        columns.resize(size_t(col) + 1);
    columns[size_t(col)] = std::move(rules);
}

const ColumnRules &GridEditing::Column(int col) const {
    static const ColumnRules none;
    return (col >= 0 && col < int(columns.size())) ? columns[size_t(col)] : none;
}

bool GridEditing::EditorOpen() const {
    return !openEditor.isNull();
}

QWidget *GridEditing::OpenEditor() const {
    return openEditor.data();
}

void GridEditing::Open(QChar typed) {
    CommitOpen();
    const int row = grid.Row(), col = grid.Col();
    if (row < 1 || col < 1 || !grid.ColVisible(col) || grid.CellDisabled(row, col))
        return;
    QTableView *table = grid.Table();
    const QModelIndex index = table->model()->index(row - 1, col - 1);
    QStyleOptionViewItem option;
    option.rect = table->visualRect(index);
    QWidget *editor = delegate ? delegate->createEditor(table->viewport(), option, index) : nullptr;
    if (!editor)
        return;
    delegate->setEditorData(editor, index);
    delegate->updateEditorGeometry(editor, option, index);
    if (editor == text.data() && !typed.isNull()) { // the key that opened the box is its first character
        text->setText(QString(typed));
        text->setCursorPosition(1);
    }
    editRow = row;
    editCol = col;
    oldValue = index.data().toString();
    confirmed = false;
    openEditor = editor;
    editor->show();
    editor->raise();
    editor->setFocus(Qt::OtherFocusReason);
}

void GridEditing::CommitEditor(QWidget *editor) {
    if (!editor || openEditor.data() != editor)
        return;
    QString value;
    int index = -1;
    if (editor == text) {
        value = text->text();
    } else if (editor == tone) {
        value = tone->isEditable() || tone->currentIndex() >= 0 ? tone->currentText() : oldValue;
    } else {
        index = list->currentIndex();
        value = index < 0 ? oldValue : list->currentText();
    }
    openEditor = nullptr;
    HideEditor(editor);
    const int row = editRow, col = editCol;
    // An unchanged text is committed only when the user confirmed it (Enter or an item picked); an
    // editor merely left, by a click elsewhere, changes nothing.
    const bool wasConfirmed = std::exchange(confirmed, false);
    if (value == oldValue && !(wasConfirmed && commitUnchanged && commitUnchanged(row, col)))
        return;
    chosenIndex = index;
    if (commit)
        commit(row, col, value, oldValue);
    else
        grid.SetTextMatrix(row, col, value);
    chosenIndex = -1;
    emit committed(row, col);
}

void GridEditing::HideEditor(QWidget *editor) {
    // Hand the focus back to the grid first: a focused widget that hides passes the focus on as if
    // Tab had been pressed, and the grid would move its current cell.
    QWidget *focus = QApplication::focusWidget();
    if (focus && (focus == editor || editor->isAncestorOf(focus)))
        grid.Table()->setFocus(Qt::OtherFocusReason);
    if (delegate)
        delegate->destroyEditor(editor, grid.Table()->model()->index(editRow - 1, editCol - 1));
    else
        editor->hide();
}

void GridEditing::CancelOpen() {
    QWidget *editor = openEditor.data();
    if (!editor)
        return;
    openEditor = nullptr;
    HideEditor(editor);
    grid.SetTextMatrix(editRow, editCol, oldValue);
}

void GridEditing::CommitOpen() {
    // Text editor first, then the drop-downs.
    for (QWidget *w : Editors())
        if (openEditor.data() == w)
            CommitEditor(w);
}

std::pair<int, int> GridEditing::SkippingNext(int row, int col) const {
    const int rows = grid.Rows(), cols = grid.Cols();
    for (int guard = 0; guard < rows * cols; ++guard) {
        ++col;
        if (col >= cols) {
            col = 1;
            ++row;
            if (row >= rows)
                row = 1;
        }
        if (grid.ColVisible(col) && !grid.CellDisabled(row, col))
            break;
    }
    return {row, col};
}

void GridEditing::Move(EnterMove move) {
    int row = grid.Row(), col = grid.Col();
    std::pair<int, int> next{row, col};
    if (nextCell)
        next = nextCell(row, col, move);
    else if (move == EnterMove::NextColumn)
        next = {row, std::min(col + 1, grid.Cols() - 1)};
    else if (move == EnterMove::NextCell)
        next = SkippingNext(row, col);
    grid.SetCurrent(next.first, next.second);
}

bool GridEditing::HandleGridKey(QKeyEvent *event) {
    // A key that reaches the grid while an editor is open is one the editor dropped (Up and Down in a
    // text box, Page Up...): it must not move the current cell under the editor.
    if (EditorOpen())
        return true;
    int col = grid.Col();
    const int row = grid.Row();
    if (row < 1 || col < 1)
        return false;
    if (IsEnter(event)) {
        if (!enterOpens) {
            Move(Column(col).enter);
            return true;
        }
        if (redirect) {
            redirect(row, col);
            grid.SetCurrent(row, col);
        }
        Open();
        return true;
    }
    const QString typed = event->text();
    if (typed.size() != 1 || !typed[0].isPrint())
        return false; // navigation keys move the current cell as usual
    const Qt::KeyboardModifiers mods = event->modifiers();
    if ((mods & Qt::ControlModifier) && !(mods & Qt::AltModifier))
        return false; // a command (Ctrl+A selects all), not a typed character
    if (redirect) {
        redirect(row, col);
        grid.SetCurrent(row, col);
    }
    const ColumnRules &rules = Column(grid.Col());
    if (rules.kind == EditorKind::Text) {
        const QChar opening = rules.openKey ? rules.openKey(typed[0]) : QChar();
        if (!opening.isNull()) {
            Open(opening);
        } else if (rules.openEmptyKey && rules.openEmptyKey(typed[0])) {
            Open();
            if (openEditor.data() == text.data())
                text->clear();
        }
    } else if (rules.typingOpens && (rules.kind == EditorKind::Tone || rules.kind == EditorKind::List)) {
        // The key is judged as the first character of an empty editor: it replaces what the cell shows.
        const QChar first = rules.editKey ? rules.editKey(typed[0], KeyEdit{}) : typed[0];
        if (first.isNull())
            return true;
        Open();
        if (openEditor && openEditor.data() == tone.data() && tone->lineEdit()) {
            tone->lineEdit()->setText(QString(first));
        } else if (openEditor && openEditor.data() == list.data()) {
            QKeyEvent key(QEvent::KeyPress, event->key(), event->modifiers(), QString(first));
            QApplication::sendEvent(list.data(), &key);
        }
    }
    return true;
}

bool GridEditing::HandleEditorKey(QWidget *editor, QKeyEvent *event) {
    const ColumnRules &rules = Column(editCol);
    // Tab and Shift+Tab are dropped: passed on, they would make the grid move its current cell.
    if (event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab)
        return true;
    if (IsEnter(event)) {
        confirmed = true;
        CommitEditor(editor);
        grid.Table()->setFocus();
        Move(rules.enter);
        return true;
    }
    if (event->key() == Qt::Key_Escape) {
        switch (rules.esc) {
        case EscRule::RestoreAndClose:
            CancelOpen();
            break;
        case EscRule::RestoreKeepOpen:
            if (editor == text) {
                text->setText(oldValue);
                text->selectAll();
            } else if (editor == tone && tone->isEditable()) {
                tone->setEditText(oldValue);
                tone->lineEdit()->selectAll();
            } else if (editor == tone) {
                tone->setCurrentIndex(tone->findText(oldValue));
            }
            break;
        case EscRule::Ignore:
            break;
        }
        return true;
    }
    if (event->key() == Qt::Key_Backspace)
        return false;
    const QString typed = event->text();
    if (typed.size() != 1 || !typed[0].isPrint())
        return false; // arrows, Home, Delete... keep their usual meaning
    if (!rules.editKey)
        return false;
    KeyEdit edit;
    if (editor == text) {
        edit = EditAt(text.data());
    } else if (editor == tone && tone->lineEdit()) {
        edit = EditAt(tone->lineEdit());
    } else {
        edit.text = editor == tone ? tone->currentText() : list->currentText();
    }
    const QChar accepted = rules.editKey(typed[0], edit);
    if (accepted.isNull())
        return true;
    if (accepted == typed[0])
        return false;
    // A changed character (lower case made upper case): insert it in place of the typed one.
    if (editor == text)
        text->insert(QString(accepted));
    else if (editor == tone && tone->isEditable())
        tone->lineEdit()->insert(QString(accepted));
    else {
        QKeyEvent changed(QEvent::KeyPress, event->key(), event->modifiers(), QString(accepted));
        QApplication::sendEvent(editor, &changed);
    }
    return true;
}

void GridEditing::TypeInto(QWidget *editor, QChar typed) {
    QLineEdit *box = editor == text.data() ? text.data() : tone ? tone->lineEdit() : nullptr;
    if (!box)
        return;
    const ColumnRules &rules = Column(editCol);
    const QChar accepted = rules.editKey ? rules.editKey(typed, EditAt(box)) : typed;
    if (!accepted.isNull())
        box->insert(QString(accepted));
}

bool GridEditing::eventFilter(QObject *watched, QEvent *event) {
    // Only key presses and mouse releases open, filter or commit. The type is looked at first and the
    // watched object is only compared: a table or editor being torn down still sends focus, hide and
    // paint events, and must not be called then.
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::MouseButtonRelease)
        return false;
    QTableView *table = grid.Table();
    if (watched == table)
        return type == QEvent::KeyPress && HandleGridKey(static_cast<QKeyEvent *>(event));
    if (watched == viewport.data()) {
        if (type != QEvent::MouseButtonRelease)
            return false;
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() != Qt::LeftButton || EditorOpen())
            return false;
        const QModelIndex index = table->indexAt(mouse->position().toPoint());
        if (!index.isValid())
            return false;
        int col = grid.Col();
        const int row = grid.Row();
        if (redirect) {
            redirect(row, col);
            grid.SetCurrent(row, col);
        }
        Open();
        return false;
    }
    if (type == QEvent::KeyPress && openEditor) {
        QWidget *editor = nullptr;
        if (watched == text.data() && openEditor.data() == text.data())
            editor = text.data();
        else if (tone && (watched == tone.data() || watched == tone->lineEdit()) &&
                 openEditor.data() == tone.data())
            editor = tone.data();
        else if (watched == list.data() && openEditor.data() == list.data())
            editor = list.data();
        if (editor)
            return HandleEditorKey(editor, static_cast<QKeyEvent *>(event));
    }
    return false;
}

void GridEditing::OnFocusChanged(QWidget *, QWidget *now) {
    QWidget *editor = openEditor.data();
    if (!editor || !now)
        return;
    if (now == editor || editor->isAncestorOf(now))
        return;
    // The drop-down's own popup list takes the focus while it is open.
    if (auto *combo = qobject_cast<QComboBox *>(editor)) {
        if (combo->view() && (now == combo->view() || combo->view()->isAncestorOf(now) ||
                              now->window() == combo->view()->window()))
            return;
    }
    // A window that is closing or gone is not left for another control: nothing to commit into.
    if (!editor->window()->isVisible())
        return;
    CommitEditor(editor);
}

} // namespace velor
