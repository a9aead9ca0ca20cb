#include "core/formats/field_entry.h"

#include "core/codeplug/dtmf_settings.h"
#include "core/codeplug/five_tone.h"
#include "core/codeplug/msk_settings.h"
#include "core/i18n/tr.h"

#include <algorithm>

namespace velor {

namespace yaml {

Charset TextCharset(Chars chars) {
    switch (chars) {
    case Chars::Digits:
        return Charset::Digits;
    case Chars::HexDigits:
        return Charset::HexDigits;
    default:
        return Charset::Printable;
    }
}

PttLayout LayoutOf(const Options &o) {
    if (o.DtmfPttId())
        return {{0, 1, 2, 3, 7}, {8, 9, 10, 11, 15}, {4, 5, 6, 12, 13, 14}};
    return {{0, 1, 2, 3, 4, 5}, {8, 9, 10, 11, 12, 13}, {6, 7, 14, 15}};
}

std::vector<uint8_t> Pick(const Options &o, const std::vector<int> &at) {
    std::vector<uint8_t> bytes;
    for (int i : at)
        bytes.push_back(o.pttIdCodes[static_cast<size_t>(i)]);
    return bytes;
}

Codec<std::vector<uint8_t>> PttCodeCodec(const Options &o, bool bot) {
    const std::vector<int> at = bot ? LayoutOf(o).bot : LayoutOf(o).eot;
    const bool dtmf = o.DtmfPttId();
    const auto stored = [o, bot](const QString &text) {
        Options changed = o;
        if (bot)
            changed.SetBotCode(text);
        else
            changed.SetEotCode(text);
        return changed;
    };
    Codec<std::vector<uint8_t>> c;
    c.natural = [=](const std::vector<uint8_t> &) -> std::optional<std::string> {
        const QString text = bot ? o.BotCode() : o.EotCode();
        const bool printable = std::all_of(
            text.begin(), text.end(), [](QChar ch) { return ch.unicode() >= 0x20 && ch.unicode() <= 0x7E; });
        if (!printable || stored(text).pttIdCodes != o.pttIdCodes)
            return std::nullopt;
        return text.toStdString();
    };
    c.raw = [](const std::vector<uint8_t> &bytes) { return bytes; };
    c.parse = [=](const YAML::Node &node) {
        TextBytes<8> text;
        ParseText(node, text.bytes, dtmf ? 8 : 6, dtmf ? Charset::HexDigits : Charset::Printable);
        const QString code = text.UpToErased(8);
        if (dtmf && code.size() < 3)
            throw ValueError{{/*% "a DTMF PTT ID code of 3 to 8 digits 0-9 and A-F" */ QT_TRID_NOOP(
                "a-dtmf-ptt-id-code-of-3-to-8-digits-0-9")}};
        return Pick(stored(code), at);
    };
    c.parseRaw = [n = at.size()](const std::vector<uint8_t> &bytes) {
        if (bytes.size() != n)
            throw ValueError{HexBytesHere(n)};
        return bytes;
    };
    c.quoted = true;
    return c;
}

} // namespace yaml

namespace {

// The value of a single text, as the configuration text would hold it.
YAML::Node ValueNode(const QString &text) {
    return YAML::Node(text.toStdString());
}

template <class T> void CopyInto(std::span<uint8_t> bytes, const T &value) {
    std::copy_n(value.bytes.begin(), std::min(bytes.size(), value.bytes.size()), bytes.begin());
}

} // namespace

template <class R> std::optional<yaml::Reason> EnterFieldText(const Field<R> &f, R &r, const QString &text) {
    const YAML::Node node = ValueNode(text);
    try {
        const std::span<uint8_t> bytes = f.value.bytesOf(r);
        switch (f.form) {
        case Form::Text: {
            std::vector<uint8_t> staged(bytes.begin(), bytes.end());
            yaml::ParseText(node, staged, f.maxChars, yaml::TextCharset(f.chars));
            std::copy(staged.begin(), staged.end(), bytes.begin());
            break;
        }
        case Form::Code:
            CopyInto(bytes,
                     yaml::CodeCodec(f.chars == Chars::Dtmf ? yaml::Alphabet::Dtmf : yaml::Alphabet::Hex,
                                     f.minRead, f.maxRead, f.maxChars)
                         .parse(node));
            break;
        case Form::FiveDigit:
            CopyInto(bytes, yaml::FiveDigitCodec().parse(node));
            break;
        default:
            Q_ASSERT_X(false, "EnterFieldText", f.key);
            break;
        }
    } catch (const yaml::ValueError &e) {
        return e.reason;
    }
    return std::nullopt;
}

template std::optional<yaml::Reason> EnterFieldText(const Field<DtmfSettings> &, DtmfSettings &,
                                                    const QString &);
template std::optional<yaml::Reason> EnterFieldText(const Field<FiveToneSettings> &, FiveToneSettings &,
                                                    const QString &);
template std::optional<yaml::Reason> EnterFieldText(const Field<MskSettings> &, MskSettings &,
                                                    const QString &);
template std::optional<yaml::Reason> EnterFieldText(const Field<Options> &, Options &, const QString &);

std::optional<yaml::Reason> EnterPttIdCode(Options &o, bool bot, const QString &text) {
    const yaml::PttLayout layout = yaml::LayoutOf(o);
    const std::vector<int> &at = bot ? layout.bot : layout.eot;
    try {
        const std::vector<uint8_t> bytes = yaml::PttCodeCodec(o, bot).parse(ValueNode(text));
        for (size_t i = 0; i < at.size() && i < bytes.size(); ++i)
            o.pttIdCodes[static_cast<size_t>(at[i])] = bytes[i];
    } catch (const yaml::ValueError &e) {
        return e.reason;
    }
    return std::nullopt;
}

} // namespace velor
