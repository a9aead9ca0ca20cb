#pragma once

#include "core/codeplug/field_io.h"
#include "core/codeplug/field_table.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>

namespace velor {

namespace fm {
constexpr int kVfo = 0x0C94;
constexpr int kPresets = 0x0C98; // preset c (0-9) at +4c
constexpr int kPresetCount = 10;
} // namespace fm

// The broadcast FM receiver's bands in 10 Hz units: 87.5-108, 76-91, 76-108, 65-76 MHz.
struct FmBand {
    uint32_t lower;
    uint32_t upper;
};
constexpr std::array<FmBand, 4> kFmBands{
    {{8750000, 10800000}, {7600000, 9100000}, {7600000, 10800000}, {6500000, 7600000}}};

// The broadcast FM settings, 0x0C90-0x0CBF: current channel, work mode, band, step, the VFO frequency
// and ten presets (frequency fields; a field whose digits are not all decimal counts as empty).
struct FmRadio : FixedRegion<FmRadio> {
    // The image rows the region lies in.
    static constexpr ImageRange kRows{0x0C90, 0x0CBF};
    uint8_t currentChannel = 0;
    uint8_t workMode = 0;
    uint8_t band = 2;
    uint8_t step = 1;
    Freq vfo = Freq::FromUnits(8750000);
    std::array<Freq, fm::kPresetCount> presets;

    // Band, step, work mode and current channel; the VFO frequency and the presets follow them.
    static std::span<const Field<FmRadio>> Table();
    template <class Self, class Io> static void Fields(Self &f, Io &&io) {
        TableFields(Table(), f, io);
        io(fm::kVfo, f.vfo);
        for (int c = 0; c < fm::kPresetCount; ++c)
            io(fm::kPresets + 4 * c, f.presets[static_cast<size_t>(c)]);
    }
    // The settings as the window writes them back when nothing was changed: a current channel above 10
    // becomes channel 1 (10 has no item and stays), frequencies are kept to 10 kHz as the grid shows
    // them ("0.00" MHz), an empty VFO frequency becomes the lower limit of the band, an empty preset is
    // erased.
    FmRadio Normalized() const;
    bool operator==(const FmRadio &) const = default;
};

} // namespace velor
