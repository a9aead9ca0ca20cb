#pragma once

#include "core/codeplug/memory_image.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <span>

namespace velor {

// Digits packed two to a byte, the first in the high nibble: frequency fields, tones, band limits, tone
// tables, DTMF, 5-tone and PTT ID codes all keep their digits this way. Every field of the image that
// holds digits is read and written through these functions.

// The bytes as upper-case hexadecimal digits, two per byte.
QString HexDigits(std::span<const uint8_t> bytes);
// Packs pairs of hexadecimal digits into the bytes from the first; a pair that is not hexadecimal stores
// 0xFF; bytes beyond the text are left alone.
void PackHexDigits(std::span<uint8_t> bytes, const QString &hex);

// One BCD byte of a two-digit number (0-99).
uint8_t BcdByte(int twoDigits);
// The decimal number of the digits when every digit is 0-9; nullopt otherwise.
std::optional<uint64_t> BcdValue(std::span<const uint8_t> bytes);
// The number of the leading decimal digits, stopping at the first digit that is not 0-9.
uint64_t LeadingBcdValue(std::span<const uint8_t> bytes);
// Writes `value` as 2 x bytes.size() decimal digits with leading zeros (saturating at all nines).
void PackBcd(std::span<uint8_t> bytes, uint64_t value);

// A counted code: five digit bytes (ten digits) and a separate count byte. The first `count` digits, or
// nothing when the count lies outside minCount..maxCount.
QString CountedDigits(std::span<const uint8_t> digits, uint8_t count, int minCount, int maxCount);

} // namespace velor
