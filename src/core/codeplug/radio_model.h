#pragma once

#include <array>

namespace velor {

constexpr int kImageSize = 4096;
constexpr int kRowSize = 16;
constexpr const char *kModelName = "ZT-K47";

// Rows 0-251: everything a write to the radio sends. The tuning block (rows 252-255) is never written
// from the main window, so it is never compared either.
constexpr int kWrittenBytes = 0x0FC0;

// The four band models the model window offers, in list order.
struct BandModel {
    int lower;
    int upper;
};
constexpr std::array<BandModel, 4> kBandModels{{{144, 146}, {136, 174}, {430, 440}, {400, 480}}};

} // namespace velor
