#include "core/formats/yaml_io.h"

#include "core/codeplug/decimal.h"
#include "core/codeplug/packed_digits.h"
#include "core/i18n/tr.h"

#include <QStringList>

#include <algorithm>
#include <cctype>
#include <cstdio>

namespace velor::yaml {

namespace {

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

std::string Trimmed(const std::string &text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return std::string();
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// The text of a single value; an empty value (null) is "".
std::string ScalarText(const YAML::Node &node) {
    if (node.IsNull())
        return std::string();
    if (!node.IsScalar())
        throw ValueError{{/*% "expected a single value, not a list or a map" */ QT_TRID_NOOP(
            "expected-a-single-value-not-a-list-or-a")}};
    return node.Scalar();
}

bool IsNone(const YAML::Node &node) {
    if (node.IsNull())
        return true;
    const std::string text = Lower(Trimmed(ScalarText(node)));
    return text.empty() || text == "none";
}

// A whole number, decimal or 0x hexadecimal.
std::optional<int64_t> ParseInteger(const std::string &raw) {
    const std::string text = Trimmed(raw);
    int base = 10;
    size_t i = 0;
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        base = 16;
        i = 2;
    }
    if (i >= text.size() || text.size() - i > 12)
        return std::nullopt;
    int64_t value = 0;
    for (; i < text.size(); ++i) {
        const int digit = std::isdigit(static_cast<unsigned char>(text[i]))
                              ? text[i] - '0'
                              : (base == 16 && std::isxdigit(static_cast<unsigned char>(text[i]))
                                     ? std::tolower(static_cast<unsigned char>(text[i])) - 'a' + 10
                                     : -1);
        if (digit < 0)
            return std::nullopt;
        value = value * base + digit;
    }
    return value;
}

// A decimal number with at most `decimals` decimals (more are allowed when they are zeros), as a count of
// 10^-decimals; nullopt when the text is not such a number or exceeds `max` of those units.
std::optional<int64_t> ParseFixed(const std::string &raw, int decimals, int64_t max) {
    const std::string text = Trimmed(raw);
    size_t i = 0;
    int64_t whole = 0;
    int wholeDigits = 0;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) {
        whole = whole * 10 + (text[i] - '0');
        if (++wholeDigits > 12)
            return std::nullopt;
        ++i;
    }
    int64_t fraction = 0;
    int fractionDigits = 0;
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) {
            if (fractionDigits < decimals) {
                fraction = fraction * 10 + (text[i] - '0');
                ++fractionDigits;
            } else if (text[i] != '0') {
                return std::nullopt;
            }
            ++i;
        }
    }
    if (i != text.size() || (wholeDigits == 0 && fractionDigits == 0))
        return std::nullopt;
    for (int d = fractionDigits; d < decimals; ++d)
        fraction *= 10;
    int64_t scale = 1;
    for (int d = 0; d < decimals; ++d)
        scale *= 10;
    const int64_t value = whole * scale + fraction;
    if (value > max)
        return std::nullopt;
    return value;
}

std::string Upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
    return text;
}

std::string FormatTenthsText(int64_t tenths) {
    return FormatTenths(tenths).toStdString();
}

int RawByte(const std::vector<uint8_t> &bytes, int max) {
    if (bytes.size() != 1 || bytes[0] > max)
        throw ValueError{{/*% "the hex form takes one byte of at most %1 here" */ QT_TRID_NOOP(
                              "yaml-hex-one-byte-at-most"),
                          {HexText(std::vector<uint8_t>{uint8_t(max)})}}};
    return bytes[0];
}

bool InCharset(char c, Charset charset) {
    switch (charset) {
    case Charset::Digits:
        return c >= '0' && c <= '9';
    case Charset::HexDigits:
        return std::isxdigit(static_cast<unsigned char>(c)) && !std::islower(static_cast<unsigned char>(c));
    case Charset::Printable:
        break;
    }
    return c >= 0x20 && c <= 0x7E;
}

// What a text of the character set may hold: "only ...".
Reason CharsetText(Charset charset) {
    switch (charset) {
    case Charset::Digits:
        return {/*% "only digits" */ QT_TRID_NOOP("only-digits")};
    case Charset::HexDigits:
        return {/*% "only the digits 0-9 and A-F" */ QT_TRID_NOOP("only-the-digits-0-9-and-a-f")};
    case Charset::Printable:
        break;
    }
    return {/*% "only printable ASCII characters" */ QT_TRID_NOOP("only-printable-ascii-characters")};
}

} // namespace

