#pragma once

#include "core/codeplug/memory_image.h"

#include <span>

namespace velor::opt {

// The PTT ID row 0x0C80-0x0C8F, whose bytes the PTT ID type gives a meaning; every other field of the
// option rows is a row of Options::Table().
constexpr int kBotCode = 0x0C80;
constexpr int kBotLength = 0x0C87;
constexpr int kEotCode = 0x0C88;
constexpr int kEotLength = 0x0C8F;
constexpr int kPttIdCodes = 0x0C80; // the whole PTT ID row

// A DTMF PTT ID code from its four digit bytes and its length (3-8, else 3).
QString DtmfPttCode(std::span<const uint8_t> digits, uint8_t length);
// Packs the code's hexadecimal digits (others dropped, at most eight) with F after them; returns the length.
uint8_t PackDtmfPttCode(std::span<uint8_t> digits, const QString &code);

} // namespace velor::opt
