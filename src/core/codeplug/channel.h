#pragma once

#include "core/codeplug/channel_codec.h"
#include "core/codeplug/field_io.h"
#include "core/codeplug/field_values.h"
#include "core/codeplug/memory_image.h"

#include <QString>

#include <cstdint>

namespace velor {

// The flag fields of the 16-byte record. Every enumeration can also hold the values its bits allow
// without a name (a stored 3 for the busy channel lockout reads as Off in the editors).
enum class Power : uint8_t { Low = 0, High = 1 };
enum class Bandwidth : uint8_t { Narrow = 0, Wide = 1 };
enum class Bcl : uint8_t { Off = 0, Carrier = 1, QtDqt = 2 };
enum class PttId : uint8_t { Off = 0, Bot = 1, Eot = 2, Both = 3 };
enum class OptSignal : uint8_t { None = 0, Dtmf = 1, FiveTone = 2, Msk = 3 };
enum class Direction : uint8_t { Off = 0, Plus = 1, Minus = 2 };

// The 16-byte record shared by the memory channels, the two VFOs and the call channel. A default record
// is an erased one (all sixteen bytes 0xFF).
struct ChannelRecord {
    Freq rx;                               // bytes 0-3
    Freq tx;                               // bytes 4-7: transmit frequency, or the VFOs' transmit offset
    Tone rxTone;                           // bytes 8-9, "Decode"
    Tone txTone;                           // bytes 10-11, "Encode"
    Direction direction = Direction(3);    // byte 12 bits 7-6: offset direction of the VFOs
    bool compander = true;                 // byte 12 bit 5
    Power power = Power::High;             // byte 12 bit 4
    Bandwidth bandwidth = Bandwidth::Wide; // byte 12 bit 3
    bool vox = true;                       // byte 12 bit 2
    Bcl bcl = Bcl(3);                      // byte 12 bits 1-0
    uint8_t scramblerNo = 7;               // byte 13 bits 7-5: the number shown minus one
    bool scrambler = true;                 // byte 13 bit 4
    OptSignal optSignal = OptSignal::Msk;  // byte 13 bits 3-2
    PttId pttId = PttId::Both;             // byte 13 bits 1-0
    bool autoResponse = true;              // byte 14 bit 7
    uint8_t spare14 = 0x7F;                // byte 14 bits 6-0, not interpreted
    uint8_t spare15 = 0xFF;                // byte 15, not interpreted

    template <class Self, class Io> static void Fields(Self &r, int base, Io &&io) {
        io(base + 0, r.rx);
        io(base + 4, r.tx);
        io(base + 8, r.rxTone);
        io(base + 10, r.txTone);
        io(rec::kDirection.At(base), r.direction);
        io(rec::kCompander.At(base), r.compander);
        io(rec::kPower.At(base), r.power);
        io(rec::kWide.At(base), r.bandwidth);
        io(rec::kVox.At(base), r.vox);
        io(rec::kBcl.At(base), r.bcl);
        io(rec::kScramblerNo.At(base), r.scramblerNo);
        io(rec::kScrambler.At(base), r.scrambler);
        io(rec::kOptSignal.At(base), r.optSignal);
        io(rec::kPttId.At(base), r.pttId);
        io(rec::kAutoResponse.At(base), r.autoResponse);
        io(rec::kSpare14.At(base), r.spare14);
        io(rec::kSpare15.At(base), r.spare15);
    }
    static ChannelRecord Load(const MemoryImage &image, int address);
    void Store(MemoryImage &image, int address) const;
    bool operator==(const ChannelRecord &) const = default;
};

using ChannelName = TextBytes<8>;
// How a stored name reads: 0xFF is skipped, space and 0x29-0x7B show as themselves except the comma,
// any other code shows as a space.
QString ChannelNameText(const ChannelName &name);
// The name bytes of a text: single-byte codes, a character without one as a space, 0xFF after.
ChannelName ChannelNameFromText(const QString &text);

// Memory channel c (1-128): its record, its name at 0x0800 + 8 (c - 1) and its bits in the in-use and
// scan-add maps. A default channel is an empty one.
struct Channel : ChannelRecord {
    bool inUse = false;
    bool scanAdd = false;
    ChannelName name;

    template <class Self, class Io> static void Fields(Self &ch, int c, Io &&io) {
        ChannelRecord::Fields(ch, RecordAddress(c), io);
        io(kNameBase + 8 * (c - 1), ch.name);
        io(MapBit(kInUseMap, c), ch.inUse);
        io(MapBit(kScanAddMap, c), ch.scanAdd);
    }
    // The bit of channel c in a map: channel 1 is bit 0 of the first byte, channel 9 bit 0 of the second.
    static constexpr Bits MapBit(int map, int c) { return Bits{map + (c - 1) / 8, (c - 1) % 8, 1}; }

    // Channel c (1-128; anything else throws std::out_of_range).
    static Channel Load(const MemoryImage &image, int c);
    void Store(MemoryImage &image, int c) const;

    // A channel as the grid creates it when a receive frequency is typed into an empty row: transmit on
    // the same frequency, no tones, high power, wide, in the scan list, everything else off, no name,
    // scrambler number 1; bytes 14-15 as an empty record holds them.
    static Channel Created(Freq rx);
    // The name as the grid shows it.
    QString NameText() const { return ChannelNameText(name); }
    // The channel as the grid writes it back when nothing was edited: an empty row (not in use, or in use
    // without a receive frequency) is erased; otherwise the tones and the name are rewritten from their
    // texts, the offset direction is cleared, a busy lockout without a name becomes Off and the PTT ID is
    // Off while optional signalling is set. Both frequencies stay as stored, inside the bands or not:
    // only a frequency the user types is fitted to the bands and their grid.
    Channel Normalized() const;
    bool operator==(const Channel &) const = default;
};

// Stores channel c empty and, when the channel reference byte 0x0C6C names it, erases that byte too.
void EraseChannel(MemoryImage &image, int c);

// VFO A (band 0, at 0x0C00) or VFO B (band 1, at 0x0C10): `tx` holds the transmit offset.
struct VfoRecord : ChannelRecord {
    static int Address(int band) { return band == 0 ? 0x0C00 : 0x0C10; }
    static VfoRecord Load(const MemoryImage &image, int band);
    void Store(MemoryImage &image, int band) const;
    // The record as the VFO editor writes it back unchanged: the tones rewritten from their texts, a
    // direction without a name (3) and a busy lockout without a name Off, the PTT ID Off while optional
    // signalling is set. The receive frequency and the offset stay as stored; bytes 14 and 15 stay.
    VfoRecord Normalized() const;
    bool operator==(const VfoRecord &) const = default;
};

// The call channel record at 0x0CF0: a transmit frequency, no offset direction of its own.
struct CallChannel : ChannelRecord {
    static constexpr int kAddress = 0x0CF0;
    static CallChannel Load(const MemoryImage &image);
    void Store(MemoryImage &image) const;
    // As the VFO editor writes it back unchanged: the flags as a VFO's, both frequencies as stored; the
    // direction bits are neither shown nor written.
    CallChannel Normalized() const;
    bool operator==(const CallChannel &) const = default;
};

} // namespace velor
