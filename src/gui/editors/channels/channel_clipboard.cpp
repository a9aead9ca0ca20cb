#include "gui/editors/channels/channel_clipboard.h"

#include "core/codeplug/channel_columns.h"
#include "core/formats/csv.h"
#include "core/i18n/tr.h"
#include "gui/editors/channels/channel_entry.h"

#include <algorithm>

namespace velor {

namespace {
constexpr int kMaxReasons = 3; // the status strip has room for a few

// The lines of the text and their tab-separated cells, as spreadsheets put them on the clipboard: a cell
// in double quotes may hold tabs, line ends and doubled quotes. An empty line is a row of one empty cell
// (a block of values keeps its rows), empty lines at the end are none. A text whose quotes do not close
// is taken as it stands.
QList<csv::Record> Lines(const QString &text) {
    csv::Dialect tabs{QLatin1Char('\t'), true};
    csv::Table table = csv::Read(text, tabs);
    if (!table.error.isEmpty()) {
        tabs.quotes = false;
        table = csv::Read(text, tabs);
    }
    QList<csv::Record> &lines = table.records;
    while (!lines.isEmpty() && lines.last().fields == QStringList{QString()})
        lines.removeLast();
    return lines;
}

// The column a header cell names (either language, any case); 0 for the channel number, nullopt for
// a cell that names no column.
std::optional<int> HeaderColumn(const QString &cell) {
    const QString name = cell.trimmed();
    for (int l : {kEnglish, kChinese})
        for (const ChannelColumn &c : ChannelColumns())
            if (ColumnHeader(c, l).compare(name, Qt::CaseInsensitive) == 0)
                return c.id;
    return std::nullopt;
}

// The columns of a header line, or nothing when the line is not one.
std::optional<std::vector<int>> HeaderColumns(const QStringList &line) {
    std::vector<int> columns;
    for (const QString &cell : line) {
        const auto c = HeaderColumn(cell);
        if (!c)
            return std::nullopt;
        columns.push_back(*c);
    }
    return columns;
}

struct Tally {
    PasteReport &report;
    void Stored(const Entry &e) {
        if (!e.why.IsSet()) {
            report.values += e.changed ? 1 : 0;
            return;
        }
        Refused(e.why);
    }
    void Refused(const Reason &why, int count = 1) {
        report.refused += count;
        if (!report.reasons.contains(why))
            report.reasons << why;
    }
};

// No row left for a line: the end of the channels, or of the rows a filtered grid shows.
Reason NoRoom(int last) {
    if (last == kChannelCount)
        return {/*% "no channel after 128" */ QT_TRID_NOOP("no-channel-after-128")};
    return {/*% "no row shown after channel %1" */ QT_TRID_NOOP("no-row-shown-after-channel"),
            {QString::number(last)}};
}

// The rows lines go into, from `first` on: the rows shown (every row when none is given).
std::vector<int> RowsFrom(int first, const std::vector<int> &shown) {
    std::vector<int> rows;
    if (shown.empty()) {
        for (int r = std::max(1, first); r <= kChannelCount; ++r)
            rows.push_back(r);
        return rows;
    }
    for (int r : shown)
        if (r >= first && r >= 1 && r <= kChannelCount)
            rows.push_back(r);
    return rows;
}
} // namespace

std::vector<int> ClipboardColumns() {
    // Every column that holds a value of its own (not Option, which shows the others' bits again).
    std::vector<int> columns;
    for (const ChannelColumn &c : ChannelColumns())
        if (c.id > col::Number && Stores(c))
            columns.push_back(c.id);
    return columns;
}

QString RowsToText(const ChannelList &channels, const std::vector<int> &rows) {
    const std::vector<int> columns = ClipboardColumns();
    QStringList header;
    for (int c : columns)
        header << ColumnHeader(ChannelColumns()[size_t(c)], kEnglish);
    QString text = header.join(QLatin1Char('\t')) + QLatin1Char('\n');
    for (int r : rows) {
        if (r < 1 || r > kChannelCount)
            continue;
        const Channel &ch = channels[size_t(r - 1)];
        QStringList cells;
        for (int c : columns)
            cells << (ch.inUse ? CellText(ChannelColumns()[size_t(c)], ch, kEnglish) : QString());
        text += cells.join(QLatin1Char('\t')) + QLatin1Char('\n');
    }
    return text;
}

PasteReport PasteText(ChannelList &channels, const QString &text, const PasteTarget &target,
                      const BandLimits &bands) {
    PasteReport report;
    Tally tally{report};
    std::vector<QStringList> table;
    for (const csv::Record &line : Lines(text))
        table.push_back(line.fields);
    if (table.empty())
        return report;
    // The last row a line may go into.
    const int last =
        target.shown.empty() ? kChannelCount : *std::max_element(target.shown.begin(), target.shown.end());
    const auto apply = [&](int row, int column, const QString &value) {
        if (value.trimmed().isEmpty())
            return; // a blank cell of a range stores nothing (it would delete a channel from RX Freq)
        tally.Stored(EnterChannelText(channels[size_t(row - 1)], column, value, bands, EntrySource::Pasted));
    };

    if (const auto header = HeaderColumns(table.front())) {
        report.wholeRows = true;
        // Each line is one whole channel, its columns applied in the grid's order (RX Freq first).
        std::vector<std::pair<int, int>> order; // (column, index in the line)
        for (size_t i = 0; i < header->size(); ++i)
            if ((*header)[i] > 0)
                order.emplace_back((*header)[i], int(i));
        std::stable_sort(order.begin(), order.end());
        const bool hasRx = !order.empty() && order.front().first == col::Rx;
        const int first = target.selectedRows.empty() ? target.row : target.selectedRows.front();
        const std::vector<int> rows = RowsFrom(first, target.shown);
        for (size_t k = 1; k < table.size(); ++k) {
            const QStringList &line = table[k];
            if (k > rows.size()) {
                tally.Refused(NoRoom(last), int(std::count_if(line.begin(), line.end(), [](const QString &v) {
                                  return !v.trimmed().isEmpty();
                              })));
                continue;
            }
            const int row = rows[k - 1];
            Channel ch = hasRx ? Channel{} : channels[size_t(row - 1)];
            const Channel before = channels[size_t(row - 1)];
            bool taken = true;
            for (const auto &[column, index] : order) {
                const QString value = index < line.size() ? line[index] : QString();
                const Entry e = EnterChannelText(ch, column, value, bands, EntrySource::Pasted);
                if (e.why.IsSet() && column == col::Rx) { // the row cannot be a channel: it stays
                    tally.Refused(e.why);
                    ch = before;
                    taken = false;
                    break;
                }
                tally.Stored(Entry{e.changed, e.why});
            }
            channels[size_t(row - 1)] = ch;
            report.channels += taken ? 1 : 0;
        }
        return report;
    }

    // Values into cells from the current one, over the visible columns.
    std::vector<int> columns;
    for (int c = std::max(1, target.column); c < col::Count; ++c)
        if (!ChannelColumns()[size_t(c)].hidden)
            columns.push_back(c);
    if (table.size() == 1 && table.front().size() == 1 && target.selectedRows.size() > 1) {
        for (int row : target.selectedRows)
            apply(row, std::max(1, target.column), table.front().front());
        return report;
    }
    // A block of values starts at the top selected row, as whole rows do, whichever end of the selection
    // was clicked last.
    const int top = target.selectedRows.empty() ? target.row : target.selectedRows.front();
    const std::vector<int> rows = RowsFrom(top, target.shown);
    for (size_t k = 0; k < table.size(); ++k) {
        const int row = k < rows.size() ? rows[k] : 0;
        for (qsizetype i = 0; i < table[k].size(); ++i) {
            const QString &value = table[k][i];
            if (row == 0) {
                if (!value.trimmed().isEmpty())
                    tally.Refused(NoRoom(last));
            } else if (size_t(i) >= columns.size()) {
                if (!value.trimmed().isEmpty())
                    tally.Refused(
                        {/*% "no column after Opt Signal" */ QT_TRID_NOOP("no-column-after-opt-signal")});
            } else {
                apply(row, columns[size_t(i)], value);
            }
        }
    }
    return report;
}

QString PasteSummary(const PasteReport &report, int l) {
    // One channel, one value: English counts in the singular; Chinese has one form.
    QString summary =
        report.wholeRows
            ? (report.channels == 1 ? Tr(l, /*% "1 channel pasted" */ QT_TRID_NOOP("1-channel-pasted"))
                                    : Tr(l, /*% "%1 channels pasted" */ QT_TRID_NOOP("n-channels-pasted"))
                                          .arg(report.channels))
            : (report.values == 1
                   ? Tr(l, /*% "1 value pasted" */ QT_TRID_NOOP("1-value-pasted"))
                   : Tr(l, /*% "%1 values pasted" */ QT_TRID_NOOP("n-values-pasted")).arg(report.values));
    if (report.refused == 0)
        return summary;
    QStringList reasons;
    for (const Reason &why : report.reasons.mid(0, kMaxReasons))
        reasons << why.Text(l);
    if (report.reasons.size() > kMaxReasons)
        reasons << QStringLiteral("…");
    return summary + Tr(l, /*% "; %1 not pasted: %2" */ QT_TRID_NOOP("n-not-pasted-m"))
                         .arg(report.refused)
                         .arg(reasons.join(QStringLiteral("; ")));
}

} // namespace velor
