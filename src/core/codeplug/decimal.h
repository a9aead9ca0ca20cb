#pragma once

#include <QStringView>

#include <cstdint>

namespace velor {

// An exact decimal number num / 10^scale read from user or record text; never negative.
struct Decimal {
    __int128 num = 0;
    int scale = 0;
};

// Reads a number the way the editors do: a text with a point is read as its leading decimal number
// (digits, one point, digits; "145.5x" reads 145.5, a lone point reads 0); a text without a point must be
// a whole decimal number, otherwise it reads 0. At most nine decimals are kept.
Decimal ReadNumber(QStringView text);

// Nearest whole number to p / q (q > 0), halves away from zero.
__int128 RoundDiv(__int128 p, __int128 q);

__int128 Pow10(int exponent);

// Formats a count of 10 Hz units as MHz with five decimals ("145.02500").
QString FormatUnits(int64_t units);
// A number of MHz as a frequency field shows it: rounded to 10 Hz, five decimals ("146.94000").
QString DecimalMHz(const Decimal &mhz);
// Formats a count of tenths with exactly one decimal ("88.5").
QString FormatTenths(int64_t tenths);

} // namespace velor
