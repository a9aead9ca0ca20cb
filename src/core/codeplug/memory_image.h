#pragma once

#include "core/codeplug/radio_model.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>
#include <span>

namespace velor {

constexpr uint8_t kErased = 0xFF;

// Addresses of the model row.
constexpr int kModelId = 0x0C40;    // 6 ASCII characters
constexpr int kModelKeep = 0x0C46;  // kept by NewImage from the image it replaces
constexpr int kBandLimits = 0x0C48; // band A lower/upper, band B lower/upper, 2 bytes each

// The radio's whole configuration: 256 rows of 16 bytes, address = row * 16 + column.
class MemoryImage {
public:
    MemoryImage() { bytes.fill(0x00); }

    uint8_t &operator[](int address) { return bytes.at(static_cast<size_t>(address)); }
    uint8_t operator[](int address) const { return bytes.at(static_cast<size_t>(address)); }
    bool operator==(const MemoryImage &other) const = default;

    uint8_t *data() { return bytes.data(); }
    const uint8_t *data() const { return bytes.data(); }
    void Fill(uint8_t value) { bytes.fill(value); }
    // Copies `count` bytes from `src` to image address `address` (bounds-checked).
    void Write(int address, const uint8_t *src, int count);
    void Write(int address, std::initializer_list<uint8_t> values);
    QByteArray Slice(int address, int count) const;
    // The `count` bytes from `address` (bounds-checked).
    std::span<const uint8_t> Span(int address, int count) const;
    std::span<uint8_t> Span(int address, int count);
    QByteArray ToByteArray() const { return Slice(0, kImageSize); }
    // Replaces the whole image; false (and unchanged) when `raw` is not exactly 4096 bytes.
    bool Assign(const QByteArray &raw);

    std::array<uint8_t, kImageSize> bytes;
};

// A run of image addresses, both ends included.
struct ImageRange {
    int first;
    int last;

    constexpr bool Contains(int address) const { return address >= first && address <= last; }
};

// A bit field of one image byte: `width` bits starting at bit `shift` (bit 0 least significant).
struct Bits {
    int addr;
    int shift;
    int width;

    constexpr uint8_t Mask() const { return static_cast<uint8_t>(((1u << width) - 1u) << shift); }
    int Get(const MemoryImage &image) const { return (image[addr] & Mask()) >> shift; }
    void Set(MemoryImage &image, int value) const {
        image[addr] = static_cast<uint8_t>((image[addr] & ~Mask()) | ((value << shift) & Mask()));
    }
    Bits At(int base) const { return Bits{base + addr, shift, width}; }
};

// Band limits in whole MHz; index 0 band A, index 1 band B.
struct BandLimits {
    std::array<int16_t, 2> lower{int16_t(kStartBand.lower), int16_t(kStartBand.lower)};
    std::array<int16_t, 2> upper{int16_t(kStartBand.upper), int16_t(kStartBand.upper)};
    bool operator==(const BandLimits &) const = default;
};

// The bands as messages name them: "144–146 MHz", or "136–174 / 400–480 MHz" when A and B differ.
QString BandsText(const BandLimits &bands);

// The image, the copy taken at the last save point, and the band limits the frequency codec uses.
struct Codeplug {
    MemoryImage image;
    MemoryImage snapshot;
    BandLimits bands;
    QString defaultPin = QStringLiteral("000000");
};

// Rebuilds the default image from the current band limits, keeping 0x0C46; then takes the snapshot.
void NewImage(Codeplug &plug);
// Writes the band limits into the model row.
void StoreBandLimits(Codeplug &plug);
// Reads the band limits from the model row; resets both bands to 144-146 when they are not valid.
void LoadBandLimits(Codeplug &plug);
// Sets both bands to 144-146 MHz and stores them.
void ResetBandLimits(Codeplug &plug);
// Copies the image into the snapshot.
void TakeSnapshot(Codeplug &plug);
// True when any byte of the image differs from the snapshot.
bool IsModified(const Codeplug &plug);

// Two model-row bytes of a limit in whole MHz (144 -> 0x14 0x40).
std::array<uint8_t, 2> EncodeLimit(int mhz);
// Decodes two model-row bytes; -1 when a digit is not decimal.
int DecodeLimit(uint8_t first, uint8_t second);

// The model identifier stored in the image (six characters, non-printables shown as '.').
QString ModelIdentifier(const MemoryImage &image);

// True when `pin` is six ASCII digits.
bool IsValidPin(const QString &pin);

} // namespace velor
