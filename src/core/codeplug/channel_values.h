#pragma once

#include "core/codeplug/channel.h"
#include "core/i18n/reason.h"

#include <QString>
#include <QStringView>

#include <cstdint>
#include <optional>

namespace velor {

// The rules a channel's values follow wherever they are given: typed into the grids, pasted, imported
// from a channel CSV or read from the configuration text. Each rule exists here once; a refusal is a
// Reason, worded by whoever shows it.

// ---- Frequencies ---------------------------------------------------------------------------------

// A frequency field as a cell shows it ("145.02500"), empty for none.
QString FreqText(const Freq &f);

// A frequency given for a channel in 10 Hz units on the radio's 2.5 / 6.25 kHz steps, or why it is
// refused: outside both bands ("450 MHz is outside 144–146 / 430–440 MHz").
struct FrequencyEntry {
    std::optional<uint32_t> units;
    Reason why;
};
FrequencyEntry EnterFrequency(const Decimal &mhz, const BandLimits &bands);
// A frequency typed as on the radio's keypad, digits without a point ("14694"), with its point after
// the MHz ("146.94"); any other text as it is.
QString KeypadFrequency(const QString &typed);
// The same for a typed text, read as the editors read numbers (keypad digits included).
FrequencyEntry TypedFrequencyUnits(const QString &typed, const BandLimits &bands);
// Why a typed frequency is refused: "450 MHz is outside 144–146 / 430–440 MHz" (one range when both
// bands are the same; the number as typed, without trailing zeros).
Reason OutOfBand(const QString &typed, const BandLimits &bands);

// The tool tip of a frequency cell whose stored frequency lies outside the bands ("147 MHz is outside
// 144–146 MHz: kept as stored ..."); empty for none and for a frequency inside a band. Such a frequency
// is shown and saved as stored: only a typed one is fitted to the bands.
QString OutsideBandsMark(const Freq &f, const BandLimits &bands, int language);

// ---- Tones ---------------------------------------------------------------------------------------
// How a tone is written and read is the tone's own (Tone::Form, Tone::FromForm).

// The CTCSS tones the channel editors take, in tenths of Hz.
constexpr int kLowestTone = 670;
constexpr int kHighestTone = 2541;

// A text that names no tone: empty, or the none text in either language (any case).
bool IsNoneText(QStringView text);

// A tone typed, chosen or pasted into a channel, only when it is a tone as given: a none text, a CTCSS
// tone of 67.0-254.1 Hz with at most one decimal that counts ("88", "88.50" are 88.0 and 88.5), or "D",
// three octal digits and "N" or "I" (any case). Anything else is refused with its reason: the channel
// keeps its tone rather than take another one than the one given.
struct ToneEntry {
    std::optional<Tone> tone;
    Reason why;
    bool notATone = false; // refused for its form, not for its range
};
ToneEntry EnterTone(const QString &text);

// ---- Names ---------------------------------------------------------------------------------------

constexpr int kNameLength = 8;      // the characters a stored name holds
constexpr int kTypedNameLength = 6; // a name is typed with at most six and stored padded to six

// The characters a channel name takes: space and 0x29-0x7B without the comma, point, slash and
// 0x3A-0x40; lower case made upper case; null for a refused character.
QChar NameKey(QChar typed);
// A name as the grid stores what is typed: padded with spaces to six characters.
QString PaddedName(const QString &name);

// A name given as text (pasted, imported) with what the radio's names can hold: its characters made
// upper case and the others left out; beyond `maxChars` (when not negative) the rest is cut.
struct NameEntry {
    QString name;
    bool upperCased = false; // a kept character was made upper case
    QString leftOut;         // the characters left out, each once
    bool cut = false;        // characters beyond maxChars were cut
};
NameEntry NameFromText(const QString &text, int maxChars = -1);

} // namespace velor
