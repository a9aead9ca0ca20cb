#pragma once

#include "core/codeplug/channel.h"

#include <array>
#include <optional>
#include <vector>

namespace velor {

// The 128 memory channels as the channel grid holds them; channel c is entry c - 1.
using ChannelList = std::array<Channel, kChannelCount>;

// The channels after a row operation, and for each of them the channel (1-128) it was before, 0 for
// one that is new or emptied (so that a reference to a channel can follow it).
struct Rearranged {
    ChannelList channels{};
    std::array<int, kChannelCount> from{};
};

// Nothing moved: every channel is where it was.
Rearranged Unchanged(const ChannelList &channels);
// An empty channel at `at` (1-128), the channels from there on one further down; nothing when channel
// 128 is in use (it would fall off the end).
std::optional<Rearranged> InsertEmpty(const ChannelList &channels, int at);
// The given channels emptied where they are.
Rearranged DeleteChannels(const ChannelList &channels, const std::vector<int> &rows);
// The given channels taken out, the channels after them moving up, empty ones at the end.
Rearranged DeleteAndMoveUp(const ChannelList &channels, const std::vector<int> &rows);
// The given channels one place up (step -1) or down (+1), each swapping with its neighbour; nothing when
// one of them is already at the edge.
std::optional<Rearranged> MoveRows(const ChannelList &channels, const std::vector<int> &rows, int step);
enum class SortKey { Frequency, Name };
// The channels in the given rows sorted among those rows (by receive then transmit frequency, or by
// name), empty channels last and channels without a name after named ones; equal ones keep their order.
Rearranged SortRows(const ChannelList &channels, const std::vector<int> &rows, SortKey key);

} // namespace velor
