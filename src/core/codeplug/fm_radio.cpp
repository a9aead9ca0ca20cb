#include "core/codeplug/fm_radio.h"

#include "core/codeplug/decimal.h"

namespace velor {

namespace {
// A frequency as the grid shows it, in MHz with two decimals, and stores it again.
Freq ShownAndStored(uint32_t units) {
    return Freq::FromUnits(static_cast<uint32_t>(RoundDiv(units, 1000) * 1000));
}
} // namespace

FmRadio FmRadio::Normalized() const {
    FmRadio f = *this;
    if (currentChannel > 10)
        f.currentChannel = 0;
    const auto vfoUnits = vfo.Units();
    f.vfo = ShownAndStored(vfoUnits ? *vfoUnits : kFmBands[band].lower);
    for (Freq &preset : f.presets) {
        const auto units = preset.Units();
        preset = units ? ShownAndStored(*units) : Freq{};
    }
    return f;
}

} // namespace velor
