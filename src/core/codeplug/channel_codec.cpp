#include "core/codeplug/channel_codec.h"

#include "core/codeplug/packed_digits.h"

#include <cstdlib>

namespace velor {

namespace {

constexpr __int128 kUnitsPerMHz = 100000; // the frequency field counts 10 Hz

// u = value * 100000 as the exact fraction p / q.
struct Units {
    __int128 p;
    __int128 q;
};

Units ToUnits(const Decimal &d) {
    if (d.scale <= 5)
        return {d.num * Pow10(5 - d.scale), 1};
    return {d.num, Pow10(d.scale - 5)};
}

__int128 Abs(__int128 v) {
    return v < 0 ? -v : v;
}

int RecordRow(int n) {
    const int row = n == 0 ? 192 : n - 1;
    return (row >= 0 && row < 256) ? row : -1;
}

int SideOffset(Side side) {
    return side == Side::Rx ? 0 : 4;
}

uint8_t Bcd(int twoDigits) {
    return static_cast<uint8_t>((twoDigits / 10) * 16 + twoDigits % 10);
}

// The leading decimal digits of a text as a whole number (stops at the first non-digit).
int64_t LeadingDigits(const QString &s) {
    int64_t v = 0;
    for (QChar c : s) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            break;
        v = v * 10 + (c.unicode() - '0');
    }
    return v;
}

int HexValue(QChar c) {
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    return 0;
}

} // namespace

int RecordAddress(int n) {
    const int row = RecordRow(n);
    return row < 0 ? -1 : row * kRowSize;
}

QString NoneText(int language) {
    return Tr(language, "None", "无");
}

QString NormalizeFreq(const Decimal &value, FreqMode mode, const BandLimits &bands, int band,
                      const Decimal &rx) {
    const Units u = ToUnits(value);
    if (mode == FreqMode::Offset) {
        const int k = band == 0 ? 0 : 1;
        const __int128 width = (bands.upper[k] - bands.lower[k]) * kUnitsPerMHz;
        if (u.p > width * u.q)
            return FormatUnits(static_cast<int64_t>(width - 500));
        const Units r = ToUnits(rx);
        const __int128 step = (r.p % (625 * r.q) == 0) ? 625 : 250;
        return FormatUnits(static_cast<int64_t>(RoundDiv(u.p, step * u.q) * step));
    }

    for (int k = 0; k < 2; ++k) {
        const __int128 lo = bands.lower[k] * kUnitsPerMHz * u.q;
        const __int128 hi = bands.upper[k] * kUnitsPerMHz * u.q;
        if (lo <= u.p && u.p < hi) {
            const __int128 a = RoundDiv(u.p, 250 * u.q) * 250;
            const __int128 b = RoundDiv(u.p, 625 * u.q) * 625;
            __int128 chosen = Abs(u.p - b * u.q) < Abs(u.p - a * u.q) ? b : a;
            // The upper limit is outside the band: a value rounded up onto it becomes the highest
            // channel, 5 kHz below the limit, as the limit itself does.
            if (chosen >= bands.upper[k] * kUnitsPerMHz)
                chosen = bands.upper[k] * kUnitsPerMHz - 500;
            return FormatUnits(static_cast<int64_t>(chosen));
        }
    }
    for (int k = 0; k < 2; ++k) {
        if (u.p == bands.upper[k] * kUnitsPerMHz * u.q)
            return FormatUnits(static_cast<int64_t>(bands.upper[k] * kUnitsPerMHz - 500));
    }
    // Out of both bands: the lower limit of the band whose centre is nearer (band A on a tie).
    const __int128 d0 = Abs(2 * u.p - (bands.lower[0] + bands.upper[0]) * kUnitsPerMHz * u.q);
    const __int128 d1 = Abs(2 * u.p - (bands.lower[1] + bands.upper[1]) * kUnitsPerMHz * u.q);
    const int k = d1 < d0 ? 1 : 0;
    return FormatUnits(static_cast<int64_t>(bands.lower[k] * kUnitsPerMHz));
}

bool FreqInBand(const Decimal &value, const BandLimits &bands) {
    const Units u = ToUnits(value);
    for (int k = 0; k < 2; ++k)
        if (bands.lower[k] * kUnitsPerMHz * u.q <= u.p && u.p < bands.upper[k] * kUnitsPerMHz * u.q)
            return true;
    return false;
}

