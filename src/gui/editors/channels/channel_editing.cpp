#include "gui/editors/channels/channel_editing.h"

#include "core/config/texts.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QHeaderView>
#include <QRegularExpression>
#include <QTableView>

namespace velor {

std::array<bool, col::Count> ColumnVisibility() {
    std::array<bool, col::Count> visible{};
    visible.fill(true);
    visible[col::Vox] = visible[col::Option] = visible[col::AutoResponse] = false;
    return visible;
}

QString ColumnHeader(int column, int l) {
    switch (column) {
    case 0:
        return GetText(l, 1239);
    case col::Rx:
        return GetText(l, 1200);
    case col::Tx:
        return GetText(l, 1202);
    case col::Decode:
        return GetText(l, 1211);
    case col::Encode:
        return GetText(l, 1212);
    case col::Power:
        return GetText(l, 1213);
    case col::ScanAdd:
        return GetText(l, 1255);
    case col::Bandwidth:
        return GetText(l, 1216);
    case col::Bcl:
        return GetText(l, 1254);
    case col::PttId:
        return Tr(l, /*% "PTT ID" */ QT_TRID_NOOP("ptt-id-column"));
    case col::Name:
        return GetText(l, 1247);
    case col::ScramblerNo:
        return GetText(l, 1646);
    case col::Vox:
        return Tr(l, /*% "Vox" */ QT_TRID_NOOP("vox"));
    case col::Compander:
        return Tr(l, /*% "Compander" */ QT_TRID_NOOP("compander"));
    case col::Option:
        return GetText(l, 1222);
    case col::Scrambler:
        return Tr(l, /*% "Scrambler" */ QT_TRID_NOOP("scrambler"));
    case col::OptSignal:
        return GetText(l, 1233);
    case col::AutoResponse:
        return GetText(l, 1676);
    }
    return QString();
}

QStringList ColumnItems(int column, int l) {
    // The editor offers the stored values' texts, except where its list differs from them.
    switch (column) {
    case col::ScanAdd:
        return flag::YesNo(l);
    case col::Bandwidth:
        return {Tr(l, /*% "Wide" */ QT_TRID_NOOP("wide")), Tr(l, /*% "Narrow" */ QT_TRID_NOOP("narrow"))};
    case col::Option:
        return flag::Option(l).mid(0, 3);
    case col::OptSignal:
        return {NoneText(l), QStringLiteral("DTMF"), QStringLiteral("MSK")};
    default:
        return ValueTexts(column, l);
    }
}

RowTexts RecordTexts(const ChannelRecord &r, int l) {
    RowTexts t;
    t[col::Rx] = FreqText(r.rx);
    t[col::Tx] = FreqText(r.tx);
    t[col::Decode] = r.rxTone.Text(l);
    t[col::Encode] = r.tx.IsNone() ? QString() : r.txTone.Text(l);
    t[col::Power] = flag::Power(l)[int(r.power) & 1];
    t[col::Bandwidth] = flag::Bandwidth(l)[int(r.bandwidth) & 1];
    t[col::Bcl] = flag::Bcl(l)[int(r.bcl) & 3];
    t[col::PttId] = flag::PttId(l)[int(r.pttId) & 3];
    t[col::ScramblerNo] = flag::ScramblerNo()[r.scramblerNo & 7];
    t[col::Vox] = flag::OnOff(l)[r.vox ? 1 : 0];
    t[col::Compander] = flag::OnOff(l)[r.compander ? 1 : 0];
    // Bits 3-2 of byte 12: bandwidth and VOX read together.
    t[col::Option] = flag::Option(l)[((int(r.bandwidth) & 1) << 1) | (r.vox ? 1 : 0)];
    t[col::Scrambler] = flag::OnOff(l)[r.scrambler ? 1 : 0];
    t[col::OptSignal] = flag::OptSignal(l)[int(r.optSignal) & 3];
    t[col::AutoResponse] = flag::OnOff(l)[r.autoResponse ? 1 : 0];
    return t;
}

int ItemValue(int column, int index) {
    if (index < 0)
        return -1;
    switch (column) {
    case col::Bandwidth: // Wide, Narrow
        return index == 0 ? int(Bandwidth::Wide) : int(Bandwidth::Narrow);
    case col::OptSignal: // None, DTMF, MSK
        return index == 0 ? int(OptSignal::None) : index == 1 ? int(OptSignal::Dtmf) : int(OptSignal::Msk);
    default:
        return index;
    }
}

bool SetListValue(ChannelRecord &r, int column, int value) {
    if (value < 0)
        return false;
    switch (column) {
    case col::Power:
        r.power = Power(value & 1);
        return true;
    case col::Bandwidth:
        r.bandwidth = Bandwidth(value & 1);
        return true;
    case col::Bcl:
        r.bcl = Bcl(value & 3);
        return true;
    case col::PttId:
        r.pttId = PttId(value & 3);
        return true;
    case col::ScramblerNo:
        r.scramblerNo = uint8_t(value & 7);
        return true;
    case col::Vox:
        r.vox = value != 0;
        return true;
    case col::Compander:
        r.compander = value != 0;
        return true;
    case col::Scrambler:
        r.scrambler = value != 0;
        return true;
    case col::AutoResponse:
        r.autoResponse = value != 0;
        return true;
    case col::OptSignal:
        r.optSignal = OptSignal(value & 3);
        if (r.optSignal != OptSignal::None)
            r.pttId = PttId::Off; // the PTT ID cell shows Off and is greyed
        return true;
    default:
        return false;
    }
}

QStringList ValueTexts(int column, int l) {
    switch (column) {
    case col::Power:
        return flag::Power(l);
    case col::Bandwidth:
        return flag::Bandwidth(l);
    case col::Bcl:
        return flag::Bcl(l).mid(0, 3);
    case col::PttId:
        return flag::PttId(l);
    case col::ScramblerNo:
        return flag::ScramblerNo();
    case col::Vox:
    case col::Compander:
    case col::Scrambler:
    case col::AutoResponse:
        return flag::OnOff(l);
    case col::OptSignal:
        return flag::OptSignal(l);
    default:
        return {};
    }
}

std::optional<int> ListValueFromText(const QString &text, const std::function<QStringList(int)> &valueTexts) {
    const QString wanted = text.trimmed();
    for (int l : {kEnglish, kChinese}) {
        const QStringList texts = valueTexts(l);
        for (int v = 0; v < int(texts.size()); ++v)
            if (texts[v].compare(wanted, Qt::CaseInsensitive) == 0)
                return v;
    }
    return std::nullopt;
}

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

void ConfigureChannelEditing(GridEditing &edit, EscRule frequencyEsc,
                             std::function<QChar(QChar, const KeyEdit &)> toneKey,
                             std::function<QStringList(int)> listItems) {
    ColumnRules frequency;
    frequency.kind = EditorKind::Text;
    frequency.maxLength = 9;
    frequency.openKey = FrequencyKey;
    frequency.editKey = FrequencyEditKey;
    frequency.esc = frequencyEsc;
    frequency.enter = EnterMove::NextColumn;
    edit.SetColumn(col::Rx, frequency);
    edit.SetColumn(col::Tx, frequency);

    ColumnRules tone;
    tone.kind = EditorKind::Tone;
    tone.editKey = std::move(toneKey);
    tone.esc = EscRule::RestoreKeepOpen;
    edit.SetColumn(col::Decode, tone);
    edit.SetColumn(col::Encode, tone);

    for (int c = col::Power; c <= col::OptSignal; ++c) {
        if (c == col::Name)
            continue;
        ColumnRules list;
        list.kind = EditorKind::List;
        list.items = [listItems, c](int) { return listItems(c); };
        list.editKey = [](QChar typed, const KeyEdit &) { return ListKey(typed); };
        list.esc = EscRule::Ignore;
        edit.SetColumn(c, list);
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
