#pragma once

#include "core/codeplug/memory_image.h"

namespace velor {

// What the user edits as one configuration: the image and the band limits its frequencies are read
// against (they follow the model row, but a read or an open may have had to reset them).
struct Configuration {
    MemoryImage image;
    BandLimits bands;
    bool operator==(const Configuration &) const = default;
};

// The configuration of a codeplug as it stands.
Configuration CurrentConfiguration(const Codeplug &plug);

// The image as the channel and VFO editors write it back when nothing was edited: every memory channel,
// both VFOs and the call channel normalised to `bands` (an empty channel erased, together with the
// option byte that names it). Everything else is kept as it is.
MemoryImage AsWritten(const MemoryImage &image, const BandLimits &bands);

// True when the configuration differs from the snapshot in anything a save would keep: both are
// compared as the editors would write them back, so a stored value the editors only normalise is no
// change.
bool ChangedSinceSnapshot(const Codeplug &plug);

} // namespace velor
