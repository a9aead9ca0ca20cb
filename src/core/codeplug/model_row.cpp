#include "core/codeplug/model_row.h"

namespace velor {

LimitField LimitField::FromMhz(int mhz) {
    return LimitField{EncodeLimit(mhz)};
}

std::optional<int> LimitField::Mhz() const {
    const int mhz = DecodeLimit(bytes[0], bytes[1]);
    return mhz < 0 ? std::nullopt : std::optional<int>(mhz);
}

std::optional<BandLimits> ModelRow::Bands() const {
    BandLimits bands;
    for (size_t k = 0; k < 2; ++k) {
        const auto lower = limits[2 * k].Mhz();
        const auto upper = limits[2 * k + 1].Mhz();
        if (!lower || !upper || *lower >= *upper)
            return std::nullopt;
        bands.lower[k] = static_cast<int16_t>(*lower);
        bands.upper[k] = static_cast<int16_t>(*upper);
    }
    return bands;
}

void ModelRow::SetBands(const BandLimits &bands) {
    for (size_t k = 0; k < 2; ++k) {
        limits[2 * k] = LimitField::FromMhz(bands.lower[k]);
        limits[2 * k + 1] = LimitField::FromMhz(bands.upper[k]);
    }
}

ModelRow ModelRow::Normalized() const {
    ModelRow m = *this;
    if (!Bands())
        m.SetBands(BandLimits{});
    return m;
}

} // namespace velor
