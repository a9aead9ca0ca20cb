#pragma once

#include "core/codeplug/memory_image.h"

#include <QString>

namespace velor {

// Digits packed two to a byte, the first in the high nibble: frequency fields, tones, DTMF, 5-tone and
// PTT ID codes all keep their digits this way.

// The bytes at `address` as upper-case hexadecimal digits, two per byte.
QString ReadHexDigits(const MemoryImage &image, int address, int bytes);
// Packs pairs of hexadecimal digits into bytes from `address`; a pair that is not hexadecimal stores 0xFF.
void WriteHexDigits(MemoryImage &image, int address, const QString &hex);

// A counted code: five digit bytes (ten digits) and a separate count byte. Reading gives the first
// `count` digits, or nothing when the count lies outside minCount..maxCount.
QString ReadCountedCode(const MemoryImage &image, int digits, int countAddress, int minCount, int maxCount);
// Stores the text's length in the count byte and its digits, padded with F, in the five digit bytes.
void WriteCountedCode(MemoryImage &image, int digits, int countAddress, const QString &hex);

} // namespace velor
