#pragma once

#include "core/codeplug/band_plan.h"
#include "core/codeplug/channel.h"
#include "core/i18n/reason.h"

#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace velor {

// Ready channel sets: the channels owners put into a radio as they come from the published
// allocations (licence-free services, weather broadcasts, marine channels, calling frequencies).

// One channel of a set: its receive frequency in 10 Hz units, its transmit frequency (none for a
// receive-only channel), bandwidth, power and the name it gets.
struct StockChannel {
    uint32_t rx = 0;
    std::optional<uint32_t> tx;
    bool narrow = false;
    bool low = false;
    QString name;
};

struct ChannelSet {
    const char *key; // "pmr446"
    Label description;
};

// The sets, in the order they are offered.
std::span<const ChannelSet> ChannelSets();
const ChannelSet *FindChannelSet(QStringView key);
// The channels of a set; `plan` chooses the calling frequencies.
std::vector<StockChannel> SetChannels(const ChannelSet &set, BandPlan plan);
// The channel a stock channel becomes: a new channel as the grid makes one, with its transmit frequency,
// bandwidth, power and name.
Channel StockToChannel(const StockChannel &stock);

// A set placed into channels.
struct SetPlacement {
    std::array<Channel, kChannelCount> channels{};
    std::vector<int> placed; // the channels (1-128) that took one, in set order
    struct LeftOut {
        int index; // into the set
        Reason why;
    };
    std::vector<LeftOut> leftOut;
};
// Puts the set's channels into the free channels from `first` (1-128) on, in order, never over a
// channel in use; a channel outside the radio's bands and those for which no free channel is left are
// left out, each with its reason.
SetPlacement PlaceSet(const std::array<Channel, kChannelCount> &channels,
                      const std::vector<StockChannel> &set, int first, const BandLimits &bands);

} // namespace velor
