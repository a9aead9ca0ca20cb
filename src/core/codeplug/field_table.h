#pragma once

#include "core/codeplug/field_io.h"
#include "core/codeplug/field_values.h"
#include "core/codeplug/memory_image.h"

#include <QString>
#include <QStringList>

#include <cstring>
#include <optional>
#include <span>
#include <type_traits>
#include <vector>

namespace velor {

// Each settings region describes its fields once, in a table of Field rows: where a field is stored, the
// values it may hold with their names in the configuration text and their item texts, the value that
// replaces a stored value outside them, its caption and tool tip, and for numbers the range, unit and
// scale. Load and Store, Normalized(), the configuration text, the printed settings page and the settings
// windows all read these rows; none of them lists a field's values again.

// Words the interface shows: a catalogue id, words that read the same in every language ("2.5K"), or the
// catalogue text followed by such words ("Work Mode" + "-A").
struct Label {
    const char *id = nullptr;
    const char *verbatim = nullptr;

    bool IsSet() const { return id || verbatim; }
    QString In(int language) const;
};
constexpr Label Tid(const char *id, const char *after = nullptr) {
    return Label{id, after};
}
constexpr Label Verbatim(const char *words) {
    return Label{nullptr, words};
}

// A stored value a field may hold, its name in the configuration text and its item text.
struct FieldItem {
    int stored;
    const char *key;
    Label label;
};

// The numbers a field offers: the stored values min..max, each shown as stored x scale + offset and
// followed in its item by `unit` (a catalogue id). With a `keyUnit` the configuration text names each
// number ("30s") instead of writing it as a number.
struct NumberRange {
    int min = 0;
    int max = 0;
    int scale = 1;
    int offset = 0;
    const char *unit = nullptr;
    const char *keyUnit = nullptr;
};

// What a field holds.
enum class Form {
    Switch,    // a bit: off or on
    List,      // one of its items
    Number,    // one of its items (named values such as "off") or a number of its range
    Channel,   // a memory channel stored as its number - 1 (the range), or none (an item)
    Text,      // single-byte characters
    Code,      // a counted code: packed digits and a count byte
    FiveDigit, // five packed digits and a marker digit
    Bytes,     // bytes only the region's own functions give a meaning
};

// The characters a text or a code takes.
enum class Chars { Printable, Digits, HexDigits, Dtmf };

// Where a field of the optional features stands in their window: the lists of the left column, the
// frames of the right column (VOX, power-on, PTT ID) and the switches below them.
enum class Group { None, Main, Vox, PowerOn, PttId, Switches };

// How a row of region R reaches its value: as a number, as the text its window shows, or as the stored
// bytes of a text or code (first byte at the row's place).
template <class R> struct Access {
    int (*get)(const R &) = nullptr;
    void (*set)(R &, int) = nullptr;
    QString (*text)(const R &) = nullptr;
    void (*setText)(R &, const QString &) = nullptr;
    std::span<const uint8_t> (*bytes)(const R &) = nullptr;
    std::span<uint8_t> (*bytesOf)(R &) = nullptr;
};

// What decides which values a field may hold and how they read; the same for every region.
struct ValueRule {
    Form form = Form::List;
    Bits place{};
    std::span<const FieldItem> items{};
    NumberRange range{};
    std::optional<int> fallback{};
    int readWidth = 0;
};

// One field of region R.
template <class R> struct Field {
    const char *key; // the field's name in the configuration text
    Form form;
    Bits place{};    // a number's bits; for texts, codes and byte areas place.addr is the first byte
    int countAt{-1}; // a code's count byte
    Access<R> value{};
    // List: the values in item order. Number, Channel: named values, listed before the range's numbers.
    std::span<const FieldItem> items{};
    NumberRange range{};
    // The value that replaces a stored value outside the items and the range; without one such a value
    // stays as it is and its window's list shows no item.
    std::optional<int> fallback{};
    int readWidth{0}; // when set, a stored value is read from the lowest readWidth bits of its place only
    int maxChars{0};  // Text, Code, FiveDigit: the most characters
    int minRead{0};   // Code: the counts that read as a code (others read as empty)
    int maxRead{0};
    Chars chars{Chars::Printable};
    Label caption{};
    const char *tip = nullptr;       // catalogue id of the tool tip
    const char *printNote = nullptr; // catalogue id put after the caption on the printed page
    const char *control = nullptr;   // the object name of the control that edits it in its window
    Group group{Group::None};
    bool hidden = false;   // the window keeps the control but never shows it
    bool editable = false; // the window's list also takes a number typed into it

    ValueRule Rule() const { return ValueRule{form, place, items, range, fallback, readWidth}; }
};

// ---- Values of a field ----------------------------------------------------------------------------

// True when a field may hold `value`: a switch any, a list its items', a number its items' or its range's.
bool Allowed(const ValueRule &rule, int value);
// A stored value as the windows read it: its read bits, and a value outside the field replaced by the
// fallback (without a fallback it stays).
int Shown(const ValueRule &rule, int stored);
// The stored values a window's list offers, in item order.
std::vector<int> ItemValues(const ValueRule &rule);
// Their item texts in `language`.
QStringList ItemTexts(const ValueRule &rule, int language);
// The position of `value` in the list, or -1.
int ItemIndex(const ValueRule &rule, int value);
// The stored value at list position `index` (clamped into the list).
int ValueAt(const ValueRule &rule, int index);
// The item text of `value`; empty when the list has no item for it.
QString ValueText(const ValueRule &rule, int value, int language);
// The configuration text's names of the values a list or a named number holds, in item order.
std::vector<std::pair<int, std::string>> ValueKeys(const ValueRule &rule);

// ---- Texts and codes ------------------------------------------------------------------------------

// A code's text as its window reads it (counts outside minRead..maxRead read as empty) and the bytes a
// text stores (the count of the text, the digits after it F).
QString CodeText(std::span<const uint8_t> bytes, Chars chars, int minRead, int maxRead);
void StoreCode(std::span<uint8_t> bytes, Chars chars, const QString &text);
// A five-digit code's text and bytes.
QString FiveDigitText(std::span<const uint8_t> bytes);
void StoreFiveDigit(std::span<uint8_t> bytes, const QString &text);

// The text a row of a text, code or five-digit field shows for `r`.
template <class R> QString FieldText(const Field<R> &f, const R &r) {
    switch (f.form) {
    case Form::Text:
        return f.value.text(r);
    case Form::Code:
        return CodeText(f.value.bytes(r), f.chars, f.minRead, f.maxRead);
    case Form::FiveDigit:
        return FiveDigitText(f.value.bytes(r));
    default:
        return QString();
    }
}

// Stores a text as the row's window does.
template <class R> void SetFieldText(const Field<R> &f, R &r, const QString &text) {
    switch (f.form) {
    case Form::Text:
        f.value.setText(r, text);
        break;
    case Form::Code:
        StoreCode(f.value.bytesOf(r), f.chars, text);
        break;
    case Form::FiveDigit:
        StoreFiveDigit(f.value.bytesOf(r), text);
        break;
    default:
        break;
    }
}

// What `r` holds in a row as its window shows it: the item text of a value, or the text.
template <class R> QString FieldValueText(const Field<R> &f, const R &r, int language) {
    if (f.value.get)
        return ValueText(f.Rule(), Shown(f.Rule(), f.value.get(r)), language);
    return FieldText(f, r);
}

// ---- A region's table ----------------------------------------------------------------------------

// The row named `key` (asking for a key the table lacks is a programming fault).
template <class R> const Field<R> &FieldNamed(std::span<const Field<R>> rows, const char *key) {
    for (const Field<R> &f : rows)
        if (std::strcmp(f.key, key) == 0)
            return f;
    Q_ASSERT_X(false, "FieldNamed", key);
    return rows.front();
}

// The row whose window control is `control`, or nullptr.
template <class R> const Field<R> *FieldOfControl(std::span<const Field<R>> rows, const QString &control) {
    for (const Field<R> &f : rows)
        if (f.control && control == QLatin1String(f.control))
            return &f;
    return nullptr;
}

// Every row's place through a region's io (FieldReader, FieldWriter, FieldMask): a number's bits, the
// bytes of a text, code or byte area.
template <class R, class Self, class Io> void TableFields(std::span<const Field<R>> rows, Self &r, Io &&io) {
    constexpr bool changes = !std::is_const_v<Self>;
    for (const Field<R> &f : rows) {
        if (f.value.get) {
            int v = f.value.get(r);
            io(f.place, v);
            if constexpr (changes)
                f.value.set(r, v);
        } else if (f.value.bytes) {
            if constexpr (changes) {
                const std::span<uint8_t> bytes = f.value.bytesOf(r);
                if (f.form == Form::Code)
                    io(CodePlace{f.place.addr, f.countAt}, bytes);
                else
                    io(f.place.addr, bytes);
            } else {
                const std::span<const uint8_t> bytes = f.value.bytes(r);
                if (f.form == Form::Code)
                    io(CodePlace{f.place.addr, f.countAt}, bytes);
                else
                    io(f.place.addr, bytes);
            }
        }
    }
}

// Every row's value as its window writes it back when nothing was changed: numbers read as the window
// reads them (fallbacks applied), texts and codes rewritten from the text the window shows. Rows are
// handled in table order, so a text whose coding depends on a number (the PTT ID codes) follows it.
template <class R> void NormalizeFields(std::span<const Field<R>> rows, R &r) {
    for (const Field<R> &f : rows) {
        if (f.value.get)
            f.value.set(r, Shown(f.Rule(), f.value.get(r)));
        else if (f.form == Form::Text ? f.value.setText != nullptr
                                      : (f.form == Form::Code || f.form == Form::FiveDigit))
            SetFieldText(f, r, FieldText(f, r));
    }
}

// ---- Building rows ---------------------------------------------------------------------------------

namespace access {

template <class> struct MemberOf;
template <class C, class T> struct MemberOf<T C::*> {
    using Class = C;
    using Type = T;
};
template <class> struct MethodOf;
template <class C, class T> struct MethodOf<T (C::*)() const> { using Class = C; };

template <class T> constexpr std::span<uint8_t> BytesOf(T &value) {
    if constexpr (requires { value.bytes; })
        return std::span<uint8_t>(value.bytes);
    else
        return std::span<uint8_t>(value);
}
template <class T> constexpr std::span<const uint8_t> BytesOf(const T &value) {
    if constexpr (requires { value.bytes; })
        return std::span<const uint8_t>(value.bytes);
    else
        return std::span<const uint8_t>(value);
}

} // namespace access

// A number member (an integer, a bool or an enumeration).
template <auto M> constexpr Access<typename access::MemberOf<decltype(M)>::Class> Number() {
    using C = typename access::MemberOf<decltype(M)>::Class;
    using T = typename access::MemberOf<decltype(M)>::Type;
    Access<C> a;
    a.get = [](const C &r) { return static_cast<int>(r.*M); };
    a.set = [](C &r, int v) { r.*M = static_cast<T>(v); };
    return a;
}

// Element I of an array member of numbers.
template <auto M, size_t I> constexpr Access<typename access::MemberOf<decltype(M)>::Class> NumberAt() {
    using C = typename access::MemberOf<decltype(M)>::Class;
    using T = typename access::MemberOf<decltype(M)>::Type::value_type;
    Access<C> a;
    a.get = [](const C &r) { return static_cast<int>((r.*M)[I]); };
    a.set = [](C &r, int v) { (r.*M)[I] = static_cast<T>(v); };
    return a;
}

// The stored bytes of a member: a text, a code or a byte array.
template <auto M> constexpr Access<typename access::MemberOf<decltype(M)>::Class> Area() {
    using C = typename access::MemberOf<decltype(M)>::Class;
    Access<C> a;
    a.bytes = [](const C &r) { return access::BytesOf(r.*M); };
    a.bytesOf = [](C &r) { return access::BytesOf(r.*M); };
    return a;
}

// A text the region reads with `Get` and stores with `Set`; with the bytes of member M when the text is
// stored as it is (without M the text is made from other bytes, which another row owns).
template <auto Get, auto Set> constexpr Access<typename access::MethodOf<decltype(Get)>::Class> Words() {
    using C = typename access::MethodOf<decltype(Get)>::Class;
    Access<C> a;
    a.text = [](const C &r) { return (r.*Get)(); };
    a.setText = [](C &r, const QString &text) { (r.*Set)(text); };
    return a;
}
template <auto M, auto Get, auto Set>
constexpr Access<typename access::MemberOf<decltype(M)>::Class> TextArea() {
    auto a = Words<Get, Set>();
    const auto area = Area<M>();
    a.bytes = area.bytes;
    a.bytesOf = area.bytesOf;
    return a;
}

} // namespace velor
