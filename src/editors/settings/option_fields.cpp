#include "editors/settings/option_fields.h"

#include <QString>

namespace velor::opt {

QString ReadText(const MemoryImage &image, int address, int max) {
    QString text;
    for (int i = 0; i < max; ++i) {
        const uint8_t b = image[address + i];
        if (b == 0xFF)
            break;
        text += QChar(b);
    }
    return text;
}

void WriteText(MemoryImage &image, int address, const QString &text, int max) {
    for (int i = 0; i < std::min<int>(max, int(text.size())); ++i) {
        const char16_t u = text[i].unicode();
        image[address + i] = static_cast<uint8_t>(u < 0x100 ? u : '?');
    }
}

QString ReadDtmfCode(const MemoryImage &image, int address, int lengthAddress) {
    int length = image[lengthAddress];
    if (length < 3 || length > 8)
        length = 3;
    QString digits;
    for (int i = 0; i < 4; ++i)
        digits += QStringLiteral("%1").arg(image[address + i], 2, 16, QLatin1Char('0')).toUpper();
    return digits.left(length);
}

void WriteDtmfCode(MemoryImage &image, int address, int lengthAddress, const QString &code) {
    QString digits;
    for (QChar c : code)
        if (c.isDigit() || (c.toUpper() >= QLatin1Char('A') && c.toUpper() <= QLatin1Char('F')))
            digits += c.toUpper();
    digits = digits.left(8);
    image[lengthAddress] = static_cast<uint8_t>(digits.size());
    const QString padded = digits.leftJustified(8, QLatin1Char('F'));
    for (int i = 0; i < 4; ++i)
        image[address + i] = static_cast<uint8_t>(padded.mid(2 * i, 2).toUInt(nullptr, 16));
}

} // namespace velor::opt
