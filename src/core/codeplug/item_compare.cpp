#include "core/codeplug/item_compare.h"

#include "core/codeplug/channel.h"
#include "core/codeplug/channel_codec.h"
#include "core/codeplug/channel_columns.h"
#include "core/codeplug/channel_values.h"
#include "core/codeplug/dtmf_settings.h"
#include "core/codeplug/five_tone.h"
#include "core/codeplug/fm_radio.h"
#include "core/codeplug/model_row.h"
#include "core/codeplug/msk_settings.h"
#include "core/codeplug/options.h"
#include "core/codeplug/small_settings.h"
#include "core/codeplug/tone_tables.h"
#include "core/codeplug/tuning.h"
#include "core/i18n/tr.h"

#include <algorithm>
#include <cstring>

namespace velor {

namespace {

using Words = std::function<QString(int language)>;

constexpr int kHexShown = 24; // bytes a value shows before it is cut

QString Hex(std::span<const uint8_t> bytes) {
    QStringList cells;
    for (size_t i = 0; i < bytes.size() && i < size_t(kHexShown); ++i)
        cells << QString::number(bytes[i], 16).toUpper().rightJustified(2, QLatin1Char('0'));
    QString text = cells.join(QLatin1Char(' '));
    if (bytes.size() > size_t(kHexShown))
        text += QStringLiteral(" …");
    return text;
}

QString AddressText(int a) {
    return QStringLiteral("0x") + QString::number(a, 16).toUpper().rightJustified(4, QLatin1Char('0'));
}

Words Same(const QString &text) {
    return [text](int) { return text; };
}

Words Numbered(const char *id, const QString &number) {
    return [id, number](int l) { return Tr(l, id, {number}); };
}

Words BytesName(int first, int last) {
    return [first, last](int l) {
        if (first == last)
            return Tr(l, /*% "Byte %1" */ QT_TRID_NOOP("byte-n")).arg(AddressText(first));
        return Tr(l, /*% "Bytes %1-%2" */ QT_TRID_NOOP("bytes-n-m"))
            .arg(AddressText(first), AddressText(last));
    };
}

// The bits of addresses first..last that `mask` marks, copied from `from`.
void CopyBits(MemoryImage &into, const MemoryImage &from, const MemoryImage &mask, int first, int last) {
    for (int a = first; a <= last; ++a)
        into[a] = static_cast<uint8_t>((into[a] & ~mask[a]) | (from[a] & mask[a]));
}

// Runs of neighbouring addresses where `left` and `right` differ in the bits `mask` marks.
std::vector<std::pair<int, int>> Runs(const MemoryImage &left, const MemoryImage &right,
                                      const MemoryImage &mask) {
    std::vector<std::pair<int, int>> runs;
    const auto differs = [&](int a) { return ((left[a] ^ right[a]) & mask[a]) != 0; };
    for (int a = 0; a < kImageSize; ++a) {
        if (!differs(a))
            continue;
        int last = a;
        while (last + 1 < kImageSize && differs(last + 1))
            ++last;
        runs.emplace_back(a, last);
        a = last;
    }
    return runs;
}

// One item for each run of bytes in which the two images differ under `mask`.
void ByteRunItems(std::vector<ItemDifference> &out, ItemGroup group, const ImageDifference &named,
                  bool runIsPart, const MemoryImage &left, const MemoryImage &right, const MemoryImage &shown,
                  const MemoryImage &mask) {
    for (const auto &[first, last] : Runs(shown, right, mask)) {
        ItemDifference d;
        d.group = group;
        d.part = named;
        if (runIsPart) {
            d.part.firstAddress = first;
            d.part.lastAddress = last;
        } else {
            d.item = BytesName(first, last);
        }
        d.left = Same(Hex(left.Span(first, last - first + 1)));
        d.right = Same(Hex(right.Span(first, last - first + 1)));
        d.take = [mask, first = first, last = last](MemoryImage &into, const MemoryImage &from) {
            CopyBits(into, from, mask, first, last);
        };
        out.push_back(std::move(d));
    }
}

// ---- Channels and records ------------------------------------------------------------------------

// A record the channel columns show: how it is read from an image as a Channel and put back.
struct RecordAccess {
    std::function<Channel(const MemoryImage &)> load;
    std::function<void(MemoryImage &, const Channel &)> store;
    int address = 0; // its 16 bytes
};

const char *OtherSettingsId() {
    return /*% "other settings" */ QT_TRID_NOOP("other-settings");
}

// One item per column whose value differs, then the rest of the record as "other settings".
void ColumnItems(std::vector<ItemDifference> &out, ItemGroup group, const ImageDifference &part,
                 std::span<const ChannelColumn> columns, const RecordAccess &access, const MemoryImage &left,
                 const MemoryImage &right) {
    const Channel a = access.load(left);
    const Channel b = access.load(right);
    Channel rest = b; // the other record with every column's value of this one
    for (const ChannelColumn &column : columns) {
        if (!Stores(column))
            continue;
        TakeValue(column, rest, a);
        if (!Differs(column, a, b))
            continue;
        const ChannelColumn *c = &column;
        ItemDifference d;
        d.group = group;
        d.part = part;
        d.item = [c](int l) { return ColumnHeader(*c, l); };
        d.left = [c, a](int l) { return CellText(*c, a, l); };
        d.right = [c, b](int l) { return CellText(*c, b, l); };
        d.take = [c, access](MemoryImage &into, const MemoryImage &from) {
            Channel mine = access.load(into);
            TakeValue(*c, mine, access.load(from));
            access.store(into, mine);
        };
        out.push_back(std::move(d));
    }
    if (rest == a)
        return;
    ItemDifference d;
    d.group = group;
    d.part = part;
    d.item = [](int l) { return Tr(l, OtherSettingsId()); };
    d.left = Same(Hex(left.Span(access.address, kRowSize)));
    d.right = Same(Hex(right.Span(access.address, kRowSize)));
    d.take = [columns, access](MemoryImage &into, const MemoryImage &from) {
        const Channel mine = access.load(into);
        Channel taken = access.load(from);
        for (const ChannelColumn &column : columns)
            if (Stores(column))
                TakeValue(column, taken, mine);
        access.store(into, taken);
    };
    out.push_back(std::move(d));
}

// A memory channel as a whole: what the grid's row shows in a word or two.
QString ChannelSummary(const Channel &ch, const MemoryImage &image, int c, bool bothEmpty, int l) {
    if (!ch.inUse) {
        const QString empty = Tr(l, /*% "empty" */ QT_TRID_NOOP("compare-empty-channel"));
        if (!bothEmpty)
            return empty;
        // Two empty channels that still differ in their stored bytes.
        return empty + QStringLiteral(" (") + Hex(image.Span(RecordAddress(c), kRowSize)) + QLatin1Char(')');
    }
    const QString name = ch.NameText().trimmed();
    const QString rx = FreqText(ch.rx);
    return name.isEmpty() ? rx : rx + QLatin1Char(' ') + name;
}

void ChannelItems(std::vector<ItemDifference> &out, const MemoryImage &left, const MemoryImage &right) {
    for (int c = 1; c <= kChannelCount; ++c) {
        const Channel a = Channel::Load(left, c);
        const Channel b = Channel::Load(right, c);
        if (a == b)
            continue;
        ImageDifference part;
        part.channel = c;
        part.channelName = a.NameText().trimmed();
        if (part.channelName.isEmpty())
            part.channelName = b.NameText().trimmed();
        part.firstAddress = part.lastAddress = RecordAddress(c);
        RecordAccess access{[c](const MemoryImage &m) { return Channel::Load(m, c); },
                            [c](MemoryImage &m, const Channel &ch) { ch.Store(m, c); }, RecordAddress(c)};
        if (a.inUse && b.inUse) {
            ColumnItems(out, ItemGroup::Channels, part, ChannelColumns(), access, left, right);
            continue;
        }
        // In use on one side only, or empty on both with bytes that differ: the channel as a whole.
        const bool bothEmpty = !a.inUse && !b.inUse;
        ItemDifference d;
        d.group = ItemGroup::Channels;
        d.part = part;
        d.left = [a, left, c, bothEmpty](int l) { return ChannelSummary(a, left, c, bothEmpty, l); };
        d.right = [b, right, c, bothEmpty](int l) { return ChannelSummary(b, right, c, bothEmpty, l); };
        d.take = [c](MemoryImage &into, const MemoryImage &from) { Channel::Load(from, c).Store(into, c); };
        out.push_back(std::move(d));
    }
}

void RecordItems(std::vector<ItemDifference> &out, const MemoryImage &left, const MemoryImage &right) {
    for (int band = 0; band < 2; ++band) {
        ImageDifference part;
        part.name = band == 0 ? /*% "VFO A" */ QT_TRID_NOOP("vfo-a") : /*% "VFO B" */ QT_TRID_NOOP("vfo-b");
        RecordAccess access{[band](const MemoryImage &m) { return AsChannel(VfoRecord::Load(m, band)); },
                            [band](MemoryImage &m, const Channel &ch) {
                                VfoRecord r = VfoRecord::Load(m, band);
                                ChannelRecordOf(ch, r);
                                r.Store(m, band);
                            },
                            VfoRecord::Address(band)};
        ColumnItems(out, ItemGroup::Vfos, part, VfoColumns(), access, left, right);
    }
    ImageDifference call;
    call.name = /*% "Call channel" */ QT_TRID_NOOP("call-channel");
    RecordAccess access{[](const MemoryImage &m) { return AsChannel(CallChannel::Load(m)); },
                        [](MemoryImage &m, const Channel &ch) {
                            CallChannel r = CallChannel::Load(m);
                            ChannelRecordOf(ch, r);
                            r.Store(m);
                        },
                        CallChannel::kAddress};
    ColumnItems(out, ItemGroup::Vfos, call, CallColumns(), access, left, right);
}

// ---- Settings regions ----------------------------------------------------------------------------

// Names of the rows no window puts a caption to.
const char *UncaptionedName(const char *key) {
    static const std::pair<const char *, const char *> names[] = {
        {"ptt_id_spare", /*% "PTT ID codes (stored bytes)" */ QT_TRID_NOOP("compare-ptt-id-codes")},
        {"channel_reference", /*% "Channel reference" */ QT_TRID_NOOP("compare-channel-reference")},
        {"d_key", /*% "D key" */ QT_TRID_NOOP("compare-d-key")},
        {"autodial_group", /*% "Autodial group" */ QT_TRID_NOOP("compare-autodial-group")},
        {"signalling", /*% "Signalling" */ QT_TRID_NOOP("compare-signalling")},
        {"intermediate_code", /*% "Intermediate code" */ QT_TRID_NOOP("compare-intermediate-code")},
        {"id", /*% "Own ID" */ QT_TRID_NOOP("compare-own-id")},
        {"message", /*% "Message" */ QT_TRID_NOOP("compare-message")},
    };
    for (const auto &[k, id] : names)
        if (std::strcmp(k, key) == 0)
            return id;
    return nullptr;
}

template <class R> Words RowName(const Field<R> &f) {
    if (f.caption.IsSet()) {
        const Label caption = f.caption;
        return [caption](int l) { return caption.In(l); };
    }
    if (const char *id = UncaptionedName(f.key))
        return [id](int l) { return Tr(l, id); };
    return Same(QString::fromLatin1(f.key));
}

// Takes a row's value of `from` into `to`: its number, its bytes, or (for words made from bytes another
// row owns) its text.
template <class R> void TakeRow(const Field<R> &f, R &to, const R &from) {
    if (f.value.get) {
        f.value.set(to, f.value.get(from));
    } else if (f.value.bytes) {
        const std::span<const uint8_t> source = f.value.bytes(from);
        const std::span<uint8_t> target = f.value.bytesOf(to);
        std::copy_n(source.begin(), std::min(source.size(), target.size()), target.begin());
    } else if (f.value.text && f.value.setText) {
        f.value.setText(to, f.value.text(from));
    }
}

// A row's value as its window shows it; a stored value the window shows as another also says what is
// stored.
template <class R> QString RowText(const Field<R> &f, const R &r, int l) {
    if (f.value.get) {
        const ValueRule rule = f.Rule();
        const int stored = f.value.get(r);
        const int shown = Shown(rule, stored);
        const QString text = ValueText(rule, shown, l);
        if (text.isEmpty())
            return QString::number(stored);
        if (shown != stored)
            return Tr(l, /*% "%1 (stored %2)" */ QT_TRID_NOOP("compare-value-stored-as"),
                      {text, QString::number(stored)});
        return text;
    }
    if (f.form == Form::Bytes)
        return Hex(f.value.bytes(r));
    return FieldText(f, r);
}

// What a region holds besides its table's rows, one item each.
template <class R> struct Extra {
    Words name;
    std::function<QString(const R &, int language)> text;
    std::function<void(R &to, const R &from)> take;
};

template <class R>
void RegionItems(std::vector<ItemDifference> &out, const char *name, const MemoryImage &left,
                 const MemoryImage &right, std::span<const Field<R>> rows,
                 const std::vector<Extra<R>> &extras = {}) {
    const R a = R::Load(left);
    const R b = R::Load(right);
    MemoryImage mask;
    R::MarkOwned(mask);
    if (a == b && Runs(left, right, mask).empty())
        return;
    ImageDifference part;
    part.name = name;
    const auto item = [&](Words itemName, Words l, Words r, auto take) {
        ItemDifference d;
        d.group = ItemGroup::Settings;
        d.part = part;
        d.item = std::move(itemName);
        d.left = std::move(l);
        d.right = std::move(r);
        d.take = [take](MemoryImage &into, const MemoryImage &from) {
            R mine = R::Load(into);
            take(mine, R::Load(from));
            mine.Store(into);
        };
        out.push_back(std::move(d));
    };

    R applied = a; // this region with every item listed so far taken from the other
    // Rows of bytes another row's words are made of come last: only what those words leave is listed.
    std::vector<const Field<R> *> byteRows;
    for (const Field<R> &f : rows) {
        if (f.form == Form::Bytes) {
            byteRows.push_back(&f);
            continue;
        }
        bool differs = false;
        if (!f.value.get && !f.value.bytes) {
            differs = f.value.text(a) != f.value.text(b);
        } else {
            R taken = a;
            TakeRow(f, taken, b);
            differs = !(taken == a);
        }
        if (!differs)
            continue;
        TakeRow(f, applied, b);
        const Field<R> *row = &f;
        Words l = [row, a](int lang) { return RowText(*row, a, lang); };
        Words r = [row, b](int lang) { return RowText(*row, b, lang); };
        if (f.value.bytes && RowText(f, a, kEnglish) == RowText(f, b, kEnglish)) {
            // The same words from different bytes (characters after an erased byte): show the bytes too.
            const QString ha = Hex(f.value.bytes(a)), hb = Hex(f.value.bytes(b));
            l = [row, a, ha](int lang) { return RowText(*row, a, lang) + QStringLiteral(" [") + ha + ']'; };
            r = [row, b, hb](int lang) { return RowText(*row, b, lang) + QStringLiteral(" [") + hb + ']'; };
        }
        item(RowName(f), l, r, [row](R &to, const R &from) { TakeRow(*row, to, from); });
    }
    for (const Field<R> *row : byteRows) {
        R taken = applied;
        TakeRow(*row, taken, b);
        if (taken == applied)
            continue;
        applied = taken;
        item(RowName(*row), Same(Hex(row->value.bytes(a))), Same(Hex(row->value.bytes(b))),
             [row](R &to, const R &from) { TakeRow(*row, to, from); });
    }
    for (const Extra<R> &extra : extras) {
        R taken = a;
        extra.take(taken, b);
        if (taken == a)
            continue;
        extra.take(applied, b);
        const auto text = extra.text;
        item(
            extra.name, [text, a](int l) { return text(a, l); }, [text, b](int l) { return text(b, l); },
            extra.take);
    }
    // What the rows and items above leave: the region's other bits, by address.
    MemoryImage shown = left;
    applied.Store(shown);
    ByteRunItems(out, ItemGroup::Settings, part, false, left, right, shown, mask);
}

// One extra for each element of an array member, numbered from `firstNumber` (or by hexadecimal digit).
template <class R, class T, size_t N>
std::vector<Extra<R>> EachOf(const char *id, std::array<T, N> R::*member, int firstNumber,
                             std::function<QString(const T &, int)> text, bool hexNumber = false) {
    std::vector<Extra<R>> extras;
    for (size_t i = 0; i < N; ++i) {
        const QString number =
            hexNumber ? QString::number(int(i), 16).toUpper() : QString::number(int(i) + firstNumber);
        extras.push_back(Extra<R>{
            Numbered(id, number), [member, i, text](const R &r, int l) { return text((r.*member)[i], l); },
            [member, i](R &to, const R &from) { (to.*member)[i] = (from.*member)[i]; }});
    }
    return extras;
}

QString LimitsText(const LimitField &lower, const LimitField &upper) {
    const auto mhz = [](const LimitField &f) {
        const auto v = f.Mhz();
        return v ? QString::number(*v) : QStringLiteral("?");
    };
    return mhz(lower) + QLatin1Char('-') + mhz(upper) + QStringLiteral(" MHz");
}

std::vector<Extra<ModelRow>> ModelExtras() {
    std::vector<Extra<ModelRow>> extras;
    extras.push_back({[](int l) { return Tr(l, /*% "Model" */ QT_TRID_NOOP("model")); },
                      [](const ModelRow &m, int) {
                          QString id;
                          for (uint8_t c : m.identifier.bytes)
                              id += (c >= 0x20 && c < 0x7F) ? QChar(c) : QChar('.');
                          return id;
                      },
                      [](ModelRow &to, const ModelRow &from) { to.identifier = from.identifier; }});
    for (int band = 0; band < 2; ++band) {
        const size_t lo = size_t(2 * band);
        extras.push_back({[band](int l) {
                              return band == 0 ? Tr(l, /*% "Band A" */ QT_TRID_NOOP("band-a"))
                                               : Tr(l, /*% "Band B" */ QT_TRID_NOOP("band-b"));
                          },
                          [lo](const ModelRow &m, int) { return LimitsText(m.limits[lo], m.limits[lo + 1]); },
                          [lo](ModelRow &to, const ModelRow &from) {
                              to.limits[lo] = from.limits[lo];
                              to.limits[lo + 1] = from.limits[lo + 1];
                          }});
    }
    return extras;
}

// The bits a part of the image owns, over the whole image.
const MemoryImage &OwnedBits() {
    static const MemoryImage owned = [] {
        MemoryImage mask;
        for (int c = 1; c <= kChannelCount; ++c) {
            Channel ch;
            Channel::Fields(ch, c, FieldMask{mask});
        }
        for (int address : {VfoRecord::Address(0), VfoRecord::Address(1), CallChannel::kAddress}) {
            ChannelRecord r;
            ChannelRecord::Fields(r, address, FieldMask{mask});
        }
        Options::MarkOwned(mask);
        DtmfSettings::MarkOwned(mask);
        FiveToneSettings::MarkOwned(mask);
        MskSettings::MarkOwned(mask);
        Stun::MarkOwned(mask);
        KeyAssignment::MarkOwned(mask);
        FmRadio::MarkOwned(mask);
        EmbeddedMessage::MarkOwned(mask);
        ModelRow::MarkOwned(mask);
        ToneTables::MarkOwned(mask);
        TuningValues::MarkOwned(mask);
        return mask;
    }();
    return owned;
}

} // namespace

QString ItemDifference::Value(CompareSide side, int language) const {
    const auto &words = side == CompareSide::Left ? left : right;
    const QString text = words ? words(language) : QString();
    return text.isEmpty() ? Tr(language, /*% "(empty)" */ QT_TRID_NOOP("compare-empty-value")) : text;
}

std::vector<ItemDifference> CompareItems(const MemoryImage &left, const MemoryImage &right) {
    std::vector<ItemDifference> out;
    if (left == right)
        return out;
    ChannelItems(out, left, right);
    RecordItems(out, left, right);
    RegionItems<Options>(out, /*% "Optional Features" */ QT_TRID_NOOP("optional-features"), left, right,
                         Options::Table());
    RegionItems<DtmfSettings>(
        out, /*% "DTMF" */ QT_TRID_NOOP("dtmf"), left, right, DtmfSettings::Table(),
        EachOf<DtmfSettings, CountedCode, dtmf::kAutodialCount>(
            /*% "Autodial %1" */ QT_TRID_NOOP("compare-autodial-n"), &DtmfSettings::autodial, 1,
            [](const CountedCode &code, int) { return DtmfSettings::AutodialText(code); }));
    std::vector<Extra<FiveToneSettings>> fiveTone =
        EachOf<FiveToneSettings, FiveDigitCode, fivetone::kEncodeCount>(
            /*% "Encode code %1" */ QT_TRID_NOOP("compare-encode-code-n"), &FiveToneSettings::encodeCodes, 1,
            [](const FiveDigitCode &code, int) { return code.Text(); });
    for (auto &tone : EachOf<FiveToneSettings, uint16_t, 16>(
             /*% "Tone of digit %1" */ QT_TRID_NOOP("compare-tone-of-digit-n"), &FiveToneSettings::tones, 0,
             [](const uint16_t &tenths, int) {
                 return QString::number(tenths / 10.0, 'f', 1) + QStringLiteral(" Hz");
             },
             true))
        fiveTone.push_back(std::move(tone));
    RegionItems<FiveToneSettings>(out, /*% "5-Tone" */ QT_TRID_NOOP("5-tone"), left, right,
                                  FiveToneSettings::Table(), fiveTone);
    std::vector<Extra<MskSettings>> msk = EachOf<MskSettings, TextBytes<4>, MskSettings::kSlots>(
        /*% "Call list ID %1" */ QT_TRID_NOOP("compare-call-list-id-n"), &MskSettings::ids, 0,
        [](const TextBytes<4> &id, int) { return id.SkippingErased(); });
    msk.erase(msk.begin()); // slot 0, the radio's own ID, is a row of the table
    RegionItems<MskSettings>(out, /*% "MSK" */ QT_TRID_NOOP("msk"), left, right, MskSettings::Table(), msk);
    RegionItems<Stun>(out, /*% "DisStun" */ QT_TRID_NOOP("disstun"), left, right, Stun::Table());
    RegionItems<KeyAssignment>(out, /*% "Key Assignment" */ QT_TRID_NOOP("key-assignment"), left, right,
                               KeyAssignment::Table());
    std::vector<Extra<FmRadio>> fm{{[](int l) { return Tr(l, /*% "VFO" */ QT_TRID_NOOP("txt-1245")); },
                                    [](const FmRadio &f, int) { return FreqText(f.vfo); },
                                    [](FmRadio &to, const FmRadio &from) { to.vfo = from.vfo; }}};
    for (auto &preset : EachOf<FmRadio, Freq, fm::kPresetCount>(
             /*% "Preset %1" */ QT_TRID_NOOP("compare-preset-n"), &FmRadio::presets, 1,
             [](const Freq &f, int) { return FreqText(f); }))
        fm.push_back(std::move(preset));
    RegionItems<FmRadio>(out, /*% "FM Radio" */ QT_TRID_NOOP("fm-radio"), left, right, FmRadio::Table(), fm);
    RegionItems<EmbeddedMessage>(out, /*% "Radio Information" */ QT_TRID_NOOP("radio-information"), left,
                                 right, EmbeddedMessage::Table());
    RegionItems<ModelRow>(out, /*% "Model Information" */ QT_TRID_NOOP("txt-1309"), left, right, {},
                          ModelExtras());
    RegionItems<ToneTables>(out, /*% "Tone tables" */ QT_TRID_NOOP("tone-tables"), left, right, {});
    RegionItems<TuningValues>(out, /*% "Tuning values" */ QT_TRID_NOOP("compare-tuning-values"), left, right,
                              {});
    // Bits no setting owns, by address.
    MemoryImage unowned;
    const MemoryImage &owned = OwnedBits();
    for (int a = 0; a < kImageSize; ++a)
        unowned[a] = static_cast<uint8_t>(~owned[a]);
    ByteRunItems(out, ItemGroup::Bytes, ImageDifference{}, true, left, right, left, unowned);
    return out;
}

QString ItemLine(const ItemDifference &d, int language) {
    const QString item = d.Item(language);
    const QString l = d.Value(CompareSide::Left, language);
    const QString r = d.Value(CompareSide::Right, language);
    if (item.isEmpty())
        return Tr(language, /*% "%1: %2 → %3" */ QT_TRID_NOOP("compare-line-part"), {d.Part(language), l, r});
    return Tr(language, /*% "%1: %2 %3 → %4" */ QT_TRID_NOOP("compare-line-item"),
              {d.Part(language), item, l, r});
}

QString GroupName(ItemGroup group, int language) {
    switch (group) {
    case ItemGroup::Channels:
        return Tr(language, /*% "Channels" */ QT_TRID_NOOP("compare-group-channels"));
    case ItemGroup::Vfos:
        return Tr(language, /*% "VFOs and call channel" */ QT_TRID_NOOP("compare-group-vfos"));
    case ItemGroup::Settings:
        return Tr(language, /*% "Settings" */ QT_TRID_NOOP("compare-group-settings"));
    case ItemGroup::Bytes:
        return Tr(language, /*% "Bytes no setting owns" */ QT_TRID_NOOP("compare-group-bytes"));
    }
    return QString();
}

void TakeItems(std::span<const ItemDifference> items, MemoryImage &into, const MemoryImage &from) {
    for (const ItemDifference &d : items)
        if (d.take)
            d.take(into, from);
}

QStringList HexRowDiff(const MemoryImage &left, const MemoryImage &right) {
    QStringList lines;
    for (int row = 0; row < kImageSize; row += kRowSize) {
        if (std::equal(left.bytes.begin() + row, left.bytes.begin() + row + kRowSize,
                       right.bytes.begin() + row))
            continue;
        const QString address = QString::number(row, 16).toUpper().rightJustified(4, QLatin1Char('0'));
        for (const auto &[mark, image] : {std::pair{'<', &left}, std::pair{'>', &right}}) {
            QString line = address + QStringLiteral("  ") + QLatin1Char(mark) + QLatin1Char(' ');
            for (int c = 0; c < kRowSize; ++c) {
                const int a = row + c;
                line += QLatin1Char(' ') +
                        QString::number((*image)[a], 16).toUpper().rightJustified(2, QLatin1Char('0')) +
                        QLatin1Char(left[a] != right[a] ? '*' : ' ');
            }
            lines << line.trimmed();
        }
    }
    return lines;
}

} // namespace velor
