#include "gui/editors/channels/record_table_model.h"

#include "gui/widgets/grid_editing.h"

#include <QBrush>
#include <QGuiApplication>

namespace velor {

RecordTableModel::RecordTableModel(int rows, std::span<const ChannelColumn> columns,
                                   std::function<RowView(int row)> rowView, CellEdit edit, QObject *parent)
    : QAbstractTableModel(parent), rows(rows), columns(columns), rowView(std::move(rowView)),
      edit(std::move(edit)), views(size_t(rows)), columnCaptions(size_t(col::Count - 1)),
      rowCaptions(size_t(rows)) {}

int RecordTableModel::rowCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : rows;
}

int RecordTableModel::columnCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : col::Count - 1;
}

const RowView &RecordTableModel::View(int row) const {
    std::optional<RowView> &view = views[size_t(row - 1)];
    if (!view)
        view = rowView(row);
    return *view;
}

QVariant RecordTableModel::data(const QModelIndex &index, int role) const {
    if (!index.isValid() || index.row() >= rows || index.column() >= col::Count - 1)
        return {};
    const int column = index.column() + 1;
    switch (role) {
    case Qt::DisplayRole:
        return View(index.row() + 1).texts[size_t(column)];
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
    case kCellDisabledRole:
        return column == col::PttId && !View(index.row() + 1).pttAvailable;
    case Qt::ToolTipRole: {
        const QString &mark = View(index.row() + 1).marks[size_t(column)];
        return mark.isEmpty() ? QVariant() : QVariant(mark);
    }
    case Qt::ForegroundRole:
    case Qt::BackgroundRole: {
        // A marked cell: dark red on a pale red, or with a dark palette pale red on a dark red.
        if (View(index.row() + 1).marks[size_t(column)].isEmpty())
            return {};
        const bool text = (role == Qt::ForegroundRole) != IsDarkPalette(QGuiApplication::palette());
        return QBrush(text ? kMarkedText : kMarkedBackground);
    }
    case Qt::AccessibleTextRole:
        return CellSpeech(index);
    default:
        return {};
    }
}

QVariant RecordTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole || section < 0)
        return {};
    const std::vector<QString> &captions = orientation == Qt::Horizontal ? columnCaptions : rowCaptions;
    return section < int(captions.size()) ? QVariant(captions[size_t(section)]) : QVariant();
}

bool RecordTableModel::setHeaderData(int section, Qt::Orientation orientation, const QVariant &value,
                                     int role) {
    std::vector<QString> &captions = orientation == Qt::Horizontal ? columnCaptions : rowCaptions;
    if ((role != Qt::EditRole && role != Qt::DisplayRole) || section < 0 || section >= int(captions.size()))
        return false;
    const QString text = value.toString();
    if (captions[size_t(section)] == text)
        return true;
    captions[size_t(section)] = text;
    emit headerDataChanged(orientation, section, section);
    return true;
}

Qt::ItemFlags RecordTableModel::flags(const QModelIndex &index) const {
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    const int column = index.column() + 1;
    const bool edited = column < int(columns.size()) && columns[size_t(column)].kind != CellKind::None &&
                        !columns[size_t(column)].hidden;
    if (edit && edited && !data(index, kCellDisabledRole).toBool())
        flags |= Qt::ItemIsEditable;
    return flags;
}

bool RecordTableModel::setData(const QModelIndex &index, const QVariant &value, int role) {
    if (role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable))
        return false;
    if (value.typeId() == QMetaType::QString && value.toString() == data(index).toString())
        return true; // nothing to take
    return edit(index.row() + 1, index.column() + 1, value);
}

void RecordTableModel::RowChanged(int row) {
    if (row < 1 || row > rows)
        return;
    views[size_t(row - 1)].reset();
    emit dataChanged(index(row - 1, 0), index(row - 1, col::Count - 2));
}

void RecordTableModel::AllChanged() {
    for (std::optional<RowView> &view : views)
        view.reset();
    emit dataChanged(index(0, 0), index(rows - 1, col::Count - 2));
}

} // namespace velor
