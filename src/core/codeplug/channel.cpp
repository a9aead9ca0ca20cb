#include "core/codeplug/channel.h"

#include <stdexcept>

namespace velor {

namespace {
void CheckChannel(int c) {
    if (c < 1 || c > kChannelCount)
        throw std::out_of_range("channel number outside 1-128");
}

Tone NormalizedTone(const Tone &t) {
    return Tone::FromText(t.Text(kEnglish), kEnglish);
}

// The rules the channel grid and the VFO editor share when they write a record back.
void NormalizeFlags(ChannelRecord &r) {
    r.rxTone = NormalizedTone(r.rxTone);
    r.txTone = NormalizedTone(r.txTone);
    if (r.bcl != Bcl::Carrier && r.bcl != Bcl::QtDqt)
        r.bcl = Bcl::Off;
    if (r.optSignal != OptSignal::None)
        r.pttId = PttId::Off; // the PTT ID cell shows Off and is greyed
}
} // namespace

ChannelRecord ChannelRecord::Load(const MemoryImage &image, int address) {
    ChannelRecord r;
    Fields(r, address, FieldReader{image});
    return r;
}

void ChannelRecord::Store(MemoryImage &image, int address) const {
    Fields(*this, address, FieldWriter{image});
}

QString ChannelNameText(const ChannelName &name) {
    QString text;
    for (uint8_t b : name.bytes) {
        if (b == 0xFF)
            continue;
        // Space and 0x29-0x7B show as themselves, except the comma, which the radio cannot show.
        const bool shown = b == 0x20 || (b >= 0x29 && b <= 0x7B && b != 0x2C);
        text += shown ? QChar(b) : QLatin1Char(' ');
    }
    return text;
}

ChannelName ChannelNameFromText(const QString &text) {
    return ChannelName::FromText(text, ' ');
}

Channel Channel::Load(const MemoryImage &image, int c) {
    CheckChannel(c);
    Channel ch;
    Fields(ch, c, FieldReader{image});
    return ch;
}

void Channel::Store(MemoryImage &image, int c) const {
    CheckChannel(c);
    Fields(*this, c, FieldWriter{image});
}

Channel Channel::Created(Freq rx) {
    Channel ch;
    ch.inUse = true;
    ch.scanAdd = true;
    ch.rx = rx;
    ch.tx = rx;
    ch.rxTone = Tone{};
    ch.txTone = Tone{};
    ch.direction = Direction::Off;
    ch.compander = false;
    ch.power = Power::High;
    ch.bandwidth = Bandwidth::Wide;
    ch.vox = false;
    ch.bcl = Bcl::Off;
    ch.scramblerNo = 0;
    ch.scrambler = false;
    ch.optSignal = OptSignal::None;
    ch.pttId = PttId::Off;
    return ch;
}

Channel Channel::Normalized() const {
    if (!inUse || rx.IsNone())
        return Channel{};
    Channel ch = *this;
    ch.direction = Direction::Off;
    NormalizeFlags(ch);
    ch.name = ChannelNameFromText(NameText());
    return ch;
}

void EraseChannel(MemoryImage &image, int c) {
    Channel{}.Store(image, c);
    if (image[kChannelReference] == c - 1)
        image[kChannelReference] = 0xFF;
}

VfoRecord VfoRecord::Load(const MemoryImage &image, int band) {
    VfoRecord r;
    Fields(r, Address(band), FieldReader{image});
    return r;
}

void VfoRecord::Store(MemoryImage &image, int band) const {
    Fields(*this, Address(band), FieldWriter{image});
}

VfoRecord VfoRecord::Normalized() const {
    VfoRecord r = *this;
    if (direction != Direction::Plus && direction != Direction::Minus)
        r.direction = Direction::Off;
    NormalizeFlags(r);
    return r;
}

CallChannel CallChannel::Load(const MemoryImage &image) {
    CallChannel r;
    Fields(r, kAddress, FieldReader{image});
    return r;
}

void CallChannel::Store(MemoryImage &image) const {
    Fields(*this, kAddress, FieldWriter{image});
}

CallChannel CallChannel::Normalized() const {
    CallChannel r = *this;
    NormalizeFlags(r);
    return r;
}

} // namespace velor
