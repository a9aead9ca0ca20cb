#pragma once

// What the fuzz targets share: a check that stops the run, and the image they import into.

#include "core/codeplug/channel.h"

#include <cstdlib>

namespace velor::fuzz {

// Ends the run as a finding when a property does not hold.
inline void Require(bool condition) {
    if (!condition)
        std::abort();
}

// A new image with band A 136-174 MHz and band B 400-480 MHz, so that most frequencies can be stored.
inline Codeplug WideBandsPlug() {
    Codeplug p;
    p.bands.lower = {136, 400};
    p.bands.upper = {174, 480};
    NewImage(p);
    return p;
}

// The image without its channels: records 1-128, names, in-use and scan maps.
inline MemoryImage WithoutChannels(MemoryImage image) {
    for (int c = 1; c <= kChannelCount; ++c)
        Channel{}.Store(image, c);
    return image;
}

} // namespace velor::fuzz
