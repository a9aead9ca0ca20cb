#pragma once

#include <array>

namespace velor {

// The sixteen tone frequencies (0.1 Hz) of the built-in standards, positions 0-14.
struct FiveToneStandard {
    const char *name;
    std::array<int, 16> tones;
};
extern const std::array<FiveToneStandard, 15> kFiveToneStandards;

} // namespace velor
