#pragma once

// Reading and writing the configuration text. Each section of the text is described once, as a template
// over an Io that is either a YamlWriter (values into text) or a YamlReader (text into values); the same
// calls name every key, its value form and its limits for both directions.

#include "core/codeplug/field_values.h"
#include "core/codeplug/model_row.h"
#include "core/codeplug/tone_tables.h"
#include "core/i18n/reason.h"

#include <yaml-cpp/yaml.h>

#include <QString>

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace velor::yaml {

// A map key or a list position.
struct Key {
    Key(const char *keyName) : name(keyName) {}
    Key(int listIndex) : index(listIndex) {}
    const char *name = nullptr;
    int index = -1;
};

// Why a text was refused: a catalogue text and the values for its %1, %2... places, worded in the
// language of whoever shows them (Text).
using Reason = velor::Reason;

// A refused text: the line (1-based, 0 when unknown), the key path and what is wrong.
struct Error {
    int line = 0;
    std::string path;
    Reason reason;
};

// What a value conversion throws when the text does not fit the field.
struct ValueError {
    Reason reason;
};

// "the hex form takes N bytes here".
inline Reason HexBytesHere(size_t n) {
    return {/*% "the hex form takes %1 bytes here" */ QT_TRID_NOOP("yaml-hex-takes-n-bytes"),
            {std::to_string(n)}};
}

// A text from the file shortened for a message: at most `max` bytes (whole UTF-8 characters), "…" after
// what was cut, control characters as "?", so that one value never floods a message.
std::string Elided(const std::string &text, size_t max = 32);

// The bytes of a value written in the hexadecimal form, {hex: "14 50 25 00"}, or as the first texts
// wrote it, with the application tag: !hex "14 50 25 00". nullopt for a node in neither form; throws
// ValueError for one that is in that form but does not hold hexadecimal bytes.
std::optional<std::vector<uint8_t>> HexForm(const YAML::Node &node);

// How one kind of field value looks in the text: its natural form when the stored bytes are what that
// form stores (otherwise the bytes are written in the hex form, {hex: "..."}), and how both forms are
// read back.
template <class T> struct Codec {
    std::function<std::optional<std::string>(const T &)> natural;
    std::function<std::vector<uint8_t>(const T &)> raw;
    std::function<T(const YAML::Node &)> parse;              // throws ValueError
    std::function<T(const std::vector<uint8_t> &)> parseRaw; // throws ValueError
    bool quoted = false;                                     // the natural form is a quoted string
};

// A value of an enumerated field and its name in the text.
struct Named {
    int value;
    std::string name;
};
using Names = std::vector<Named>;
// Names "first" .. for the values 0, 1, ... in order.
Names Sequence(std::initializer_list<const char *> names);

// The characters a text field takes.
enum class Charset { Printable, Digits, HexDigits };
// The alphabets of packed codes.
enum class Alphabet { Dtmf, Hex };

// The value forms.
Codec<bool> BoolCodec();
// A whole number field of 0..max, shown as stored x scale + offset.
Codec<int> IntCodec(int max, int scale = 1, int offset = 0);
// An enumerated field of 0..max: a name, or the hex form for a value without one.
Codec<int> EnumCodec(const Names &names, int max);
// A frequency field in MHz, "none" when erased.
Codec<Freq> FreqCodec();
// A tone: "none", a CTCSS tone in Hz ("88.5") or a DCS code ("D023N", "D754I").
Codec<Tone> ToneCodec();
// A text of up to maxChars characters of `charset`, 0xFF after it to the end of its bytes.
std::optional<std::string> NaturalText(std::span<const uint8_t> bytes, int maxChars, Charset charset);
void ParseText(const YAML::Node &node, std::span<uint8_t> bytes, int maxChars, Charset charset);
template <int N> Codec<TextBytes<N>> TextCodec(int maxChars, Charset charset) {
    Codec<TextBytes<N>> c;
    c.natural = [=](const TextBytes<N> &t) { return NaturalText(t.bytes, maxChars, charset); };
    c.raw = [](const TextBytes<N> &t) { return std::vector<uint8_t>(t.bytes.begin(), t.bytes.end()); };
    c.parse = [=](const YAML::Node &node) {
        TextBytes<N> t;
        ParseText(node, t.bytes, maxChars, charset);
        return t;
    };
    c.parseRaw = [](const std::vector<uint8_t> &bytes) {
        if (bytes.size() != N)
            throw ValueError{HexBytesHere(N)};
        TextBytes<N> t;
        std::copy(bytes.begin(), bytes.end(), t.bytes.begin());
        return t;
    };
    c.quoted = true;
    return c;
}
// A counted code of `alphabet`: read as the field's window reads it (counts minRead..maxRead), written
// with at most maxChars characters (and at least minRead, unless empty).
Codec<CountedCode> CodeCodec(Alphabet alphabet, int minRead, int maxRead, int maxChars);
Codec<FiveDigitCode> FiveDigitCodec();
// A band limit in whole MHz.
Codec<LimitField> LimitCodec();
// A byte naming a channel as number - 1: the channel number 1-128, or "none" for 0xFF.
Codec<int> ChannelNumberCodec();
// A 16-bit number of 0.1 Hz shown in Hz with one decimal.
Codec<int> TenthsCodec(int max);
// A tone table entry: four BCD digits, a CTCSS tone in 0.1 Hz ("67.0") or a DCS code ("023").
Codec<BcdPair> BcdTenthsCodec();
Codec<BcdPair> BcdCodeCodec();

// Hexadecimal text of bytes, two digits each, separated by spaces; and back (spaces ignored).
std::string HexText(std::span<const uint8_t> bytes);
std::optional<std::vector<uint8_t>> ParseHexText(const std::string &text);

// The operations both directions share, in terms of Value() and the structure calls of the derived Io.
template <class Io> class Ops {
public:
    void Bool(Key key, bool &value) { Self().Value(key, value, BoolCodec()); }
    template <class T> void Int(Key key, T &value, int max, int scale = 1, int offset = 0) {
        Number(key, value, IntCodec(max, scale, offset));
    }
    template <class T> void Enum(Key key, T &value, const Names &names, int max) {
        Number(key, value, EnumCodec(names, max));
    }
    template <class T> void ChannelNumber(Key key, T &value) { Number(key, value, ChannelNumberCodec()); }
    template <class T> void Tenths(Key key, T &value, int max) { Number(key, value, TenthsCodec(max)); }
    void Frequency(Key key, Freq &value) { Self().Value(key, value, FreqCodec()); }
    void ToneValue(Key key, Tone &value) { Self().Value(key, value, ToneCodec()); }
    template <int N> void Text(Key key, TextBytes<N> &value, int maxChars, Charset charset) {
        Self().Value(key, value, TextCodec<N>(maxChars, charset));
    }
    void Code(Key key, CountedCode &value, Alphabet alphabet, int minRead, int maxRead, int maxChars) {
        Self().Value(key, value, CodeCodec(alphabet, minRead, maxRead, maxChars));
    }
    void FiveDigit(Key key, FiveDigitCode &value) { Self().Value(key, value, FiveDigitCodec()); }
    void Limit(Key key, LimitField &value) { Self().Value(key, value, LimitCodec()); }

private:
    Io &Self() { return static_cast<Io &>(*this); }
    // Numeric fields of any integral or enumeration type pass through an int.
    template <class T> void Number(Key key, T &value, const Codec<int> &codec) {
        int v = static_cast<int>(value);
        Self().Value(key, v, codec);
        value = static_cast<T>(v);
    }
};

// Values into text.
class YamlWriter : public Ops<YamlWriter> {
public:
    YamlWriter();
    std::string Document() const;
    YAML::Emitter &Emitter() { return out; }

    template <class T> void Value(Key key, T &value, const Codec<T> &codec) {
        WriteKey(key);
        if (const auto text = codec.natural(value)) {
            if (codec.quoted)
                out << YAML::DoubleQuoted;
            out << *text;
        } else {
            WriteHex(codec.raw(value));
        }
    }
    template <class F> void Section(Key key, F &&fields, bool flow = false) {
        WriteKey(key);
        if (flow)
            out << YAML::Flow;
        out << YAML::BeginMap;
        fields();
        out << YAML::EndMap;
    }
    template <class T, size_t N, class F>
    void List(Key key, std::array<T, N> &items, F &&each, bool flow = false) {
        WriteKey(key);
        if (flow)
            out << YAML::Flow;
        out << YAML::BeginSeq;
        for (size_t i = 0; i < N; ++i)
            each(Key(static_cast<int>(i)), items[i]);
        out << YAML::EndSeq;
    }
    // A comment after the next key or value.
    void Comment(const std::string &text) { out << YAML::Comment(text); }
    bool Has(Key) const { return true; }
    void WriteHex(const std::vector<uint8_t> &bytes);
    void WriteKey(Key key);

private:
    YAML::Emitter out;
};

// Text into values: every key is checked (known, not repeated, of the right form, inside its field);
// keys that are absent leave their values as they are.
class YamlReader : public Ops<YamlReader> {
public:
    explicit YamlReader(const YAML::Node &root);

    template <class T> void Value(Key key, T &value, const Codec<T> &codec) {
        const auto node = Find(key);
        if (!node)
            return;
        Enter(key, *node);
        try {
            if (const auto bytes = HexForm(*node)) {
                value = codec.parseRaw(*bytes);
            } else {
                if (!node->Tag().empty() && node->Tag() != "?" && node->Tag() != "!")
                    throw ValueError{
                        {/*% "unknown tag %1" */ QT_TRID_NOOP("yaml-unknown-tag"), {Elided(node->Tag())}}};
                value = codec.parse(*node);
            }
        } catch (const ValueError &e) {
            Fail(*node, e.reason);
        }
        Leave();
    }
    template <class F> void Section(Key key, F &&fields, bool = false) {
        const auto node = Find(key);
        if (!node)
            return;
        EnterMap(key, *node);
        fields();
        LeaveMap();
    }
    template <class T, size_t N, class F>
    void List(Key key, std::array<T, N> &items, F &&each, bool = false) {
        const auto node = Find(key);
        if (!node)
            return;
        EnterList(key, *node, N);
        for (size_t i = 0; i < node->size(); ++i)
            each(Key(static_cast<int>(i)), items[i]);
        Leave();
    }
    void Comment(const std::string &) {}
    // True when the current map holds the key.
    bool Has(Key key) const;

    // The node of a key of the current map or list, marking the key as used; nullopt when absent.
    std::optional<YAML::Node> Find(Key key);
    // Structure: a map or a list at a key, checked and entered; Leave/LeaveMap return to the parent.
    void EnterMap(Key key, const YAML::Node &node);
    void EnterList(Key key, const YAML::Node &node, size_t maxItems);
    void Enter(Key key, const YAML::Node &node);
    void Leave();
    void LeaveMap(); // also refuses the keys nobody asked for
    // Refuses the text at `node`.
    [[noreturn]] void Fail(const YAML::Node &node, const Reason &reason) const;
    const YAML::Node &Current() const { return frames.back().node; }

private:
    struct Entry {
        YAML::Node key;
        YAML::Node value;
        bool used = false;
    };
    struct Frame {
        YAML::Node node;
        std::string path;
        std::map<std::string, Entry> entries; // of a map, by key
    };
    std::string PathOf(Key key) const;
    std::vector<Frame> frames;
};

} // namespace velor::yaml
