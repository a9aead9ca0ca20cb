#include "core/codeplug/channel_values.h"

#include "core/i18n/tr.h"

#include <QRegularExpression>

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
} // namespace

QString OutOfBandMessage(const QString &typed, const BandLimits &bands, int l) {
    QString ranges = BandsText(bands);
    ranges.chop(4); // the message says "MHz" once, after the ranges
    const QString value = PlainNumber(ReadNumber(typed));
    return Tr(l, /*% "%1 MHz is outside %2 MHz" */ QT_TRID_NOOP("n-mhz-is-outside-m-mhz")).arg(value, ranges);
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
        .arg(OutOfBandMessage(text, bands, l));
}

FrequencyEntry TypedFrequencyUnits(const QString &typed, const BandLimits &bands, int l) {
    const Decimal value = ReadNumber(typed);
    if (!FreqInBand(value, bands))
        return {std::nullopt, OutOfBandMessage(typed, bands, l)};
    return {static_cast<uint32_t>(NormalizeUnits(value, FreqMode::Frequency, bands)), QString()};
}

namespace {
// A CTCSS tone given in Hz, in tenths: digits with at most one point and one decimal that counts;
// nullopt for any other text.
std::optional<int64_t> ToneTenths(const QString &text) {
    static const QRegularExpression number(QStringLiteral("^[0-9]*\\.?[0-9]*$"));
    if (!number.match(text).hasMatch() || !text.contains(QRegularExpression(QStringLiteral("[0-9]"))))
        return std::nullopt;
    const Decimal hz = ReadNumber(text);
    if ((hz.num * 10) % Pow10(hz.scale) != 0)
        return std::nullopt; // a second decimal that is not 0: no tone has it
    const __int128 tenths = hz.num * 10 / Pow10(hz.scale);
    return tenths > 100000 ? 100000 : static_cast<int64_t>(tenths);
}
constexpr int64_t kLowestTone = 670, kHighestTone = 2541; // tenths of Hz
} // namespace

std::optional<Tone> TypedTone(const QString &typed, int language) {
    const QString text = typed.trimmed();
    if (text.isEmpty() || text == NoneText(language))
        return Tone{};
    static const QRegularExpression dcs(QStringLiteral("^D([0-7]{3})([NI])$"),
                                        QRegularExpression::CaseInsensitiveOption);
    if (const QRegularExpressionMatch m = dcs.match(text); m.hasMatch())
        return Tone::Dcs(m.captured(1).toInt(),
                         m.captured(2).compare(QLatin1String("I"), Qt::CaseInsensitive) == 0);
    const auto tenths = ToneTenths(text);
    if (!tenths || *tenths < kLowestTone || *tenths > kHighestTone)
        return std::nullopt;
    return Tone::Ctcss(int(*tenths));
}

bool ToneOutOfRange(const QString &text) {
    const auto tenths = ToneTenths(text.trimmed());
    return tenths && (*tenths < kLowestTone || *tenths > kHighestTone);
}

QChar NameKey(QChar typed) {
    const char16_t u = typed.unicode();
    if (u == ' ')
        return typed;
    if (u < 0x29 || u > 0x7B || u == 0x2C || u == 0x2E || u == 0x2F || (u >= 0x3A && u <= 0x40))
        return QChar();
    return (u >= 'a' && u <= 'z') ? typed.toUpper() : typed;
}

} // namespace velor
