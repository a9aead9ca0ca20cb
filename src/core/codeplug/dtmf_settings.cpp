#include "core/codeplug/dtmf_settings.h"

#include "core/i18n/tr.h"

namespace velor {

namespace {

using F = Field<DtmfSettings>;

constexpr Label kOff = Tid(/*% "Off" */ QT_TRID_NOOP("txt-1101"));
constexpr FieldItem kDCode[] = {{0, "d_code", Tid(/*% "D Code" */ QT_TRID_NOOP("d-code"))}};
constexpr FieldItem kOffFirst[] = {{kErased, "off", kOff}};
constexpr FieldItem kSignalling[] = {
    {0, "code_squelch", Tid(/*% "Code Squelch" */ QT_TRID_NOOP("code-squelch"))},
    {1, "selective_call", Tid(/*% "Selective Call" */ QT_TRID_NOOP("selective-call"))}};
constexpr FieldItem kCharacters[] = {
    {0, "0", Verbatim("0")},  {1, "1", Verbatim("1")},  {2, "2", Verbatim("2")},  {3, "3", Verbatim("3")},
    {4, "4", Verbatim("4")},  {5, "5", Verbatim("5")},  {6, "6", Verbatim("6")},  {7, "7", Verbatim("7")},
    {8, "8", Verbatim("8")},  {9, "9", Verbatim("9")},  {10, "A", Verbatim("A")}, {11, "B", Verbatim("B")},
    {12, "C", Verbatim("C")}, {13, "D", Verbatim("D")}, {14, "*", Verbatim("*")}, {15, "#", Verbatim("#")}};
constexpr FieldItem kGroupCodes[] = {{kErased, "off", kOff},     {0x0A, "A", Verbatim("A")},
                                     {0x0B, "B", Verbatim("B")}, {0x0C, "C", Verbatim("C")},
                                     {0x0D, "D", Verbatim("D")}, {0x0E, "E", Verbatim("E")},
                                     {0x0F, "F", Verbatim("F")}};
constexpr FieldItem kAlerts[] = {
    {kErased, "off", kOff},
    {1, "call_alert", Tid(/*% "Call Alert" */ QT_TRID_NOOP("call-alert"))},
    {2, "transpond_alert", Tid(/*% "Transpond-Alert" */ QT_TRID_NOOP("transpond-alert"))},
    {3, "transpond_id_code", Tid(/*% "Transpond-ID Code" */ QT_TRID_NOOP("transpond-id-code"))}};

// A code of up to eight DTMF characters; a count outside 3-8 reads as empty.
constexpr F Code(const char *key, int digits, int count, Access<DtmfSettings> value, Label caption,
                 const char *control) {
    return F{.key = key,
             .form = Form::Code,
             .place = Byte(digits),
             .countAt = count,
             .value = value,
             .maxChars = 8,
             .minRead = 3,
             .maxRead = 8,
             .chars = Chars::Dtmf,
             .caption = caption,
             .control = control};
}

constexpr F kFields[] = {
    {.key = "digit_time_ms",
     .form = Form::Number,
     .place = Byte(0x0D00),
     .value = NumberAt<&DtmfSettings::timing, 0>(),
     .range = {.min = 5, .max = 20, .scale = 10},
     .fallback = 5,
     .caption = Tid(/*% "Digit Time(ms)" */ QT_TRID_NOOP("txt-1532")),
     .control = "TxtDT(0)"},
    {.key = "inter_digit_time_ms",
     .form = Form::Number,
     .place = Byte(0x0D01),
     .value = NumberAt<&DtmfSettings::timing, 1>(),
     .range = {.min = 5, .max = 20, .scale = 10},
     .fallback = 5,
     .caption = Tid(/*% "Inter Digit Time(ms)" */ QT_TRID_NOOP("txt-1533")),
     .control = "TxtDT(1)"},
    {.key = "first_digit_time_ms",
     .form = Form::Number,
     .place = Byte(0x0D02),
     .value = NumberAt<&DtmfSettings::timing, 2>(),
     .range = {.min = 5, .max = 20, .scale = 10},
     .fallback = 5,
     .caption = Tid(/*% "First Digit Time[ms]" */ QT_TRID_NOOP("txt-1503")),
     .control = "TxtDT(2)"},
    {.key = "first_digit_delay_ms",
     .form = Form::Number,
     .place = Byte(0x0D03),
     .value = NumberAt<&DtmfSettings::timing, 3>(),
     .range = {.min = 2, .max = 20, .scale = 50},
     .fallback = 2,
     .caption = Tid(/*% "First Digit Delay[ms]" */ QT_TRID_NOOP("txt-1504")),
     .control = "TxtDT(3)"},
    {.key = "qt_delay_ms",
     .form = Form::Number,
     .place = Byte(0x0D04),
     .value = NumberAt<&DtmfSettings::timing, 4>(),
     .range = {.min = 2, .max = 20, .scale = 50},
     .fallback = 2,
     .caption = Tid(/*% "Delay Time[ms]" */ QT_TRID_NOOP("delay-time-ms")),
     .control = "TxtDT(4)",
     .hidden = true},
    {.key = "d_key",
     .form = Form::Number,
     .place = Byte(0x0D05),
     .value = Number<&DtmfSettings::dKey>(),
     .items = kDCode,
     .range = {.min = 1, .max = 16, .unit = /*% "s" */ QT_TRID_NOOP("s"), .keyUnit = "s"},
     .fallback = 0,
     .control = "cboDT(0)",
     .hidden = true},
    {.key = "autodial_group",
     .form = Form::Number,
     .place = Byte(0x0D07),
     .value = Number<&DtmfSettings::autodialGroup>(),
     .range = {.min = 0, .max = 8, .offset = 1},
     .fallback = 0,
     .control = "cboDT(6)",
     .hidden = true},
    {.key = "signalling",
     .form = Form::List,
     .place = Byte(0x0D30),
     .value = Number<&DtmfSettings::signalling>(),
     .items = kSignalling,
     .fallback = 0,
     .control = "cboDT(1)",
     .hidden = true},
    {.key = "intermediate_code",
     .form = Form::List,
     .place = Byte(0x0D31),
     .value = Number<&DtmfSettings::intermediateCode>(),
     .items = kCharacters,
     .fallback = 15,
     .control = "cboDT(2)",
     .hidden = true},
    {.key = "group_code",
     .form = Form::List,
     .place = Byte(0x0D32),
     .value = Number<&DtmfSettings::groupCode>(),
     .items = kGroupCodes,
     .fallback = kErased,
     .caption = Tid(/*% "Group Code" */ QT_TRID_NOOP("group-code-dtmf-window")),
     .control = "cboDT(3)"},
    {.key = "reset_timer",
     .form = Form::Number,
     .place = Byte(0x0D33),
     .value = Number<&DtmfSettings::resetTimer>(),
     .items = kOffFirst,
     .range = {.min = 1, .max = 15, .keyUnit = "s"},
     .fallback = kErased,
     .caption = Tid(/*% "Auto Reset Timer[s]" */ QT_TRID_NOOP("auto-reset-timer-s-dtmf-window")),
     .control = "cboDT(4)"},
    {.key = "alert",
     .form = Form::List,
     .place = Byte(0x0D34),
     .value = Number<&DtmfSettings::alert>(),
     .items = kAlerts,
     .fallback = kErased,
     .caption = Tid(/*% "Alert/Transpond" */ QT_TRID_NOOP("alert-transpond")),
     .control = "cboDT(5)"},
    Code("id_code", 0x0D35, 0x0D3D, Area<&DtmfSettings::idCode>(),
         Tid(/*% "ID Code" */ QT_TRID_NOOP("id-code")), "txtDT2(0)"),
    Code("tx_stun", 0x0D40, 0x0D48, Area<&DtmfSettings::txStun>(),
         Tid(/*% "Tx Stun" */ QT_TRID_NOOP("tx-stun")), "txtDT2(1)"),
    Code("cancel_tx_stun", 0x0D4A, 0x0D49, Area<&DtmfSettings::cancelTxStun>(),
         Tid(/*% "Cancel Tx Stun" */ QT_TRID_NOOP("cancel-tx-stun-dtmf-window")), "txtDT2(2)"),
    Code("rx_tx_stun", 0x0D50, 0x0D58, Area<&DtmfSettings::rxTxStun>(),
         Tid(/*% "Rx/Tx Stun" */ QT_TRID_NOOP("rx-tx-stun")), "txtDT2(3)"),
    Code("cancel_rx_tx_stun", 0x0D5A, 0x0D59, Area<&DtmfSettings::cancelRxTxStun>(),
         Tid(/*% "Cancel Rx/Tx Stun" */ QT_TRID_NOOP("cancel-rx-tx-stun-dtmf-window")), "txtDT2(4)"),
};

} // namespace

std::span<const Field<DtmfSettings>> DtmfSettings::Table() {
    return kFields;
}

QString DtmfSettings::CodeText(const CountedCode &code) {
    const F &row = FieldNamed(Table(), "id_code");
    return velor::CodeText(code.bytes, row.chars, row.minRead, row.maxRead);
}

DtmfSettings DtmfSettings::Normalized() const {
    DtmfSettings d = *this;
    NormalizeFields(Table(), d);
    for (CountedCode &number : d.autodial)
        number = CountedCode::FromDtmf(AutodialText(number));
    return d;
}

} // namespace velor