std::string Elided(const std::string &text, size_t max) {
    std::string shown;
    size_t i = 0;
    while (i < text.size()) {
        // One UTF-8 character: its lead byte says how many bytes follow.
        const auto lead = static_cast<unsigned char>(text[i]);
        const size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
        if (shown.size() + length > max)
            return shown + "…";
        if (lead < 0x20 || lead == 0x7F)
            shown += '?';
        else
            shown.append(text, i, length);
        i += length;
    }
    return shown;
}

std::optional<std::vector<uint8_t>> HexForm(const YAML::Node &node) {
    const Reason wrong{
        /*% "the hex form is {hex: \"..\"} with hexadecimal digits, two per byte" */ QT_TRID_NOOP(
            "the-hex-form-is-hex-with-hexadecimal")};
    std::optional<YAML::Node> digits;
    if (node.Tag() == "!hex")
        digits = node;
    else if (node.IsMap() && node["hex"])
        digits = node["hex"];
    else
        return std::nullopt;
    if (node.IsMap() && node.size() != 1)
        throw ValueError{wrong};
    const auto bytes = digits->IsScalar() ? ParseHexText(digits->Scalar()) : std::nullopt;
    if (!bytes)
        throw ValueError{wrong};
    return bytes;
}

Names Sequence(std::initializer_list<const char *> names) {
    Names list;
    int value = 0;
    for (const char *name : names)
        list.push_back({value++, name});
    return list;
}

std::string HexText(std::span<const uint8_t> bytes) {
    std::string text;
    for (size_t i = 0; i < bytes.size(); ++i) {
        char pair[4];
        std::snprintf(pair, sizeof pair, "%02X", bytes[i]);
        if (i > 0)
            text += ' ';
        text += pair;
    }
    return text;
}

std::optional<std::vector<uint8_t>> ParseHexText(const std::string &text) {
    std::string digits;
    for (char c : text) {
        if (c == ' ' || c == '\t')
            continue;
        if (!std::isxdigit(static_cast<unsigned char>(c)))
            return std::nullopt;
        digits += c;
    }
    if (digits.empty() || digits.size() % 2 != 0)
        return std::nullopt;
    std::vector<uint8_t> bytes;
    for (size_t i = 0; i < digits.size(); i += 2)
        bytes.push_back(static_cast<uint8_t>(std::stoi(digits.substr(i, 2), nullptr, 16)));
    return bytes;
}

Codec<bool> BoolCodec() {
    Codec<bool> c;
    c.natural = [](const bool &v) { return std::optional<std::string>(v ? "true" : "false"); };
    c.raw = [](const bool &v) { return std::vector<uint8_t>{uint8_t(v)}; };
    c.parse = [](const YAML::Node &node) {
        const std::string text = Lower(Trimmed(ScalarText(node)));
        if (text == "true" || text == "yes" || text == "on")
            return true;
        if (text == "false" || text == "no" || text == "off")
            return false;
        throw ValueError{{/*% "expected true or false" */ QT_TRID_NOOP("expected-true-or-false")}};
    };
    c.parseRaw = [](const std::vector<uint8_t> &bytes) { return RawByte(bytes, 1) == 1; };
    return c;
}

Codec<int> IntCodec(int max, int scale, int offset) {
    Codec<int> c;
    c.natural = [=](const int &v) { return std::optional<std::string>(std::to_string(v * scale + offset)); };
    c.raw = [](const int &v) { return std::vector<uint8_t>{uint8_t(v)}; };
    c.parse = [=](const YAML::Node &node) {
        const auto value = ParseInteger(ScalarText(node));
        const int64_t low = offset, high = int64_t(max) * scale + offset;
        if (!value || *value < low || *value > high || (*value - offset) % scale != 0) {
            if (scale > 1)
                throw ValueError{{/*% "expected a whole number from %1 to %2 in steps of %3" */ QT_TRID_NOOP(
                                      "yaml-whole-number-range-steps"),
                                  {std::to_string(low), std::to_string(high), std::to_string(scale)}}};
            throw ValueError{
                {/*% "expected a whole number from %1 to %2" */ QT_TRID_NOOP("yaml-whole-number-range"),
                 {std::to_string(low), std::to_string(high)}}};
        }
        return static_cast<int>((*value - offset) / scale);
    };
    c.parseRaw = [=](const std::vector<uint8_t> &bytes) {
        if (max > 255)
            throw ValueError{{/*% "a whole number here, not the hex form" */ QT_TRID_NOOP(
                "a-whole-number-here-not-the-hex-form")}};
        return RawByte(bytes, max);
    };
    return c;
}

