#include "core/codeplug/msk_settings.h"

namespace velor {

MskSettings MskSettings::Normalized() const {
    MskSettings m;
    for (int n = 0; n < kSlots; ++n)
        m.SetText(n, Text(n));
    return m;
}

} // namespace velor
