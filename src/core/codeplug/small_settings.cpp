#include "core/codeplug/small_settings.h"

namespace velor {

EmbeddedMessage EmbeddedMessage::Normalized() const {
    EmbeddedMessage m;
    m.SetText(Text());
    return m;
}

} // namespace velor
