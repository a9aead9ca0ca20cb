#include "core/codeplug/tuning.h"

namespace velor {

TuningValues TuningValues::Normalized() const {
    TuningValues t = *this;
    for (uint8_t &gain : t.gains)
        gain = gain < 8 ? gain : 0;
    for (uint16_t &word : t.words)
        word = word < 0x4000 ? word : 16383;
    t.SetRampUp(RampUp());
    return t;
}

} // namespace velor