Codec<int> EnumCodec(const Names &names, int max) {
    Codec<int> c;
    c.natural = [names](const int &v) -> std::optional<std::string> {
        for (const Named &n : names)
            if (n.value == v)
                return n.name;
        return std::nullopt;
    };
    c.raw = [](const int &v) { return std::vector<uint8_t>{uint8_t(v)}; };
    c.parse = [names](const YAML::Node &node) {
        const std::string text = Lower(Trimmed(ScalarText(node)));
        for (const Named &n : names)
            if (Lower(n.name) == text)
                return n.value;
        std::string all;
        for (const Named &n : names)
            all += (all.empty() ? "" : ", ") + n.name;
        throw ValueError{{/*% "expected one of: %1" */ QT_TRID_NOOP("yaml-expected-one-of"), {all}}};
    };
    c.parseRaw = [max](const std::vector<uint8_t> &bytes) { return RawByte(bytes, max); };
    return c;
}

Codec<Freq> FreqCodec() {
    Codec<Freq> c;
    c.natural = [](const Freq &f) -> std::optional<std::string> {
        if (f.IsNone())
            return "none";
        if (const auto units = f.Units())
            return FormatUnits(*units).toStdString();
        return std::nullopt;
    };
    c.raw = [](const Freq &f) { return std::vector<uint8_t>(f.bytes.begin(), f.bytes.end()); };
    c.parse = [](const YAML::Node &node) {
        if (IsNone(node))
            return Freq{};
        const auto units = ParseFixed(ScalarText(node), 5, Freq::kMaxUnits);
        if (!units)
            throw ValueError{
                {/*% "expected a frequency in MHz below 1000 with at most five decimals, or none" */
                 QT_TRID_NOOP("expected-a-frequency-in-mhz-below-1000")}};
        return Freq::FromUnits(static_cast<uint32_t>(*units));
    };
    c.parseRaw = [](const std::vector<uint8_t> &bytes) {
        if (bytes.size() != 4)
            throw ValueError{HexBytesHere(4)};
        Freq f;
        std::copy(bytes.begin(), bytes.end(), f.bytes.begin());
        return f;
    };
    return c;
}

Codec<Tone> ToneCodec() {
    Codec<Tone> c;
    c.natural = [](const Tone &t) -> std::optional<std::string> {
        if (t.Kind() == ToneKind::None)
            return t == Tone{} ? std::optional<std::string>("none") : std::nullopt;
        if (const auto form = t.Form())
            return form->toStdString();
        return std::nullopt;
    };
    c.raw = [](const Tone &t) { return std::vector<uint8_t>(t.bytes.begin(), t.bytes.end()); };
    c.parse = [](const YAML::Node &node) {
        if (IsNone(node))
            return Tone{};
        if (const auto tone = Tone::FromForm(QString::fromStdString(Trimmed(ScalarText(node)))))
            return *tone;
        throw ValueError{
            {/*% "expected none, a CTCSS tone in Hz (88.5) or a DCS code (D023N, D754I)" */ QT_TRID_NOOP(
                "expected-none-a-ctcss-tone-in-hz-88-5-or")}};
    };
    c.parseRaw = [](const std::vector<uint8_t> &bytes) {
        if (bytes.size() != 2)
            throw ValueError{HexBytesHere(2)};
        return Tone{{bytes[0], bytes[1]}};
    };
    return c;
}

std::optional<std::string> NaturalText(std::span<const uint8_t> bytes, int maxChars, Charset charset) {
    std::string text;
    size_t i = 0;
    for (; i < bytes.size() && bytes[i] != 0xFF; ++i) {
        const char ch = static_cast<char>(bytes[i]);
        if (!InCharset(ch, charset) || bytes[i] > 0x7E)
            return std::nullopt;
        text += ch;
    }
    if (static_cast<int>(text.size()) > maxChars)
        return std::nullopt;
    for (; i < bytes.size(); ++i)
        if (bytes[i] != 0xFF)
            return std::nullopt;
    return text;
}

