#include "core/codeplug/option_fields.h"

#include "core/codeplug/packed_digits.h"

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

QString ReadCharacters(const MemoryImage &image, int address, int area) {
    QString text;
    for (int i = 0; i < area; ++i)
        if (image[address + i] != 0xFF)
            text += QChar(image[address + i]);
    return text;
}

void WriteText(MemoryImage &image, int address, const QString &text, int area) {
    for (int i = 0; i < area; ++i) {
        uint8_t b = 0xFF;
        if (i < text.size()) {
            const char16_t u = text[i].unicode();
            b = static_cast<uint8_t>(u < 0x100 ? u : '?');
        }
        image[address + i] = b;
    }
}

QString ReadDtmfCode(const MemoryImage &image, int address, int lengthAddress) {
    int length = image[lengthAddress];
    if (length < 3 || length > 8)
        length = 3;
    return ReadHexDigits(image, address, 4).left(length);
}

void WriteDtmfCode(MemoryImage &image, int address, int lengthAddress, const QString &code) {
    QString digits;
    for (QChar c : code) {
        const QChar u = c.toUpper();
        if ((u >= QLatin1Char('0') && u <= QLatin1Char('9')) ||
            (u >= QLatin1Char('A') && u <= QLatin1Char('F')))
            digits += u;
    }
    digits = digits.left(8);
    image[lengthAddress] = static_cast<uint8_t>(digits.size());
    WriteHexDigits(image, address, digits.leftJustified(8, QLatin1Char('F')));
}

} // namespace velor::opt
