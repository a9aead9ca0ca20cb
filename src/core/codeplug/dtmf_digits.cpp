#include "core/codeplug/dtmf_digits.h"

namespace velor {

QChar DtmfKey(QChar typed) {
    const char16_t u = typed.unicode();
    if ((u >= '0' && u <= '9') || (u >= 'A' && u <= 'D') || u == '*' || u == '#')
        return typed;
    if (u >= 'a' && u <= 'd')
        return typed.toUpper();
    return QChar();
}

} // namespace velor