void ParseText(const YAML::Node &node, std::span<uint8_t> bytes, int maxChars, Charset charset) {
    const std::string text = ScalarText(node);
    if (static_cast<int>(text.size()) > maxChars)
        throw ValueError{{/*% "at most %1 characters" */ QT_TRID_NOOP("yaml-at-most-n-characters"),
                          {std::to_string(maxChars)}}};
    for (char ch : text)
        if (!InCharset(ch, charset))
            throw ValueError{CharsetText(charset)};
    PackText(bytes, QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())));
}

Codec<CountedCode> CodeCodec(Alphabet alphabet, int minRead, int maxRead, int maxChars) {
    const bool dtmf = alphabet == Alphabet::Dtmf;
    Codec<CountedCode> c;
    c.natural = [=](const CountedCode &code) -> std::optional<std::string> {
        const QString text = dtmf ? code.Dtmf(minRead, maxRead) : code.Hex(minRead, maxRead);
        if (text.size() > maxChars ||
            (dtmf ? CountedCode::FromDtmf(text) : CountedCode::FromHex(text)) != code)
            return std::nullopt;
        return text.toStdString();
    };
    c.raw = [](const CountedCode &code) {
        return std::vector<uint8_t>(code.bytes.begin(), code.bytes.end());
    };
    c.parse = [=](const YAML::Node &node) {
        const std::string text = Upper(Trimmed(ScalarText(node)));
        const auto allowed = [dtmf](char ch) {
            return (ch >= '0' && ch <= '9') ||
                   (dtmf ? ((ch >= 'A' && ch <= 'D') || ch == '*' || ch == '#') : (ch >= 'A' && ch <= 'F'));
        };
        if (!std::all_of(text.begin(), text.end(), allowed))
            throw ValueError{dtmf ? Reason{/*% "only the DTMF characters 0-9, A-D, * and #" */ QT_TRID_NOOP(
                                        "only-the-dtmf-characters-0-9-a-d-and")}
                                  : CharsetText(Charset::HexDigits)};
        const int length = static_cast<int>(text.size());
        if (length > maxChars || (length > 0 && length < minRead))
            throw ValueError{
                {minRead > 0 ? /*% "a code of %1 to %2 characters, or empty" */ QT_TRID_NOOP(
                                   "yaml-code-of-n-to-m-or-empty")
                             : /*% "a code of %1 to %2 characters" */ QT_TRID_NOOP("yaml-code-of-n-to-m"),
                 {std::to_string(std::max(minRead, 0)), std::to_string(maxChars)}}};
        const QString code = QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
        return dtmf ? CountedCode::FromDtmf(code) : CountedCode::FromHex(code);
    };
    c.parseRaw = [](const std::vector<uint8_t> &bytes) {
        if (bytes.size() != 6)
            throw ValueError{
                {/*% "the hex form takes 6 bytes here: five digit bytes, then the count" */ QT_TRID_NOOP(
                    "the-hex-form-takes-6-bytes-here-five")}};
        CountedCode code;
        std::copy(bytes.begin(), bytes.end(), code.bytes.begin());
        return code;
    };
    c.quoted = true;
    return c;
}

Codec<FiveDigitCode> FiveDigitCodec() {
    Codec<FiveDigitCode> c;
    c.natural = [](const FiveDigitCode &code) -> std::optional<std::string> {
        const QString text = code.Text();
        if (FiveDigitCode::FromText(text) != code)
            return std::nullopt;
        return text.toStdString();
    };
    c.raw = [](const FiveDigitCode &code) {
        return std::vector<uint8_t>(code.bytes.begin(), code.bytes.end());
    };
    c.parse = [](const YAML::Node &node) {
        const std::string text = Upper(Trimmed(ScalarText(node)));
        if (text.size() > 5 ||
            !std::all_of(text.begin(), text.end(), [](char ch) { return InCharset(ch, Charset::HexDigits); }))
            throw ValueError{{/*% "a code of up to five digits 0-9 and A-F" */ QT_TRID_NOOP(
                "a-code-of-up-to-five-digits-0-9-and-a-f")}};
        return FiveDigitCode::FromText(QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())));
    };
    c.parseRaw = [](const std::vector<uint8_t> &bytes) {
        if (bytes.size() != 3)
            throw ValueError{HexBytesHere(3)};
        return FiveDigitCode{{bytes[0], bytes[1], bytes[2]}};
    };
    c.quoted = true;
    return c;
}