QString NormalizeFreq(const QString &text, FreqMode mode, const BandLimits &bands, int band,
                      const QString &rxText) {
    return NormalizeFreq(ReadNumber(text), mode, bands, band, ReadNumber(rxText));
}

namespace {
// The raw field value in 10 Hz units; false when the field is erased.
bool ReadFreqField(const MemoryImage &image, int address, Decimal &out) {
    const uint8_t *b = image.data() + address;
    if (b[0] == 0xFF && b[1] == 0xFF && b[2] == 0xFF && b[3] == 0xFF)
        return false;
    out = Decimal{LeadingDigits(ReadHexDigits(image, address, 4)), 5};
    return true;
}
} // namespace

QString GetFreq(const MemoryImage &image, const BandLimits &bands, int n, Side side) {
    const int row = RecordRow(n);
    if (row < 0)
        return QString();
    Decimal value;
    if (!ReadFreqField(image, row * kRowSize + SideOffset(side), value))
        return QString();
    const bool offset = side == Side::Tx && row >= 192 && row != 207;
    if (!offset)
        return NormalizeFreq(value, FreqMode::Frequency, bands);
    Decimal rx;
    if (ReadFreqField(image, row * kRowSize, rx))
        rx = ReadNumber(NormalizeFreq(rx, FreqMode::Frequency, bands));
    return NormalizeFreq(value, FreqMode::Offset, bands, row == 192 ? 0 : 1, rx);
}

void SetFreq(MemoryImage &image, int n, Side side, const QString &text) {
    const int address = RecordAddress(n);
    if (address < 0)
        return;
    const int at = address + SideOffset(side);
    if (text.isEmpty()) {
        image.Write(at, {0xFF, 0xFF, 0xFF, 0xFF});
        return;
    }
    const Units u = ToUnits(ReadNumber(text));
    __int128 units = RoundDiv(u.p, u.q);
    if (units > 99999999)
        units = 99999999; // eight digits are all the field holds
    const int v = static_cast<int>(units);
    image.Write(at, {Bcd(v / 1000000), Bcd(v / 10000 % 100), Bcd(v / 100 % 100), Bcd(v % 100)});
}

QString GetTone(const MemoryImage &image, int n, Side side, int language) {
    const int address = RecordAddress(n);
    if (address < 0)
        return NoneText(language);
    const uint8_t b0 = image[address + (side == Side::Rx ? 8 : 10)];
    const uint8_t b1 = image[address + (side == Side::Rx ? 9 : 11)];
    if (b0 == 0xFF || b1 == 0xFF)
        return NoneText(language);
    if (b0 & 0x80) {
        return QStringLiteral("D%1%2%3")
            .arg(b0 & 0x0F, 1, 16)
            .arg(b1, 2, 16, QLatin1Char('0'))
            .arg(QLatin1String((b0 & 0x40) ? "I" : "N"))
            .toUpper();
    }
    return FormatTenths(LeadingDigits(ReadHexDigits(image, address + (side == Side::Rx ? 8 : 10), 2)));
}

void SetTone(MemoryImage &image, int n, Side side, const QString &text, int language) {
    const int address = RecordAddress(n);
    if (address < 0)
        return;
    const int at = address + (side == Side::Rx ? 8 : 10);
    if (text.isEmpty() || text == NoneText(language)) {
        image.Write(at, {0xFF, 0xFF});
        return;
    }
    uint8_t b0 = 0, b1 = 0;
    if (text.startsWith(QLatin1Char('D'))) {
        b0 = static_cast<uint8_t>(text.size() > 1 ? HexValue(text[1]) : 0);
        b1 = static_cast<uint8_t>((text.size() > 2 ? HexValue(text[2]) : 0) * 16 +
                                  (text.size() > 3 ? HexValue(text[3]) : 0));
        b0 |= text.endsWith(QLatin1Char('N')) ? 0x80 : 0xC0;
    } else {
        const Decimal hz = ReadNumber(text);
        __int128 tenths = RoundDiv(hz.num * 10, Pow10(hz.scale));
        if (tenths > 9999)
            tenths = 9999;
        const int v = static_cast<int>(tenths);
        b0 = Bcd(v / 100);
        b1 = Bcd(v % 100);
    }
    image.Write(at, {b0, b1});
}

