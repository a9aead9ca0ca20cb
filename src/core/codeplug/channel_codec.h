#pragma once

#include "core/codeplug/decimal.h"
#include "core/codeplug/memory_image.h"
#include "core/i18n/tr.h"

#include <QString>
#include <QStringList>

namespace velor {

constexpr int kChannelCount = 128;
constexpr int kNameBase = 0x0800;         // 8 bytes per channel
constexpr int kInUseMap = 0x0C20;         // one bit per channel
constexpr int kScanAddMap = 0x0C30;       // one bit per channel
constexpr int kChannelReference = 0x0C6C; // an option byte naming one channel (number - 1)
constexpr int kRecordVfoA = 193;
constexpr int kRecordVfoB = 194;
constexpr int kRecordCall = 208;

enum class Side { Rx, Tx };
enum class FreqMode { Frequency, Offset };

// Flag fields of the 16-byte record, relative to the record's first byte.
namespace rec {
constexpr Bits kDirection{12, 6, 2};
constexpr Bits kCompander{12, 5, 1};
constexpr Bits kPower{12, 4, 1};
constexpr Bits kWide{12, 3, 1};
constexpr Bits kVox{12, 2, 1};
constexpr Bits kOption{12, 2, 2};
constexpr Bits kBcl{12, 0, 2};
constexpr Bits kScramblerNo{13, 5, 3};
constexpr Bits kScrambler{13, 4, 1};
constexpr Bits kOptSignal{13, 2, 2};
constexpr Bits kPttId{13, 0, 2};
constexpr Bits kAutoResponse{14, 7, 1};
constexpr Bits kSpare14{14, 0, 7}; // not interpreted; kept as it is
constexpr Bits kSpare15{15, 0, 8}; // not interpreted; kept as it is
} // namespace rec

// First address of record n (1-128 channels, 193/194 VFO A/B, 208 call; 0 means row 192); -1 when invalid.
int RecordAddress(int n);

// The none text of the tone lists ("None" in English).
QString NoneText(int language);

// Normalises a typed frequency (frequency mode) or a VFO transmit offset (offset mode, against band
// `band` and the record's receive-frequency text) to five decimals.
QString NormalizeFreq(const QString &text, FreqMode mode, const BandLimits &bands, int band = 0,
                      const QString &rxText = QString());
QString NormalizeFreq(const Decimal &value, FreqMode mode, const BandLimits &bands, int band = 0,
                      const Decimal &rx = Decimal{});
// The same in 10 Hz units.
int64_t NormalizeUnits(const Decimal &value, FreqMode mode, const BandLimits &bands, int band = 0,
                       const Decimal &rx = Decimal{});

// True when a frequency in MHz lies in band A or band B (lower limit included, upper limit not).
bool FreqInBand(const Decimal &value, const BandLimits &bands);
// The band (0 for A, 1 for B) whose limits hold a frequency in MHz, as FreqInBand judges it; -1 for
// neither.
int BandOf(const Decimal &value, const BandLimits &bands);

// Frequency or offset text of a record side, already normalised; "" for none.
QString GetFreq(const MemoryImage &image, const BandLimits &bands, int n, Side side);
// Writes the frequency field of a record side; an empty text erases it.
void SetFreq(MemoryImage &image, int n, Side side, const QString &text);
// Tone display text of a record side (bytes 8-9 receive, 10-11 transmit).
QString GetTone(const MemoryImage &image, int n, Side side, int language);
// Writes the tone field of a record side from its display text.
void SetTone(MemoryImage &image, int n, Side side, const QString &text, int language);
// Name of memory channel c, 0-8 characters.
QString GetChannelName(const MemoryImage &image, int c);
// Writes the 8 name bytes of channel c (at most 8 characters; unused positions 0xFF).
void SetChannelName(MemoryImage &image, int c, const QString &text);
bool GetChannelUsed(const MemoryImage &image, int c);
void SetChannelUsed(MemoryImage &image, int c, bool used);
bool GetScanAdd(const MemoryImage &image, int c);
void SetScanAdd(MemoryImage &image, int c, bool add);

// Reads a flag field of record n.
int GetRecordBits(const MemoryImage &image, int n, Bits field);
void SetRecordBits(MemoryImage &image, int n, Bits field, int value);

} // namespace velor