Codec<LimitField> LimitCodec() {
    Codec<LimitField> c;
    c.natural = [](const LimitField &l) -> std::optional<std::string> {
        const auto mhz = l.Mhz();
        if (!mhz || LimitField::FromMhz(*mhz) != l)
            return std::nullopt;
        return std::to_string(*mhz);
    };
    c.raw = [](const LimitField &l) { return std::vector<uint8_t>(l.bytes.begin(), l.bytes.end()); };
    c.parse = [](const YAML::Node &node) {
        const auto mhz = ParseInteger(ScalarText(node));
        if (!mhz || *mhz < 0 || *mhz > 999)
            throw ValueError{
                {/*% "expected whole MHz from 0 to 999" */ QT_TRID_NOOP("expected-whole-mhz-from-0-to-999")}};
        return LimitField::FromMhz(static_cast<int>(*mhz));
    };
    c.parseRaw = [](const std::vector<uint8_t> &bytes) {
        if (bytes.size() != 2)
            throw ValueError{HexBytesHere(2)};
        return LimitField{{bytes[0], bytes[1]}};
    };
    return c;
}

Codec<int> ChannelNumberCodec() {
    Codec<int> c;
    c.natural = [](const int &v) -> std::optional<std::string> {
        if (v == 0xFF)
            return "none";
        if (v < 128)
            return std::to_string(v + 1);
        return std::nullopt;
    };
    c.raw = [](const int &v) { return std::vector<uint8_t>{uint8_t(v)}; };
    c.parse = [](const YAML::Node &node) {
        if (IsNone(node))
            return 0xFF;
        const auto number = ParseInteger(ScalarText(node));
        if (!number || *number < 1 || *number > 128)
            throw ValueError{{/*% "expected a channel number from 1 to 128, or none" */ QT_TRID_NOOP(
                "expected-a-channel-number-from-1-to-128")}};
        return static_cast<int>(*number - 1);
    };
    c.parseRaw = [](const std::vector<uint8_t> &bytes) { return RawByte(bytes, 255); };
    return c;
}

Codec<int> TenthsCodec(int max) {
    Codec<int> c;
    c.natural = [](const int &v) { return std::optional<std::string>(FormatTenthsText(v)); };
    c.raw = [](const int &v) { return std::vector<uint8_t>{uint8_t(v >> 8), uint8_t(v & 0xFF)}; };
    c.parse = [max](const YAML::Node &node) {
        const auto tenths = ParseFixed(ScalarText(node), 1, max);
        if (!tenths)
            throw ValueError{{/*% "expected Hz with at most one decimal, up to %1" */ QT_TRID_NOOP(
                                  "yaml-hz-one-decimal-up-to"),
                              {FormatTenthsText(max)}}};
        return static_cast<int>(*tenths);
    };
    c.parseRaw = [](const std::vector<uint8_t> &) -> int {
        throw ValueError{{/*% "a number in Hz here, not the hex form" */ QT_TRID_NOOP(
            "a-number-in-hz-here-not-the-hex-form")}};
    };
    return c;
}

namespace {
Codec<BcdPair> BcdCodec(bool tenths) {
    Codec<BcdPair> c;
    c.natural = [tenths](const BcdPair &p) -> std::optional<std::string> {
        const auto value = p.Value();
        if (!value)
            return std::nullopt;
        if (tenths)
            return FormatTenthsText(*value);
        char text[8];
        std::snprintf(text, sizeof text, "%03d", *value);
        return std::string(text);
    };
    c.raw = [](const BcdPair &p) { return std::vector<uint8_t>(p.bytes.begin(), p.bytes.end()); };
    c.parse = [tenths](const YAML::Node &node) {
        const std::string text = Trimmed(ScalarText(node));
        const auto value = tenths ? ParseFixed(text, 1, 9999) : ParseFixed(text, 0, 9999);
        if (!value || (!tenths && text.find('.') != std::string::npos))
            throw ValueError{
                tenths ? Reason{/*% "expected a tone in Hz with one decimal, up to 999.9" */ QT_TRID_NOOP(
                             "expected-a-tone-in-hz-with-one-decimal")}
                       : Reason{/*% "expected a code of up to four digits" */ QT_TRID_NOOP(
                             "expected-a-code-of-up-to-four-digits")}};
        return BcdPair::Of(static_cast<int>(*value));
    };
    c.parseRaw = [](const std::vector<uint8_t> &bytes) {
        if (bytes.size() != 2)
            throw ValueError{HexBytesHere(2)};
        return BcdPair{{bytes[0], bytes[1]}};
    };
    c.quoted = !tenths; // "023" must stay a text
    return c;
}
} // namespace

