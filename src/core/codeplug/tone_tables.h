#pragma once

#include <QStringList>

#include <array>

namespace velor {

class MemoryImage;

constexpr int kCtcssTable = 0x0EA0; // 50 entries of 2 bytes
constexpr int kDcsTable = 0x0F10;   // 83 entries of 2 bytes

// CTCSS tones in tenths of Hz, in list order.
extern const std::array<int, 50> kCtcssTones;
// DCS codes the editors offer (octal digits written as decimal numbers), in list order.
extern const std::array<int, 105> kDcsCodes;
// DCS codes of the image table: the editors' list without the 22 codes the radio's table lacks.
extern const std::array<int, 83> kDcsTableCodes;

// The 261 tone texts of the tone drop-downs; item 0 is the none text of `language`.
QStringList ToneNames(int language);

// Writes the CTCSS table at 0x0EA0 and the DCS table at 0x0F10.
void WriteToneTables(MemoryImage &image);

} // namespace velor
