#include "gui/editors/channels/channel_editing.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QHeaderView>
#include <QRegularExpression>
#include <QTableView>

namespace velor {

QChar FrequencyKey(QChar typed) {
    return (typed.isDigit() && typed.unicode() < 128) || typed == QLatin1Char('.') ? typed : QChar();
}

QChar FrequencyEditKey(QChar typed, const KeyEdit &edit) {
    const QChar c = FrequencyKey(typed);
    return !c.isNull() && edit.After(c).count(QLatin1Char('.')) <= 1 ? c : QChar();
}

QChar ChannelToneKey(QChar typed, const KeyEdit &edit) {
    if (typed.unicode() >= 128)
        return QChar();
    const QChar c = typed.toUpper();
    // What a tone looks like while it is being typed: a DCS code, or a CTCSS tone in Hz.
    static const QRegularExpression begun(
        QStringLiteral("^(D[0-7]{0,3}|D[0-7]{3}[NI]|[0-9]{0,3}(\\.[0-9]?)?)$"));
    return begun.match(edit.After(c)).hasMatch() ? c : QChar();
}

void ToneListTyping::Start(int openedIndex) {
    search.clear();
    opened = openedIndex;
}

std::optional<int> ToneListTyping::Key(const QStringList &items, int current, QChar key) {
    const int count = int(items.size());
    // The first item from `from` on (wrapping) that starts with `prefix`.
    const auto find = [&](const QString &prefix, int from) -> std::optional<int> {
        for (int step = 0; step < count; ++step) {
            const int i = (from + step) % count;
            if (items[i].startsWith(prefix))
                return i;
        }
        return std::nullopt;
    };
    if (key == QChar(u'\b')) {
        if (search.isEmpty())
            return std::nullopt;
        search.chop(1);
        return search.isEmpty() ? std::optional<int>(opened) : find(search, 0);
    }
    const QChar upper = key.toUpper();
    const bool digit = upper.unicode() >= '0' && upper.unicode() <= '9';
    if (!digit && upper != QLatin1Char('.') && upper != QLatin1Char('D'))
        return std::nullopt;
    // While a DCS code is shown, digits and "." only continue a search that began with "D".
    const bool dcsShown = current >= 0 && current < count && items[current].startsWith(QLatin1Char('D'));
    const bool digitsIgnored = upper != QLatin1Char('D') && dcsShown;
    const bool continues = !search.isEmpty() && (!digitsIgnored || search.startsWith(QLatin1Char('D')));
    if (continues)
        if (const auto i = find(search + upper, 0)) {
            search += upper;
            return i;
        }
    if (digitsIgnored)
        return std::nullopt;
    const auto i = find(QString(upper), current < 0 ? 0 : current + 1);
    if (i)
        search = QString(upper);
    return i;
}

QChar ListKey(QChar typed) {
    const bool ascii = typed.unicode() < 128;
    return ascii && (typed.isLetterOrNumber() || typed == QLatin1Char('.')) ? typed : QChar();
}

} // namespace velor

namespace velor {

void ConfigureChannelEditing(GridEditing &edit, std::span<const ChannelColumn> columns, EscRule frequencyEsc,
                             std::function<QChar(QChar, const KeyEdit &)> toneKey,
                             std::function<int()> language) {
    for (const ChannelColumn &c : columns) {
        ColumnRules rules;
        switch (c.kind) {
        case CellKind::Frequency:
        case CellKind::Offset:
            rules.kind = EditorKind::Text;
            rules.maxLength = 9;
            rules.openKey = FrequencyKey;
            rules.editKey = FrequencyEditKey;
            rules.esc = frequencyEsc;
            rules.enter = EnterMove::NextColumn;
            break;
        case CellKind::Tone:
            rules.kind = EditorKind::Tone;
            rules.editKey = toneKey;
            rules.esc = EscRule::RestoreKeepOpen;
            break;
        case CellKind::List:
            rules.kind = EditorKind::List;
            rules.items = [&c, language](int) { return OfferedItems(c, language()); };
            rules.editKey = [](QChar typed, const KeyEdit &) { return ListKey(typed); };
            rules.esc = EscRule::Ignore;
            break;
        case CellKind::None:
        case CellKind::Name: // the window's own
            continue;
        }
        edit.SetColumn(c.id, rules);
    }

    GridEditing *editing = &edit;
    edit.redirect = [editing](int row, int &column) {
        Grid &g = editing->GetGrid();
        if (g.TextMatrix(row, col::Rx).isEmpty())
            column = col::Rx;
        else if (column == col::Encode && g.TextMatrix(row, col::Tx).isEmpty())
            column = col::Tx;
    };
    edit.nextCell = [editing](int row, int column, EnterMove move) -> std::pair<int, int> {
        if (move == EnterMove::NextColumn)
            return {row, std::min(column + 1, col::Count - 1)};
        // Leaving Decode while Encode is empty goes straight on to TX Power.
        if (column == col::Decode && editing->GetGrid().TextMatrix(row, col::Encode).isEmpty())
            column = col::Encode;
        return editing->SkippingNext(row, column);
    };
}

void SetupColumnWidths(Grid &grid, std::span<const ChannelColumn> columns) {
    for (const ChannelColumn &c : columns) {
        const bool frequency = c.kind == CellKind::Frequency || c.kind == CellKind::Offset;
        grid.SetColWidth(c.id,
                         FittedWidth(c.hidden ? 0 : c.width, grid.Table(),
                                     {ColumnHeader(c, kEnglish), ColumnHeader(c, kChinese)}, frequency));
    }
}

namespace {
// A character that Chinese fonts draw one em wide: ideographs, CJK punctuation, full-width forms.
bool FullWidth(QChar c) {
    const char16_t u = c.unicode();
    return c.script() == QChar::Script_Han || (u >= 0x3000 && u <= 0x303F) || (u >= 0xFF00 && u <= 0xFF60);
}

// The width a header needs. Chinese characters count one em each, as every Chinese font draws them,
// so that a window in English does not load a Chinese font only to measure its other headers.
int HeaderWidth(const QFontMetrics &metrics, int em, const QString &text) {
    int wide = 0;
    QString narrow;
    for (const QChar c : text) {
        if (FullWidth(c))
            ++wide;
        else
            narrow += c;
    }
    return wide * em + metrics.horizontalAdvance(narrow);
}
} // namespace

int FittedWidth(int points, const QTableView *table, const QStringList &headers, bool frequency) {
    if (points <= 0)
        return 0;
    const QFont font = table->horizontalHeader()->font();
    const QFontMetrics metrics(font);
    const int em = QFontInfo(font).pixelSize();
    int needed = frequency ? metrics.horizontalAdvance(QStringLiteral("000.00000")) : 0;
    for (const QString &h : headers)
        needed = std::max(needed, HeaderWidth(metrics, em, h));
    return std::max(points, (needed + 14) * 72 / std::max(1, table->logicalDpiX()));
}

void WidenToHeaders(QTableView *table) {
    QHeaderView *header = table->horizontalHeader();
    for (int i = 0; i < header->count(); ++i)
        if (!header->isSectionHidden(i) && header->sectionSize(i) < header->sectionSizeHint(i))
            header->resizeSection(i, header->sectionSizeHint(i));
}

} // namespace velor
