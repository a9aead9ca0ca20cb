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

std::optional<Rearranged> InsertEmpty(const ChannelList &channels, int at) {
    if (at < 1 || at > kChannelCount || channels.back().inUse)
        return std::nullopt;
    std::array<int, kChannelCount> order = Identity();
    order[size_t(at - 1)] = 0;
    for (int i = at; i < kChannelCount; ++i)
        order[size_t(i)] = i; // slot i + 1 takes channel i
    return Taking(channels, order);
}

Rearranged DeleteChannels(const ChannelList &channels, const std::vector<int> &rows) {
    std::array<int, kChannelCount> order = Identity();
    for (int r : RowSet(rows))
        order[size_t(r - 1)] = 0;
    return Taking(channels, order);
}

Rearranged DeleteAndMoveUp(const ChannelList &channels, const std::vector<int> &rows) {
    const std::set<int> gone = RowSet(rows);
    std::array<int, kChannelCount> order{};
    size_t next = 0;
    for (int c = 1; c <= kChannelCount; ++c)
        if (!gone.count(c))
            order[next++] = c;
    return Taking(channels, order);
}

std::optional<Rearranged> MoveRows(const ChannelList &channels, const std::vector<int> &rows, int step) {
    const std::set<int> moving = RowSet(rows);
    if (moving.empty() || (step < 0 && *moving.begin() == 1) ||
        (step > 0 && *moving.rbegin() == kChannelCount))
        return std::nullopt;
    std::array<int, kChannelCount> order = Identity();
    // Each moving channel swaps with its neighbour; a block moves as one, its neighbour jumping over it.
    if (step < 0) {
        for (int r : moving)
            std::swap(order[size_t(r - 1)], order[size_t(r - 2)]);
    } else {
        for (auto it = moving.rbegin(); it != moving.rend(); ++it)
            std::swap(order[size_t(*it - 1)], order[size_t(*it)]);
    }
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
