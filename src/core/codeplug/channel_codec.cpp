#include "core/codeplug/channel_codec.h"

#include "core/codeplug/channel.h"
#include "core/codeplug/field_io.h"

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

} // namespace

int RecordAddress(int n) {
    const int row = RecordRow(n);
    return row < 0 ? -1 : row * kRowSize;
}

QString NoneText(int language) {
    return Tr(language, /*% "None" */ QT_TRID_NOOP("none-field-values"));
}

int64_t NormalizeUnits(const Decimal &value, FreqMode mode, const BandLimits &bands, int band,
                       const Decimal &rx) {
    const Units u = ToUnits(value);
    if (mode == FreqMode::Offset) {
        const int k = band == 0 ? 0 : 1;
        const __int128 width = (bands.upper[k] - bands.lower[k]) * kUnitsPerMHz;
        // Wider than the band: the width less 5 kHz. That value is kept as it is when it comes back
        // (it need not lie on the receive frequency's grid), so a clamped offset loads unchanged.
        if (u.p > width * u.q || u.p == (width - 500) * u.q)
            return static_cast<int64_t>(width - 500);
        const Units r = ToUnits(rx);
        const __int128 step = (r.p % (625 * r.q) == 0) ? 625 : 250;
        return static_cast<int64_t>(RoundDiv(u.p, step * u.q) * step);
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
            return static_cast<int64_t>(chosen);
        }
    }
    for (int k = 0; k < 2; ++k) {
        if (u.p == bands.upper[k] * kUnitsPerMHz * u.q)
            return static_cast<int64_t>(bands.upper[k] * kUnitsPerMHz - 500);
    }
    // Out of both bands: the lower limit of the band whose centre is nearer (band A on a tie).
    const __int128 d0 = Abs(2 * u.p - (bands.lower[0] + bands.upper[0]) * kUnitsPerMHz * u.q);
    const __int128 d1 = Abs(2 * u.p - (bands.lower[1] + bands.upper[1]) * kUnitsPerMHz * u.q);
    const int k = d1 < d0 ? 1 : 0;
    return static_cast<int64_t>(bands.lower[k] * kUnitsPerMHz);
}

QString NormalizeFreq(const Decimal &value, FreqMode mode, const BandLimits &bands, int band,
                      const Decimal &rx) {
    return FormatUnits(NormalizeUnits(value, mode, bands, band, rx));
}

bool FreqInBand(const Decimal &value, const BandLimits &bands) {
    return BandOf(value, bands) >= 0;
}

int BandOf(const Decimal &value, const BandLimits &bands) {
    const Units u = ToUnits(value);
    for (int k = 0; k < 2; ++k)
        if (bands.lower[k] * kUnitsPerMHz * u.q <= u.p && u.p < bands.upper[k] * kUnitsPerMHz * u.q)
            return k;
    return -1;
}

QString NormalizeFreq(const QString &text, FreqMode mode, const BandLimits &bands, int band,
                      const QString &rxText) {
    return NormalizeFreq(ReadNumber(text), mode, bands, band, ReadNumber(rxText));
}

namespace {
Freq FreqField(const MemoryImage &image, int address) {
    Freq f;
    FieldReader{image}(address, f);
    return f;
}

Tone ToneField(const MemoryImage &image, int address) {
    Tone t;
    FieldReader{image}(address, t);
    return t;
}
} // namespace

QString GetFreq(const MemoryImage &image, const BandLimits &bands, int n, Side side) {
    const int row = RecordRow(n);
    if (row < 0)
        return QString();
    const Freq field = FreqField(image, row * kRowSize + SideOffset(side));
    if (field.IsNone())
        return QString();
    const Decimal value{field.LeadingUnits(), 5};
    const bool offset = side == Side::Tx && row >= 192 && row != 207;
    if (!offset)
        return NormalizeFreq(value, FreqMode::Frequency, bands);
    const Freq rxField = FreqField(image, row * kRowSize);
    Decimal rx;
    if (!rxField.IsNone())
        rx = Decimal{NormalizeUnits(Decimal{rxField.LeadingUnits(), 5}, FreqMode::Frequency, bands), 5};
    return NormalizeFreq(value, FreqMode::Offset, bands, row == 192 ? 0 : 1, rx);
}

void SetFreq(MemoryImage &image, int n, Side side, const QString &text) {
    const int address = RecordAddress(n);
    if (address < 0)
        return;
    Freq field;
    if (!text.isEmpty()) {
        const Units u = ToUnits(ReadNumber(text));
        field =
            Freq::FromUnits(static_cast<uint32_t>(std::min<__int128>(RoundDiv(u.p, u.q), Freq::kMaxUnits)));
    }
    FieldWriter{image}(address + SideOffset(side), field);
}

QString GetTone(const MemoryImage &image, int n, Side side, int language) {
    const int address = RecordAddress(n);
    if (address < 0)
        return NoneText(language);
    return ToneField(image, address + (side == Side::Rx ? 8 : 10)).Text(language);
}

void SetTone(MemoryImage &image, int n, Side side, const QString &text, int language) {
    const int address = RecordAddress(n);
    if (address >= 0)
        FieldWriter{image}(address + (side == Side::Rx ? 8 : 10), Tone::FromText(text, language));
}

QString GetChannelName(const MemoryImage &image, int c) {
    if (c < 1 || c > kChannelCount)
        return QString();
    ChannelName name;
    FieldReader{image}(kNameBase + 8 * (c - 1), name);
    return ChannelNameText(name);
}

void SetChannelName(MemoryImage &image, int c, const QString &text) {
    if (c >= 1 && c <= kChannelCount)
        FieldWriter{image}(kNameBase + 8 * (c - 1), ChannelNameFromText(text));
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

} // namespace velor