QString GetChannelName(const MemoryImage &image, int c) {
    QString name;
    if (c < 1 || c > kChannelCount)
        return name;
    for (int i = 0; i < 8; ++i) {
        const uint8_t b = image[kNameBase + 8 * (c - 1) + i];
        if (b == 0xFF)
            continue;
        // Space and 0x29-0x7B show as themselves, except the comma, which the radio cannot show.
        const bool shown = b == 0x20 || (b >= 0x29 && b <= 0x7B && b != 0x2C);
        name += shown ? QChar(b) : QLatin1Char(' ');
    }
    return name;
}

void SetChannelName(MemoryImage &image, int c, const QString &text) {
    if (c < 1 || c > kChannelCount)
        return;
    const int base = kNameBase + 8 * (c - 1);
    for (int i = 0; i < 8; ++i) {
        uint8_t b = 0xFF;
        if (i < text.size())
            b = text[i].unicode() < 0x100 ? static_cast<uint8_t>(text[i].unicode()) : 0x20;
        image[base + i] = b;
    }
}

namespace {
bool GetMapBit(const MemoryImage &image, int base, int c) {
    if (c < 1 || c > kChannelCount)
        return false;
    return image[base + (c - 1) / 8] & (1 << ((c - 1) % 8));
}

void SetMapBit(MemoryImage &image, int base, int c, bool on) {
    if (c < 1 || c > kChannelCount)
        return;
    const uint8_t mask = static_cast<uint8_t>(1 << ((c - 1) % 8));
    uint8_t &b = image[base + (c - 1) / 8];
    b = on ? (b | mask) : static_cast<uint8_t>(b & ~mask);
}
} // namespace

bool GetChannelUsed(const MemoryImage &image, int c) {
    return GetMapBit(image, kInUseMap, c);
}
void SetChannelUsed(MemoryImage &image, int c, bool used) {
    SetMapBit(image, kInUseMap, c, used);
}
bool GetScanAdd(const MemoryImage &image, int c) {
    return GetMapBit(image, kScanAddMap, c);
}
void SetScanAdd(MemoryImage &image, int c, bool add) {
    SetMapBit(image, kScanAddMap, c, add);
}

int GetRecordBits(const MemoryImage &image, int n, Bits field) {
    const int address = RecordAddress(n);
    return address < 0 ? 0 : field.At(address).Get(image);
}

void SetRecordBits(MemoryImage &image, int n, Bits field, int value) {
    const int address = RecordAddress(n);
    if (address >= 0)
        field.At(address).Set(image, value);
}

namespace flag {
QStringList Power(int l) {
    return {Tr(l, "Low", "低"), Tr(l, "High", "高")};
}
QStringList Bandwidth(int l) {
    return {Tr(l, "Narrow", "窄带"), Tr(l, "Wide", "宽带")};
}
QStringList Bcl(int l) {
    return {Tr(l, "Off", "关"), Tr(l, "Carrier", "载波"), QStringLiteral("QT/DQT"), Tr(l, "Off", "关")};
}
QStringList PttId(int l) {
    return {Tr(l, "Off", "关"), Tr(l, "BOT", "发射开始"), Tr(l, "EOT", "发射结束"), Tr(l, "BOTH", "两者")};
}
QStringList OnOff(int l) {
    return {Tr(l, "Off", "关"), Tr(l, "On", "开")};
}
QStringList OptSignal(int l) {
    return {NoneText(l), QStringLiteral("DTMF"), Tr(l, "5-Tone", "五音"), QStringLiteral("MSK")};
}
QStringList YesNo(int l) {
    return {Tr(l, "No", "否"), Tr(l, "Yes", "是")};
}
QStringList Option(int l) {
    return {Tr(l, "Off", "关"), Tr(l, "Compand", "压扩"), Tr(l, "Scramble", "扰频"), Tr(l, "Off", "关")};
}
QStringList Direction(int l) {
    return {Tr(l, "Off", "关"), Tr(l, "Plus", "加"), Tr(l, "Minus", "减"), Tr(l, "Off", "关")};
}
QStringList ScramblerNo() {
    QStringList items;
    for (int i = 1; i <= 8; ++i)
        items << QString::number(i);
    return items;
}
} // namespace flag

} // namespace velor
