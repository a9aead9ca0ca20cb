#include "core/codeplug/packed_digits.h"

namespace velor {

QString ReadHexDigits(const MemoryImage &image, int address, int bytes) {
    QString hex;
    for (int i = 0; i < bytes; ++i)
        hex += QStringLiteral("%1").arg(image[address + i], 2, 16, QLatin1Char('0')).toUpper();
    return hex;
}

void WriteHexDigits(MemoryImage &image, int address, const QString &hex) {
    for (int i = 0; i < hex.size() / 2; ++i) {
        bool ok = false;
        const uint v = hex.mid(2 * i, 2).toUInt(&ok, 16);
        image[address + i] = static_cast<uint8_t>(ok ? v : 0xFF);
    }
}

QString ReadCountedCode(const MemoryImage &image, int digits, int countAddress, int minCount, int maxCount) {
    const int count = image[countAddress];
    if (count < minCount || count > maxCount)
        return QString();
    return ReadHexDigits(image, digits, 5).left(count);
}

void WriteCountedCode(MemoryImage &image, int digits, int countAddress, const QString &hex) {
    image[countAddress] = static_cast<uint8_t>(hex.size());
    WriteHexDigits(image, digits, hex.left(10).leftJustified(10, QLatin1Char('F')));
}

} // namespace velor