Codec<BcdPair> BcdTenthsCodec() {
    return BcdCodec(true);
}

Codec<BcdPair> BcdCodeCodec() {
    return BcdCodec(false);
}

YamlWriter::YamlWriter() {
    out.SetIndent(2);
}

std::string YamlWriter::Document() const {
    return std::string(out.c_str()) + "\n";
}

void YamlWriter::WriteKey(Key key) {
    if (key.name)
        out << YAML::Key << key.name << YAML::Value;
}

void YamlWriter::WriteHex(const std::vector<uint8_t> &bytes) {
    // A plain map rather than an application tag, so that every YAML reader takes the text; no field's
    // value is a map, so it is never mistaken for a value.
    out << YAML::Flow << YAML::BeginMap << YAML::Key << "hex" << YAML::Value << YAML::DoubleQuoted
        << HexText(bytes) << YAML::EndMap;
}

YamlReader::YamlReader(const YAML::Node &root) {
    if (!root.IsMap())
        Fail(root, {/*% "expected a map of sections" */ QT_TRID_NOOP("expected-a-map-of-sections")});
    EnterMap(Key(""), root);
}

std::string YamlReader::PathOf(Key key) const {
    const std::string parent = frames.empty() ? std::string() : frames.back().path;
    if (key.name) {
        const std::string name = Elided(key.name); // a key from the text may be of any length
        return name.empty() ? parent : (parent.empty() ? name : parent + "." + name);
    }
    return parent + "[" + std::to_string(key.index) + "]";
}

bool YamlReader::Has(Key key) const {
    return !key.name || frames.back().entries.count(key.name) > 0;
}

std::optional<YAML::Node> YamlReader::Find(Key key) {
    Frame &frame = frames.back();
    if (!key.name) {
        if (!frame.node.IsSequence() || key.index < 0 || static_cast<size_t>(key.index) >= frame.node.size())
            return std::nullopt;
        const YAML::Node &list = frame.node;
        return list[static_cast<size_t>(key.index)];
    }
    const auto it = frame.entries.find(key.name);
    if (it == frame.entries.end())
        return std::nullopt;
    it->second.used = true;
    return it->second.value;
}

void YamlReader::Enter(Key key, const YAML::Node &node) {
    frames.push_back(Frame{node, PathOf(key), {}});
}

void YamlReader::Leave() {
    frames.pop_back();
}

void YamlReader::EnterMap(Key key, const YAML::Node &node) {
    Enter(key, node);
    if (node.IsNull()) // an empty section: nothing to change
        return;
    if (!node.IsMap())
        Fail(node, {/*% "expected a map of keys" */ QT_TRID_NOOP("expected-a-map-of-keys")});
    for (auto it = node.begin(); it != node.end(); ++it) {
        if (!it->first.IsScalar())
            Fail(it->first,
                 {/*% "a key must be a single word" */ QT_TRID_NOOP("a-key-must-be-a-single-word")});
        if (!frames.back().entries.emplace(it->first.Scalar(), Entry{it->first, it->second}).second)
            Fail(it->first, {/*% "repeated key '%1'" */ QT_TRID_NOOP("yaml-repeated-key"),
                             {Elided(it->first.Scalar())}});
    }
}

void YamlReader::EnterList(Key key, const YAML::Node &node, size_t maxItems) {
    Enter(key, node);
    if (!node.IsSequence())
        Fail(node, {/*% "expected a list" */ QT_TRID_NOOP("expected-a-list")});
    if (node.size() > maxItems)
        Fail(node, {/*% "at most %1 entries" */ QT_TRID_NOOP("yaml-at-most-n-entries"),
                    {std::to_string(maxItems)}});
}

void YamlReader::LeaveMap() {
    for (const auto &[name, entry] : frames.back().entries) {
        if (!entry.used) {
            // Copies: entering a frame may move the frame that holds `entry`.
            const std::string keyName = name;
            const YAML::Node keyNode = entry.key;
            Enter(Key(keyName.c_str()), keyNode);
            Fail(keyNode, {/*% "unknown key" */ QT_TRID_NOOP("unknown-key")});
        }
    }
    Leave();
}

void YamlReader::Fail(const YAML::Node &node, const Reason &reason) const {
    const YAML::Mark mark = node.Mark();
    throw Error{mark.is_null() ? 0 : mark.line + 1, frames.empty() ? std::string() : frames.back().path,
                reason};
}

} // namespace velor::yaml
