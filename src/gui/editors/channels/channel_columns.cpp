#include "gui/editors/channels/channel_columns.h"

#include "core/config/texts.h"

#include <QHeaderView>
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

QString FreqText(const Freq &f) {
    return f.IsNone() ? QString() : FormatUnits(f.LeadingUnits());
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

std::optional<QString> NormalizeToneText(const QString &text, int l) {
    if (text.startsWith(QLatin1Char('D'))) {
        if (text.size() <= 4)
            return std::nullopt;
        int value = 0;
        for (QChar c : text.mid(1, 3)) {
            if (!c.isDigit())
                break;
            value = value * 10 + c.digitValue();
        }
        value = std::min(value, 777);
        return QStringLiteral("D%1").arg(value, 3, 10, QLatin1Char('0')) + text.back();
    }
    if (text.isEmpty() || text == NoneText(l))
        return NoneText(l);
    const Decimal hz = ReadNumber(text);
    const __int128 tenths = RoundDiv(hz.num * 10, Pow10(hz.scale));
    // Compare exactly: below 67 Hz and above 254.1 Hz are clamped.
    if (hz.num * 10 < 670 * Pow10(hz.scale))
        return QStringLiteral("67.0");
    if (hz.num * 10 > 2541 * Pow10(hz.scale))
        return QStringLiteral("254.1");
    return FormatTenths(static_cast<int64_t>(tenths));
}

namespace {
// A number as read from typed text, without trailing zeros ("439.50" shows as 439.5, "." as 0).
QString PlainNumber(const Decimal &d) {
    QString digits;
    for (__int128 v = d.num; v > 0; v /= 10)
        digits.prepend(QChar(char16_t(u'0' + int(v % 10))));
    digits = digits.rightJustified(d.scale + 1, QLatin1Char('0'));
    if (d.scale > 0)
        digits.insert(digits.size() - d.scale, QLatin1Char('.'));
    if (digits.contains(QLatin1Char('.'))) {
        while (digits.endsWith(QLatin1Char('0')))
            digits.chop(1);
        if (digits.endsWith(QLatin1Char('.')))
            digits.chop(1);
    }
    return digits;
}
} // namespace

QString OutOfBandMessage(const QString &typed, const BandLimits &bands, int l) {
    const auto range = [&bands](int k) {
        return QStringLiteral("%1–%2").arg(bands.lower[k]).arg(bands.upper[k]);
    };
    QString ranges = range(0);
    if (bands.lower[1] != bands.lower[0] || bands.upper[1] != bands.upper[0])
        ranges += QStringLiteral(" / ") + range(1);
    const QString value = PlainNumber(ReadNumber(typed));
    return Tr(l, /*% "%1 MHz is outside %2 MHz" */ QT_TRID_NOOP("n-mhz-is-outside-m-mhz")).arg(value, ranges);
}

QChar FrequencyKey(QChar typed) {
    return (typed.isDigit() && typed.unicode() < 128) || typed == QLatin1Char('.') ? typed : QChar();
}

QChar ChannelToneKey(QChar typed, const QString &text) {
    if (typed == QLatin1Char('.'))
        return typed;
    if (typed.unicode() >= '0' && typed.unicode() <= '9')
        return (text.startsWith(QLatin1Char('D')) && text.size() >= 4) ? QChar() : typed;
    if (typed.unicode() < 128 && typed.isLetter()) {
        const QChar upper = typed.toUpper();
        if (upper == QLatin1Char('D'))
            return upper;
        if ((upper == QLatin1Char('N') || upper == QLatin1Char('I')) && text.size() == 4 &&
            text.startsWith(QLatin1Char('D')))
            return upper;
    }
    return QChar();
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
                             std::function<QChar(QChar, const QString &)> toneKey,
                             std::function<QStringList(int)> listItems) {
    ColumnRules frequency;
    frequency.kind = EditorKind::Text;
    frequency.maxLength = 9;
    frequency.openKey = FrequencyKey;
    frequency.editKey = [](QChar typed, const QString &, bool) { return FrequencyKey(typed); };
    frequency.esc = frequencyEsc;
    frequency.enter = EnterMove::NextColumn;
    edit.SetColumn(col::Rx, frequency);
    edit.SetColumn(col::Tx, frequency);

    ColumnRules tone;
    tone.kind = EditorKind::Tone;
    tone.editKey = [toneKey](QChar typed, const QString &text, bool) { return toneKey(typed, text); };
    tone.esc = EscRule::RestoreKeepOpen;
    edit.SetColumn(col::Decode, tone);
    edit.SetColumn(col::Encode, tone);

    for (int c = col::Power; c <= col::OptSignal; ++c) {
        if (c == col::Name)
            continue;
        ColumnRules list;
        list.kind = EditorKind::List;
        list.items = [listItems, c](int) { return listItems(c); };
        list.editKey = [](QChar typed, const QString &, bool) { return ListKey(typed); };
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

std::optional<Tone> TypedTone(const QString &text, int language) {
    const auto normalized = NormalizeToneText(text, language);
    if (!normalized)
        return std::nullopt;
    return Tone::FromText(*normalized, language);
}

int FittedWidth(int points, const QTableView *table, const QStringList &headers, bool frequency) {
    if (points <= 0)
        return 0;
    const QFontMetrics metrics(table->horizontalHeader()->font());
    int needed = frequency ? metrics.horizontalAdvance(QStringLiteral("000.00000")) : 0;
    for (const QString &h : headers)
        needed = std::max(needed, metrics.horizontalAdvance(h));
    return std::max(points, (needed + 14) * 72 / std::max(1, table->logicalDpiX()));
}

void WidenToHeaders(QTableView *table) {
    QHeaderView *header = table->horizontalHeader();
    for (int i = 0; i < header->count(); ++i)
        if (!header->isSectionHidden(i) && header->sectionSize(i) < header->sectionSizeHint(i))
            header->resizeSection(i, header->sectionSizeHint(i));
}

} // namespace velor
