#include "editors/settings/dtmf_digits.h"

namespace velor {

QString ReadDtmfDigits(const MemoryImage &image, int digits, int countAddress, int minCount, int maxCount) {
    int count = image[countAddress];
    if (count < minCount || count > maxCount)
        count = 0;
    QString hex;
    for (int i = 0; i < 5; ++i)
        hex += QStringLiteral("%1").arg(image[digits + i], 2, 16, QLatin1Char('0')).toUpper();
    QString text = hex.left(count);
    text.replace(QLatin1Char('E'), QLatin1Char('*'));
    text.replace(QLatin1Char('F'), QLatin1Char('#'));
    return text;
}

void WriteDtmfDigits(MemoryImage &image, int digits, int countAddress, const QString &text) {
    image[countAddress] = static_cast<uint8_t>(text.size());
    QString hex = text.left(10).leftJustified(10, QLatin1Char('F'));
    hex.replace(QLatin1Char('*'), QLatin1Char('E'));
    hex.replace(QLatin1Char('#'), QLatin1Char('F'));
    for (int i = 0; i < 5; ++i) {
        bool ok = false;
        const uint v = hex.mid(2 * i, 2).toUInt(&ok, 16);
        image[digits + i] = static_cast<uint8_t>(ok ? v : 0xFF);
    }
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
