#include "core/codeplug/channel_values.h"

#include "core/i18n/tr.h"

#include <algorithm>

namespace velor {

QString FreqText(const Freq &f) {
    return f.IsNone() ? QString() : FormatUnits(f.LeadingUnits());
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

Reason OutOfBandValue(const Decimal &value, const BandLimits &bands) {
    QString ranges = BandsText(bands);
    ranges.chop(4); // the message says "MHz" once, after the ranges
    return {/*% "%1 MHz is outside %2 MHz" */ QT_TRID_NOOP("n-mhz-is-outside-m-mhz"),
            {PlainNumber(value), ranges}};
}
} // namespace

Reason OutOfBand(const QString &typed, const BandLimits &bands) {
    return OutOfBandValue(ReadNumber(typed), bands);
}

QString OutsideBandsMark(const Freq &f, const BandLimits &bands, int l) {
    if (f.IsNone())
        return QString();
    // A field whose digits are not all decimal lies in no band: it shows its leading digits.
    const QString text = FreqText(f);
    if (f.Units() && FreqInBand(Decimal{*f.Units(), 5}, bands))
        return QString();
    return Tr(l, /*% "%1: kept as stored. A frequency typed here must lie in a band." */ QT_TRID_NOOP(
                  "n-kept-as-stored-a-frequency-typed-here"))
        .arg(OutOfBand(text, bands).Text(l));
}

FrequencyEntry EnterFrequency(const Decimal &mhz, const BandLimits &bands) {
    if (!FreqInBand(mhz, bands))
        return {std::nullopt, OutOfBandValue(mhz, bands)};
    // On the steps; one rounded onto the excluded upper limit of its band is the highest channel below.
    return {static_cast<uint32_t>(NormalizeUnits(mhz, FreqMode::Frequency, bands)), Reason{}};
}

QString KeypadFrequency(const QString &typed) {
    const QString t = typed.trimmed();
    // Every band of the radio lies below 1000 MHz, so four digits or more without a point can only be
    // meant as on the radio's keypad: "14694" is 146.94 MHz.
    if (t.size() < 4 || !std::all_of(t.begin(), t.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return typed;
    return t.left(3) + QLatin1Char('.') + t.mid(3);
}

FrequencyEntry TypedFrequencyUnits(const QString &typed, const BandLimits &bands) {
    return EnterFrequency(ReadNumber(KeypadFrequency(typed)), bands);
}

bool IsNoneText(QStringView text) {
    const QStringView t = text.trimmed();
    return t.isEmpty() || t.compare(NoneText(kEnglish), Qt::CaseInsensitive) == 0 ||
           t.compare(NoneText(kChinese), Qt::CaseInsensitive) == 0;
}

ToneEntry EnterTone(const QString &text) {
    if (IsNoneText(text))
        return {Tone{}, Reason{}};
    const Reason notATone{/*% "%1 is not a tone" */ QT_TRID_NOOP("n-is-not-a-tone"),
                          {QStringLiteral("“%1”").arg(text)}};
    const std::optional<Tone> tone = Tone::FromForm(text);
    if (tone && tone->Kind() == ToneKind::Dcs) {
        // DCS codes have octal digits.
        const int code = tone->Code();
        if (code / 100 > 7 || code / 10 % 10 > 7 || code % 10 > 7)
            return {std::nullopt, notATone, true};
        return {tone, Reason{}};
    }
    const std::optional<int64_t> tenths = CtcssTenths(text);
    if (!tenths)
        return {std::nullopt, notATone, true};
    if (*tenths < kLowestTone || *tenths > kHighestTone)
        return {std::nullopt,
                {/*% "%1 is outside 67.0–254.1 Hz" */ QT_TRID_NOOP("n-is-outside-67-0-254-1-hz"),
                 {QStringLiteral("“%1”").arg(text)}}};
    return {Tone::Ctcss(int(*tenths)), Reason{}};
}

QChar NameKey(QChar typed) {
    const char16_t u = typed.unicode();
    if (u == ' ')
        return typed;
    if (u < 0x29 || u > 0x7B || u == 0x2C || u == 0x2E || u == 0x2F || (u >= 0x3A && u <= 0x40))
        return QChar();
    return (u >= 'a' && u <= 'z') ? typed.toUpper() : typed;
}

QString PaddedName(const QString &name) {
    return name.leftJustified(kTypedNameLength, QLatin1Char(' '));
}

NameEntry NameFromText(const QString &text, int maxChars) {
    NameEntry entry;
    for (QChar c : text) {
        const QChar k = NameKey(c);
        if (k.isNull()) {
            if (!entry.leftOut.contains(c))
                entry.leftOut += c;
        } else if (maxChars >= 0 && entry.name.size() >= maxChars) {
            entry.cut = true;
        } else {
            entry.upperCased |= k != c;
            entry.name += k;
        }
    }
    return entry;
}

} // namespace velor
