#include "gui/editors/channels/channel_rows.h"

#include <algorithm>
#include <set>
#include <tuple>

namespace velor {

namespace {
std::set<int> RowSet(const std::vector<int> &rows) {
    std::set<int> set;
    for (int r : rows)
        if (r >= 1 && r <= kChannelCount)
            set.insert(r);
    return set;
}

// The channels in the order of `order` (channel numbers, 0 for an empty one).
Rearranged Taking(const ChannelList &channels, const std::array<int, kChannelCount> &order) {
    Rearranged r;
    r.from = order;
    for (int i = 0; i < kChannelCount; ++i)
        r.channels[size_t(i)] = order[size_t(i)] > 0 ? channels[size_t(order[size_t(i)] - 1)] : Channel{};
    return r;
}

// The lane's rows in order, every row when it is empty.
std::vector<int> Lane(const std::vector<int> &lane) {
    if (!lane.empty()) {
        const std::set<int> rows = RowSet(lane);
        return {rows.begin(), rows.end()};
    }
    std::vector<int> all;
    for (int c = 1; c <= kChannelCount; ++c)
        all.push_back(c);
    return all;
}

std::array<int, kChannelCount> Identity() {
    std::array<int, kChannelCount> order{};
    for (int i = 0; i < kChannelCount; ++i)
        order[size_t(i)] = i + 1;
    return order;
}
} // namespace

Rearranged Unchanged(const ChannelList &channels) {
    return Taking(channels, Identity());
}

std::optional<Rearranged> InsertEmpty(const ChannelList &channels, int at, const std::vector<int> &lane) {
    const std::vector<int> rows = Lane(lane);
    const auto place = std::find(rows.begin(), rows.end(), at);
    if (place == rows.end() || channels[size_t(rows.back() - 1)].inUse)
        return std::nullopt;
    std::array<int, kChannelCount> order = Identity();
    order[size_t(at - 1)] = 0;
    for (auto it = place + 1; it != rows.end(); ++it)
        order[size_t(*it - 1)] = *(it - 1); // each lane row takes the channel of the one before
    return Taking(channels, order);
}

Rearranged DeleteChannels(const ChannelList &channels, const std::vector<int> &rows) {
    std::array<int, kChannelCount> order = Identity();
    for (int r : RowSet(rows))
        order[size_t(r - 1)] = 0;
    return Taking(channels, order);
}

Rearranged DeleteAndMoveUp(const ChannelList &channels, const std::vector<int> &rows,
                           const std::vector<int> &lane) {
    const std::set<int> gone = RowSet(rows);
    const std::vector<int> places = Lane(lane);
    std::vector<int> kept;
    for (int c : places)
        if (!gone.count(c))
            kept.push_back(c);
    std::array<int, kChannelCount> order = Identity();
    for (size_t i = 0; i < places.size(); ++i)
        order[size_t(places[i] - 1)] = i < kept.size() ? kept[i] : 0;
    return Taking(channels, order);
}

std::optional<Rearranged> MoveRows(const ChannelList &channels, const std::vector<int> &rows, int step,
                                   const std::vector<int> &lane) {
    const std::vector<int> places = Lane(lane);
    // The moving channels by their place in the lane.
    std::set<size_t> moving;
    for (int r : RowSet(rows)) {
        const auto it = std::find(places.begin(), places.end(), r);
        if (it == places.end())
            return std::nullopt;
        moving.insert(size_t(it - places.begin()));
    }
    if (moving.empty() || (step < 0 && *moving.begin() == 0) ||
        (step > 0 && *moving.rbegin() == places.size() - 1))
        return std::nullopt;
    std::vector<int> lineUp = places;
    // Each moving channel swaps with its neighbour; a block moves as one, its neighbour jumping over it.
    if (step < 0) {
        for (size_t i : moving)
            std::swap(lineUp[i], lineUp[i - 1]);
    } else {
        for (auto it = moving.rbegin(); it != moving.rend(); ++it)
            std::swap(lineUp[*it], lineUp[*it + 1]);
    }
    std::array<int, kChannelCount> order = Identity();
    for (size_t i = 0; i < places.size(); ++i)
        order[size_t(places[i] - 1)] = lineUp[i];
    return Taking(channels, order);
}

Rearranged SortRows(const ChannelList &channels, const std::vector<int> &rows, SortKey key) {
    const std::set<int> set = RowSet(rows);
    const std::vector<int> places(set.begin(), set.end());
    std::vector<int> sorted = places;
    const auto rank = [&channels, key](int c) {
        const Channel &ch = channels[size_t(c - 1)];
        const QString name = ch.NameText().trimmed();
        // Empty channels last; by name, unnamed channels after named ones.
        return std::make_tuple(!ch.inUse, key == SortKey::Name && name.isEmpty(),
                               key == SortKey::Name ? name.toUpper() : QString(), ch.rx.LeadingUnits(),
                               ch.tx.IsNone() ? 0u : ch.tx.LeadingUnits());
    };
    std::stable_sort(sorted.begin(), sorted.end(), [&rank](int a, int b) { return rank(a) < rank(b); });
    std::array<int, kChannelCount> order = Identity();
    for (size_t i = 0; i < places.size(); ++i)
        order[size_t(places[i] - 1)] = sorted[i];
    return Taking(channels, order);
}

} // namespace velor
