#include "core/codeplug/image_compare.h"

#include "core/codeplug/channel.h"
#include "core/codeplug/channel_columns.h"
#include "core/codeplug/dtmf_settings.h"
#include "core/codeplug/five_tone.h"
#include "core/codeplug/fm_radio.h"
#include "core/codeplug/model_row.h"
#include "core/codeplug/msk_settings.h"
#include "core/codeplug/options.h"
#include "core/codeplug/small_settings.h"
#include "core/codeplug/tone_tables.h"
#include "core/i18n/tr.h"

#include <cstring>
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

// How a channel in use on one side only is described: against the radio (verify) or as an edit that
// took `theirs` to `mine` (undo and redo).
enum class Wording { Radio, Edit };

// Which of a channel's fields differ, by the channel grid's column names, then anything else of its
// record as "other settings".
QList<const char *> ChannelDetail(const Channel &mine, const Channel &theirs, Wording wording) {
    if (mine.inUse != theirs.inUse && wording == Wording::Edit)
        return {mine.inUse ? /*% "added" */ QT_TRID_NOOP("added") : /*% "deleted" */ QT_TRID_NOOP("deleted")};
    if (mine.inUse != theirs.inUse)
        return {mine.inUse
                    ? /*% "empty on the radio" */ QT_TRID_NOOP("empty-on-the-radio")
                    : /*% "empty in this configuration" */ QT_TRID_NOOP("empty-in-this-configuration")};
    QList<const char *> fields;
    Channel rest = theirs; // what is left when every column has its value from `mine`
    for (const ChannelColumn &column : ChannelColumns()) {
        if (!Stores(column))
            continue;
        if (Differs(column, mine, theirs))
            fields << column.header.id;
        TakeValue(column, rest, mine);
    }
    const char *other = /*% "other settings" */ QT_TRID_NOOP("other-settings");
    if (!(rest == mine))
        fields << other;
    return fields;
}

QString AddressText(int a) {
    return QStringLiteral("0x") + QString::number(a, 16).toUpper().rightJustified(4, QLatin1Char('0'));
}

std::vector<ImageDifference> Differences(const MemoryImage &configuration, const MemoryImage &radio,
                                         Wording wording) {
    std::vector<ImageDifference> result;
    for (const Part &part : Parts()) {
        const int first = FirstDifference(part, configuration, radio);
        if (first < 0)
            continue;
        ImageDifference d;
        d.firstAddress = first;
        d.lastAddress = first;
        switch (part.kind) {
        case PartKind::Channel: {
            const Channel mine = Channel::Load(configuration, part.channel);
            const Channel theirs = Channel::Load(radio, part.channel);
            d.channel = part.channel;
            d.channelName = mine.NameText().trimmed();
            if (d.channelName.isEmpty())
                d.channelName = theirs.NameText().trimmed();
            d.detail = ChannelDetail(mine, theirs, wording);
            break;
        }
        case PartKind::VfoA:
            d.name = /*% "VFO A" */ QT_TRID_NOOP("vfo-a");
            break;
        case PartKind::VfoB:
            d.name = /*% "VFO B" */ QT_TRID_NOOP("vfo-b");
            break;
        case PartKind::Call:
            d.name = /*% "Call channel" */ QT_TRID_NOOP("call-channel");
            break;
        case PartKind::Setting:
            d.name = part.name;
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
        ImageDifference d;
        d.firstAddress = a;
        d.lastAddress = last;
        result.push_back(d);
        a = last;
    }
    return result;
}

} // namespace

QString ImageDifference::Part(int language) const {
    if (channel > 0) {
        const QString number = Tr(language, /*% "Channel %1" */ QT_TRID_NOOP("channel-n")).arg(channel);
        return channelName.isEmpty()
                   ? number
                   : number + Tr(language, /*% " (%1)" */ QT_TRID_NOOP("n")).arg(channelName);
    }
    if (name)
        return Tr(language, name);
    if (firstAddress == lastAddress)
        return Tr(language, /*% "Byte %1" */ QT_TRID_NOOP("byte-n")).arg(AddressText(firstAddress));
    return Tr(language, /*% "Bytes %1-%2" */ QT_TRID_NOOP("bytes-n-m"))
        .arg(AddressText(firstAddress), AddressText(lastAddress));
}

