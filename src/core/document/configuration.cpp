#include "core/document/configuration.h"

#include "core/codeplug/channel.h"

namespace velor {

Configuration CurrentConfiguration(const Codeplug &plug) {
    return Configuration{plug.image, plug.bands};
}

MemoryImage AsWritten(const MemoryImage &image) {
    MemoryImage written = image;
    for (int c = 1; c <= kChannelCount; ++c) {
        const Channel normalized = Channel::Load(image, c).Normalized();
        if (normalized == Channel{})
            EraseChannel(written, c);
        else
            normalized.Store(written, c);
    }
    for (int band = 0; band < 2; ++band)
        VfoRecord::Load(image, band).Normalized().Store(written, band);
    CallChannel::Load(image).Normalized().Store(written);
    return written;
}

bool ChangedSinceSnapshot(const Codeplug &plug) {
    if (plug.image == plug.snapshot)
        return false;
    return !(AsWritten(plug.image) == AsWritten(plug.snapshot));
}

} // namespace velor
