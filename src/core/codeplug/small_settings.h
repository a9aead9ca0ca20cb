#pragma once

#include "core/codeplug/field_io.h"
#include "core/codeplug/field_table.h"

#include <QString>

#include <cstdint>
#include <span>

namespace velor {

// Functions of the side keys.
enum class KeyFunction : uint8_t { OptionalSignalCall = 0, EmergencyAlarm = 1, Send1750Hz = 2, Monitor = 3 };

// The side key PF2 (0x0C69 bits 0-1) and a second key without a visible control (bits 4-5).
struct KeyAssignment : FixedRegion<KeyAssignment> {
    KeyFunction pf2 = KeyFunction::Monitor;
    KeyFunction secondKey = KeyFunction::Monitor;

    static std::span<const Field<KeyAssignment>> Table();
    template <class Self, class Io> static void Fields(Self &k, Io &&io) { TableFields(Table(), k, io); }
    // Every stored value names a function: nothing to replace.
    KeyAssignment Normalized() const { return *this; }
    bool operator==(const KeyAssignment &) const = default;
};

// The embedded message: 16 single-byte characters at 0x0C50, 0xFF after the text.
struct EmbeddedMessage : FixedRegion<EmbeddedMessage> {
    TextBytes<16> text;

    static std::span<const Field<EmbeddedMessage>> Table();
    template <class Self, class Io> static void Fields(Self &m, Io &&io) { TableFields(Table(), m, io); }
    // Every byte that is not 0xFF, wherever the 0xFF bytes stand.
    QString Text() const { return text.SkippingErased(); }
    void SetText(const QString &message) { text = TextBytes<16>::FromText(message); }
    // The message as its window writes it back: the characters moved together, 0xFF after them.
    EmbeddedMessage Normalized() const;
    bool operator==(const EmbeddedMessage &) const = default;
};

// The stun flags, 0x0C62 bit 6 (transmitter disabled) and bit 7 (receiver disabled).
struct Stun : FixedRegion<Stun> {
    bool tx = false;
    bool rx = false;

    static std::span<const Field<Stun>> Table();
    template <class Self, class Io> static void Fields(Self &s, Io &&io) { TableFields(Table(), s, io); }
    Stun Normalized() const { return *this; }
    bool operator==(const Stun &) const = default;
};

} // namespace velor
