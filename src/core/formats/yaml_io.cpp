#include "core/formats/yaml_io.h"

#include "core/codeplug/decimal.h"
#include "core/codeplug/packed_digits.h"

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
        throw ValueError{{"expected a single value, not a list or a map", "应为单个值，而不是列表或映射"}};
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
        throw ValueError{
            {"the hex form takes one byte of at most " + HexText(std::vector<uint8_t>{uint8_t(max)}) +
                 " here",
             "此处十六进制形式应为一个不大于 " + HexText(std::vector<uint8_t>{uint8_t(max)}) + " 的字节"}};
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
        return {"only digits", "只能是数字"};
    case Charset::HexDigits:
        return {"only the digits 0-9 and A-F", "只能是数字 0-9 和 A-F"};
    case Charset::Printable:
        break;
    }
    return {"only printable ASCII characters", "只能是可打印的 ASCII 字符"};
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
    const Reason wrong{"the hex form is {hex: \"..\"} with hexadecimal digits, two per byte",
                       "十六进制形式应为 {hex: \"..\"}，每字节两位十六进制数字"};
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
        throw ValueError{{"expected true or false", "应为 true 或 false"}};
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
            Reason what{"expected a whole number from " + std::to_string(low) + " to " + std::to_string(high),
                        "应为 " + std::to_string(low) + " 到 " + std::to_string(high) + " 之间的整数"};
            if (scale > 1) {
                what.english += " in steps of " + std::to_string(scale);
                what.chinese += "，步长 " + std::to_string(scale);
            }
            throw ValueError{what};
        }
        return static_cast<int>((*value - offset) / scale);
    };
    c.parseRaw = [=](const std::vector<uint8_t> &bytes) {
        if (max > 255)
            throw ValueError{{"a whole number here, not the hex form", "此处应为整数，而不是十六进制形式"}};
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
        throw ValueError{{"expected one of: " + all, "应为以下之一：" + all}};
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
            throw ValueError{{"expected a frequency in MHz below 1000 with at most five decimals, or none",
                              "应为小于 1000 的 MHz 频率（最多五位小数），或 none"}};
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
        switch (t.Kind()) {
        case ToneKind::None:
            if (t == Tone{})
                return "none";
            return std::nullopt;
        case ToneKind::Ctcss:
            if (Tone::Ctcss(t.Tenths()) == t)
                return FormatTenthsText(t.Tenths());
            return std::nullopt;
        case ToneKind::Dcs:
            break;
        }
        if (Tone::Dcs(t.Code(), t.Inverted()) != t || (t.bytes[1] >> 4) > 9 || (t.bytes[1] & 0x0F) > 9)
            return std::nullopt;
        char text[8];
        std::snprintf(text, sizeof text, "D%03d%c", t.Code(), t.Inverted() ? 'I' : 'N');
        return std::string(text);
    };
    c.raw = [](const Tone &t) { return std::vector<uint8_t>(t.bytes.begin(), t.bytes.end()); };
    c.parse = [](const YAML::Node &node) {
        if (IsNone(node))
            return Tone{};
        const std::string text = Upper(Trimmed(ScalarText(node)));
        if (text.size() == 5 && text[0] == 'D' && (text[4] == 'N' || text[4] == 'I') &&
            std::all_of(text.begin() + 1, text.begin() + 4, [](char ch) { return ch >= '0' && ch <= '9'; }))
            return Tone::Dcs(std::stoi(text.substr(1, 3)), text[4] == 'I');
        if (const auto tenths = ParseFixed(text, 1, 9999))
            return Tone::Ctcss(static_cast<int>(*tenths));
        throw ValueError{{"expected none, a CTCSS tone in Hz (88.5) or a DCS code (D023N, D754I)",
                          "应为 none、以 Hz 表示的 CTCSS 亚音（88.5）或 DCS 码（D023N、D754I）"}};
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
        throw ValueError{{"at most " + std::to_string(maxChars) + " characters",
                          "最多 " + std::to_string(maxChars) + " 个字符"}};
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
            throw ValueError{dtmf ? Reason{"only the DTMF characters 0-9, A-D, * and #",
                                           "只能是 DTMF 字符 0-9、A-D、* 和 #"}
                                  : CharsetText(Charset::HexDigits)};
        const int length = static_cast<int>(text.size());
        if (length > maxChars || (length > 0 && length < minRead))
            throw ValueError{
                {"a code of " + std::to_string(std::max(minRead, 0)) + " to " + std::to_string(maxChars) +
                     " characters" + (minRead > 0 ? ", or empty" : ""),
                 "应为 " + std::to_string(std::max(minRead, 0)) + " 到 " + std::to_string(maxChars) +
                     " 个字符的代码" + (minRead > 0 ? "，或为空" : "")}};
        const QString code = QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
        return dtmf ? CountedCode::FromDtmf(code) : CountedCode::FromHex(code);
    };
    c.parseRaw = [](const std::vector<uint8_t> &bytes) {
        if (bytes.size() != 6)
            throw ValueError{{"the hex form takes 6 bytes here: five digit bytes, then the count",
                              "此处十六进制形式应为 6 个字节：五个数字字节，然后是个数"}};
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
            throw ValueError{{"a code of up to five digits 0-9 and A-F", "应为最多五位的代码（0-9 和 A-F）"}};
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
            throw ValueError{{"expected whole MHz from 0 to 999", "应为 0 到 999 之间的整数 MHz"}};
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
            throw ValueError{
                {"expected a channel number from 1 to 128, or none", "应为 1 到 128 的信道号，或 none"}};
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
            throw ValueError{{"expected Hz with at most one decimal, up to " + FormatTenthsText(max),
                              "应为最多一位小数的 Hz 值，不超过 " + FormatTenthsText(max)}};
        return static_cast<int>(*tenths);
    };
    c.parseRaw = [](const std::vector<uint8_t> &) -> int {
        throw ValueError{
            {"a number in Hz here, not the hex form", "此处应为以 Hz 表示的数值，而不是十六进制形式"}};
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
            throw ValueError{tenths
                                 ? Reason{"expected a tone in Hz with one decimal, up to 999.9",
                                          "应为一位小数的 Hz 音频，不超过 999.9"}
                                 : Reason{"expected a code of up to four digits", "应为最多四位数字的代码"}};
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
        Fail(root, {"expected a map of sections", "应为由各节组成的映射"});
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
        Fail(node, {"expected a map of keys", "应为由键组成的映射"});
    for (auto it = node.begin(); it != node.end(); ++it) {
        if (!it->first.IsScalar())
            Fail(it->first, {"a key must be a single word", "键必须是单个词"});
        if (!frames.back().entries.emplace(it->first.Scalar(), Entry{it->first, it->second}).second)
            Fail(it->first, {"repeated key '" + Elided(it->first.Scalar()) + "'",
                             "重复的键 '" + Elided(it->first.Scalar()) + "'"});
    }
}

void YamlReader::EnterList(Key key, const YAML::Node &node, size_t maxItems) {
    Enter(key, node);
    if (!node.IsSequence())
        Fail(node, {"expected a list", "应为列表"});
    if (node.size() > maxItems)
        Fail(node, {"at most " + std::to_string(maxItems) + " entries",
                    "最多 " + std::to_string(maxItems) + " 项"});
}

void YamlReader::LeaveMap() {
    for (const auto &[name, entry] : frames.back().entries) {
        if (!entry.used) {
            // Copies: entering a frame may move the frame that holds `entry`.
            const std::string keyName = name;
            const YAML::Node keyNode = entry.key;
            Enter(Key(keyName.c_str()), keyNode);
            Fail(keyNode, {"unknown key", "未知的键"});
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
