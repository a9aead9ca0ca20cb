#pragma once

#include "core/codeplug/field_values.h"
#include "core/codeplug/memory_image.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace velor {

// Every region type lists its fields once, in a static template `Fields(self, io)` that calls
// io(place, member) for each field. The same list reads the region (FieldReader), writes it
// (FieldWriter) and tells which bits it owns (FieldMask), so a field's place is written down once.

// One image byte as a bit field.
constexpr Bits Byte(int address) {
    return Bits{address, 0, 8};
}

// A 16-bit number in two image bytes.
struct Word {
    int addr;
    bool bigEndian;
};

// A counted code's five digit bytes and its count byte.
struct CodePlace {
    int digits;
    int count;
};

// A field value type: the stored bytes in `bytes`.
template <class T>
concept ByteValue = requires(T v) {
    v.bytes.size();
};

struct FieldReader {
    const MemoryImage &image;

    template <class T> void operator()(Bits place, T &value) const {
        value = static_cast<T>(place.Get(image));
    }
    template <size_t N> void operator()(int address, std::array<uint8_t, N> &value) const {
        const auto span = image.Span(address, static_cast<int>(N));
        std::copy(span.begin(), span.end(), value.begin());
    }
    template <ByteValue T> void operator()(int address, T &value) const { (*this)(address, value.bytes); }
    void operator()(Word place, uint16_t &value) const {
        const int first = image[place.addr], second = image[place.addr + 1];
        value = static_cast<uint16_t>(place.bigEndian ? first * 256 + second : second * 256 + first);
    }
    void operator()(CodePlace place, CountedCode &value) const { (*this)(place, std::span(value.bytes)); }
    // Byte areas of a field table row: a text or byte array, a counted code's digits and count.
    void operator()(int address, std::span<uint8_t> value) const {
        const auto span = image.Span(address, static_cast<int>(value.size()));
        std::copy(span.begin(), span.end(), value.begin());
    }
    void operator()(CodePlace place, std::span<uint8_t> value) const {
        const auto span = image.Span(place.digits, 5);
        std::copy(span.begin(), span.end(), value.begin());
        value[5] = image[place.count];
    }
};

struct FieldWriter {
    MemoryImage &image;

    template <class T> void operator()(Bits place, const T &value) const {
        place.Set(image, static_cast<int>(value));
    }
    template <size_t N> void operator()(int address, const std::array<uint8_t, N> &value) const {
        image.Write(address, value.data(), static_cast<int>(N));
    }
    template <ByteValue T> void operator()(int address, const T &value) const {
        (*this)(address, value.bytes);
    }
    void operator()(Word place, uint16_t value) const {
        const auto high = static_cast<uint8_t>(value >> 8), low = static_cast<uint8_t>(value & 0xFF);
        image[place.addr] = place.bigEndian ? high : low;
        image[place.addr + 1] = place.bigEndian ? low : high;
    }
    void operator()(CodePlace place, const CountedCode &value) const {
        (*this)(place, std::span(value.bytes));
    }
    void operator()(int address, std::span<const uint8_t> value) const {
        image.Write(address, value.data(), static_cast<int>(value.size()));
    }
    void operator()(CodePlace place, std::span<const uint8_t> value) const {
        image.Write(place.digits, value.data(), 5);
        image[place.count] = value[5];
    }
};

// Marks the bits a region's fields own (1 = owned) in an image-sized mask.
struct FieldMask {
    MemoryImage &mask;

    void Mark(int address, int count, uint8_t bits = 0xFF) const {
        for (uint8_t &b : mask.Span(address, count))
            b |= bits;
    }
    template <class T> void operator()(Bits place, const T &) const { Mark(place.addr, 1, place.Mask()); }
    template <size_t N> void operator()(int address, const std::array<uint8_t, N> &) const {
        Mark(address, static_cast<int>(N));
    }
    template <ByteValue T> void operator()(int address, const T &value) const {
        (*this)(address, value.bytes);
    }
    void operator()(Word place, uint16_t) const { Mark(place.addr, 2); }
    void operator()(CodePlace place, const CountedCode &) const {
        (*this)(place, std::span<const uint8_t>());
    }
    void operator()(int address, std::span<const uint8_t> value) const {
        Mark(address, static_cast<int>(value.size()));
    }
    void operator()(CodePlace place, std::span<const uint8_t>) const {
        Mark(place.digits, 5);
        Mark(place.count, 1);
    }
};

// An array of N copies of `value`.
template <size_t N, class T> constexpr std::array<T, N> Filled(const T &value) {
    std::array<T, N> a{};
    a.fill(value);
    return a;
}

// Load and Store of a region at a fixed place, from its Fields list.
template <class R> struct FixedRegion {
    static R Load(const MemoryImage &image) {
        R r;
        R::Fields(r, FieldReader{image});
        return r;
    }
    void Store(MemoryImage &image) const { R::Fields(static_cast<const R &>(*this), FieldWriter{image}); }
    // The bits the region owns, marked in `mask`.
    static void MarkOwned(MemoryImage &mask) {
        R r;
        R::Fields(r, FieldMask{mask});
    }
    bool operator==(const FixedRegion &) const = default;
};

} // namespace velor
