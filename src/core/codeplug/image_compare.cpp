#include "core/codeplug/image_compare.h"

#include "core/codeplug/channel.h"
#include "core/codeplug/dtmf_settings.h"
#include "core/codeplug/five_tone.h"
#include "core/codeplug/fm_radio.h"
#include "core/codeplug/model_row.h"
#include "core/codeplug/msk_settings.h"
#include "core/codeplug/options.h"
#include "core/codeplug/small_settings.h"
#include "core/codeplug/tone_tables.h"
#include "core/i18n/tr.h"

#include <functional>
#include <utility>

namespace velor {

namespace {

// The bits one part owns within rows 0-251, as (address, bits) pairs in address order.
using Footprint = std::vector<std::pair<int, uint8_t>>;

Footprint FootprintOf(const std::function<void(MemoryImage &)> &mark) {
    MemoryImage mask;
    mark(mask);
    Footprint owned;
    for (int a = 0; a < kWrittenBytes; ++a)
        if (mask[a] != 0)
            owned.emplace_back(a, mask[a]);
    return owned;
}

enum class PartKind { Channel, VfoA, VfoB, Call, Setting };

struct Part {
    PartKind kind;
    int channel = 0;            // 1-128 for a memory channel
    const char *name = nullptr; // a setting's name: its catalogue id
    Footprint owned;
};

template <class R> Part SettingPart(const char *name) {
    return Part{PartKind::Setting, 0, name, FootprintOf([](MemoryImage &m) { R::MarkOwned(m); })};
}

Footprint RecordFootprint(int address) {
    return FootprintOf([address](MemoryImage &m) {
        ChannelRecord r;
        ChannelRecord::Fields(r, address, FieldMask{m});
    });
}

// Every named part of rows 0-251, in the order the result lists them: the channels, the VFO editor's
// records, then the settings as the navigation tree orders their windows, the model row and the tone
// tables.
const std::vector<Part> &Parts() {
    static const std::vector<Part> parts = [] {
        std::vector<Part> list;
        for (int c = 1; c <= kChannelCount; ++c)
            list.push_back(Part{PartKind::Channel, c, nullptr, FootprintOf([c](MemoryImage &m) {
                                    Channel ch;
                                    Channel::Fields(ch, c, FieldMask{m});
                                })});
        list.push_back(Part{PartKind::VfoA, 0, nullptr, RecordFootprint(VfoRecord::Address(0))});
        list.push_back(Part{PartKind::VfoB, 0, nullptr, RecordFootprint(VfoRecord::Address(1))});
        list.push_back(Part{PartKind::Call, 0, nullptr, RecordFootprint(CallChannel::kAddress)});
        list.push_back(SettingPart<Options>(/*% "Optional Features" */ QT_TRID_NOOP("optional-features")));
        list.push_back(SettingPart<DtmfSettings>(/*% "DTMF" */ QT_TRID_NOOP("dtmf")));
        list.push_back(SettingPart<FiveToneSettings>(/*% "5-Tone" */ QT_TRID_NOOP("5-tone")));
        list.push_back(SettingPart<MskSettings>(/*% "MSK" */ QT_TRID_NOOP("msk")));
        list.push_back(SettingPart<Stun>(/*% "DisStun" */ QT_TRID_NOOP("disstun")));
        list.push_back(SettingPart<KeyAssignment>(/*% "Key Assignment" */ QT_TRID_NOOP("key-assignment")));
        list.push_back(SettingPart<FmRadio>(/*% "FM Radio" */ QT_TRID_NOOP("fm-radio")));
        list.push_back(
            SettingPart<EmbeddedMessage>(/*% "Radio Information" */ QT_TRID_NOOP("radio-information")));
        list.push_back(SettingPart<ModelRow>(/*% "Model Information" */ QT_TRID_NOOP("txt-1309")));
        list.push_back(SettingPart<ToneTables>(/*% "Tone tables" */ QT_TRID_NOOP("tone-tables")));
        return list;
    }();
    return parts;
}

// The bits some part owns, over the whole image.
const MemoryImage &OwnedBits() {
    static const MemoryImage owned = [] {
        MemoryImage mask;
        for (const Part &p : Parts())
            for (const auto &[address, bits] : p.owned)
                mask[address] |= bits;
        return mask;
    }();
    return owned;
}

// The first byte where a part's bits differ, or -1.
int FirstDifference(const Part &part, const MemoryImage &a, const MemoryImage &b) {
    for (const auto &[address, bits] : part.owned)
        if (((a[address] ^ b[address]) & bits) != 0)
            return address;
    return -1;
}

QString ChannelTitle(int c, const Channel &mine, const Channel &theirs, int language) {
    QString name = mine.NameText().trimmed();
    if (name.isEmpty())
        name = theirs.NameText().trimmed();
    const QString number = Tr(language, /*% "Channel %1" */ QT_TRID_NOOP("channel-n")).arg(c);
    return name.isEmpty() ? number : number + Tr(language, /*% " (%1)" */ QT_TRID_NOOP("n")).arg(name);
}

// How a channel in use on one side only is described: against the radio (verify) or as an edit that
// took `theirs` to `mine` (undo and redo).
enum class Wording { Radio, Edit };

// Which of a channel's fields differ, with the channel grid's column names.
QString ChannelDetail(const Channel &mine, const Channel &theirs, int language, Wording wording) {
    if (mine.inUse != theirs.inUse && wording == Wording::Edit)
        return mine.inUse ? Tr(language, /*% "added" */ QT_TRID_NOOP("added"))
                          : Tr(language, /*% "deleted" */ QT_TRID_NOOP("deleted"));
    if (mine.inUse != theirs.inUse)
        return mine.inUse
                   ? Tr(language, /*% "empty on the radio" */ QT_TRID_NOOP("empty-on-the-radio"))
                   : Tr(language,
                        /*% "empty in this configuration" */ QT_TRID_NOOP("empty-in-this-configuration"));
    QStringList fields;
    const auto add = [&](bool differs, const QString &field) {
        if (differs)
            fields << field;
    };
    add(mine.rx != theirs.rx, Tr(language, /*% "RX Freq" */ QT_TRID_NOOP("txt-1200")));
    add(mine.tx != theirs.tx, Tr(language, /*% "TX Freq" */ QT_TRID_NOOP("txt-1202")));
    add(mine.rxTone != theirs.rxTone, Tr(language, /*% "Decode" */ QT_TRID_NOOP("txt-1211")));
    add(mine.txTone != theirs.txTone, Tr(language, /*% "Encode" */ QT_TRID_NOOP("txt-1212")));
    add(mine.power != theirs.power, Tr(language, /*% "TX Power" */ QT_TRID_NOOP("txt-1213")));
    add(mine.bandwidth != theirs.bandwidth, Tr(language, /*% "W/N" */ QT_TRID_NOOP("txt-1216")));
    add(mine.name != theirs.name, Tr(language, /*% "Name" */ QT_TRID_NOOP("txt-1247")));
    add(mine.scanAdd != theirs.scanAdd, Tr(language, /*% "Scan Add" */ QT_TRID_NOOP("txt-1255")));
    // Everything else of the record: tones' signalling, scrambler, busy lockout, PTT ID and the rest.
    Channel rest = theirs;
    rest.rx = mine.rx;
    rest.tx = mine.tx;
    rest.rxTone = mine.rxTone;
    rest.txTone = mine.txTone;
    rest.power = mine.power;
    rest.bandwidth = mine.bandwidth;
    rest.name = mine.name;
    rest.scanAdd = mine.scanAdd;
    add(!(rest == mine), Tr(language, /*% "other settings" */ QT_TRID_NOOP("other-settings")));
    return fields.join(Tr(language, /*% ", " */ QT_TRID_NOOP("text-d3bc9a")));
}

QString BytesTitle(int first, int last, int language) {
    const auto address = [](int a) {
        return QStringLiteral("0x") + QString::number(a, 16).toUpper().rightJustified(4, QLatin1Char('0'));
    };
    if (first == last)
        return Tr(language, /*% "Byte %1" */ QT_TRID_NOOP("byte-n")).arg(address(first));
    return Tr(language, /*% "Bytes %1-%2" */ QT_TRID_NOOP("bytes-n-m")).arg(address(first), address(last));
}

std::vector<ImageDifference> Differences(const MemoryImage &configuration, const MemoryImage &radio,
                                         int language, Wording wording) {
    std::vector<ImageDifference> result;
    for (const Part &part : Parts()) {
        const int first = FirstDifference(part, configuration, radio);
        if (first < 0)
            continue;
        ImageDifference d;
        d.firstAddress = first;
        switch (part.kind) {
        case PartKind::Channel: {
            const Channel mine = Channel::Load(configuration, part.channel);
            const Channel theirs = Channel::Load(radio, part.channel);
            d.part = ChannelTitle(part.channel, mine, theirs, language);
            d.detail = ChannelDetail(mine, theirs, language, wording);
            break;
        }
        case PartKind::VfoA:
            d.part = Tr(language, /*% "VFO A" */ QT_TRID_NOOP("vfo-a"));
            break;
        case PartKind::VfoB:
            d.part = Tr(language, /*% "VFO B" */ QT_TRID_NOOP("vfo-b"));
            break;
        case PartKind::Call:
            d.part = Tr(language, /*% "Call channel" */ QT_TRID_NOOP("call-channel"));
            break;
        case PartKind::Setting:
            d.part = Tr(language, part.name);
            break;
        }
        result.push_back(d);
    }
    // Bits no setting owns: runs of neighbouring bytes, each named by its addresses.
    const MemoryImage &owned = OwnedBits();
    for (int a = 0; a < kWrittenBytes; ++a) {
        const auto free = static_cast<uint8_t>(~owned[a]);
        if (((configuration[a] ^ radio[a]) & free) == 0)
            continue;
        int last = a;
        while (last + 1 < kWrittenBytes &&
               ((configuration[last + 1] ^ radio[last + 1]) & static_cast<uint8_t>(~owned[last + 1])) != 0)
            ++last;
        result.push_back(ImageDifference{BytesTitle(a, last, language), QString(), a});
        a = last;
    }
    return result;
}

} // namespace

std::vector<ImageDifference> CompareWritten(const MemoryImage &configuration, const MemoryImage &radio,
                                            int language) {
    return Differences(configuration, radio, language, Wording::Radio);
}

QString DifferenceLine(const ImageDifference &difference, int language) {
    if (difference.detail.isEmpty())
        return difference.part;
    return difference.part + Tr(language, /*% ": " */ QT_TRID_NOOP("text-ceca32")) + difference.detail;
}

QString ChangeSummary(const MemoryImage &before, const MemoryImage &after, int language) {
    // The option row's channel reference follows its channel when channels are deleted or moved: that is
    // part of the channel edit, not a change of the optional features.
    MemoryImage edited = after;
    for (int c = 1; c <= kChannelCount; ++c)
        if (!(Channel::Load(before, c) == Channel::Load(after, c))) {
            edited[kChannelReference] = before[kChannelReference];
            break;
        }
    const std::vector<ImageDifference> differences = Differences(edited, before, language, Wording::Edit);
    switch (differences.size()) {
    case 0:
        return QString();
    case 1:
        return DifferenceLine(differences.front(), language);
    case 2:
    case 3: {
        QStringList parts;
        for (const ImageDifference &d : differences)
            parts << d.part;
        return parts.join(Tr(language, /*% ", " */ QT_TRID_NOOP("text-d3bc9a")));
    }
    default:
        return Tr(language, /*% "%1 and %2 more" */ QT_TRID_NOOP("n-and-m-more"))
            .arg(differences.front().part)
            .arg(language == 0 ? differences.size() - 1 : differences.size());
    }
}

QString VerifySummary(const std::vector<ImageDifference> &differences, int language) {
    if (differences.empty())
        return Tr(language, /*% "Equal: the radio holds this configuration." */ QT_TRID_NOOP(
                      "equal-the-radio-holds-this-configuration"));
    const auto n = static_cast<int>(differences.size());
    if (n == 1)
        return Tr(language,
                  /*% "Different: 1 part of the radio's configuration differs from this one." */ QT_TRID_NOOP(
                      "different-1-part-of-the-radio-s"));
    return Tr(language,
              /*% "Different: %1 parts of the radio's configuration differ from this one." */ QT_TRID_NOOP(
                  "different-n-parts-of-the-radio-s"))
        .arg(n);
}

} // namespace velor
