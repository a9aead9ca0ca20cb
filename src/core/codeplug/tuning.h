#pragma once

#include "core/codeplug/field_io.h"

#include <array>
#include <cstdint>

namespace velor {

namespace tuning {
constexpr int kGains = 0x0FC0; // mode m (wide, narrow, compand wide, compand narrow) at +4m: disc input,
                               // mic input, audio output, mod output; each a list index 0-7
constexpr std::array<int, 7> kWords{0x0FD0, 0x0FD2, 0x0FD4, 0x0FD6, 0x0FD8, 0x0FDC, 0x0FDE};
constexpr Bits kRampUpHigh{0x0FDA, 0, 6}; // the upper six bits of Ramp Rate Up
constexpr Bits kRampSpare{0x0FDA, 6, 2};  // cleared when the window writes Ramp Rate Up
constexpr Bits kRampUpLow{0x0FDB, 7, 1};  // the lowest bit of Ramp Rate Up
constexpr Bits kRampDown{0x0FDB, 0, 7};
constexpr int kPowers = 0x0FE0; // low power at 0x0FE0-0x0FE5, high power at 0x0FE6-0x0FEB
} // namespace tuning

// The analog tuning values, 0x0FC0-0x0FEB. The rest of the block (0x0FEC-0x0FFF) moves with it on the
// wire but belongs to no setting.
struct TuningValues : FixedRegion<TuningValues> {
    // The image rows the region lies in.
    static constexpr ImageRange kRows{0x0FC0, 0x0FEF};
    std::array<uint8_t, 16> gains{5, 4, 7, 5, 5, 4, 7, 4, 5, 6, 7, 7, 5, 4, 7, 6};
    // Fine input gain, fine audio output gain, fine mod output gain, audio offset gain, mod offset
    // gain, limit setting, tone Tx level: 16-bit big-endian, 0-16383.
    std::array<uint16_t, 7> words{0x0000, 0x0000, 0x2AF8, 0x0000, 0x0000, 0x3FFF, 0x05DC};
    uint8_t rampUpHigh = 0;
    uint8_t rampSpare = 0;
    uint8_t rampUpLow = 0;
    uint8_t rampDown = 0;
    std::array<uint8_t, 12> powers{0x30, 0x30, 0x30, 0x30, 0x30, 0x30, 0xF0, 0xF0, 0xF0, 0xF0, 0xF0, 0xF0};

    template <class Self, class Io> static void Fields(Self &t, Io &&io) {
        io(tuning::kGains, t.gains);
        for (size_t i = 0; i < tuning::kWords.size(); ++i)
            io(Word{tuning::kWords[i], true}, t.words[i]);
        io(tuning::kRampUpHigh, t.rampUpHigh);
        io(tuning::kRampSpare, t.rampSpare);
        io(tuning::kRampUpLow, t.rampUpLow);
        io(tuning::kRampDown, t.rampDown);
        io(tuning::kPowers, t.powers);
    }
    // The four gains of each mode (0 wide, 1 narrow, 2 compand wide, 3 compand narrow), in their order.
    enum class Gain { DiscInput = 0, MicInput = 1, AudioOutput = 2, ModOutput = 3 };
    static constexpr size_t GainIndex(int mode, Gain gain) { return size_t(4 * mode + int(gain)); }
    // Ramp Rate Up, 0-127, from its two places.
    int RampUp() const { return rampUpHigh * 2 + rampUpLow; }
    void SetRampUp(int value) {
        rampUpHigh = static_cast<uint8_t>((value >> 1) & 0x3F);
        rampUpLow = static_cast<uint8_t>(value & 1);
        rampSpare = 0;
    }
    // The values as the window writes them back: a gain index above 7 becomes 0, a 16-bit value whose
    // high byte is 0x40 or more becomes 16383, and writing Ramp Rate Up clears 0x0FDA bits 6-7.
    TuningValues Normalized() const;
    bool operator==(const TuningValues &) const = default;
};

} // namespace velor
