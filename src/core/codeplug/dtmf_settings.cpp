#include "core/codeplug/dtmf_settings.h"

namespace velor {

namespace {
uint8_t Within(uint8_t value, int min, int max, uint8_t fallback) {
    return (value < min || value > max) ? fallback : value;
}
} // namespace

DtmfSettings DtmfSettings::Normalized() const {
    DtmfSettings d = *this;
    for (size_t i = 0; i < timing.size(); ++i)
        d.timing[i] =
            Within(timing[i], kTimingRanges[i].min, kTimingRanges[i].max, kTimingRanges[i].fallback);
    d.dKey = Within(dKey, 0, 16, 0);
    d.autodialGroup = Within(autodialGroup, 0, 8, 0);
    d.signalling = Within(signalling, 0, 1, 0);
    d.intermediateCode = Within(intermediateCode, 0, 15, 15);
    d.groupCode = Within(groupCode, 0x0A, 0x0F, 0xFF);
    d.resetTimer = Within(resetTimer, 1, 15, 0xFF);
    d.alert = Within(alert, 1, 3, 0xFF);
    for (CountedCode *code : d.Codes())
        *code = CountedCode::FromDtmf(CodeText(*code));
    for (CountedCode &number : d.autodial)
        number = CountedCode::FromDtmf(AutodialText(number));
    return d;
}

} // namespace velor
