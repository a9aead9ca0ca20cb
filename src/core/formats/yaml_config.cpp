#include "core/formats/yaml_config.h"

#include "core/codeplug/channel.h"
#include "core/codeplug/channel_columns.h"
#include "core/codeplug/channel_values.h"
#include "core/codeplug/decimal.h"
#include "core/codeplug/dtmf_settings.h"
#include "core/codeplug/five_tone.h"
#include "core/codeplug/fm_radio.h"
#include "core/codeplug/model_row.h"
#include "core/codeplug/msk_settings.h"
#include "core/codeplug/options.h"
#include "core/codeplug/small_settings.h"
#include "core/codeplug/tone_tables.h"
#include "core/codeplug/tuning.h"
#include "core/config/log.h"
#include "core/formats/field_entry.h"
#include "core/formats/yaml_io.h"
#include "core/i18n/tr.h"

#include <yaml-cpp/depthguard.h>
#include <yaml-cpp/eventhandler.h>

#include <cstdio>
#include <sstream>
#include <string_view>
#include <type_traits>

namespace velor {

namespace {

using namespace yaml;

constexpr int kFormatVersion = 1;

// The names of a channel column's values, as its items give them, in the order of the values.
Names NamesOf(const ChannelColumn &column) {
    Names names;
    for (const auto &[stored, key] : ValueKeys(column.values))
        names.push_back({stored, key});
    std::sort(names.begin(), names.end(), [](const Named &a, const Named &b) { return a.value < b.value; });
    return names;
}

const Names kHexDigit =
    Sequence({"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "A", "B", "C", "D", "E", "F"});

// Where the bits that no setting names are written: by address, in the section whose range holds them.
// Each region holds the rows it lies in.
using Range = ImageRange;
constexpr Range kModelRange = ModelRow::kRows;
constexpr Range kOptionsRange = Options::kRows;
constexpr Range kFmRange = FmRadio::kRows;
constexpr Range kMskRange = MskSettings::kRows;
constexpr Range kDtmfRange = DtmfSettings::kRows;
constexpr Range kFiveToneRange = FiveToneSettings::kRows;
constexpr Range kToneTableRange = ToneTables::kRows;
constexpr Range kTuningRange = TuningValues::kRows;
constexpr std::array<Range, 8> kSectionRanges{kModelRange, kOptionsRange,  kFmRange,        kMskRange,
                                              kDtmfRange,  kFiveToneRange, kToneTableRange, kTuningRange};

bool InSomeSection(int address) {
    for (const Range &r : kSectionRanges)
        if (address >= r.first && address <= r.last)
            return true;
    return false;
}

// Every bit some setting owns.
const MemoryImage &OwnedBits() {
    static const MemoryImage owned = [] {
        MemoryImage mask;
        const FieldMask marker{mask};
        for (int c = 1; c <= kChannelCount; ++c) {
            Channel ch;
            Channel::Fields(ch, c, marker);
        }
        for (int band : {0, 1}) {
            VfoRecord r;
            ChannelRecord::Fields(r, VfoRecord::Address(band), marker);
        }
        CallChannel call;
        ChannelRecord::Fields(call, CallChannel::kAddress, marker);
        ModelRow::MarkOwned(mask);
        Options::MarkOwned(mask);
        KeyAssignment::MarkOwned(mask);
        EmbeddedMessage::MarkOwned(mask);
        Stun::MarkOwned(mask);
        DtmfSettings::MarkOwned(mask);
        FiveToneSettings::MarkOwned(mask);
        MskSettings::MarkOwned(mask);
        FmRadio::MarkOwned(mask);
        TuningValues::MarkOwned(mask);
        ToneTables::MarkOwned(mask);
        return mask;
    }();
    return owned;
}

std::string AddressKey(int address) {
    char key[8];
    std::snprintf(key, sizeof key, "0x%04X", address);
    return key;
}

// The unnamed bits at the addresses `inScope` accepts, as a map "0xADDR": "hex": runs of whole bytes,
// and single bytes (with their free bits in a comment) where a setting owns the other bits.
template <class InScope>
void WriteUnnamed(YamlWriter &w, const MemoryImage &image, const char *key, InScope inScope) {
    const MemoryImage &owned = OwnedBits();
    bool open = false;
    for (int a = 0; a < kImageSize; ++a) {
        const uint8_t free = static_cast<uint8_t>(~owned[a]);
        if (free == 0 || !inScope(a))
            continue;
        if (!open) {
            w.WriteKey(key);
            w.Emitter() << YAML::BeginMap;
            open = true;
        }
        std::vector<uint8_t> bytes{static_cast<uint8_t>(image[a] & free)};
        const int first = a;
        while (free == 0xFF && a + 1 < kImageSize && owned[a + 1] == 0 && inScope(a + 1))
            bytes.push_back(image[++a]);
        w.Emitter() << YAML::Key << AddressKey(first) << YAML::Value << YAML::DoubleQuoted << HexText(bytes);
        if (free != 0xFF)
            w.Emitter() << YAML::Comment("bits " + HexText(std::vector<uint8_t>{free}));
    }
    if (open)
        w.Emitter() << YAML::EndMap;
}

template <class InScope>
void ReadUnnamed(YamlReader &r, MemoryImage &image, const char *key, InScope inScope) {
    const auto node = r.Find(key);
    if (!node)
        return;
    r.EnterMap(key, *node);
    const MemoryImage &owned = OwnedBits();
    for (auto it = node->begin(); it != node->end(); ++it) {
        if (!it->first.IsScalar())
            break; // refused by EnterMap
        const std::string name = it->first.Scalar();
        r.Find(Key(name.c_str()));
        r.Enter(Key(name.c_str()), it->second);
        int address = -1;
        if (name.size() > 2 && name[0] == '0' && (name[1] == 'x' || name[1] == 'X')) {
            try {
                size_t used = 0;
                address = std::stoi(name.substr(2), &used, 16);
                if (used != name.size() - 2)
                    address = -1;
            } catch (const std::exception &) {
                address = -1;
            }
        }
        if (address < 0 || address >= kImageSize || !inScope(address))
            r.Fail(it->first,
                   {/*% "expected the address (0x....) of bytes no setting of this section names" */
                    QT_TRID_NOOP("expected-the-address-0x-of-bytes-no")});
        const auto bytes = it->second.IsScalar() ? ParseHexText(it->second.Scalar()) : std::nullopt;
        if (!bytes)
            r.Fail(it->second,
                   {/*% "expected hexadecimal bytes" */ QT_TRID_NOOP("expected-hexadecimal-bytes")});
        for (size_t i = 0; i < bytes->size(); ++i) {
            const int a = address + static_cast<int>(i);
            if (a >= kImageSize || !inScope(a) || owned[a] == 0xFF)
                r.Fail(it->second, {/*% "byte %1 is not free here" */ QT_TRID_NOOP("yaml-byte-not-free"),
                                    {AddressKey(a)}});
            if ((*bytes)[i] & owned[a])
                r.Fail(it->second, {/*% "bits %1 of %2 belong to named settings" */ QT_TRID_NOOP(
                                        "yaml-bits-belong-to-settings"),
                                    {HexText(std::vector<uint8_t>{owned[a]}), AddressKey(a)}});
            image[a] = static_cast<uint8_t>((image[a] & owned[a]) | (*bytes)[i]);
        }
        r.Leave();
    }
    r.LeaveMap();
}

template <class Io> void Unnamed(Io &io, MemoryImage &image, Range range) {
    const auto inRange = [range](int a) { return a >= range.first && a <= range.last; };
    if constexpr (std::is_same_v<Io, YamlWriter>)
        WriteUnnamed(io, image, "unnamed", inRange);
    else
        ReadUnnamed(io, image, "unnamed", inRange);
}

// The sections, each described once for both directions.

template <class Io> void RecordFields(Io &io, ChannelRecord &r, const char *txKey) {
    // The values' names are those of the channel grid's columns.
    static const Names power = NamesOf(ChannelColumns()[col::Power]);
    static const Names bandwidth = NamesOf(ChannelColumns()[col::Bandwidth]);
    static const Names bcl = NamesOf(ChannelColumns()[col::Bcl]);
    static const Names pttId = NamesOf(ChannelColumns()[col::PttId]);
    static const Names optSignal = NamesOf(ChannelColumns()[col::OptSignal]);
    static const Names direction = NamesOf(VfoColumns()[col::Duplex]);
    io.Frequency("rx", r.rx);
    io.Frequency(txKey, r.tx);
    io.ToneValue("rx_tone", r.rxTone);
    io.ToneValue("tx_tone", r.txTone);
    io.Enum("power", r.power, power, 1);
    io.Enum("bandwidth", r.bandwidth, bandwidth, 1);
    io.Enum("bcl", r.bcl, bcl, 3);
    io.Enum("ptt_id", r.pttId, pttId, 3);
    io.Enum("opt_signal", r.optSignal, optSignal, 3);
    io.Bool("scrambler", r.scrambler);
    io.Int("scrambler_number", r.scramblerNo, 7, 1, 1);
    io.Bool("compander", r.compander);
    io.Bool("vox", r.vox);
    io.Bool("auto_response", r.autoResponse);
    io.Enum("direction", r.direction, direction, 3);
    io.Int("spare_14", r.spare14, 0x7F);
    io.Int("spare_15", r.spare15, 0xFF);
}

template <class Io> void ChannelFields(Io &io, Channel &ch) {
    io.Text("name", ch.name, kNameLength, Charset::Printable);
    io.Bool("in_use", ch.inUse);
    io.Bool("scan_add", ch.scanAdd);
    RecordFields(io, ch, "tx");
}

template <class Io> void ModelFields(Io &io, ModelRow &m) {
    io.Text("identifier", m.identifier, 6, Charset::Printable);
    for (size_t k = 0; k < 2; ++k) {
        io.Section(
            k == 0 ? "band_a" : "band_b",
            [&] {
                io.Limit("lower", m.limits[2 * k]);
                io.Limit("upper", m.limits[2 * k + 1]);
            },
            true);
    }
}

// A table row's text of N bytes; false when its text area has another size.
template <int N, class Io, class R> bool TextOfSize(Io &io, const Field<R> &f, R &r) {
    const std::span<uint8_t> bytes = f.value.bytesOf(r);
    if (bytes.size() != N)
        return false;
    TextBytes<N> text;
    std::copy(bytes.begin(), bytes.end(), text.bytes.begin());
    io.Text(f.key, text, f.maxChars, TextCharset(f.chars));
    std::copy(text.bytes.begin(), text.bytes.end(), bytes.begin());
    return true;
}

// The row's bytes the type does not use, always as hexadecimal.
Codec<std::vector<uint8_t>> SpareBytesCodec(size_t count) {
    Codec<std::vector<uint8_t>> c;
    c.natural = [](const std::vector<uint8_t> &bytes) { return std::optional<std::string>(HexText(bytes)); };
    c.raw = [](const std::vector<uint8_t> &bytes) { return bytes; };
    c.parse = [count](const YAML::Node &node) {
        const auto bytes = node.IsScalar() ? ParseHexText(node.Scalar()) : std::nullopt;
        if (!bytes || bytes->size() != count)
            throw ValueError{
                {/*% "expected %1 hexadecimal bytes" */ QT_TRID_NOOP("yaml-expected-n-hex-bytes"),
                 {std::to_string(count)}}};
        return *bytes;
    };
    c.parseRaw = [count](const std::vector<uint8_t> &bytes) {
        if (bytes.size() != count)
            throw ValueError{HexBytesHere(count)};
        return bytes;
    };
    c.quoted = true;
    return c;
}

template <class Io> void PttCodes(Io &io, Options &o) {
    const PttLayout layout = LayoutOf(o);
    const auto field = [&](const char *key, const std::vector<int> &at,
                           const Codec<std::vector<uint8_t>> &codec) {
        std::vector<uint8_t> bytes = Pick(o, at);
        io.Value(key, bytes, codec);
        for (size_t i = 0; i < at.size(); ++i)
            o.pttIdCodes[static_cast<size_t>(at[i])] = bytes[i];
    };
    field("ptt_id_bot", layout.bot, PttCodeCodec(o, true));
    field("ptt_id_eot", layout.eot, PttCodeCodec(o, false));
    field("ptt_id_spare", layout.spare, SpareBytesCodec(layout.spare.size()));
}

// The values of a settings region's fields, each row in its field's form: a switch as true or false, a
// list or a named number by its values' names, a number as shown, a channel by its number, texts and codes
// as text. Rows of byte areas these forms do not cover go to `special`.
template <class Io, class R, class Special>
void TableValues(Io &io, R &r, std::span<const Field<R>> rows, Special special) {
    for (const Field<R> &f : rows) {
        const int max = (1 << f.place.width) - 1;
        switch (f.form) {
        case Form::Switch: {
            bool on = f.value.get(r) != 0;
            io.Bool(f.key, on);
            f.value.set(r, on);
            break;
        }
        case Form::List:
        case Form::Number:
        case Form::Channel: {
            int v = f.value.get(r);
            if (f.form == Form::Channel) {
                io.ChannelNumber(f.key, v);
            } else if (f.form == Form::List || f.range.keyUnit) {
                Names names;
                for (const auto &[stored, name] : ValueKeys(f.Rule()))
                    names.push_back({stored, name});
                io.Enum(f.key, v, names, max);
            } else {
                io.Int(f.key, v, max, f.range.scale, f.range.offset);
            }
            f.value.set(r, v);
            break;
        }
        case Form::Text:
            if (!f.value.bytes ||
                !(TextOfSize<4>(io, f, r) || TextOfSize<8>(io, f, r) || TextOfSize<16>(io, f, r)))
                special(f);
            break;
        case Form::Code: {
            CountedCode code;
            const std::span<uint8_t> bytes = f.value.bytesOf(r);
            std::copy(bytes.begin(), bytes.end(), code.bytes.begin());
            io.Code(f.key, code, f.chars == Chars::Dtmf ? Alphabet::Dtmf : Alphabet::Hex, f.minRead,
                    f.maxRead, f.maxChars);
            std::copy(code.bytes.begin(), code.bytes.end(), bytes.begin());
            break;
        }
        case Form::FiveDigit: {
            FiveDigitCode code;
            const std::span<uint8_t> bytes = f.value.bytesOf(r);
            std::copy(bytes.begin(), bytes.end(), code.bytes.begin());
            io.FiveDigit(f.key, code);
            std::copy(code.bytes.begin(), code.bytes.end(), bytes.begin());
            break;
        }
        case Form::Bytes:
            special(f);
            break;
        }
    }
}

template <class Io, class R> void TableValues(Io &io, R &r, std::span<const Field<R>> rows) {
    TableValues(io, r, rows, [](const Field<R> &) {});
}

template <class Io> void OptionsFields(Io &io, Options &o) {
    TableValues(io, o, Options::Table(), [&](const Field<Options> &f) {
        if (f.form == Form::Bytes)
            PttCodes(io, o);
    });
}

template <class Io> void KeyFields(Io &io, KeyAssignment &k) {
    TableValues(io, k, KeyAssignment::Table());
}

template <class Io> void StunFields(Io &io, Stun &s) {
    TableValues(io, s, Stun::Table());
}

template <class Io> void DtmfFields(Io &io, DtmfSettings &d) {
    TableValues(io, d, DtmfSettings::Table());
    io.List("autodial", d.autodial,
            [&](Key key, CountedCode &number) { io.Code(key, number, Alphabet::Dtmf, 0, 16, 10); });
}

template <class Io> void FiveToneFields(Io &io, FiveToneSettings &f) {
    TableValues(io, f, FiveToneSettings::Table());
    io.List(
        "encode_codes", f.encodeCodes, [&](Key key, FiveDigitCode &code) { io.FiveDigit(key, code); }, true);
    io.List(
        "tones_hz", f.tones, [&](Key key, uint16_t &tone) { io.Tenths(key, tone, 0xFFFF); }, true);
    std::array<int, fivetone::kStandardCount> index{};
    for (size_t s = 0; s < index.size(); ++s)
        index[s] = static_cast<int>(s);
    io.List("standards", index, [&](Key key, int &s) {
        io.Section(
            key,
            [&] {
                const size_t i = static_cast<size_t>(s);
                io.Int("period_ms", f.periods[i], 255);
                io.Enum("group_code", f.groupCodes[i], kHexDigit, 15);
                io.Enum("repeat_code", f.repeatCodes[i], kHexDigit, 15);
            },
            true);
        io.Comment(s < static_cast<int>(kFiveToneStandards.size()) ? kFiveToneStandards[size_t(s)].name
                                                                   : "USER DEFINED");
    });
}

template <class Io> void MskFields(Io &io, MskSettings &m) {
    TableValues(io, m, MskSettings::Table());
    // The call list's ids are of the kind of the radio's own.
    const Field<MskSettings> &id = MskSettings::Table().front();
    std::array<int, MskSettings::kSlots - 1> slot{};
    for (size_t n = 0; n < slot.size(); ++n)
        slot[n] = static_cast<int>(n + 1);
    io.List(
        "call_list", slot,
        [&](Key key, int &n) { io.Text(key, m.ids[size_t(n)], id.maxChars, TextCharset(id.chars)); }, true);
}

template <class Io> void FmFields(Io &io, FmRadio &f) {
    TableValues(io, f, FmRadio::Table());
    io.Frequency("vfo", f.vfo);
    io.List(
        "presets", f.presets, [&](Key key, Freq &preset) { io.Frequency(key, preset); }, true);
}

template <class Io> void TuningFields(Io &io, TuningValues &t) {
    static constexpr std::array<const char *, 4> kModes{"wide", "narrow", "compand_wide", "compand_narrow"};
    for (size_t m = 0; m < kModes.size(); ++m) {
        io.Section(
            kModes[m],
            [&] {
                io.Int("disc_input_gain", t.gains[4 * m], 255);
                io.Int("mic_input_gain", t.gains[4 * m + 1], 255);
                io.Int("audio_output_gain", t.gains[4 * m + 2], 255);
                io.Int("mod_output_gain", t.gains[4 * m + 3], 255);
            },
            true);
    }
    static constexpr std::array<const char *, 7> kWords{
        "fine_input_gain", "fine_audio_output_gain", "fine_mod_output_gain", "audio_offset_gain",
        "mod_offset_gain", "limit_setting",          "tone_tx_level"};
    for (size_t i = 0; i < kWords.size(); ++i)
        io.Int(kWords[i], t.words[i], 0xFFFF);
    int rampUp = t.RampUp();
    io.Int("ramp_rate_up", rampUp, 127);
    t.rampUpHigh = static_cast<uint8_t>(rampUp >> 1);
    t.rampUpLow = static_cast<uint8_t>(rampUp & 1);
    io.Int("ramp_rate_up_spare", t.rampSpare, 3);
    io.Int("ramp_rate_down", t.rampDown, 127);
    static constexpr std::array<const char *, 6> kRanges{"134-140", "140-150", "150-176",
                                                         "400-430", "430-450", "450-480"};
    for (int level = 0; level < 2; ++level) {
        io.Section(
            level == 0 ? "low_power" : "high_power",
            [&] {
                for (size_t i = 0; i < kRanges.size(); ++i)
                    io.Int(kRanges[i], t.powers[6 * static_cast<size_t>(level) + i], 255);
            },
            true);
    }
}

template <class Io> void ToneTableFields(Io &io, ToneTables &t) {
    io.List(
        "ctcss", t.ctcss, [&](Key key, BcdPair &p) { io.Value(key, p, BcdTenthsCodec()); }, true);
    io.List(
        "dcs", t.dcs, [&](Key key, BcdPair &p) { io.Value(key, p, BcdCodeCodec()); }, true);
}

// A section over a region at a fixed place: loaded from the image, described, stored back, with the
// unnamed bits of its range.
template <class Region, class Io, class Describe>
void FixedSection(Io &io, MemoryImage &image, const char *key, Describe describe,
                  std::optional<Range> range) {
    Region region = Region::Load(image);
    io.Section(key, [&] {
        describe(io, region);
        if (range)
            Unnamed(io, image, *range);
    });
    region.Store(image);
}

template <class Io> void VfoSection(Io &io, MemoryImage &image, int band) {
    VfoRecord r = VfoRecord::Load(image, band);
    io.Section(band == 0 ? "vfo_a" : "vfo_b", [&] { RecordFields(io, r, "offset"); });
    r.Store(image, band);
}

template <class Io> void CallSection(Io &io, MemoryImage &image) {
    CallChannel r = CallChannel::Load(image);
    io.Section("call_channel", [&] { RecordFields(io, r, "tx"); });
    r.Store(image);
}

void WriteChannels(YamlWriter &w, MemoryImage &image) {
    w.WriteKey("channels");
    w.Emitter() << YAML::BeginSeq;
    for (int c = 1; c <= kChannelCount; ++c) {
        Channel ch = Channel::Load(image, c);
        if (ch == Channel{})
            continue;
        w.Emitter() << YAML::BeginMap;
        int number = c;
        w.Int("number", number, 255);
        ChannelFields(w, ch);
        w.Emitter() << YAML::EndMap;
    }
    w.Emitter() << YAML::EndSeq;
}

void ReadChannels(YamlReader &r, MemoryImage &image) {
    const auto list = r.Find("channels");
    if (!list)
        return;
    if (list->IsNull())
        return;
    r.EnterList("channels", *list, kChannelCount);
    std::set<int> seen;
    for (size_t i = 0; i < list->size(); ++i) {
        const YAML::Node entry = (*list)[i];
        r.EnterMap(Key(static_cast<int>(i)), entry);
        if (!r.Has("number"))
            r.Fail(entry, {/*% "a channel needs its number" */ QT_TRID_NOOP("a-channel-needs-its-number")});
        int number = 1;
        r.Int("number", number, kChannelCount - 1, 1, 1);
        ++number;
        if (!seen.insert(number).second)
            r.Fail(*r.Find("number"),
                   {/*% "channel %1 is listed twice" */ QT_TRID_NOOP("yaml-channel-listed-twice"),
                    {std::to_string(number)}});
        Channel ch = Channel::Created(Freq{});
        const bool hasTx = r.Has("tx");
        ChannelFields(r, ch);
        if (!hasTx)
            ch.tx = ch.rx;
        r.LeaveMap();
        ch.Store(image, number);
    }
    r.Leave();
}

// Every section in the order of the text.
template <class Io> void Sections(Io &io, MemoryImage &image) {
    int version = 0; // only version 1 so far
    io.Int("velor_t3_config", version, 0, 1, kFormatVersion);
    FixedSection<ModelRow>(
        io, image, "model", [](Io &i, ModelRow &m) { ModelFields(i, m); }, kModelRange);
    VfoSection(io, image, 0);
    VfoSection(io, image, 1);
    CallSection(io, image);
    if constexpr (std::is_same_v<Io, YamlWriter>)
        WriteChannels(io, image);
    else
        ReadChannels(io, image);
    FixedSection<Options>(
        io, image, "options", [](Io &i, Options &o) { OptionsFields(i, o); }, kOptionsRange);
    FixedSection<KeyAssignment>(
        io, image, "key_assignment", [](Io &i, KeyAssignment &k) { KeyFields(i, k); }, std::nullopt);
    EmbeddedMessage message = EmbeddedMessage::Load(image);
    TableValues(io, message, EmbeddedMessage::Table());
    message.Store(image);
    FixedSection<Stun>(
        io, image, "stun", [](Io &i, Stun &s) { StunFields(i, s); }, std::nullopt);
    FixedSection<DtmfSettings>(
        io, image, "dtmf", [](Io &i, DtmfSettings &d) { DtmfFields(i, d); }, kDtmfRange);
    FixedSection<FiveToneSettings>(
        io, image, "five_tone", [](Io &i, FiveToneSettings &f) { FiveToneFields(i, f); }, kFiveToneRange);
    FixedSection<MskSettings>(
        io, image, "msk", [](Io &i, MskSettings &m) { MskFields(i, m); }, kMskRange);
    FixedSection<FmRadio>(
        io, image, "fm_radio", [](Io &i, FmRadio &f) { FmFields(i, f); }, kFmRange);
    FixedSection<TuningValues>(
        io, image, "tuning", [](Io &i, TuningValues &t) { TuningFields(i, t); }, kTuningRange);
    FixedSection<ToneTables>(
        io, image, "tone_tables", [](Io &i, ToneTables &t) { ToneTableFields(i, t); }, kToneTableRange);
    const auto unassigned = [](int a) { return !InSomeSection(a); };
    if constexpr (std::is_same_v<Io, YamlWriter>)
        WriteUnnamed(io, image, "unassigned", unassigned);
    else
        ReadUnnamed(io, image, "unassigned", unassigned);
}

// The band limits a text gives, when it gives valid ones; looked at before the text is read properly,
// because the new image the text is read into depends on them.
BandLimits BandsOf(const YAML::Node &root) {
    ModelRow row;
    try {
        const YAML::Node model = root["model"];
        if (!model || !model.IsMap())
            return BandLimits{};
        for (size_t k = 0; k < 2; ++k) {
            const YAML::Node band = model[k == 0 ? "band_a" : "band_b"];
            if (!band || !band.IsMap())
                continue;
            const Codec<LimitField> codec = LimitCodec();
            const auto natural = [](const YAML::Node &node) { return node && !HexForm(node); };
            if (natural(band["lower"]))
                row.limits[2 * k] = codec.parse(band["lower"]);
            if (natural(band["upper"]))
                row.limits[2 * k + 1] = codec.parse(band["upper"]);
        }
    } catch (...) { // the proper reading reports what is wrong
        return BandLimits{};
    }
    return row.Bands().value_or(BandLimits{});
}

// A configuration nests four levels deep; a text nested far deeper is no configuration, and is refused
// before it is built into nodes.
constexpr int kMaxDepth = 32;

// Thrown by the structure check when the text nests deeper than kMaxDepth.
struct TooDeep {
    YAML::Mark mark;
};

// Looks at the text's structure before it is loaded: one document, not nested too deeply, and no
// aliases (a configuration names every value where it applies).
class StructureCheck : public YAML::EventHandler {
public:
    std::optional<YAML::Mark> alias;
    int depth = 0;
    void OnDocumentStart(const YAML::Mark &) override {}
    void OnDocumentEnd() override {}
    void OnNull(const YAML::Mark &, YAML::anchor_t) override {}
    void OnAlias(const YAML::Mark &mark, YAML::anchor_t) override {
        if (!alias)
            alias = mark;
    }
    void OnScalar(const YAML::Mark &, const std::string &, YAML::anchor_t, const std::string &) override {}
    void OnSequenceStart(const YAML::Mark &mark, const std::string &, YAML::anchor_t,
                         YAML::EmitterStyle::value) override {
        Deeper(mark);
    }
    void OnSequenceEnd() override { --depth; }
    void OnMapStart(const YAML::Mark &mark, const std::string &, YAML::anchor_t,
                    YAML::EmitterStyle::value) override {
        Deeper(mark);
    }
    void OnMapEnd() override { --depth; }

private:
    void Deeper(const YAML::Mark &mark) {
        if (++depth > kMaxDepth)
            throw TooDeep{mark};
    }
};

std::optional<Error> Screen(const std::string &text) {
    const auto tooDeep = [](const YAML::Mark &mark) {
        return Error{mark.is_null() ? 0 : mark.line + 1,
                     std::string(),
                     {/*% "the text is nested too deeply to be a configuration" */ QT_TRID_NOOP(
                         "the-text-is-nested-too-deeply-to-be-a")}};
    };
    std::istringstream input(text);
    YAML::Parser parser(input);
    StructureCheck check;
    try {
        if (!parser.HandleNextDocument(check))
            return Error{
                0,
                std::string(),
                {/*% "the text holds no configuration" */ QT_TRID_NOOP("the-text-holds-no-configuration")}};
        if (check.alias)
            return Error{check.alias->line + 1,
                         std::string(),
                         {/*% "aliases (*name) are not taken" */ QT_TRID_NOOP("aliases-name-are-not-taken")}};
        if (parser.HandleNextDocument(check))
            return Error{0,
                         std::string(),
                         {/*% "the text holds more than one document" */ QT_TRID_NOOP(
                             "the-text-holds-more-than-one-document")}};
    } catch (const TooDeep &e) {
        return tooDeep(e.mark);
    } catch (const YAML::DeepRecursion &e) { // the parser's own limit, should it come first
        return tooDeep(e.mark);
    }
    return std::nullopt;
}

// The line of a node for a message; 0 when it has none.
int LineOf(const YAML::Node &node) {
    const YAML::Mark mark = node.Mark();
    return mark.is_null() ? 0 : mark.line + 1;
}

// The node at `key` of a map node; an undefined node when `node` is not a map or has no such key.
YAML::Node Child(const YAML::Node &node, const char *key) {
    if (!node || !node.IsMap())
        return YAML::Node(YAML::NodeType::Undefined);
    return node[key];
}

// What a text gives that the radio does not take as written: band limits that are not valid (the radio
// falls back to 144-146 MHz) and channels in use outside the bands. The image keeps them as given.
QList<YamlNote> Warnings(const YAML::Node &root, const MemoryImage &image, int language) {
    QList<YamlNote> notes;
    const ModelRow row = ModelRow::Load(image);
    const YAML::Node model = Child(root, "model");
    for (size_t k = 0; k < 2; ++k) {
        const std::optional<int> lower = row.limits[2 * k].Mhz();
        const std::optional<int> upper = row.limits[2 * k + 1].Mhz();
        if (lower && upper && *lower < *upper)
            continue;
        const char *key = k == 0 ? "band_a" : "band_b";
        const YAML::Node band = Child(model, key);
        const auto shown = [language](const std::optional<int> &mhz) {
            return mhz ? QStringLiteral("%1 MHz").arg(*mhz)
                       : Tr(language, /*% "not decimal" */ QT_TRID_NOOP("not-decimal"));
        };
        notes.append(
            {LineOf(band ? band : model), QStringLiteral("model.") + QLatin1String(key),
             Tr(language,
                /*% "invalid band limits (lower %1, upper %2): the radio falls back to 144-146 MHz" */
                QT_TRID_NOOP("invalid-band-limits-lower-n-upper-m-the"))
                 .arg(shown(lower), shown(upper))});
    }

    // Channels are judged against the bands the radio uses: the text's, or 144-146 MHz.
    const BandLimits bands = row.Bands().value_or(BandLimits{});
    const auto inside = [&](uint32_t units) { return FreqInBand(Decimal{units, 5}, bands); };
    const QString bandsText = BandsText(bands);
    const YAML::Node list = Child(root, "channels");
    if (!list || !list.IsSequence())
        return notes;
    for (size_t i = 0; i < list.size(); ++i) {
        const YAML::Node entry = list[i];
        // The text was read: every entry is a map with a valid, unrepeated number.
        int c = 0;
        try {
            const YAML::Node number = Child(entry, "number");
            const Codec<int> codec = IntCodec(kChannelCount - 1, 1, 1);
            const auto raw = HexForm(number);
            c = (raw ? codec.parseRaw(*raw) : codec.parse(number)) + 1;
        } catch (const ValueError &) {
            continue;
        }
        const Channel ch = Channel::Load(image, c);
        if (!ch.inUse)
            continue;
        for (const auto &[key, freq] : {std::pair{"rx", ch.rx}, std::pair{"tx", ch.tx}}) {
            const YAML::Node given = Child(entry, key);
            if (!given && std::string_view(key) == "tx")
                continue; // the transmit frequency is the receive one: named once
            const std::optional<uint32_t> units = freq.Units();
            if (!units || inside(*units))
                continue; // none, a field in the hex form, or inside the bands
            notes.append({LineOf(given ? given : entry),
                          QStringLiteral("channels[%1].%2").arg(i).arg(QLatin1String(key)),
                          Tr(language, /*% "channel %1: %2 MHz is outside %3; kept as given" */ QT_TRID_NOOP(
                                 "channel-n-m-mhz-is-outside-3-kept-as"))
                              .arg(c)
                              .arg(FormatUnits(*units), bandsText)});
        }
    }
    return notes;
}

} // namespace

QString YamlNote::Text() const {
    QStringList parts;
    if (line > 0)
        parts << QString::number(line);
    if (!path.isEmpty())
        parts << path;
    parts << message;
    return parts.join(QStringLiteral(": "));
}

QString YamlImport::ErrorText() const {
    return YamlNote{line, path, message}.Text();
}

QByteArray ExportYaml(const MemoryImage &image) {
    qCDebug(lcFormats) << "configuration text written";
    YamlWriter w;
    MemoryImage copy = image;
    w.Emitter() << YAML::Comment("VELOR-T3 configuration. Bytes no setting names are kept as hexadecimal "
                                 "under 'unnamed', by address.");
    w.Emitter() << YAML::BeginMap;
    Sections(w, copy);
    w.Emitter() << YAML::EndMap;
    return QByteArray::fromStdString(w.Document());
}

YamlImport ImportYaml(const QByteArray &text, int language) {
    qCDebug(lcFormats) << "configuration text of" << text.size() << "bytes read";
    YamlImport result;
    const auto say = [language](const yaml::Reason &reason) { return reason.Text(language); };
    if (text.size() > kMaxYamlSize) {
        result.message =
            Tr(language,
               /*% "the text is larger than %1 bytes" */ QT_TRID_NOOP("the-text-is-larger-than-n-bytes"))
                .arg(kMaxYamlSize);
        return result;
    }
    try {
        std::string input = text.toStdString();
        // A line end of a CR alone (as old Mac editors wrote) is a line end like LF and CRLF, which are
        // all the parser knows.
        for (size_t i = 0; i < input.size(); ++i)
            if (input[i] == '\r' && (i + 1 == input.size() || input[i + 1] != '\n'))
                input[i] = '\n';
        if (const auto refused = Screen(input)) {
            result.line = refused->line;
            result.message = say(refused->reason);
            return result;
        }
        const YAML::Node root = YAML::Load(input);
        Codeplug plug;
        plug.bands = root.IsMap() ? BandsOf(root) : BandLimits{};
        NewImage(plug);
        YamlReader reader(root);
        Sections(reader, plug.image);
        reader.LeaveMap();
        result.image = plug.image;
        result.warnings = Warnings(root, plug.image, language);
    } catch (const Error &e) {
        result.line = e.line;
        result.path = QString::fromStdString(e.path);
        result.message = say(e.reason);
    } catch (const YAML::Exception &e) {
        result.line = e.mark.is_null() ? 0 : e.mark.line + 1;
        // The parser's own words name the fault; the Chinese window says what kind of fault it is first.
        result.message =
            Tr(language, /*% "%1" */ QT_TRID_NOOP("yaml-syntax-error")).arg(QString::fromStdString(e.msg));
    }
    return result;
}

} // namespace velor
