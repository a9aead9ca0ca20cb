#pragma once

#include "core/codeplug/band_plan.h"
#include "core/codeplug/channel.h"
#include "core/codeplug/channel_values.h"
#include "core/i18n/reason.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace velor {

// Where a cell's text comes from: typed into an in-place editor (its key rules have already filtered
// it) or pasted (any text, checked here).
enum class EntrySource { Typed, Pasted };

// What became of a text typed or pasted into a channel cell.
struct Entry {
    bool changed = false; // the channel took a new value
    Reason why;           // why the text was refused; unset when it was not (or there is nothing to say)
};

// The TX Freq cell: a frequency; "=" for simplex (the receive frequency); "+0.6" or "-5" for the receive
// frequency plus or minus that many MHz; a bare "+" or "-" for the band's usual offset (0.6 MHz below
// 300 MHz, 5 MHz above). The result lies in a band or is refused.
FrequencyEntry TypedTransmit(const QString &typed, const Freq &rx, const BandLimits &bands);

// The usual repeater offset of a receive frequency, in 10 Hz units.
uint32_t UsualOffsetUnits(uint32_t rxUnits);

// How the status strip shows the transmit side of a channel: "TX −0.600 MHz", "TX +5.000 MHz",
// "TX simplex"; empty when the channel has no transmit frequency.
QString OffsetNote(const ChannelRecord &r, int language);

// Applies a text typed or pasted into column `column` (1-17) of the channel grid to a channel, with the
// grid's typing rules: an empty RX Freq deletes the channel, a frequency typed into an empty row makes a
// new channel with defaults, the TX of a simplex channel follows its RX, an emptied TX Freq clears Encode,
// tones are taken only as given, names are upper case (typed ones padded to six characters), list texts
// (either language) choose their item. A column that shows other columns' bits (Option) takes nothing.
// With a band plan, a receive frequency typed into an empty or simplex channel that lies in a repeater
// output segment gets the segment's transmit offset, and a channel whose transmit differs by one of the
// plan's offsets keeps an offset when its receive frequency changes (the new segment's, or its own).
Entry EnterChannelText(Channel &ch, int column, const QString &text, const BandLimits &bands,
                       EntrySource source, BandPlan plan = BandPlan::None);
// Applies the stored value of a list item chosen in column `column` to a channel in use.
Entry EnterChannelValue(Channel &ch, int column, int value);

} // namespace velor
