#include "core/formats/csv_channels.h"

#include "core/i18n/tr.h"

#include "core/codeplug/channel.h"
#include "core/codeplug/channel_values.h"
#include "core/codeplug/decimal.h"
#include "core/codeplug/tone_tables.h"
#include "core/formats/csv.h"
#include "core/formats/shown_value.h"

#include <QHash>
#include <QRegularExpression>
#include <QStringDecoder>

#include <algorithm>
#include <array>
#include <optional>
#include <set>
#include <variant>
#include <vector>

namespace velor {

namespace {

constexpr int kShownLength = 24; // the characters of a value a message repeats

// A value of the file as a message repeats it, with "…" after what was cut.
QString Shown(const QString &value) {
    const QString shown = ShownValue(value, kShownLength);
    return value.size() > kShownLength ? shown + QStringLiteral("…") : shown;
}

enum Column {
    Location,
    Name,
    Frequency,
    Duplex,
    Offset,
    ToneMode,
    RToneFreq,
    CToneFreq,
    DtcsCode,
    DtcsPolarity,
    RxDtcsCode,
    CrossMode,
    Mode,
    TStep,
    Skip,
    Power,
    Comment,
    UrCall,
    Rpt1Call,
    Rpt2Call,
    DvCode,
    kColumnCount
};

// The values an unused or missing column stands for.
QString DefaultOf(Column column) {
    switch (column) {
    case Offset:
        return QStringLiteral("0.000000");
    case RToneFreq:
    case CToneFreq:
        return QStringLiteral("88.5");
    case DtcsCode:
    case RxDtcsCode:
        return QStringLiteral("023");
    case DtcsPolarity:
        return QStringLiteral("NN");
    case CrossMode:
        return QStringLiteral("Tone->Tone");
    case Mode:
        return QStringLiteral("FM");
    case Power:
        return QStringLiteral("High");
    default:
        return QString();
    }
}

// Everything a CSV row carries for one channel.
struct CsvChannel {
    int location = 0;
    Decimal rx;                // MHz
    std::optional<Decimal> tx; // MHz; none for "off"
    Tone rxTone;
    Tone txTone;
    bool wide = true;
    bool high = true;
    bool scan = true;
    QString name;
};

// --- numbers ------------------------------------------------------------------------------------

// A plain decimal number: digits, optionally a point and digits ("145.5", "145.500000", "145").
std::optional<Decimal> ParseDecimal(const QString &text) {
    static const QRegularExpression form(QStringLiteral("^\\d{1,6}(?:\\.\\d{0,9})?$"));
    const QString t = text.trimmed();
    if (!form.match(t).hasMatch())
        return std::nullopt;
    return ReadNumber(t);
}

// The number as a whole count of 10^-scale (scale not below the number's own).
__int128 ScaleTo(const Decimal &d, int scale) {
    return d.num * Pow10(scale - d.scale);
}

Decimal Add(const Decimal &a, const Decimal &b, int sign) {
    const int scale = std::max(a.scale, b.scale);
    return Decimal{ScaleTo(a, scale) + sign * ScaleTo(b, scale), scale};
}

QString MHzText(__int128 units) {
    const auto u = static_cast<int64_t>(units);
    return QStringLiteral("%1.%2").arg(u / 100000).arg((u % 100000) * 10, 6, 10, QLatin1Char('0'));
}

QString DecimalText(const Decimal &d) {
    if (d.num < 0)
        return QLatin1Char('-') + DecimalText(Decimal{-d.num, d.scale});
    const __int128 p = Pow10(d.scale);
    QString text = QString::number(static_cast<qlonglong>(d.num / p));
    if (d.scale > 0)
        text += QLatin1Char('.') +
                QStringLiteral("%1").arg(static_cast<qlonglong>(d.num % p), d.scale, 10, QLatin1Char('0'));
    return text;
}

// The frequency field of an in-band frequency, on the radio's steps as the channel grid stores a typed
// one.
Freq SnappedFreq(const Decimal &f, const BandLimits &bands) {
    return Freq::FromUnits(EnterFrequency(f, bands).units.value_or(0));
}

// --- tones --------------------------------------------------------------------------------------

// A CTCSS tone in Hz as every tone text is read, one of the radio's tones.
std::optional<int> ParseCtcss(const QString &text) {
    const std::optional<int64_t> tenths = CtcssTenths(text);
    if (!tenths || std::find(kCtcssTones.begin(), kCtcssTones.end(), *tenths) == kCtcssTones.end())
        return std::nullopt;
    return int(*tenths);
}

std::optional<int> ParseDcs(const QString &text) {
    static const QRegularExpression form(QStringLiteral("^\\d{1,3}$"));
    const QString t = text.trimmed();
    if (!form.match(t).hasMatch())
        return std::nullopt;
    const int code = t.toInt();
    if (std::find(kDcsCodes.begin(), kDcsCodes.end(), code) == kDcsCodes.end())
        return std::nullopt;
    return code;
}

QString CtcssText(int tenths) {
    return FormatTenths(tenths);
}

QString DcsText(int code) {
    return QStringLiteral("%1").arg(code, 3, 10, QLatin1Char('0'));
}

// The tone columns of a pair of tones (transmit, receive), or of none.
struct ToneColumns {
    QString mode;
    QString rTone = DefaultOf(RToneFreq);
    QString cTone = DefaultOf(CToneFreq);
    QString dtcs = DefaultOf(DtcsCode);
    QString polarity = DefaultOf(DtcsPolarity);
    QString rxDtcs = DefaultOf(RxDtcsCode);
    QString cross = DefaultOf(CrossMode);
};

// "R" (reversed) for an inverted DCS code, "N" otherwise.
QChar PolarityLetter(const Tone &t) {
    return (t.Kind() == ToneKind::Dcs && t.Inverted()) ? QLatin1Char('R') : QLatin1Char('N');
}

ToneColumns ExportTones(const Tone &tx, const Tone &rx) {
    ToneColumns c;
    c.polarity = QString(PolarityLetter(tx)) + PolarityLetter(rx);
    using K = ToneKind;
    if (tx.Kind() == K::None && rx.Kind() == K::None)
        return c;
    if (tx.Kind() == K::Ctcss && rx.Kind() == K::None) {
        c.mode = QStringLiteral("Tone");
        c.rTone = CtcssText(tx.Tenths());
        return c;
    }
    if (tx.Kind() == K::Ctcss && rx.Kind() == K::Ctcss && tx.Tenths() == rx.Tenths()) {
        c.mode = QStringLiteral("TSQL");
        c.cTone = CtcssText(tx.Tenths());
        return c;
    }
    if (tx.Kind() == K::Dcs && rx.Kind() == K::Dcs && tx.Code() == rx.Code()) {
        c.mode = QStringLiteral("DTCS");
        c.dtcs = DcsText(tx.Code());
        return c;
    }
    c.mode = QStringLiteral("Cross");
    if (tx.Kind() == K::Ctcss)
        c.rTone = CtcssText(tx.Tenths());
    if (tx.Kind() == K::Dcs)
        c.dtcs = DcsText(tx.Code());
    if (rx.Kind() == K::Ctcss)
        c.cTone = CtcssText(rx.Tenths());
    if (rx.Kind() == K::Dcs)
        c.rxDtcs = DcsText(rx.Code());
    const auto side = [](K kind) {
        return kind == K::Ctcss ? QStringLiteral("Tone")
               : kind == K::Dcs ? QStringLiteral("DTCS")
                                : QString();
    };
    c.cross = side(tx.Kind()) + QStringLiteral("->") + side(rx.Kind());
    return c;
}

// --- rows ---------------------------------------------------------------------------------------

// One data row: its fields by column, missing or empty cells holding the column's default.
class Row {
public:
    Row(const QStringList &fields, const std::array<int, kColumnCount> &index) {
        for (int c = 0; c < kColumnCount; ++c) {
            const int i = index[size_t(c)];
            values[size_t(c)] = (i >= 0 && i < fields.size()) ? fields[i] : QString();
            if (values[size_t(c)].trimmed().isEmpty())
                values[size_t(c)] = DefaultOf(Column(c));
        }
    }
    const QString &operator[](Column c) const { return values[size_t(c)]; }

private:
    std::array<QString, kColumnCount> values;
};

// A row's problem: the row is skipped with this reason.
struct Refusal {
    Reason reason;
    bool outsideBands = false; // a frequency outside the bands of the image the row goes into
};

template <class T> using Parsed = std::variant<T, Refusal>;

Refusal Refuse(Reason reason) {
    return Refusal{std::move(reason)};
}

Refusal RefuseOutside(Reason reason) {
    return Refusal{std::move(reason), true};
}

std::optional<Tone> DcsTone(const QString &code, QChar polarity) {
    const auto value = ParseDcs(code);
    if (!value)
        return std::nullopt;
    return Tone::Dcs(*value, polarity == QLatin1Char('R'));
}

// Transmit and receive tones of a row; a refusal names the column that does not fit.
Parsed<std::pair<Tone, Tone>> ImportTones(const Row &row) {
    const QString mode = row[ToneMode].trimmed().toUpper();
    const QString polarity = row[DtcsPolarity].trimmed().toUpper();
    static const QRegularExpression polarityForm(QStringLiteral("^[NR]{2}$"));
    if (!polarityForm.match(polarity).hasMatch())
        return Refuse(Reason{/*% "DtcsPolarity '%1' is not two of N and R" */ QT_TRID_NOOP(
                                 "dtcspolarity-n-is-not-two-of-n-and-r"),
                             {Shown(row[DtcsPolarity])}});

    const auto ctcss = [&](Column column) -> std::optional<Tone> {
        const auto tenths = ParseCtcss(row[column]);
        if (!tenths)
            return std::nullopt;
        return Tone::Ctcss(*tenths);
    };
    const auto bad = [&](Column column, const char *what) {
        const QString name = CsvChannelColumns()[column];
        return Refuse(
            {/*% "%1 '%2' is not a %3 the radio has" */ QT_TRID_NOOP("n-m-is-not-a-3-the-radio-has"),
             {name, Shown(row[column]), ReasonArg::Term(what)}});
    };

    // Each side takes its tone from nothing, a CTCSS column or a DCS column (with its polarity letter).
    enum Source { Nothing, RTone, CTone, Dtcs, RxDtcs };
    static const QHash<QString, std::pair<Source, Source>> kModes{
        {QString(), {Nothing, Nothing}},
        {QStringLiteral("TONE"), {RTone, Nothing}},
        {QStringLiteral("TSQL"), {CTone, CTone}},
        {QStringLiteral("DTCS"), {Dtcs, Dtcs}},
    };
    static const QHash<QString, std::pair<Source, Source>> kCross{
        {QStringLiteral("TONE->TONE"), {RTone, CTone}}, {QStringLiteral("TONE->DTCS"), {RTone, RxDtcs}},
        {QStringLiteral("DTCS->TONE"), {Dtcs, CTone}},  {QStringLiteral("DTCS->"), {Dtcs, Nothing}},
        {QStringLiteral("->TONE"), {Nothing, CTone}},   {QStringLiteral("->DTCS"), {Nothing, RxDtcs}},
        {QStringLiteral("DTCS->DTCS"), {Dtcs, RxDtcs}},
    };
    std::pair<Source, Source> sources;
    if (const auto it = kModes.constFind(mode); it != kModes.constEnd()) {
        sources = *it;
    } else if (mode == QLatin1String("CROSS")) {
        const auto cross = kCross.constFind(row[CrossMode].trimmed().toUpper());
        if (cross == kCross.constEnd())
            return Refuse(Reason{/*% "CrossMode '%1' is not one the radio can do" */ QT_TRID_NOOP(
                                     "crossmode-n-is-not-one-the-radio-can-do"),
                                 {Shown(row[CrossMode])}});
        sources = *cross;
    } else if (mode == QLatin1String("TSQL-R") || mode == QLatin1String("DTCS-R")) {
        return Refuse(Reason{/*% "tone mode %1 is not one the radio can do" */ QT_TRID_NOOP(
                                 "tone-mode-n-is-not-one-the-radio-can-do"),
                             {Shown(row[ToneMode].trimmed())}});
    } else {
        return Refuse(Reason{/*% "unknown tone mode '%1'" */ QT_TRID_NOOP("unknown-tone-mode-n"),
                             {Shown(row[ToneMode])}});
    }

    std::pair<Tone, Tone> tones;
    const auto fill = [&](Source source, QChar polarityLetter, Tone &out) -> std::optional<Refusal> {
        switch (source) {
        case Nothing:
            return std::nullopt;
        case RTone:
        case CTone: {
            const Column column = source == RTone ? RToneFreq : CToneFreq;
            const auto t = ctcss(column);
            if (!t)
                return bad(column, /*% "CTCSS tone" */ QT_TRID_NOOP("ctcss-tone"));
            out = *t;
            return std::nullopt;
        }
        case Dtcs:
        case RxDtcs: {
            const Column column = source == Dtcs ? DtcsCode : RxDtcsCode;
            const auto t = DcsTone(row[column], polarityLetter);
            if (!t)
                return bad(column, /*% "DCS code" */ QT_TRID_NOOP("dcs-code"));
            out = *t;
            return std::nullopt;
        }
        }
        return std::nullopt;
    };
    if (auto r = fill(sources.first, polarity[0], tones.first))
        return *r;
    if (auto r = fill(sources.second, polarity[1], tones.second))
        return *r;
    return tones;
}

// "name 'a,b' stored as 'AB' (upper case, ',' left out)".
Reason NameNote(const QString &given, const NameEntry &name) {
    std::vector<Reason> why;
    if (name.upperCased)
        why.push_back({/*% "upper case" */ QT_TRID_NOOP("upper-case")});
    if (!name.leftOut.isEmpty())
        why.push_back({/*% "'%1' left out" */ QT_TRID_NOOP("n-left-out"), {Shown(name.leftOut)}});
    if (name.cut)
        why.push_back({/*% "cut to %1 characters" */ QT_TRID_NOOP("cut-to-n-characters"),
                       {QString::number(kNameLength)}});
    return {/*% "name '%1' stored as '%2' (%3)" */ QT_TRID_NOOP("name-n-stored-as-m-3"),
            {Shown(given), name.name,
             ReasonArg::List(std::move(why), /*% ", " */ QT_TRID_NOOP("text-d3bc9a-csv-channels"))}};
}

// Reads a row into a channel. Without `bands` the row is read for its values alone: its Location is not
// looked at, a frequency outside any band is kept and nothing is said about the radio's steps.
Parsed<CsvChannel> ImportRow(const Row &row, const BandLimits *bands, std::vector<Reason> &changes) {
    CsvChannel ch;
    static const QRegularExpression locationForm(QStringLiteral("^\\d{1,4}$"));
    const QString location = row[Location].trimmed();
    if (bands && (!locationForm.match(location).hasMatch() || location.toInt() < 1 || location.toInt() > 128))
        return Refuse(Reason{/*% "Location '%1' is not a channel number 1–128" */ QT_TRID_NOOP(
                                 "location-n-is-not-a-channel-number-1-128"),
                             {Shown(row[Location])}});
    ch.location = location.toInt();

    const auto rx = ParseDecimal(row[Frequency]);
    if (!rx)
        return Refuse(Reason{
            /*% "Frequency '%1' is not a number of MHz" */ QT_TRID_NOOP("frequency-n-is-not-a-number-of-mhz"),
            {Shown(row[Frequency])}});
    if (bands && BandOf(*rx, *bands) < 0)
        return RefuseOutside(Reason{/*% "%1 MHz is outside %2" */ QT_TRID_NOOP("n-mhz-is-outside-m"),
                                    {Shown(row[Frequency].trimmed()), BandsText(*bands)}});
    ch.rx = *rx;

    const QString duplex = row[Duplex].trimmed().toLower();
    if (duplex.isEmpty()) {
        ch.tx = ch.rx;
    } else if (duplex == QLatin1String("off")) {
        ch.tx.reset();
    } else if (duplex == QLatin1String("+") || duplex == QLatin1String("-") ||
               duplex == QLatin1String("split")) {
        const auto offset = ParseDecimal(row[Offset]);
        if (!offset)
            return Refuse(Reason{
                /*% "Offset '%1' is not a number of MHz" */ QT_TRID_NOOP("offset-n-is-not-a-number-of-mhz"),
                {Shown(row[Offset])}});
        if (duplex == QLatin1String("split"))
            ch.tx = *offset;
        else
            ch.tx = Add(*rx, *offset, duplex == QLatin1String("+") ? 1 : -1);
        if (bands && BandOf(*ch.tx, *bands) < 0)
            return RefuseOutside(Reason{/*% "transmit frequency %1 MHz is outside %2" */ QT_TRID_NOOP(
                                            "transmit-frequency-n-mhz-is-outside-m"),
                                        {DecimalText(*ch.tx), BandsText(*bands)}});
    } else {
        return Refuse(
            Reason{/*% "unknown Duplex '%1'" */ QT_TRID_NOOP("unknown-duplex-n"), {Shown(row[Duplex])}});
    }

    const auto tones = ImportTones(row);
    if (const auto *refusal = std::get_if<Refusal>(&tones))
        return *refusal;
    const auto [txTone, rxTone] = std::get<std::pair<Tone, Tone>>(tones);
    ch.txTone = ch.tx ? txTone : Tone{}; // no transmit tone without a transmit frequency
    ch.rxTone = rxTone;

    // The radio stores frequencies on its 2.5 / 6.25 kHz steps: a frequency between them is moved.
    const auto noteSnapped = [&](const Decimal &f, const ReasonArg &what) {
        if (!bands)
            return;
        const Freq stored = SnappedFreq(f, *bands);
        const int scale = std::max(f.scale, 5);
        if (ScaleTo(Decimal{stored.LeadingUnits(), 5}, scale) != ScaleTo(f, scale))
            changes.push_back(
                Reason{/*% "%1 %2 MHz stored as %3 MHz (the nearest step of the radio)" */ QT_TRID_NOOP(
                           "n-m-mhz-stored-as-3-mhz-the-nearest-step"),
                       {what, Shown(DecimalText(f)), MHzText(stored.LeadingUnits())}});
    };
    noteSnapped(ch.rx, QStringLiteral("Frequency"));
    if (ch.tx && duplex != QLatin1String("off") && !duplex.isEmpty())
        noteSnapped(*ch.tx, ReasonArg::Term(/*% "transmit frequency" */ QT_TRID_NOOP("transmit-frequency")));

    const QString mode = row[Mode].trimmed().toUpper();
    if (mode == QLatin1String("FM"))
        ch.wide = true;
    else if (mode == QLatin1String("NFM"))
        ch.wide = false;
    else
        return Refuse(Reason{/*% "mode '%1' is not one the radio has (FM or NFM)" */ QT_TRID_NOOP(
                                 "mode-n-is-not-one-the-radio-has-fm-or"),
                             {Shown(row[Mode])}});

    ch.scan = row[Skip].trimmed().toUpper() != QLatin1String("S");

    // "Low", or a wattage below 2 W, is low power; anything else high.
    static const QRegularExpression watts(QStringLiteral("^(\\d{1,4}(?:\\.\\d{0,9})?)\\s*W?$"),
                                          QRegularExpression::CaseInsensitiveOption);
    const QString power = row[Power].trimmed();
    const QRegularExpressionMatch w = watts.match(power);
    if (power.compare(QLatin1String("Low"), Qt::CaseInsensitive) == 0)
        ch.high = false;
    else if (w.hasMatch())
        ch.high = ScaleTo(ParseDecimal(w.captured(1)).value_or(Decimal{}), 9) >= 2 * Pow10(9);
    else if (power.compare(QLatin1String("High"), Qt::CaseInsensitive) == 0)
        ch.high = true;
    else { // a level the radio does not have ("Mid"): the radio's high power
        ch.high = true;
        changes.push_back(Reason{/*% "Power '%1' stored as High" */ QT_TRID_NOOP("power-n-stored-as-high"),
                                 {Shown(power)}});
    }

    QString given = row[Name];
    while (given.endsWith(QLatin1Char(' ')))
        given.chop(1);
    NameEntry name = NameFromText(given, kNameLength);
    // What was dropped may leave a space at the end; export writes names without trailing spaces, so a
    // stored one would not come back the same.
    while (name.name.endsWith(QLatin1Char(' ')))
        name.name.chop(1);
    ch.name = name.name;
    if (ch.name != given)
        changes.push_back(NameNote(given, name));
    return ch;
}

// --- the image ----------------------------------------------------------------------------------

// Channel c as the grid shows it and would write it back; nullopt for a row the grid shows empty.
std::optional<Channel> ShownChannel(const MemoryImage &image, int c) {
    const Channel ch = Channel::Load(image, c).Normalized();
    if (!ch.inUse)
        return std::nullopt;
    return ch;
}

void StoreChannel(MemoryImage &image, const MemoryImage &base, const BandLimits &bands,
                  const CsvChannel &csv) {
    const Freq rx = SnappedFreq(csv.rx, bands);
    // The fields the CSV has no column for are kept as they are stored in the channel of the base,
    // or are the grid's new-channel defaults where the base shows an empty row.
    Channel ch = ShownChannel(base, csv.location) ? Channel::Load(base, csv.location) : Channel::Created(rx);
    ch.inUse = true;
    ch.rx = rx;
    ch.tx = csv.tx ? SnappedFreq(*csv.tx, bands) : Freq{};
    ch.rxTone = csv.rxTone;
    ch.txTone = csv.txTone;
    ch.direction = Direction::Off; // memory channels have no offset direction
    ch.power = csv.high ? Power::High : Power::Low;
    ch.bandwidth = csv.wide ? Bandwidth::Wide : Bandwidth::Narrow;
    ch.scanAdd = csv.scan;
    ch.name = GridChannelName(csv.name);
    ch.Store(image, csv.location);
}

CsvChannel CsvOf(const Channel &ch, int c) {
    CsvChannel csv;
    csv.location = c;
    csv.rx = Decimal{ch.rx.LeadingUnits(), 5};
    if (!ch.tx.IsNone())
        csv.tx = Decimal{ch.tx.LeadingUnits(), 5};
    csv.rxTone = ch.rxTone;
    if (csv.tx) // the grid shows no transmit tone without a transmit frequency
        csv.txTone = ch.txTone;
    csv.wide = ch.bandwidth == Bandwidth::Wide;
    csv.high = ch.power == Power::High;
    csv.scan = ch.scanAdd;
    csv.name = ch.NameText();
    while (csv.name.endsWith(QLatin1Char(' ')))
        csv.name.chop(1);
    return csv;
}

} // namespace

const QStringList &CsvChannelColumns() {
    static const QStringList columns{
        QStringLiteral("Location"),     QStringLiteral("Name"),       QStringLiteral("Frequency"),
        QStringLiteral("Duplex"),       QStringLiteral("Offset"),     QStringLiteral("Tone"),
        QStringLiteral("rToneFreq"),    QStringLiteral("cToneFreq"),  QStringLiteral("DtcsCode"),
        QStringLiteral("DtcsPolarity"), QStringLiteral("RxDtcsCode"), QStringLiteral("CrossMode"),
        QStringLiteral("Mode"),         QStringLiteral("TStep"),      QStringLiteral("Skip"),
        QStringLiteral("Power"),        QStringLiteral("Comment"),    QStringLiteral("URCALL"),
        QStringLiteral("RPT1CALL"),     QStringLiteral("RPT2CALL"),   QStringLiteral("DVCODE"),
    };
    return columns;
}

QString CsvNote::Text(int l) const {
    QString where = Tr(l, /*% "line %1" */ QT_TRID_NOOP("line-n")).arg(line);
    if (location > 0)
        where += Tr(l, /*% ", Location %1" */ QT_TRID_NOOP("location-n")).arg(location);
    return where +
           (skipped ? Tr(l, /*% ": skipped: " */ QT_TRID_NOOP("skipped"))
                    : Tr(l, /*% ": " */ QT_TRID_NOOP("text-ceca32"))) +
           reason.Text(l);
}

QByteArray ExportChannelsCsv(const MemoryImage &image, const BandLimits &bands) {
    QString text = csv::Line(CsvChannelColumns());
    for (int c = 1; c <= kChannelCount; ++c) {
        const auto shown = ShownChannel(image, c);
        if (!shown)
            continue;
        const CsvChannel ch = CsvOf(*shown, c);
        const __int128 rx = ScaleTo(ch.rx, 5);
        QString duplex, offset = DefaultOf(Offset);
        if (!ch.tx) {
            duplex = QStringLiteral("off");
        } else {
            const __int128 tx = ScaleTo(*ch.tx, 5);
            if (BandOf(*ch.tx, bands) != BandOf(ch.rx, bands)) {
                duplex = QStringLiteral("split");
                offset = MHzText(tx);
            } else if (tx != rx) {
                duplex = tx > rx ? QStringLiteral("+") : QStringLiteral("-");
                offset = MHzText(tx > rx ? tx - rx : rx - tx);
            }
        }
        const ToneColumns tones = ExportTones(ch.txTone, ch.rxTone);
        const QString step = rx % 500 == 0   ? QStringLiteral("5.00")
                             : rx % 625 == 0 ? QStringLiteral("6.25")
                                             : QStringLiteral("2.50");
        text += csv::Line({
            QString::number(c),
            ch.name,
            MHzText(rx),
            duplex,
            offset,
            tones.mode,
            tones.rTone,
            tones.cTone,
            tones.dtcs,
            tones.polarity,
            tones.rxDtcs,
            tones.cross,
            ch.wide ? QStringLiteral("FM") : QStringLiteral("NFM"),
            step,
            ch.scan ? QString() : QStringLiteral("S"),
            ch.high ? QStringLiteral("High") : QStringLiteral("Low"),
            QString(),
            QString(),
            QString(),
            QString(),
            QString(),
        });
    }
    return text.toUtf8();
}

namespace {

// --- the file -----------------------------------------------------------------------------------

bool IsBlank(const QStringList &fields) {
    return std::all_of(fields.begin(), fields.end(), [](const QString &f) { return f.trimmed().isEmpty(); });
}

// The records of a channel CSV and where its columns are; `error` says why the text is not one.
struct CsvTable {
    Reason error;
    csv::Table table;
    qsizetype first = 0; // the header record
    std::array<int, kColumnCount> index{};
};

CsvTable ReadTable(const QByteArray &bytes, qsizetype maxBytes) {
    CsvTable result;
    if (bytes.size() > maxBytes) {
        result.error = {
            /*% "too large for a channel list" */ QT_TRID_NOOP("csv-too-large-for-a-channel-list")};
        return result;
    }
    if (bytes.contains('\0')) {
        result.error = {/*% "binary data, not CSV text" */ QT_TRID_NOOP("csv-binary-data-not-csv-text")};
        return result;
    }
    QByteArrayView view(bytes);
    if (view.startsWith("\xEF\xBB\xBF"))
        view = view.sliced(3);
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8.decode(view);
    result.table = csv::Read(text);
    if (!result.table.error.isEmpty()) {
        result.error = {/*% "not CSV: a quoted field opened on line %1 is not closed" */ QT_TRID_NOOP(
                            "csv-quoted-field-not-closed"),
                        {QString::number(result.table.errorLine)}};
        return result;
    }

    // The header: the first record; columns by name (first of a repeated name), case and spaces aside.
    const QList<csv::Record> &records = result.table.records;
    while (result.first < records.size() && IsBlank(records[result.first].fields))
        ++result.first;
    result.index.fill(-1);
    if (result.first < records.size()) {
        const QStringList header = records[result.first].fields;
        for (int c = 0; c < kColumnCount; ++c)
            for (int i = 0; i < header.size() && result.index[size_t(c)] < 0; ++i)
                if (header[i].trimmed().compare(CsvChannelColumns()[c], Qt::CaseInsensitive) == 0)
                    result.index[size_t(c)] = i;
    }
    if (result.index[Location] < 0 || result.index[Frequency] < 0)
        result.error = {/*% "no Location and Frequency columns: not a channel list" */ QT_TRID_NOOP(
            "csv-no-location-and-frequency-columns")};
    return result;
}

} // namespace

ChannelName GridChannelName(const QString &name) {
    return ChannelNameFromText(name.isEmpty() ? name : PaddedName(name));
}

QString StoredChannelName(const QString &text) {
    QString name = NameFromText(text, kNameLength).name;
    while (name.endsWith(QLatin1Char(' ')))
        name.chop(1);
    return name;
}

CsvRows ReadChannelsCsvRows(const QByteArray &bytes, qsizetype maxBytes) {
    CsvRows result;
    const CsvTable read = ReadTable(bytes, maxBytes);
    if (read.error.IsSet()) {
        result.error = read.error;
        return result;
    }
    result.readable = true;
    for (qsizetype r = read.first + 1; r < read.table.records.size(); ++r) {
        const csv::Record &record = read.table.records[r];
        if (IsBlank(record.fields))
            continue;
        const Row row(record.fields, read.index);
        CsvRowValues values;
        values.line = record.line;
        values.name = row[Name];
        while (values.name.endsWith(QLatin1Char(' ')))
            values.name.chop(1);
        values.comment = row[Comment].trimmed();
        std::vector<Reason> changes;
        const Parsed<CsvChannel> parsed = ImportRow(row, nullptr, changes);
        if (const auto *refusal = std::get_if<Refusal>(&parsed)) {
            values.refusal = refusal->reason;
        } else {
            const CsvChannel &ch = std::get<CsvChannel>(parsed);
            values.rx = ch.rx;
            values.tx = ch.tx;
            values.rxTone = ch.rxTone;
            values.txTone = ch.txTone;
            values.wide = ch.wide;
        }
        result.rows.append(values);
    }
    return result;
}

CsvImport ImportChannelsCsv(const QByteArray &bytes, const MemoryImage &base, const BandLimits &bands,
                            bool replace) {
    CsvImport result;
    result.image = base;
    const CsvTable read = ReadTable(bytes, kMaxChannelsCsvBytes);
    if (read.error.IsSet()) {
        result.error = read.error;
        return result;
    }
    const csv::Table &table = read.table;
    result.readable = true;

    std::vector<CsvChannel> channels;
    std::set<int> locations;
    for (qsizetype r = read.first + 1; r < table.records.size(); ++r) {
        const csv::Record &record = table.records[r];
        if (IsBlank(record.fields))
            continue;
        const Row row(record.fields, read.index);
        std::vector<Reason> changes;
        const Parsed<CsvChannel> parsed = ImportRow(row, &bands, changes);
        CsvNote note;
        note.line = record.line;
        const QString location = row[Location].trimmed();
        note.location = location.toInt() >= 1 && location.toInt() <= 128 ? location.toInt() : 0;
        if (const auto *refusal = std::get_if<Refusal>(&parsed)) {
            note.skipped = true;
            note.reason = refusal->reason;
            result.outsideBands += refusal->outsideBands ? 1 : 0;
        } else if (const CsvChannel &ch = std::get<CsvChannel>(parsed); locations.count(ch.location)) {
            note.skipped = true;
            note.reason =
                Reason{/*% "Location %1 was given before" */ QT_TRID_NOOP("location-n-was-given-before"),
                       {QString::number(ch.location)}};
        } else {
            locations.insert(ch.location);
            channels.push_back(ch);
            ++result.imported;
            for (const Reason &change : changes)
                result.notes.append(CsvNote{note.line, note.location, false, change});
            continue;
        }
        ++result.skipped;
        result.notes.append(note);
    }

    for (const CsvChannel &ch : channels)
        StoreChannel(result.image, base, bands, ch);
    if (replace)
        for (int c = 1; c <= kChannelCount; ++c)
            if (!locations.count(c) && Channel::Load(result.image, c).inUse)
                EraseChannel(result.image, c);
    return result;
}

} // namespace velor
