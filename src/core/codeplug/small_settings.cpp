/*
 * Holds the field tables for the side keys, the embedded message and the stun flags, and the one
 * Normalized that uses its table. Each row ties a key to a place in the image, to an accessor of
 * the region's member and, where present, to list items, a caption and a control name. The Table()
 * functions return these rows, and each header's Fields passes them to TableFields to move the
 * region's values.
 */
#include "core/codeplug/small_settings.h"

#include "core/i18n/tr.h"

namespace velor {

namespace {

// The item numbers are the stored two-bit values and equal KeyFunction's values, so each value a
// two-bit field can hold names an item.
constexpr FieldItem kKeyFunctions[] = {
    {0, "optional_signal_call", Tid(/*% "OptionalSign Call" */ QT_TRID_NOOP("optionalsign-call"))},
    {1, "emergency_alarm", Tid(/*% "Emergency Alarm" */ QT_TRID_NOOP("emergency-alarm"))},
    {2, "send_1750hz", Tid(/*% "Send 1750Hz Signal" */ QT_TRID_NOOP("send-1750hz-signal"))},
    {3, "monitor", Tid(/*% "Monitor Momentary" */ QT_TRID_NOOP("monitor-momentary"))}};

// Both keys share one byte and one item list. PF2 takes bits 0-1 and the hidden second key bits
// 4-5, the places the header gives.
constexpr Field<KeyAssignment> kKeyFields[] = {
    {.key = "pf2",
     .form = Form::List,
     .place = {0x0C69, 0, 2},
     .value = Number<&KeyAssignment::pf2>(),
     .items = kKeyFunctions,
     .caption = Tid(/*% "PF2" */ QT_TRID_NOOP("pf2")),
     .control = "cboAssign"},
    {.key = "second_key",
     .form = Form::List,
     .place = {0x0C69, 4, 2},
     .value = Number<&KeyAssignment::secondKey>(),
     .items = kKeyFunctions,
     .caption = Tid(/*% "PF1" */ QT_TRID_NOOP("pf1")),
     .control = "cboAssign2",
     .hidden = true},
};

// The text goes through Text and SetText instead of the raw bytes. A limit of 16 characters
// matches the sixteen bytes of TextBytes<16>.
constexpr Field<EmbeddedMessage> kMessageFields[] = {
    {.key = "message",
     .form = Form::Text,
     .place = Byte(0x0C50),
     .value = TextArea<&EmbeddedMessage::text, &EmbeddedMessage::Text, &EmbeddedMessage::SetText>(),
     .maxChars = 16,
     .control = "txtMsg"},
};

// Both flags are single bits of 0x0C62, bit 6 for tx and bit 7 for rx. The other bits of that byte
// are options that this table leaves alone.
constexpr Field<Stun> kStunFields[] = {
    {.key = "tx",
     .form = Form::Switch,
     .place = {0x0C62, 6, 1},
     .value = Number<&Stun::tx>(),
     .caption = Tid(/*% "Tx Stun" */ QT_TRID_NOOP("tx-stun")),
     .control = "chkTxStun"},
    {.key = "rx",
     .form = Form::Switch,
     .place = {0x0C62, 7, 1},
     .value = Number<&Stun::rx>(),
     .caption = Tid(/*% "Rx Stun" */ QT_TRID_NOOP("rx-stun")),
     .control = "chkRxStun"},
};

} // namespace

std::span<const Field<KeyAssignment>> KeyAssignment::Table() {
    return kKeyFields;
}

std::span<const Field<EmbeddedMessage>> EmbeddedMessage::Table() {
    return kMessageFields;
}

std::span<const Field<Stun>> Stun::Table() {
    return kStunFields;
}

// Works on a copy, so the message it is called on is unchanged, and NormalizeFields applies the
// table's one row to that copy.
EmbeddedMessage EmbeddedMessage::Normalized() const {
    EmbeddedMessage m = *this;
    NormalizeFields(Table(), m);
    return m;
}

} // namespace velor
