#include "core/codeplug/dtmf_digits.h"

#include "core/codeplug/packed_digits.h"

namespace velor {

QString ReadDtmfDigits(const MemoryImage &image, int digits, int countAddress, int minCount, int maxCount) {
    QString text = ReadCountedCode(image, digits, countAddress, minCount, maxCount);
    text.replace(QLatin1Char('E'), QLatin1Char('*'));
    text.replace(QLatin1Char('F'), QLatin1Char('#'));
    return text;
}

void WriteDtmfDigits(MemoryImage &image, int digits, int countAddress, const QString &text) {
    QString hex = text;
    hex.replace(QLatin1Char('*'), QLatin1Char('E'));
    hex.replace(QLatin1Char('#'), QLatin1Char('F'));
    WriteCountedCode(image, digits, countAddress, hex);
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
