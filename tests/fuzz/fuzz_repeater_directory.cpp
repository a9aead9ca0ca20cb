// Feeds arbitrary bytes to the repeater directory reader, then chooses and places what it read. Whatever
// the bytes, nothing may crash, hang or leak; every entry is either matched or left out for one reason;
// matches come nearest first; and the placed channels are the entries' channels, inside the bands, stored
// as the grid would store them, in free channels only, with nothing else of the image changed.
#include "core/codeplug/channel.h"
#include "core/formats/geo_position.h"
#include "core/formats/repeater_directory.h"
#include "fuzz/fuzz_support.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <numeric>

using namespace velor;

namespace {
using fuzz::Require;
using fuzz::WithoutChannels;

// Band A 136-174 MHz and band B 400-480 MHz, channels 1-8 in use.
const Codeplug &Base() {
    static const Codeplug plug = [] {
        Codeplug p = fuzz::WideBandsPlug();
        for (int c = 1; c <= 8; ++c)
            Channel::Created(Freq::FromUnits(14400000 + 2500 * uint32_t(c))).Store(p.image, c);
        return p;
    }();
    return plug;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const Codeplug &base = Base();

    // The place parser on the first characters, as --near would get them.
    if (const auto place = ParseGeoPoint(QString::fromUtf8(bytes.left(24))))
        Require(std::abs(place->lat) <= 90 && std::abs(place->lon) <= 180);

    const RepeaterDirectory dir = ReadRepeaterDirectory(bytes);
    if (!dir.ok()) {
        Require(dir.entries.isEmpty());
        return 0;
    }
    RepeaterFilter filter;
    filter.near = GeoPoint{42.3601, -71.0589};
    if (size % 2)
        filter.radiusKm = 100;
    filter.openOnly = size % 3 == 0;
    filter.text = size % 5 == 0 ? QStringLiteral("w1 a") : QString();
    const RepeaterSelection s = SelectRepeaters(dir, filter, base.bands);
    Require(s.matches.size() + std::accumulate(s.leftOut.begin(), s.leftOut.end(), 0) == dir.entries.size());
    QList<int> chosen;
    for (qsizetype i = 0; i < s.matches.size(); ++i) {
        const RepeaterMatch &m = s.matches[i];
        chosen << m.entry;
        if (filter.radiusKm)
            Require(m.distanceKm && *m.distanceKm <= *filter.radiusKm);
        if (i > 0 && m.distanceKm)
            Require(s.matches[i - 1].distanceKm && *s.matches[i - 1].distanceKm <= *m.distanceKm);
    }

    const int first = 1 + int(size % kChannelCount);
    const RepeaterPlacement p = PlaceRepeaters(base.image, base.bands, dir, chosen, first, -1);
    Require(p.unusable.isEmpty() && p.beyondLimit.isEmpty());
    Require(p.placed.size() + p.same.size() + p.notFitted.size() == chosen.size());
    for (const PlacedRepeater &r : p.placed) {
        Require(r.channel >= first && !Channel::Load(base.image, r.channel).inUse);
        const Channel ch = Channel::Load(p.image, r.channel);
        Require(ch == *RepeaterChannel(dir.entries[r.entry], base.bands));
        Require(ch == ch.Normalized());
        for (const Freq &f : {ch.rx, ch.tx})
            Require(f.IsNone() || FreqInBand(Decimal{*f.Units(), 5}, base.bands));
    }
    Require(WithoutChannels(p.image) == WithoutChannels(base.image));
    return 0;
}
