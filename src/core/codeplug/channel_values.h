#pragma once

#include "core/codeplug/channel.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace velor {

// A frequency field as a cell shows it ("145.02500"), empty for none.
QString FreqText(const Freq &f);

// The tool tip of a frequency cell whose stored frequency lies outside the bands ("147 MHz is outside
// 144–146 MHz: kept as stored ..."); empty for none and for a frequency inside a band. Such a frequency
// is shown and saved as stored: only a typed one is fitted to the bands.
QString OutsideBandsMark(const Freq &f, const BandLimits &bands, int language);
// Why a typed frequency is refused: "450 MHz is outside 144–146 / 430–440 MHz" (one range when both
// bands are the same).
QString OutOfBandMessage(const QString &typed, const BandLimits &bands, int language);

// A typed frequency in 10 Hz units snapped to the channel grid, or why it is refused (outside both
// bands: "450 MHz is outside 144–146 / 430–440 MHz").
struct FrequencyEntry {
    std::optional<uint32_t> units;
    QString why;
};
FrequencyEntry TypedFrequencyUnits(const QString &typed, const BandLimits &bands, int language);

// A typed, pasted or chosen tone text as a value, only when it is a tone as given: empty or the none
// text, a CTCSS tone of 67.0-254.1 Hz with at most one decimal that counts ("88", "88.50" are 88.0 and
// 88.5), or "D", three octal digits and "N" or "I" (any case). Anything else is nullopt: the cell keeps
// its tone rather than take another one than the one given.
std::optional<Tone> TypedTone(const QString &text, int language);
// A number given for a tone but outside 67.0-254.1 Hz (the reason to give for a refused tone).
bool ToneOutOfRange(const QString &text);

// The characters a channel name takes: space and 0x29-0x7B without the comma, point, slash and
// 0x3A-0x40; lower case made upper case; null for a refused character.
QChar NameKey(QChar typed);
constexpr int kTypedNameLength = 6; // a name is typed with at most six characters

} // namespace velor
