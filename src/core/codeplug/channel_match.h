#pragma once

#include "core/codeplug/channel.h"

#include <QString>

#include <span>
#include <vector>

namespace velor {

// The column of a channel whose cell holds a searched text, as Find and the channel filter judge it: the
// name holds the text anywhere, a frequency or a tone as shown begins with it ("146.9" finds 146.94000,
// "100" the 100.0 Hz tone, "d023" the DCS code D023N); case does not matter. A tone of none and an empty
// channel match nothing. -1 when nothing matches.
int MatchedColumn(const Channel &ch, const QString &text, int language);

// Which tones a channel must have to pass the channel filter.
enum class ToneChoice { Any, WithTone, WithoutTone, Given };

// What the channel filter lets through. The default lets every row through, empty ones too.
struct ChannelFilter {
    QString text;                      // as MatchedColumn judges it; empty: any channel
    int band = -1;                     // the band of the receive frequency: 0 band A, 1 band B, -1 either
    ToneChoice tone = ToneChoice::Any; // with Given: `given` in either direction
    Tone given;
    bool usedOnly = false;
    // True when the filter holds a row back: any criterion set.
    bool Active() const;
    bool operator==(const ChannelFilter &) const = default;
};

// True when a channel passes the filter. An empty channel passes only a filter that is not active.
bool Passes(const Channel &ch, const ChannelFilter &filter, const BandLimits &bands, int language);

// The tones the channels use in either direction, each once: CTCSS from the lowest, then DCS by code
// (normal before inverted).
std::vector<Tone> UsedTones(std::span<const Channel> channels);

} // namespace velor
