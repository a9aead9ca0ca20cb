#pragma once

#include "core/codeplug/channel_columns.h"

#include <QAbstractTableModel>
#include <QColor>

#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace velor {

// The colours of a marked cell.
inline const QColor kMarkedText{0x9C, 0x00, 0x06};
inline const QColor kMarkedBackground{0xFF, 0xC7, 0xCE};

// What a row of the channel grid or the VFO editor shows, made from its record's values.
struct RowView {
    RowTexts texts;
    // False while optional signalling is on: the PTT ID cell is greyed and opens no editor.
    bool pttAvailable = true;
    // Why a cell is marked (a frequency stored outside the bands), shown as its tool tip; empty for a
    // cell that is not.
    RowTexts marks;
};

// How a cell takes a value, by the window's commit rules (the same the in-place editors commit through):
// a text (QString) as typed, or for a list column the stored value of an item (int). True when the
// record took it.
using CellEdit = std::function<bool(int row, int column, const QVariant &value)>;

// The table of the channel grid and the VFO editor: one row per typed record (a channel, a VFO, the
// call channel), columns 1-17 of the channel columns. The window keeps the records; a cell's text is
// made from the record's values in the current language when the cell is shown, so it can never
// differ from what is stored. The window says when a record changed (RowChanged) or everything did
// (AllChanged: a reload or another language). Header captions are set by the window. A cell of a
// column with an editor is editable: setData hands the value to the window's commit rule.
class RecordTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    RecordTableModel(int rows, std::span<const ChannelColumn> columns,
                     std::function<RowView(int row)> rowView, CellEdit edit, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    bool setHeaderData(int section, Qt::Orientation orientation, const QVariant &value,
                       int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    // A text equal to the cell's own changes nothing (an editor left with Esc puts its old text back).
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;

    // Row `row` (1-based, as the grid counts) shows its record anew.
    void RowChanged(int row);
    // Every row shows its record anew.
    void AllChanged();

private:
    const RowView &View(int row) const;

    int rows;
    std::span<const ChannelColumn> columns;
    std::function<RowView(int row)> rowView;
    CellEdit edit;
    // Each row's texts, made when first shown after a change.
    mutable std::vector<std::optional<RowView>> views;
    std::vector<QString> columnCaptions;
    std::vector<QString> rowCaptions;
};

} // namespace velor
