#include "core/config/configuration.h"

#include "core/codeplug/channel.h"

namespace velor {

Configuration CurrentConfiguration(const Codeplug &plug) {
    return Configuration{plug.image, plug.bands};
}

MemoryImage AsWritten(const MemoryImage &image, const BandLimits &bands) {
    MemoryImage written = image;
    for (int c = 1; c <= kChannelCount; ++c) {
        const Channel normalized = Channel::Load(image, c).Normalized(bands);
        if (normalized == Channel{})
            EraseChannel(written, c);
        else
            normalized.Store(written, c);
    }
    for (int band = 0; band < 2; ++band)
        VfoRecord::Load(image, band).Normalized(bands, band).Store(written, band);
    CallChannel::Load(image).Normalized(bands).Store(written);
    return written;
}

bool ChangedSinceSnapshot(const Codeplug &plug) {
    if (plug.image == plug.snapshot)
        return false;
    return !(AsWritten(plug.image, plug.bands) == AsWritten(plug.snapshot, plug.bands));
}

} // namespace velor
