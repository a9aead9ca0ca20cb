#include "core/formats/csv_channels.h"

#include "core/i18n/tr.h"

#include "core/codeplug/channel.h"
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

constexpr __int128 kUnitsPerMHz = 100000; // frequency fields count 10 Hz
constexpr int kNameBytes = 8;
constexpr int kGridNameLength = 6; // the grid pads the names it stores to six characters
constexpr int kShownLength = 24;   // the characters of a value a message repeats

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

// The band (0 or 1) whose limits hold `f`, lower limit in, upper limit out; -1 for neither.
int BandOf(const Decimal &f, const BandLimits &bands) {
    if (f.num < 0)
        return -1;
    for (int k = 0; k < 2; ++k) {
        const __int128 lo = bands.lower[size_t(k)] * Pow10(f.scale);
        const __int128 hi = bands.upper[size_t(k)] * Pow10(f.scale);
        if (lo <= f.num && f.num < hi)
            return k;
    }
    return -1;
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

// The frequency field of an in-band frequency: snapped to the 2.5 / 6.25 kHz grid, never onto the
// excluded upper limit of its band.
Freq SnappedFreq(const Decimal &f, const BandLimits &bands) {
    int64_t units = NormalizeUnits(f, FreqMode::Frequency, bands);
    const int band = BandOf(f, bands);
    const int64_t upper = band < 0 ? 0 : bands.upper[size_t(band)] * int64_t(kUnitsPerMHz);
    if (band >= 0 && units >= upper)
        units = upper - 500;
    return Freq::FromUnits(static_cast<uint32_t>(units));
}

// --- tones --------------------------------------------------------------------------------------

std::optional<int> ParseCtcss(const QString &text) {
    static const QRegularExpression form(QStringLiteral("^(\\d{1,3})(?:\\.(\\d)0*)?$"));
    const QRegularExpressionMatch m = form.match(text.trimmed());
    if (!m.hasMatch())
        return std::nullopt;
    const int tenths = m.captured(1).toInt() * 10 + (m.captured(2).isEmpty() ? 0 : m.captured(2).toInt());
    if (std::find(kCtcssTones.begin(), kCtcssTones.end(), tenths) == kCtcssTones.end())
        return std::nullopt;
    return tenths;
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
    QString reason;
    bool outsideBands = false; // a frequency outside the bands of the image the row goes into
};

template <class T> using Parsed = std::variant<T, Refusal>;

Refusal Refuse(const QString &reason) {
    return Refusal{reason};
}

Refusal RefuseOutside(const QString &reason) {
    return Refusal{reason, true};
}

std::optional<Tone> DcsTone(const QString &code, QChar polarity) {
    const auto value = ParseDcs(code);
    if (!value)
        return std::nullopt;
    return Tone::Dcs(*value, polarity == QLatin1Char('R'));
}

// Transmit and receive tones of a row; a refusal names the column that does not fit.
Parsed<std::pair<Tone, Tone>> ImportTones(const Row &row, int l) {
    const QString mode = row[ToneMode].trimmed().toUpper();
    const QString polarity = row[DtcsPolarity].trimmed().toUpper();
    static const QRegularExpression polarityForm(QStringLiteral("^[NR]{2}$"));
    if (!polarityForm.match(polarity).hasMatch())
        return Refuse(Tr(l, /*% "DtcsPolarity '%1' is not two of N and R" */ QT_TRID_NOOP(
                             "dtcspolarity-n-is-not-two-of-n-and-r"))
                          .arg(Shown(row[DtcsPolarity])));

    const auto ctcss = [&](Column column) -> std::optional<Tone> {
        const auto tenths = ParseCtcss(row[column]);
        if (!tenths)
            return std::nullopt;
        return Tone::Ctcss(*tenths);
    };
    const auto bad = [&](Column column, const QString &what) {
        const QString name = CsvChannelColumns()[column];
        return Refuse(
            Tr(l, /*% "%1 '%2' is not a %3 the radio has" */ QT_TRID_NOOP("n-m-is-not-a-3-the-radio-has"))
                .arg(name, Shown(row[column]), what));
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
            return Refuse(Tr(l, /*% "CrossMode '%1' is not one the radio can do" */ QT_TRID_NOOP(
                                 "crossmode-n-is-not-one-the-radio-can-do"))
                              .arg(Shown(row[CrossMode])));
        sources = *cross;
    } else if (mode == QLatin1String("TSQL-R") || mode == QLatin1String("DTCS-R")) {
        return Refuse(Tr(l, /*% "tone mode %1 is not one the radio can do" */ QT_TRID_NOOP(
                             "tone-mode-n-is-not-one-the-radio-can-do"))
                          .arg(Shown(row[ToneMode].trimmed())));
    } else {
        return Refuse(Tr(l, /*% "unknown tone mode '%1'" */ QT_TRID_NOOP("unknown-tone-mode-n"))
                          .arg(Shown(row[ToneMode])));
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
                return bad(column, Tr(l, /*% "CTCSS tone" */ QT_TRID_NOOP("ctcss-tone")));
            out = *t;
            return std::nullopt;
        }
        case Dtcs:
        case RxDtcs: {
            const Column column = source == Dtcs ? DtcsCode : RxDtcsCode;
            const auto t = DcsTone(row[column], polarityLetter);
            if (!t)
                return bad(column, Tr(l, /*% "DCS code" */ QT_TRID_NOOP("dcs-code")));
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

// How a name was changed to fit the radio.
struct NameChanges {
    bool upperCased = false;
    QString leftOut; // characters the radio's names cannot hold, each once
    bool cut = false;
};

// Upper case and the characters a channel name can hold; at most eight of them.
QString NameOf(const QString &text, NameChanges &changes) {
    QString name;
    for (QChar ch : text) {
        char16_t u = ch.unicode();
        if (u >= 'a' && u <= 'z')
            u = static_cast<char16_t>(u - 'a' + 'A');
        const bool allowed = u == ' ' || (u >= 0x29 && u <= 0x7B && u != 0x2C && u != 0x2E && u != 0x2F &&
                                          !(u >= 0x3A && u <= 0x40));
        if (!allowed) {
            if (!changes.leftOut.contains(ch))
                changes.leftOut += ch;
        } else if (name.size() >= kNameBytes) {
            changes.cut = true;
        } else {
            changes.upperCased |= u != ch.unicode();
            name += QChar(u);
        }
    }
    return name;
}

// "name 'a,b' stored as 'AB' (upper case, ',' left out)".
QString NameNote(const QString &given, const QString &stored, const NameChanges &changes, int l) {
    QStringList why;
    if (changes.upperCased)
        why << Tr(l, /*% "upper case" */ QT_TRID_NOOP("upper-case"));
    if (!changes.leftOut.isEmpty())
        why << Tr(l, /*% "'%1' left out" */ QT_TRID_NOOP("n-left-out")).arg(Shown(changes.leftOut));
    if (changes.cut)
        why << Tr(l, /*% "cut to %1 characters" */ QT_TRID_NOOP("cut-to-n-characters")).arg(kNameBytes);
    return Tr(l, /*% "name '%1' stored as '%2' (%3)" */ QT_TRID_NOOP("name-n-stored-as-m-3"))
        .arg(Shown(given), stored, why.join(Tr(l, /*% ", " */ QT_TRID_NOOP("text-d3bc9a-csv-channels"))));
}

// Reads a row into a channel. Without `bands` the row is read for its values alone: its Location is not
// looked at, a frequency outside any band is kept and nothing is said about the radio's steps.
Parsed<CsvChannel> ImportRow(const Row &row, const BandLimits *bands, QStringList &changes, int l) {
    CsvChannel ch;
    static const QRegularExpression locationForm(QStringLiteral("^\\d{1,4}$"));
    const QString location = row[Location].trimmed();
    if (bands && (!locationForm.match(location).hasMatch() || location.toInt() < 1 || location.toInt() > 128))
        return Refuse(Tr(l, /*% "Location '%1' is not a channel number 1–128" */ QT_TRID_NOOP(
                             "location-n-is-not-a-channel-number-1-128"))
                          .arg(Shown(row[Location])));
    ch.location = location.toInt();

    const auto rx = ParseDecimal(row[Frequency]);
    if (!rx)
        return Refuse(Tr(l, /*% "Frequency '%1' is not a number of MHz" */ QT_TRID_NOOP(
                             "frequency-n-is-not-a-number-of-mhz"))
                          .arg(Shown(row[Frequency])));
    if (bands && BandOf(*rx, *bands) < 0)
        return RefuseOutside(Tr(l, /*% "%1 MHz is outside %2" */ QT_TRID_NOOP("n-mhz-is-outside-m"))
                                 .arg(Shown(row[Frequency].trimmed()), BandsText(*bands)));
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
            return Refuse(Tr(l, /*% "Offset '%1' is not a number of MHz" */ QT_TRID_NOOP(
                                 "offset-n-is-not-a-number-of-mhz"))
                              .arg(Shown(row[Offset])));
        if (duplex == QLatin1String("split"))
            ch.tx = *offset;
        else
            ch.tx = Add(*rx, *offset, duplex == QLatin1String("+") ? 1 : -1);
        if (bands && BandOf(*ch.tx, *bands) < 0)
            return RefuseOutside(Tr(l, /*% "transmit frequency %1 MHz is outside %2" */ QT_TRID_NOOP(
                                        "transmit-frequency-n-mhz-is-outside-m"))
                                     .arg(DecimalText(*ch.tx), BandsText(*bands)));
    } else {
        return Refuse(
            Tr(l, /*% "unknown Duplex '%1'" */ QT_TRID_NOOP("unknown-duplex-n")).arg(Shown(row[Duplex])));
    }

    const auto tones = ImportTones(row, l);
    if (const auto *refusal = std::get_if<Refusal>(&tones))
        return *refusal;
    const auto [txTone, rxTone] = std::get<std::pair<Tone, Tone>>(tones);
    ch.txTone = ch.tx ? txTone : Tone{}; // no transmit tone without a transmit frequency
    ch.rxTone = rxTone;

    // The radio stores frequencies on its 2.5 / 6.25 kHz steps: a frequency between them is moved.
    const auto noteSnapped = [&](const Decimal &f, const QString &what) {
        if (!bands)
            return;
        const Freq stored = SnappedFreq(f, *bands);
        const int scale = std::max(f.scale, 5);
        if (ScaleTo(Decimal{stored.LeadingUnits(), 5}, scale) != ScaleTo(f, scale))
            changes << Tr(l, /*% "%1 %2 MHz stored as %3 MHz (the nearest step of the radio)" */ QT_TRID_NOOP(
                              "n-m-mhz-stored-as-3-mhz-the-nearest-step"))
                           .arg(what, Shown(DecimalText(f)), MHzText(stored.LeadingUnits()));
    };
    noteSnapped(ch.rx, QStringLiteral("Frequency"));
    if (ch.tx && duplex != QLatin1String("off") && !duplex.isEmpty())
        noteSnapped(*ch.tx, Tr(l, /*% "transmit frequency" */ QT_TRID_NOOP("transmit-frequency")));

    const QString mode = row[Mode].trimmed().toUpper();
    if (mode == QLatin1String("FM"))
        ch.wide = true;
    else if (mode == QLatin1String("NFM"))
        ch.wide = false;
    else
        return Refuse(Tr(l, /*% "mode '%1' is not one the radio has (FM or NFM)" */ QT_TRID_NOOP(
                             "mode-n-is-not-one-the-radio-has-fm-or"))
                          .arg(Shown(row[Mode])));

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
        changes << Tr(l, /*% "Power '%1' stored as High" */ QT_TRID_NOOP("power-n-stored-as-high"))
                       .arg(Shown(power));
    }

    QString given = row[Name];
    while (given.endsWith(QLatin1Char(' ')))
        given.chop(1);
    NameChanges nameChanges;
    ch.name = NameOf(given, nameChanges);
    // What was dropped may leave a space at the end; export writes names without trailing spaces, so a
    // stored one would not come back the same.
    while (ch.name.endsWith(QLatin1Char(' ')))
        ch.name.chop(1);
    if (ch.name != given)
        changes << NameNote(given, ch.name, nameChanges, l);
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
           reason;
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
    QString error;
    csv::Table table;
    qsizetype first = 0; // the header record
    std::array<int, kColumnCount> index{};
};

CsvTable ReadTable(const QByteArray &bytes, qsizetype maxBytes) {
    CsvTable result;
    if (bytes.size() > maxBytes) {
        result.error = QStringLiteral("too large for a channel list");
        return result;
    }
    if (bytes.contains('\0')) {
        result.error = QStringLiteral("binary data, not CSV text");
        return result;
    }
    QByteArrayView view(bytes);
    if (view.startsWith("\xEF\xBB\xBF"))
        view = view.sliced(3);
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8.decode(view);
    result.table = csv::Read(text);
    if (!result.table.error.isEmpty()) {
        result.error = QStringLiteral("not CSV: ") + result.table.error;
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
        result.error = QStringLiteral("no Location and Frequency columns: not a channel list");
    return result;
}

} // namespace

ChannelName GridChannelName(QString name) {
    if (!name.isEmpty() && name.size() < kGridNameLength)
        name = name.leftJustified(kGridNameLength, QLatin1Char(' '));
    return ChannelNameFromText(name);
}

QString StoredChannelName(const QString &text) {
    NameChanges changes;
    QString name = NameOf(text, changes);
    while (name.endsWith(QLatin1Char(' ')))
        name.chop(1);
    return name;
}

CsvRows ReadChannelsCsvRows(const QByteArray &bytes, qsizetype maxBytes, int l) {
    CsvRows result;
    const CsvTable read = ReadTable(bytes, maxBytes);
    if (!read.error.isEmpty()) {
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
        QStringList changes;
        const Parsed<CsvChannel> parsed = ImportRow(row, nullptr, changes, l);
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
                            bool replace, int l) {
    CsvImport result;
    result.image = base;
    const CsvTable read = ReadTable(bytes, kMaxChannelsCsvBytes);
    if (!read.error.isEmpty()) {
        result.error = read.error;
        return result;
    }
    result.readable = true;
    const csv::Table &table = read.table;

    std::vector<CsvChannel> channels;
    std::set<int> locations;
    for (qsizetype r = read.first + 1; r < table.records.size(); ++r) {
        const csv::Record &record = table.records[r];
        if (IsBlank(record.fields))
            continue;
        const Row row(record.fields, read.index);
        QStringList changes;
        const Parsed<CsvChannel> parsed = ImportRow(row, &bands, changes, l);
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
                Tr(l, /*% "Location %1 was given before" */ QT_TRID_NOOP("location-n-was-given-before"))
                    .arg(ch.location);
        } else {
            locations.insert(ch.location);
            channels.push_back(ch);
            ++result.imported;
            for (const QString &change : changes)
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
