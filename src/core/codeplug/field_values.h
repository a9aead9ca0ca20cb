#pragma once

#include <QString>
#include <QStringView>

#include <array>
#include <cstdint>
#include <optional>
#include <span>

namespace velor {

// Value types of the image's multi-byte fields. Each keeps the field's stored bytes in `bytes`, so that a
// region loaded and stored again changes no byte, and gives them their meaning through its functions.

// Single-byte characters, 0xFF marking a position without a character.
QString TextUpToErased(std::span<const uint8_t> bytes, int max);
QString TextSkippingErased(std::span<const uint8_t> bytes);
// The text's single-byte codes from the first byte and 0xFF after them; a character without a single-byte
// code stores `unmapped`; characters beyond the area are dropped.
void PackText(std::span<uint8_t> bytes, const QString &text, char unmapped = '?');

// A frequency field: eight BCD digits counting 10 Hz, most significant first; four 0xFF for none.
struct Freq {
    static constexpr uint32_t kMaxUnits = 99999999;
    std::array<uint8_t, 4> bytes{0xFF, 0xFF, 0xFF, 0xFF};

    // The field holding `units` (10 Hz), saturating at eight digits.
    static Freq FromUnits(uint32_t units);
    bool IsNone() const;
    // The frequency in 10 Hz units; nullopt for none and for a field whose digits are not all decimal.
    std::optional<uint32_t> Units() const;
    // The leading decimal digits, stopping at the first that is not (how a channel record is read).
    uint32_t LeadingUnits() const;
    bool operator==(const Freq &) const = default;
};

enum class ToneKind { None, Ctcss, Dcs };

// A CTCSS tone written in Hz: digits with at most one point and at most one decimal that is not 0
// ("88", "88.5", "88.50", ".5"), spaces around it aside; its tenths (at most 10^9), or nullopt for any
// other text.
std::optional<int64_t> CtcssTenths(QStringView text);

// A tone field: 0xFF for none (either byte), DCS when bit 7 of the first byte is set (bit 6 inverted, the
// three code digits in the low nibble and the second byte), otherwise CTCSS as four BCD digits of 0.1 Hz.
struct Tone {
    std::array<uint8_t, 2> bytes{0xFF, 0xFF};

    static Tone Ctcss(int tenths);
    // `code` is the three DCS digits written as a decimal number (754 for D754).
    static Tone Dcs(int code, bool inverted);
    ToneKind Kind() const;
    // CTCSS: the tone in 0.1 Hz (the leading decimal digits).
    int Tenths() const;
    // DCS: the three code digits as a decimal number, and the inverted flag.
    int Code() const;
    bool Inverted() const;
    // The display text: the none text of `language`, "88.5" or "D023N" (the text form, or for bytes no
    // text form stores the digits their nibbles show).
    QString Text(int language) const;
    // The text form of the tone's bytes ("88.5", "D023N"), the one owner of how a tone is written;
    // nullopt for none and for bytes no text form stores (digits that are not decimal, flag bits no
    // code has).
    std::optional<QString> Form() const;
    // A tone written in its text form: a CTCSS tone in Hz (as CtcssTenths reads it, up to 999.9 Hz) or a
    // DCS code, "D", three decimal digits and "N" (normal) or "I" (inverted), in any case, spaces around
    // it aside. nullopt for any other text, the none texts included.
    static std::optional<Tone> FromForm(QStringView text);
    // The field a display text stores: empty or the none text of `language` is none, "D" + three digits +
    // "N" a normal DCS code (any other last character an inverted one), anything else CTCSS in Hz.
    static Tone FromText(const QString &text, int language);
    bool operator==(const Tone &) const = default;
};

// A text area of N single-byte characters, 0xFF after the text.
template <int N> struct TextBytes {
    std::array<uint8_t, N> bytes = [] {
        std::array<uint8_t, N> erased{};
        erased.fill(0xFF);
        return erased;
    }();

    static TextBytes FromText(const QString &text, char unmapped = '?') {
        TextBytes t;
        PackText(t.bytes, text, unmapped);
        return t;
    }
    // The characters before the first 0xFF, at most `max`.
    QString UpToErased(int max = N) const { return TextUpToErased(bytes, max); }
    // Every byte that is not 0xFF, wherever the 0xFF bytes stand.
    QString SkippingErased() const { return TextSkippingErased(bytes); }
    bool operator==(const TextBytes &) const = default;
};

// A counted code: ten packed digits in five bytes (bytes[0..4]) and the number of digits (bytes[5], kept
// in its own image byte).
struct CountedCode {
    static constexpr int kMaxDigits = 10; // what the five digit bytes hold
    std::array<uint8_t, 6> bytes{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};

    uint8_t Count() const { return bytes[5]; }
    // The first Count() hexadecimal digits; nothing when the count lies outside minCount..maxCount.
    QString Hex(int minCount, int maxCount) const;
    // The same with the DTMF characters: E is "*" and F is "#".
    QString Dtmf(int minCount, int maxCount) const;
    // The count of the text and its digits padded with F; only ten digits have room.
    static CountedCode FromHex(const QString &hex);
    static CountedCode FromDtmf(const QString &text);
    bool operator==(const CountedCode &) const = default;
};

// A five-digit code in three bytes: five digits, then a marker digit that is 0 for a set code and F for
// an empty one. A shorter code is padded with F.
struct FiveDigitCode {
    std::array<uint8_t, 3> bytes{0xFF, 0xFF, 0xFF};

    // The five digits, or nothing when the marker digit is F.
    QString Text() const;
    static FiveDigitCode FromText(const QString &code);
    bool operator==(const FiveDigitCode &) const = default;
};

} // namespace velor
