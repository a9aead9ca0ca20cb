#include "core/codeplug/memory_image.h"

#include "core/codeplug/model_row.h"
#include "core/codeplug/tone_tables.h"

#include <algorithm>
#include <stdexcept>

namespace velor {

QString BandsText(const BandLimits &bands) {
    const auto band = [&](size_t k) {
        return QStringLiteral("%1–%2").arg(bands.lower[k]).arg(bands.upper[k]);
    };
    const bool same = bands.lower[0] == bands.lower[1] && bands.upper[0] == bands.upper[1];
    return (same ? band(0) : band(0) + QStringLiteral(" / ") + band(1)) + QStringLiteral(" MHz");
}

void MemoryImage::Write(int address, const uint8_t *src, int count) {
    if (address < 0 || count < 0 || address + count > kImageSize)
        throw std::out_of_range("image write outside 0x0000-0x0FFF");
    std::copy(src, src + count, bytes.begin() + address);
}

void MemoryImage::Write(int address, std::initializer_list<uint8_t> values) {
    Write(address, values.begin(), static_cast<int>(values.size()));
}

QByteArray MemoryImage::Slice(int address, int count) const {
    if (address < 0 || count < 0 || address + count > kImageSize)
        throw std::out_of_range("image read outside 0x0000-0x0FFF");
    return QByteArray(reinterpret_cast<const char *>(bytes.data()) + address, count);
}

std::span<const uint8_t> MemoryImage::Span(int address, int count) const {
    if (address < 0 || count < 0 || address + count > kImageSize)
        throw std::out_of_range("image span outside 0x0000-0x0FFF");
    return {bytes.data() + address, static_cast<size_t>(count)};
}

std::span<uint8_t> MemoryImage::Span(int address, int count) {
    if (address < 0 || count < 0 || address + count > kImageSize)
        throw std::out_of_range("image span outside 0x0000-0x0FFF");
    return {bytes.data() + address, static_cast<size_t>(count)};
}

bool MemoryImage::Assign(const QByteArray &raw) {
    if (raw.size() != kImageSize)
        return false;
    std::copy(raw.begin(), raw.end(), bytes.begin());
    return true;
}

std::array<uint8_t, 2> EncodeLimit(int mhz) {
    const int tens = mhz / 10;
    // The first byte holds the digits of L div 10 read as hexadecimal (14 -> 0x14).
    const int first = ((tens / 10) % 16) * 16 + tens % 10;
    return {static_cast<uint8_t>(first), static_cast<uint8_t>((mhz % 10) * 16)};
}

int DecodeLimit(uint8_t first, uint8_t second) {
    // The first byte as hexadecimal digits, then the high nibble of the second byte.
    const int d1 = first >> 4, d2 = first & 0x0F, d3 = second >> 4;
    if (d1 > 9 || d2 > 9 || d3 > 9)
        return -1;
    return d1 * 100 + d2 * 10 + d3;
}

void StoreBandLimits(Codeplug &plug) {
    ModelRow row = ModelRow::Load(plug.image);
    row.SetBands(plug.bands);
    row.Store(plug.image);
}

void ResetBandLimits(Codeplug &plug) {
    plug.bands = BandLimits{};
    StoreBandLimits(plug);
}

void LoadBandLimits(Codeplug &plug) {
    if (const auto bands = ModelRow::Load(plug.image).Bands())
        plug.bands = *bands;
    else
        ResetBandLimits(plug);
}

void TakeSnapshot(Codeplug &plug) {
    plug.snapshot = plug.image;
}

bool IsModified(const Codeplug &plug) {
    return !(plug.image == plug.snapshot);
}

bool IsValidPin(const QString &pin) {
    return pin.size() == 6 && std::all_of(pin.begin(), pin.end(), [](QChar c) {
               return c >= QLatin1Char('0') && c <= QLatin1Char('9');
           });
}

QString ModelIdentifier(const MemoryImage &image) {
    QString id;
    for (int i = 0; i < 6; ++i) {
        const uint8_t b = image[kModelId + i];
        id += (b >= 0x20 && b < 0x7F) ? QChar(b) : QLatin1Char('.');
    }
    return id;
}

namespace {

// The default record of a VFO or the call channel: the middle of the band, byte-wise on the limit bytes.
void WriteDefaultRecord(MemoryImage &image, int address, int band, bool callChannel) {
    const int base = kBandLimits + 4 * band;
    const uint8_t b0 = static_cast<uint8_t>((image[base] + image[base + 2]) / 2);
    const uint8_t b1 = static_cast<uint8_t>((image[base + 1] + image[base + 3]) / 2);
    image.Write(address, {b0, b1, 0x25, 0x00});
    if (callChannel)
        image.Write(address + 4, {b0, b1, 0x25, 0x00});
    else
        image.Write(address + 4, {0x00, 0x00, 0x00, 0x00});
    image.Write(address + 8, {0xFF, 0xFF, 0xFF, 0xFF, 0x18, 0x00, 0xFF, 0xFF});
}

} // namespace

void NewImage(Codeplug &plug) {
    MemoryImage &image = plug.image;
    const uint8_t keep = image[kModelKeep];
    image.Fill(kErased);

    const QByteArray model(kModelName);
    for (int i = 0; i < 6; ++i)
        image[kModelId + i] = static_cast<uint8_t>(model[i]);
    image[kModelKeep] = keep;
    image[0x0C47] = 0xFF;
    StoreBandLimits(plug);

    WriteDefaultRecord(image, 0x0C00, 0, false);
    WriteDefaultRecord(image, 0x0C10, 1, false);
    WriteDefaultRecord(image, 0x0CF0, 0, true);

    for (int a = 0x0C20; a < 0x0C40; ++a)
        image[a] = 0x00;

    image.Write(0x0C60,
                {0xC0, 0x58, 0x2C, 0x44, 0x02, 0x80, 0x01, 0x33, 0x00, 0x3B, 0x00, 0x00, 0x00, 0xFF, 0x80});
    const QString pin = IsValidPin(plug.defaultPin) ? plug.defaultPin : QStringLiteral("000000");
    for (int i = 0; i < 6; ++i)
        image[0x0C70 + i] = static_cast<uint8_t>(pin[i].unicode());
    image.Write(0x0C76, {0xFF, 0xFF, 0x4D, 0x45, 0x52, 0x49, 0x44, 0x4F, 0x58});
    image.Write(0x0C90, {0x00, 0x14});
    image.Write(0x0C94, {0x08, 0x75, 0x00, 0x00});
    image.Write(0x0D00, {0x05, 0x05, 0x05, 0x02, 0x02, 0x00, 0xFF, 0x00});
    image.Write(0x0D30, {0x00, 0xFF, 0xFF, 0x0A, 0xFF, 0x12, 0x3F});
    image[0x0D3D] = 0x03;
    image.Write(0x0E00, {0x28, 0x14, 0x14, 0x14, 0x00, 0x00, 0xFF, 0x0A, 0x06, 0x12, 0x34, 0x50});
    for (int half = 0; half < 2; ++half)
        image.Write(0x0E20 + 16 * half, {0x46, 0xAE, 0x46, 0xAE, 0x64, 0xAE, 0x46, 0xAE, 0x28, 0xAE, 0x46,
                                         0xAE, 0x21, 0xAE, 0x46, 0xAE});
    for (int a = 0x0E40; a < 0x0E60; a += 2)
        image.Write(a, {0x0C, 0x22});
    // 0x0E80-0x0E9D: the code 12345 repeated in packed digits.
    static constexpr uint8_t kCodes[3] = {0x12, 0x34, 0x50};
    for (int i = 0; i < 30; ++i)
        image[0x0E80 + i] = kCodes[i % 3];
    image.Write(0x0F04, {0x0C, 0x91, 0x0C, 0xD1, 0x0C, 0x51, 0x24, 0x41, 0x24, 0xFB, 0x23, 0x87});
    image.Write(0x0FC0, {0x05, 0x04, 0x07, 0x05, 0x05, 0x04, 0x07, 0x04, 0x05, 0x06, 0x07, 0x07, 0x05, 0x04,
                         0x07, 0x06});
    image.Write(0x0FD0, {0x00, 0x00, 0x00, 0x00, 0x2A, 0xF8, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x3F, 0xFF,
                         0x05, 0xDC});
    image.Write(0x0FE0, {0x30, 0x30, 0x30, 0x30, 0x30, 0x30, 0xF0, 0xF0, 0xF0, 0xF0, 0xF0, 0xF0});

    WriteToneTables(image);
    TakeSnapshot(plug);
}

} // namespace velor
