#pragma once

#include "core/codeplug/memory_image.h"

#include <QString>

namespace velor {

// DTMF strings packed two characters a byte: "0"-"9", "A"-"D", "*" (0xE) and "#" (0xF), five digit
// bytes and a separate count byte.

// Reads `count` characters (a count outside `minCount`..`maxCount` reads as an empty string).
QString ReadDtmfDigits(const MemoryImage &image, int digits, int countAddress, int minCount, int maxCount);
// Writes the count and the five digit bytes (0xF after the last character; at most ten characters).
void WriteDtmfDigits(MemoryImage &image, int digits, int countAddress, const QString &text);
// The characters a DTMF code accepts; lower-case a-d made upper case; null when refused.
QChar DtmfKey(QChar typed);

} // namespace velor
