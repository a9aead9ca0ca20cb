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

// The operations that move channels along rows do so along a lane: the rows, in order, that channels may
// move through (while the grid is filtered, the rows it shows); the channels of the other rows stay where
// they are. An empty lane is every row, 1-128.

// An empty channel at `at` (1-128, a row of the lane), the channels of the lane from there on one lane row
// further down; nothing when the last row of the lane is in use (its channel would fall off the end).
std::optional<Rearranged> InsertEmpty(const ChannelList &channels, int at, const std::vector<int> &lane = {});
// The given channels emptied where they are.
Rearranged DeleteChannels(const ChannelList &channels, const std::vector<int> &rows);
// The given channels taken out, the channels of the lane after them moving up along it, its last rows
// emptied.
Rearranged DeleteAndMoveUp(const ChannelList &channels, const std::vector<int> &rows,
                           const std::vector<int> &lane = {});
// The given channels one lane row up (step -1) or down (+1), each swapping with its neighbour in the lane;
// nothing when one of them is already at an end of the lane (or not in it).
std::optional<Rearranged> MoveRows(const ChannelList &channels, const std::vector<int> &rows, int step,
                                   const std::vector<int> &lane = {});
enum class SortKey { Frequency, Name };
// The channels in the given rows sorted among those rows (by receive then transmit frequency, or by
// name), empty channels last and channels without a name after named ones; equal ones keep their order.
Rearranged SortRows(const ChannelList &channels, const std::vector<int> &rows, SortKey key);

} // namespace velor
