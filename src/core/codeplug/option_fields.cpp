#include "core/codeplug/option_fields.h"

#include "core/codeplug/field_values.h"
#include "core/codeplug/packed_digits.h"

#include <QString>

namespace velor::opt {

QString DtmfPttCode(std::span<const uint8_t> digits, uint8_t length) {
    const int shown = (length < 3 || length > 8) ? 3 : length;
    return HexDigits(digits.first(4)).left(shown);
}

uint8_t PackDtmfPttCode(std::span<uint8_t> digits, const QString &code) {
    QString hex;
    for (QChar c : code) {
        const QChar u = c.toUpper();
        if ((u >= QLatin1Char('0') && u <= QLatin1Char('9')) ||
            (u >= QLatin1Char('A') && u <= QLatin1Char('F')))
            hex += u;
    }
    hex = hex.left(8);
    PackHexDigits(digits.first(4), hex.leftJustified(8, QLatin1Char('F')));
    return static_cast<uint8_t>(hex.size());
}

} // namespace velor::opt
