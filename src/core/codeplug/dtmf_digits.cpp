#include "core/codeplug/dtmf_digits.h"

#include "core/codeplug/field_io.h"

namespace velor {

QString ReadDtmfDigits(const MemoryImage &image, int digits, int countAddress, int minCount, int maxCount) {
    CountedCode code;
    FieldReader{image}(CodePlace{digits, countAddress}, code);
    return code.Dtmf(minCount, maxCount);
}

void WriteDtmfDigits(MemoryImage &image, int digits, int countAddress, const QString &text) {
    FieldWriter{image}(CodePlace{digits, countAddress}, CountedCode::FromDtmf(text));
}

QChar DtmfKey(QChar typed) {
    const char16_t u = typed.unicode();
    if ((u >= '0' && u <= '9') || (u >= 'A' && u <= 'D') || u == '*' || u == '#')
        return typed;
    if (u >= 'a' && u <= 'd')
        return typed.toUpper();
    return QChar();
}

} // namespace velor
