#include "core/codeplug/channel_columns.h"

#include "core/codeplug/channel_values.h"
#include "core/i18n/tr.h"

#include <algorithm>

namespace velor {

namespace {

// The item texts of the list columns, with the names the configuration text gives the values.
constexpr Label kOff = Tid(/*% "Off" */ QT_TRID_NOOP("txt-1101"));
constexpr FieldItem kPowerItems[] = {{0, "low", Tid(/*% "Low" */ QT_TRID_NOOP("low"))},
                                     {1, "high", Tid(/*% "High" */ QT_TRID_NOOP("high"))}};
constexpr FieldItem kYesNoItems[] = {{0, "no", Tid(/*% "No" */ QT_TRID_NOOP("no"))},
                                     {1, "yes", Tid(/*% "Yes" */ QT_TRID_NOOP("yes"))}};
// The editor lists Wide first.
constexpr FieldItem kBandwidthItems[] = {{1, "wide", Tid(/*% "Wide" */ QT_TRID_NOOP("wide"))},
                                         {0, "narrow", Tid(/*% "Narrow" */ QT_TRID_NOOP("narrow"))}};
constexpr FieldItem kBclItems[] = {{0, "off", kOff},
                                   {1, "carrier", Tid(/*% "Carrier" */ QT_TRID_NOOP("txt-1226"))},
                                   {2, "qt_dqt", Verbatim("QT/DQT")}};
constexpr FieldItem kPttIdItems[] = {{0, "off", kOff},
                                     {1, "bot", Tid(/*% "BOT" */ QT_TRID_NOOP("bot"))},
                                     {2, "eot", Tid(/*% "EOT" */ QT_TRID_NOOP("eot"))},
                                     {3, "both", Tid(/*% "BOTH" */ QT_TRID_NOOP("both"))}};
// 5-Tone is shown for a stored 2 but not offered: the editor lists None, DTMF and MSK.
constexpr FieldItem kOptSignalItems[] = {{0, "none", Tid(/*% "None" */ QT_TRID_NOOP("none-field-values"))},
                                         {1, "dtmf", Verbatim("DTMF")},
                                         {3, "msk", Verbatim("MSK")},
                                         {2, "five_tone", Tid(/*% "5-Tone" */ QT_TRID_NOOP("5-tone"))}};
constexpr FieldItem kOptionItems[] = {{0, "off", kOff},
                                      {1, "compand", Tid(/*% "Compand" */ QT_TRID_NOOP("compand"))},
                                      {2, "scramble", Tid(/*% "Scramble" */ QT_TRID_NOOP("scramble"))}};
constexpr FieldItem kDirectionItems[] = {{0, "off", kOff},
                                         {1, "plus", Tid(/*% "Plus" */ QT_TRID_NOOP("plus"))},
                                         {2, "minus", Tid(/*% "Minus" */ QT_TRID_NOOP("minus"))}};

// A list of items; a stored value without one reads as `fallback`.
constexpr ValueRule Items(std::span<const FieldItem> items, std::optional<int> fallback = std::nullopt) {
    ValueRule rule;
    rule.form = Form::List;
    rule.items = items;
    rule.fallback = fallback;
    return rule;
}
constexpr ValueRule OffOn() {
    ValueRule rule;
    rule.form = Form::Switch;
    return rule;
}

using Columns = std::array<ChannelColumn, col::Count>;

Columns MakeChannelColumns() {
    Columns c;
    c[col::Number] = {col::Number, Tid(/*% "CH" */ QT_TRID_NOOP("txt-1239")), CellKind::None, 25};

    c[col::Rx] = {col::Rx, Tid(/*% "RX Freq" */ QT_TRID_NOOP("txt-1200")), CellKind::Frequency, 50};
    c[col::Rx].text = [](const Channel &ch, int) { return FreqText(ch.rx); };
    c[col::Rx].take = [](Channel &to, const Channel &from) { to.rx = from.rx; };

    c[col::Tx] = {col::Tx, Tid(/*% "TX Freq" */ QT_TRID_NOOP("txt-1202")), CellKind::Frequency, 50};
    c[col::Tx].text = [](const Channel &ch, int) { return FreqText(ch.tx); };
    c[col::Tx].take = [](Channel &to, const Channel &from) { to.tx = from.tx; };

    c[col::Decode] = {col::Decode, Tid(/*% "Decode" */ QT_TRID_NOOP("txt-1211")), CellKind::Tone, 50};
    c[col::Decode].text = [](const Channel &ch, int l) { return ch.rxTone.Text(l); };
    c[col::Decode].take = [](Channel &to, const Channel &from) { to.rxTone = from.rxTone; };

    // Encode is empty while there is no transmit frequency.
    c[col::Encode] = {col::Encode, Tid(/*% "Encode" */ QT_TRID_NOOP("txt-1212")), CellKind::Tone, 50};
    c[col::Encode].text = [](const Channel &ch, int l) {
        return ch.tx.IsNone() ? QString() : ch.txTone.Text(l);
    };
    c[col::Encode].take = [](Channel &to, const Channel &from) { to.txTone = from.txTone; };

    c[col::Power] = {col::Power,     Tid(/*% "TX Power" */ QT_TRID_NOOP("txt-1213")),
                     CellKind::List, 50,
                     false,          Items(kPowerItems)};
    c[col::Power].get = [](const Channel &ch) { return int(ch.power) & 1; };
    c[col::Power].set = [](Channel &ch, int v) { ch.power = Power(v & 1); };

    c[col::ScanAdd] = {col::ScanAdd,   Tid(/*% "Scan Add" */ QT_TRID_NOOP("txt-1255")),
                       CellKind::List, 50,
                       false,          Items(kYesNoItems)};
    c[col::ScanAdd].get = [](const Channel &ch) { return ch.scanAdd ? 1 : 0; };
    c[col::ScanAdd].set = [](Channel &ch, int v) { ch.scanAdd = v != 0; };

    c[col::Bandwidth] = {col::Bandwidth, Tid(/*% "W/N" */ QT_TRID_NOOP("txt-1216")),
                         CellKind::List, 50,
                         false,          Items(kBandwidthItems)};
    c[col::Bandwidth].get = [](const Channel &ch) { return int(ch.bandwidth) & 1; };
    c[col::Bandwidth].set = [](Channel &ch, int v) { ch.bandwidth = Bandwidth(v & 1); };

    // A stored 3 reads as Off.
    c[col::Bcl] = {col::Bcl,           Tid(/*% "BCL" */ QT_TRID_NOOP("txt-1254")), CellKind::List, 50, false,
                   Items(kBclItems, 0)};
    c[col::Bcl].get = [](const Channel &ch) { return int(ch.bcl) & 3; };
    c[col::Bcl].set = [](Channel &ch, int v) { ch.bcl = Bcl(v & 3); };

    c[col::PttId] = {col::PttId,     Tid(/*% "PTT ID" */ QT_TRID_NOOP("ptt-id-column")),
                     CellKind::List, 50,
                     false,          Items(kPttIdItems)};
    c[col::PttId].get = [](const Channel &ch) { return int(ch.pttId) & 3; };
    c[col::PttId].set = [](Channel &ch, int v) { ch.pttId = PttId(v & 3); };

    c[col::Name] = {col::Name, Tid(/*% "Name" */ QT_TRID_NOOP("txt-1247")), CellKind::Name, 54};
    c[col::Name].text = [](const Channel &ch, int) { return ch.NameText(); };
    c[col::Name].take = [](Channel &to, const Channel &from) { to.name = from.name; };

    // The number shown is the stored value + 1.
    ValueRule scramblerNo;
    scramblerNo.form = Form::Number;
    scramblerNo.range = NumberRange{0, 7, 1, 1};
    c[col::ScramblerNo] = {
        col::ScramblerNo, Tid(/*% "ScramblerNo." */ QT_TRID_NOOP("txt-1646")), CellKind::List, 65, false,
        scramblerNo};
    c[col::ScramblerNo].get = [](const Channel &ch) { return ch.scramblerNo & 7; };
    c[col::ScramblerNo].set = [](Channel &ch, int v) { ch.scramblerNo = uint8_t(v & 7); };

    c[col::Vox] = {col::Vox, Tid(/*% "Vox" */ QT_TRID_NOOP("vox")), CellKind::List, 50, true, OffOn()};
    c[col::Vox].get = [](const Channel &ch) { return ch.vox ? 1 : 0; };
    c[col::Vox].set = [](Channel &ch, int v) { ch.vox = v != 0; };

    c[col::Compander] = {col::Compander, Tid(/*% "Compander" */ QT_TRID_NOOP("compander")),
                         CellKind::List, 55,
                         false,          OffOn()};
    c[col::Compander].get = [](const Channel &ch) { return ch.compander ? 1 : 0; };
    c[col::Compander].set = [](Channel &ch, int v) { ch.compander = v != 0; };

    // Bits 3-2 of byte 12, the bandwidth and VOX bits read together; never stored from here.
    c[col::Option] = {col::Option,    Tid(/*% "Option" */ QT_TRID_NOOP("txt-1222")),
                      CellKind::None, 50,
                      true,           Items(kOptionItems, 0)};
    c[col::Option].get = [](const Channel &ch) { return ((int(ch.bandwidth) & 1) << 1) | (ch.vox ? 1 : 0); };

    c[col::Scrambler] = {col::Scrambler, Tid(/*% "Scrambler" */ QT_TRID_NOOP("scrambler")),
                         CellKind::List, 50,
                         false,          OffOn()};
    c[col::Scrambler].get = [](const Channel &ch) { return ch.scrambler ? 1 : 0; };
    c[col::Scrambler].set = [](Channel &ch, int v) { ch.scrambler = v != 0; };

    c[col::OptSignal] = {col::OptSignal,
                         Tid(/*% "Opt Signal" */ QT_TRID_NOOP("txt-1233")),
                         CellKind::List,
                         50,
                         false,
                         Items(kOptSignalItems),
                         3};
    c[col::OptSignal].get = [](const Channel &ch) { return int(ch.optSignal) & 3; };
    c[col::OptSignal].set = [](Channel &ch, int v) { ch.optSignal = OptSignal(v & 3); };

    // Shown only in the grids; a pasted row carries it.
    c[col::AutoResponse] = {col::AutoResponse,
                            Tid(/*% "AutoResponse" */ QT_TRID_NOOP("txt-1676")),
                            CellKind::None,
                            50,
                            true,
                            OffOn()};
    c[col::AutoResponse].get = [](const Channel &ch) { return ch.autoResponse ? 1 : 0; };
    c[col::AutoResponse].set = [](Channel &ch, int v) { ch.autoResponse = v != 0; };
    return c;
}

const Columns &Channels() {
    static const Columns columns = MakeChannelColumns();
    return columns;
}

// The VFO editor's grids show the channel columns, wider in the caption column and column 2; neither
// shows a name. Both show Encode whatever column 2 holds: an offset is no transmit frequency.
Columns MakeRecordColumns() {
    Columns c = Channels();
    c[col::Number].width = 60;
    c[col::Tx].width = 55;
    c[col::Name].hidden = true;
    c[col::Encode].text = [](const Channel &ch, int l) { return ch.txTone.Text(l); };
    return c;
}

Columns MakeVfoColumns() {
    Columns c = MakeRecordColumns();
    c[col::Tx].header = Tid(/*% "Offset Freq" */ QT_TRID_NOOP("offset-freq"));
    c[col::Tx].kind = CellKind::Offset;
    // A stored 3 (no name) reads as Off.
    c[col::Duplex] = {col::Duplex,    Tid(/*% "Duplex" */ QT_TRID_NOOP("duplex")),
                      CellKind::List, 50,
                      false,          Items(kDirectionItems, 0)};
    c[col::Duplex].get = [](const Channel &ch) { return int(ch.direction) & 3; };
    c[col::Duplex].set = [](Channel &ch, int v) { ch.direction = Direction(v & 3); };
    return c;
}

Columns MakeCallColumns() {
    Columns c = MakeRecordColumns();
    c[col::ScanAdd].hidden = true; // the call channel has no scan-add bit
    return c;
}

bool SameWords(const QString &a, const QString &b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace

std::span<const ChannelColumn> ChannelColumns() {
    return Channels();
}

std::span<const ChannelColumn> VfoColumns() {
    static const Columns columns = MakeVfoColumns();
    return columns;
}

std::span<const ChannelColumn> CallColumns() {
    static const Columns columns = MakeCallColumns();
    return columns;
}

QString ColumnHeader(const ChannelColumn &column, int language) {
    return column.header.In(language);
}

QString CellText(const ChannelColumn &column, const Channel &ch, int language) {
    if (column.text)
        return column.text(ch, language);
    if (column.get)
        return ValueText(column.values, Shown(column.values, column.get(ch)), language);
    return QString();
}

RowTexts CellTexts(std::span<const ChannelColumn> columns, const Channel &ch, int language) {
    RowTexts texts;
    for (const ChannelColumn &c : columns)
        if (c.id > col::Number && c.id < col::Count)
            texts[size_t(c.id)] = CellText(c, ch, language);
    return texts;
}

bool Stores(const ChannelColumn &column) {
    return column.take || column.set;
}

void TakeValue(const ChannelColumn &column, Channel &to, const Channel &from) {
    if (column.take)
        column.take(to, from);
    else if (column.set && column.get)
        column.set(to, column.get(from));
}

bool Differs(const ChannelColumn &column, const Channel &a, const Channel &b) {
    Channel taken = b;
    TakeValue(column, taken, a);
    return !(taken == b);
}

QStringList OfferedItems(const ChannelColumn &column, int language) {
    QStringList items = ItemTexts(column.values, language);
    if (column.offered >= 0)
        items = items.mid(0, column.offered);
    return items;
}

std::optional<int> OfferedValue(const ChannelColumn &column, int index) {
    const std::vector<int> values = ItemValues(column.values);
    const int offered =
        column.offered >= 0 ? std::min(column.offered, int(values.size())) : int(values.size());
    if (index < 0 || index >= offered)
        return std::nullopt;
    return values[size_t(index)];
}

std::optional<int> ValueOfText(const ChannelColumn &column, const QString &text) {
    const QString wanted = text.trimmed();
    for (int l : {kEnglish, kChinese})
        for (int v : ItemValues(column.values))
            if (SameWords(ValueText(column.values, v, l), wanted))
                return v;
    return std::nullopt;
}

bool SetValue(const ChannelColumn &column, Channel &ch, int value) {
    if (!column.set)
        return false;
    column.set(ch, value);
    if (ch.optSignal != OptSignal::None)
        ch.pttId = PttId::Off; // the PTT ID cell shows Off and is greyed
    return true;
}

Channel AsChannel(const ChannelRecord &record) {
    Channel ch;
    static_cast<ChannelRecord &>(ch) = record;
    return ch;
}

void ChannelRecordOf(const Channel &ch, ChannelRecord &record) {
    record = static_cast<const ChannelRecord &>(ch);
}

} // namespace velor
