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

// The image as the channel and VFO editors write it back when nothing was edited: the flags, tones and
// names of every memory channel, both VFOs and the call channel as the editors write them (an empty
// channel erased, together with the option byte that names it). Frequencies, inside the bands or not,
// and everything else are kept as they are.
MemoryImage AsWritten(const MemoryImage &image);

// True when the configuration differs from the snapshot in anything a save would keep: both are
// compared as the editors would write them back, so a stored value the editors only normalise is no
// change.
bool ChangedSinceSnapshot(const Codeplug &plug);

} // namespace velor