QString ImageDifference::Detail(int language) const {
    QStringList words;
    for (const char *id : detail)
        words << Tr(language, id);
    return words.join(Tr(language, /*% ", " */ QT_TRID_NOOP("text-d3bc9a")));
}

bool ImageDifference::operator==(const ImageDifference &other) const {
    const auto same = [](const char *a, const char *b) {
        return (a == nullptr || b == nullptr) ? a == b : std::strcmp(a, b) == 0;
    };
    if (channel != other.channel || channelName != other.channelName || !same(name, other.name) ||
        lastAddress != other.lastAddress || firstAddress != other.firstAddress ||
        detail.size() != other.detail.size())
        return false;
    for (qsizetype i = 0; i < detail.size(); ++i)
        if (!same(detail[i], other.detail[i]))
            return false;
    return true;
}

std::vector<ImageDifference> CompareWritten(const MemoryImage &configuration, const MemoryImage &radio) {
    return Differences(configuration, radio, Wording::Radio);
}

QString DifferenceLine(const ImageDifference &difference, int language) {
    const QString detail = difference.Detail(language);
    if (detail.isEmpty())
        return difference.Part(language);
    return difference.Part(language) + Tr(language, /*% ": " */ QT_TRID_NOOP("text-ceca32")) + detail;
}

std::vector<ImageDifference> ChangeDifferences(const MemoryImage &before, const MemoryImage &after) {
    // The option row's channel reference follows its channel when channels are deleted or moved: that is
    // part of the channel edit, not a change of the optional features.
    MemoryImage edited = after;
    for (int c = 1; c <= kChannelCount; ++c)
        if (!(Channel::Load(before, c) == Channel::Load(after, c))) {
            edited[kChannelReference] = before[kChannelReference];
            break;
        }
    return Differences(edited, before, Wording::Edit);
}

QString SummaryOf(const std::vector<ImageDifference> &differences, int total, int language) {
    if (total < int(differences.size()))
        total = int(differences.size());
    if (differences.empty())
        return QString();
    if (total == 1)
        return DifferenceLine(differences.front(), language);
    if (total <= 3 && int(differences.size()) == total) {
        QStringList parts;
        for (const ImageDifference &d : differences)
            parts << d.Part(language);
        return parts.join(Tr(language, /*% ", " */ QT_TRID_NOOP("text-d3bc9a")));
    }
    return Tr(language, /*% "%1 and %2 more" */ QT_TRID_NOOP("n-and-m-more"))
        .arg(differences.front().Part(language))
        .arg(language == 0 ? total - 1 : total);
}

QString ChangeSummary(const MemoryImage &before, const MemoryImage &after, int language) {
    const std::vector<ImageDifference> differences = ChangeDifferences(before, after);
    return SummaryOf(differences, int(differences.size()), language);
}

const char *DifferenceId(QByteArrayView id) {
    static const std::vector<const char *> ids = [] {
        std::vector<const char *> known{QT_TRID_NOOP("vfo-a"),
                                        QT_TRID_NOOP("vfo-b"),
                                        QT_TRID_NOOP("call-channel"),
                                        QT_TRID_NOOP("added"),
                                        QT_TRID_NOOP("deleted"),
                                        QT_TRID_NOOP("empty-on-the-radio"),
                                        QT_TRID_NOOP("empty-in-this-configuration"),
                                        QT_TRID_NOOP("other-settings")};
        for (const Part &p : Parts())
            if (p.name)
                known.push_back(p.name);
        for (const ChannelColumn &column : ChannelColumns())
            if (column.header.id)
                known.push_back(column.header.id);
        return known;
    }();
    for (const char *known : ids)
        if (id == QByteArrayView(known))
            return known;
    return nullptr;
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
