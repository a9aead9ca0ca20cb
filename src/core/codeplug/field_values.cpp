#include "core/codeplug/field_values.h"

#include "core/codeplug/decimal.h"
#include "core/codeplug/packed_digits.h"
#include "core/i18n/tr.h"

namespace velor {

namespace {
int HexValue(QChar c) {
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    return 0;
}
} // namespace

QString TextUpToErased(std::span<const uint8_t> bytes, int max) {
    QString text;
    for (size_t i = 0; i < bytes.size() && static_cast<int>(i) < max && bytes[i] != 0xFF; ++i)
        text += QChar(bytes[i]);
    return text;
}

QString TextSkippingErased(std::span<const uint8_t> bytes) {
    QString text;
    for (uint8_t b : bytes)
        if (b != 0xFF)
            text += QChar(b);
    return text;
}

void PackText(std::span<uint8_t> bytes, const QString &text, char unmapped) {
    for (size_t i = 0; i < bytes.size(); ++i) {
        uint8_t b = 0xFF;
        if (static_cast<qsizetype>(i) < text.size()) {
            const char16_t u = text[static_cast<qsizetype>(i)].unicode();
            b = static_cast<uint8_t>(u < 0x100 ? u : static_cast<unsigned char>(unmapped));
        }
        bytes[i] = b;
    }
}

Freq Freq::FromUnits(uint32_t units) {
    Freq f;
    PackBcd(f.bytes, std::min(units, kMaxUnits));
    return f;
}

bool Freq::IsNone() const {
    return bytes == std::array<uint8_t, 4>{0xFF, 0xFF, 0xFF, 0xFF};
}

std::optional<uint32_t> Freq::Units() const {
    if (const auto v = BcdValue(bytes))
        return static_cast<uint32_t>(*v);
    return std::nullopt;
}

uint32_t Freq::LeadingUnits() const {
    return static_cast<uint32_t>(LeadingBcdValue(bytes));
}

Tone Tone::Ctcss(int tenths) {
    Tone t;
    PackBcd(t.bytes, static_cast<uint64_t>(std::clamp(tenths, 0, 9999)));
    return t;
}

Tone Tone::Dcs(int code, bool inverted) {
    code = std::clamp(code, 0, 999);
    Tone t;
    t.bytes[0] = static_cast<uint8_t>((inverted ? 0xC0 : 0x80) | (code / 100));
    t.bytes[1] = BcdByte(code % 100);
    return t;
}

ToneKind Tone::Kind() const {
    if (bytes[0] == 0xFF || bytes[1] == 0xFF)
        return ToneKind::None;
    return (bytes[0] & 0x80) ? ToneKind::Dcs : ToneKind::Ctcss;
}

int Tone::Tenths() const {
    return static_cast<int>(LeadingBcdValue(bytes));
}

int Tone::Code() const {
    return (bytes[0] & 0x0F) * 100 + (bytes[1] >> 4) * 10 + (bytes[1] & 0x0F);
}

bool Tone::Inverted() const {
    return bytes[0] & 0x40;
}

std::optional<int64_t> CtcssTenths(QStringView text) {
    const QStringView t = text.trimmed();
    constexpr int64_t kCap = 1'000'000'000;
    int64_t whole = 0;
    int digits = 0;
    qsizetype i = 0;
    for (; i < t.size() && t[i].isDigit() && t[i].unicode() < 128; ++i, ++digits)
        whole = std::min(kCap, whole * 10 + (t[i].unicode() - '0'));
    int tenth = 0;
    if (i < t.size() && t[i] == QLatin1Char('.')) {
        for (++i; i < t.size() && t[i].isDigit() && t[i].unicode() < 128; ++i, ++digits) {
            const int d = t[i].unicode() - '0';
            if (t[i - 1] == QLatin1Char('.'))
                tenth = d;
            else if (d != 0)
                return std::nullopt; // a second decimal that is not 0: no tone has it
        }
    }
    if (i != t.size() || digits == 0)
        return std::nullopt;
    return std::min(kCap, whole * 10 + tenth);
}

QString Tone::Text(int language) const {
    switch (Kind()) {
    case ToneKind::None:
        return Tr(language, /*% "None" */ QT_TRID_NOOP("none-field-values"));
    case ToneKind::Dcs:
        if (const auto form = Form())
            return *form;
        // The code's digits as the nibbles show them, whatever they are.
        return QLatin1Char('D') + HexDigits(bytes).mid(1) + QLatin1Char(Inverted() ? 'I' : 'N');
    case ToneKind::Ctcss:
        break;
    }
    return FormatTenths(Tenths());
}

std::optional<QString> Tone::Form() const {
    QString text;
    switch (Kind()) {
    case ToneKind::None:
        return std::nullopt;
    case ToneKind::Ctcss:
        text = FormatTenths(Tenths());
        break;
    case ToneKind::Dcs:
        text = QStringLiteral("D%1%2")
                   .arg(Code(), 3, 10, QLatin1Char('0'))
                   .arg(QLatin1Char(Inverted() ? 'I' : 'N'));
        break;
    }
    // Only bytes that this text stores again are written as it.
    const auto back = FromForm(text);
    return back && *back == *this ? std::optional<QString>(text) : std::nullopt;
}

std::optional<Tone> Tone::FromForm(QStringView text) {
    const QStringView t = text.trimmed();
    const auto digit = [](QChar c) { return c.unicode() >= '0' && c.unicode() <= '9'; };
    if (t.size() == 5 && t[0].toUpper() == QLatin1Char('D') && digit(t[1]) && digit(t[2]) && digit(t[3])) {
        const QChar polarity = t[4].toUpper();
        if (polarity == QLatin1Char('N') || polarity == QLatin1Char('I'))
            return Dcs(t.mid(1, 3).toInt(), polarity == QLatin1Char('I'));
    }
    if (const auto tenths = CtcssTenths(t); tenths && *tenths <= 9999)
        return Ctcss(int(*tenths));
    return std::nullopt;
}

Tone Tone::FromText(const QString &text, int language) {
    if (text.isEmpty() || text == Tr(language, /*% "None" */ QT_TRID_NOOP("none-field-values")))
        return Tone{};
    Tone t;
    if (text.startsWith(QLatin1Char('D'))) {
        const auto digit = [&](int i) { return text.size() > i ? HexValue(text[i]) : 0; };
        t.bytes[0] = static_cast<uint8_t>(digit(1) | (text.endsWith(QLatin1Char('N')) ? 0x80 : 0xC0));
        t.bytes[1] = static_cast<uint8_t>(digit(2) * 16 + digit(3));
        return t;
    }
    const Decimal hz = ReadNumber(text);
    const __int128 tenths = RoundDiv(hz.num * 10, Pow10(hz.scale));
    return Ctcss(static_cast<int>(std::min<__int128>(tenths, 9999)));
}

QString CountedCode::Hex(int minCount, int maxCount) const {
    return CountedDigits(std::span(bytes).first(5), bytes[5], minCount, maxCount);
}

QString CountedCode::Dtmf(int minCount, int maxCount) const {
    QString text = Hex(minCount, maxCount);
    text.replace(QLatin1Char('E'), QLatin1Char('*'));
    text.replace(QLatin1Char('F'), QLatin1Char('#'));
    return text;
}

CountedCode CountedCode::FromHex(const QString &hex) {
    CountedCode c;
    c.bytes[5] = static_cast<uint8_t>(std::min<qsizetype>(hex.size(), 255));
    PackHexDigits(std::span(c.bytes).first(5),
                  hex.left(kMaxDigits).leftJustified(kMaxDigits, QLatin1Char('F')));
    return c;
}

CountedCode CountedCode::FromDtmf(const QString &text) {
    QString hex = text;
    hex.replace(QLatin1Char('*'), QLatin1Char('E'));
    hex.replace(QLatin1Char('#'), QLatin1Char('F'));
    return FromHex(hex);
}

QString FiveDigitCode::Text() const {
    const QString hex = HexDigits(bytes);
    return hex[5] == QLatin1Char('F') ? QString() : hex.left(5);
}

FiveDigitCode FiveDigitCode::FromText(const QString &code) {
    FiveDigitCode c;
    PackHexDigits(c.bytes, code.left(5).leftJustified(6, QLatin1Char('F')));
    if (!code.isEmpty())
        c.bytes[2] &= 0xF0; // the marker digit: a code is set
    return c;
}

} // namespace velor
