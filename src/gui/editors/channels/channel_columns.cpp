#include "gui/editors/channels/channel_columns.h"

#include "core/config/texts.h"

#include <QHeaderView>
#include <QTableWidget>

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
        return QStringLiteral("PTT ID");
    case col::Name:
        return GetText(l, 1247);
    case col::ScramblerNo:
        return GetText(l, 1646);
    case col::Vox:
        return Tr(l, "Vox", "声控");
    case col::Compander:
        return Tr(l, "Compander", "压扩器");
    case col::Option:
        return GetText(l, 1222);
    case col::Scrambler:
        return Tr(l, "Scrambler", "扰频器");
    case col::OptSignal:
        return GetText(l, 1233);
    case col::AutoResponse:
        return GetText(l, 1676);
    }
    return QString();
}

QStringList ColumnItems(int column, int l) {
    switch (column) {
    case col::Power:
        return flag::Power(l);
    case col::ScanAdd:
        return flag::YesNo(l);
    case col::Bandwidth:
        return {Tr(l, "Wide", "宽带"), Tr(l, "Narrow", "窄带")};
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
    case col::Option:
        return flag::Option(l).mid(0, 3);
    case col::OptSignal:
        return {NoneText(l), QStringLiteral("DTMF"), QStringLiteral("MSK")};
    default:
        return {};
    }
}

RowTexts RecordTexts(const MemoryImage &image, const BandLimits &bands, int n, int l) {
    RowTexts t;
    t[col::Rx] = GetFreq(image, bands, n, Side::Rx);
    t[col::Tx] = GetFreq(image, bands, n, Side::Tx);
    t[col::Decode] = GetTone(image, n, Side::Rx, l);
    t[col::Encode] = GetTone(image, n, Side::Tx, l);
    const auto bits = [&](Bits field) { return GetRecordBits(image, n, field); };
    t[col::Power] = flag::Power(l)[bits(rec::kPower)];
    t[col::Bandwidth] = flag::Bandwidth(l)[bits(rec::kWide)];
    t[col::Bcl] = flag::Bcl(l)[bits(rec::kBcl)];
    t[col::PttId] = flag::PttId(l)[bits(rec::kPttId)];
    t[col::ScramblerNo] = flag::ScramblerNo()[bits(rec::kScramblerNo)];
    t[col::Vox] = flag::OnOff(l)[bits(rec::kVox)];
    t[col::Compander] = flag::OnOff(l)[bits(rec::kCompander)];
    t[col::Option] = flag::Option(l)[bits(rec::kOption)];
    t[col::Scrambler] = flag::OnOff(l)[bits(rec::kScrambler)];
    t[col::OptSignal] = flag::OptSignal(l)[bits(rec::kOptSignal)];
    t[col::AutoResponse] = flag::OnOff(l)[bits(rec::kAutoResponse)];
    return t;
}

void WriteRecordFlags(MemoryImage &image, int n, const RowTexts &t, int l) {
    const auto set = [&](Bits field, int value) { SetRecordBits(image, n, field, value); };
    const QString on = Tr(l, "On", "开");
    set(rec::kPower, t[col::Power] == Tr(l, "Low", "低") ? 0 : 1);
    set(rec::kWide, t[col::Bandwidth] == Tr(l, "Narrow", "窄带") ? 0 : 1);
    set(rec::kBcl,
        t[col::Bcl] == QLatin1String("QT/DQT") ? 2 : (t[col::Bcl] == Tr(l, "Carrier", "载波") ? 1 : 0));
    set(rec::kVox, t[col::Vox] == on ? 1 : 0);
    set(rec::kCompander, t[col::Compander] == on ? 1 : 0);
    const QString &ptt = t[col::PttId];
    set(rec::kPttId, ptt == Tr(l, "BOT", "发射开始")   ? 1
                     : ptt == Tr(l, "EOT", "发射结束") ? 2
                     : ptt == Tr(l, "BOTH", "两者")    ? 3
                                                       : 0);
    const int number = t[col::ScramblerNo].toInt();
    set(rec::kScramblerNo, number >= 1 && number <= 8 ? number - 1 : 0);
    set(rec::kScrambler, t[col::Scrambler] == on ? 1 : 0);
    const QString &signal = t[col::OptSignal];
    set(rec::kOptSignal, signal == Tr(l, "5-Tone", "五音") ? 2
                         : signal == QLatin1String("MSK")  ? 3
                         : signal == QLatin1String("DTMF") ? 1
                                                           : 0);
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
    return Tr(l, "%1 MHz is outside %2 MHz", "%1 MHz 超出 %2 MHz 范围").arg(value, ranges);
}

std::optional<QString> TypedFrequency(const QString &typed, const ProgramState &state) {
    if (!FreqInBand(ReadNumber(typed), state.plug.bands)) {
        if (state.statusMessage)
            state.statusMessage(OutOfBandMessage(typed, state.plug.bands, state.CurrentLanguage));
        return std::nullopt;
    }
    return NormalizeFreq(typed, FreqMode::Frequency, state.plug.bands);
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

void SetPttAvailability(Grid &grid, int row, bool available, int language) {
    if (!available)
        grid.SetTextMatrix(row, col::PttId, flag::PttId(language)[0]);
    grid.SetCellDisabled(row, col::PttId, !available);
}

void CommitChoice(Grid &grid, int row, int column, const QString &text, int language) {
    if (column == col::Decode || column == col::Encode) {
        if (const auto tone = NormalizeToneText(text, language))
            grid.SetTextMatrix(row, column, *tone);
        return;
    }
    grid.SetTextMatrix(row, column, text);
    if (column == col::OptSignal) {
        SetPttAvailability(grid, row, text == NoneText(language), language);
        grid.SetCurrent(row, col::OptSignal);
    }
}

int FittedWidth(int points, const QTableWidget *table, const QStringList &headers, bool frequency) {
    if (points <= 0)
        return 0;
    const QFontMetrics metrics(table->horizontalHeader()->font());
    int needed = frequency ? metrics.horizontalAdvance(QStringLiteral("000.00000")) : 0;
    for (const QString &h : headers)
        needed = std::max(needed, metrics.horizontalAdvance(h));
    return std::max(points, (needed + 14) * 72 / std::max(1, table->logicalDpiX()));
}

} // namespace velor
