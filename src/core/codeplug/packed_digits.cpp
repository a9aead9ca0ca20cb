/*
 * Converts between bytes that hold two digits each and text or numbers: hexadecimal text both
 * ways, BCD numbers both ways, and counted codes. Each function works only on the span it is
 * handed and keeps no state. PackBcd builds its bytes with BcdByte, and CountedDigits reads its
 * digits through HexDigits.
 */
#include "core/codeplug/packed_digits.h"

namespace velor {

QString HexDigits(std::span<const uint8_t> bytes) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    QString hex;
    hex.reserve(static_cast<qsizetype>(2 * bytes.size()));
    for (uint8_t b : bytes) {
        hex += QLatin1Char(kDigits[b >> 4]);
        hex += QLatin1Char(kDigits[b & 0x0F]);
    }
    return hex;
}

void PackHexDigits(std::span<uint8_t> bytes, const QString &hex) {
    // Only whole pairs count. A five-character text fills two bytes and its odd last digit is
    // dropped, and a text longer than the span stops at the span's end.
    const size_t pairs = std::min(bytes.size(), static_cast<size_t>(hex.size() / 2));
    for (size_t i = 0; i < pairs; ++i) {
        bool ok = false;
        // A pair such as "G1" fails toUInt, so that byte gets 0xFF.
        const uint v = hex.mid(static_cast<qsizetype>(2 * i), 2).toUInt(&ok, 16);
        bytes[i] = static_cast<uint8_t>(ok ? v : 0xFF);
    }
}

uint8_t BcdByte(int twoDigits) {
    // Example: 47 gives 4 * 16 + 7 = 0x47.
    return static_cast<uint8_t>((twoDigits / 10) * 16 + twoDigits % 10);
}

std::optional<uint64_t> BcdValue(std::span<const uint8_t> bytes) {
    uint64_t value = 0;
    for (uint8_t b : bytes) {
        if ((b >> 4) > 9 || (b & 0x0F) > 9)
            return std::nullopt;
        // Each byte adds two decimal digits: the bytes 0x14 0x46 give 14, then 1446.
        value = value * 100 + (b >> 4) * 10 + (b & 0x0F);
    }
    return value;
}

uint64_t LeadingBcdValue(std::span<const uint8_t> bytes) {
    uint64_t value = 0;
    for (uint8_t b : bytes) {
        // Unlike BcdValue, a nibble above 9 ends the number instead of rejecting it: 0x12 0xFF
        // gives 12.
        for (int digit : {b >> 4, b & 0x0F}) {
            if (digit > 9)
                return value;
            value = value * 10 + static_cast<uint64_t>(digit);
        }
    }
    return value;
}

void PackBcd(std::span<uint8_t> bytes, uint64_t value) {
    uint64_t limit = 1;
    for (size_t i = 0; i < bytes.size(); ++i)
        limit *= 100;
    // The limit is 100 per byte, so two bytes cap 12345 at 9999.
    value = std::min(value, limit - 1);
    // Filling from the last byte puts the lowest two digits there: 1446 in two bytes gives 0x14
    // 0x46.
    for (size_t i = bytes.size(); i-- > 0;) {
        bytes[i] = BcdByte(static_cast<int>(value % 100));
        value /= 100;
    }
}

QString CountedDigits(std::span<const uint8_t> digits, uint8_t count, int minCount, int maxCount) {
    // Example: count 4 with digits 0x12 0x34 gives "1234".
    if (count < minCount || count > maxCount)
        return QString();
    return HexDigits(digits).left(count);
}

} // namespace velor
