#include "core/codeplug/decimal.h"

#include <QString>

namespace velor {

namespace {
constexpr int kMaxScale = 9;
// Values beyond this many whole units are far outside every band; saturating keeps them ordered.
constexpr __int128 kWholeCap = 10'000'000'000LL;

bool IsDigit(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}
} // namespace

__int128 Pow10(int exponent) {
    __int128 p = 1;
    for (int i = 0; i < exponent; ++i)
        p *= 10;
    return p;
}

__int128 RoundDiv(__int128 p, __int128 q) {
    if (p >= 0)
        return (2 * p + q) / (2 * q);
    return -((-2 * p + q) / (2 * q));
}

Decimal ReadNumber(QStringView text) {
    Decimal d;
    if (text.contains(QLatin1Char('.'))) {
        qsizetype i = 0;
        __int128 whole = 0;
        while (i < text.size() && IsDigit(text[i])) {
            whole = std::min(kWholeCap, whole * 10 + (text[i].unicode() - '0'));
            ++i;
        }
        __int128 frac = 0;
        int scale = 0;
        if (i < text.size() && text[i] == QLatin1Char('.')) {
            ++i;
            while (i < text.size() && IsDigit(text[i])) {
                if (scale < kMaxScale) {
                    frac = frac * 10 + (text[i].unicode() - '0');
                    ++scale;
                }
                ++i;
            }
        }
        d.num = whole * Pow10(scale) + frac;
        d.scale = scale;
        return d;
    }
    const QStringView trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return d;
    __int128 whole = 0;
    for (QChar c : trimmed) {
        if (!IsDigit(c))
            return Decimal{};
        whole = std::min(kWholeCap, whole * 10 + (c.unicode() - '0'));
    }
    d.num = whole;
    return d;
}

QString FormatUnits(int64_t units) {
    return QStringLiteral("%1.%2").arg(units / 100000).arg(units % 100000, 5, 10, QLatin1Char('0'));
}

QString FormatTenths(int64_t tenths) {
    return QStringLiteral("%1.%2").arg(tenths / 10).arg(tenths % 10);
}

QString DecimalMHz(const Decimal &mhz) {
    return FormatUnits(int64_t(RoundDiv(mhz.num * 100000, Pow10(mhz.scale))));
}

} // namespace velor
