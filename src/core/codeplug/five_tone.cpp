#include "core/codeplug/five_tone.h"

#include "core/i18n/tr.h"

namespace velor {

// EURO SIGNAL digit 7 is 554.0 Hz, the tone of that set between 601.0 Hz and 510.7 Hz.
constexpr std::array<FiveToneStandard, 15> kFiveToneStandards{{
    {"ZVEI1",
     {24000, 10600, 11600, 12700, 14000, 15300, 16700, 18300, 20000, 22000, 28000, 8100, 9700, 8850, 26000,
      6800}},
    {"ZVEI2",
     {24000, 10600, 11600, 12700, 14000, 15300, 16700, 18300, 20000, 22000, 8850, 8100, 7400, 6800, 9700,
      26000}},
    {"ZVEI3", {22000, 9700, 10600, 11600, 12700, 14000, 15300, 16700, 18300, 20000, 8850, 0, 0, 0, 24000, 0}},
    {"PZVEI",
     {24000, 10600, 11600, 12700, 14000, 15300, 16700, 18300, 20000, 22000, 9700, 8100, 28000, 8850, 26000,
      6800}},
    {"DZVEI",
     {22000, 9700, 10600, 11600, 12700, 14000, 15300, 16700, 18300, 20000, 8250, 7400, 26000, 8850, 24000,
      6800}},
    {"PDZVEI",
     {22000, 9700, 10600, 11600, 12700, 14000, 15300, 16700, 18300, 20000, 8250, 8860, 26000, 8560, 24000,
      0}},
    {"CCIR1",
     {19810, 11240, 11970, 12750, 13580, 14460, 15400, 16400, 17470, 18600, 24000, 9300, 22470, 9910, 21100,
      10550}},
    {"CCIR2",
     {19810, 11240, 11970, 12750, 13580, 14460, 15400, 16400, 17470, 18600, 24000, 9300, 22470, 9910, 21100,
      10550}},
    {"PCCIR",
     {19810, 11240, 11970, 12750, 13580, 14460, 15400, 16400, 17470, 18600, 10500, 9300, 24000, 9910, 21100,
      0}},
    {"EEA",
     {19810, 11240, 11970, 12750, 13580, 14460, 15400, 16400, 17470, 18600, 10550, 9300, 24000, 9910, 21100,
      22470}},
    {"EURO SIGNAL", {9798, 9031, 8325, 7674, 7074, 6520, 6010, 5540, 5107, 4708, 0, 0, 0, 0, 10629, 0}},
    {"NATEL",
     {16330, 6310, 6970, 7700, 8520, 9410, 10400, 12090, 13360, 14770, 19950, 5710, 22050, 24370, 18050,
      26940}},
    {"EIA",
     {6000, 7410, 8820, 10230, 11640, 13050, 14460, 15870, 17280, 18690, 21510, 24330, 20100, 22920, 4590,
      10910}},
    {"MODAT", {6375, 7875, 9375, 10875, 12375, 13875, 15375, 16875, 18375, 19875, 0, 0, 0, 0, 4875, 0}},
    {"CCITT",
     {4000, 6970, 7700, 8520, 9410, 12090, 13350, 14770, 16330, 18000, 19000, 20000, 21000, 22000, 23000, 0}},
}};

namespace {

using F = Field<FiveToneSettings>;

constexpr auto kStandards = [] {
    std::array<FieldItem, kFiveToneStandards.size()> items{};
    for (size_t s = 0; s < items.size(); ++s)
        items[s] = FieldItem{int(s), kFiveToneStandards[s].name, Verbatim(kFiveToneStandards[s].name)};
    return items;
}();
constexpr FieldItem kAlerts[] = {
    {kErased, "off", Tid(/*% "Off" */ QT_TRID_NOOP("off"))},
    {0, "alert_tone", Tid(/*% "Alert Tone" */ QT_TRID_NOOP("alert-tone"))},
    {1, "transpond", Tid(/*% "Transpond" */ QT_TRID_NOOP("transpond"))},
    {2, "transpond_id_code", Tid(/*% "Transpond-ID Code" */ QT_TRID_NOOP("transpond-id-code"))}};
constexpr FieldItem kResetOff[] = {{0, nullptr, Tid(/*% "Off" */ QT_TRID_NOOP("txt-1101"))}};

// A time in 10 ms steps.
constexpr F Timing(const char *key, int address, Access<FiveToneSettings> value, Label caption,
                   const char *control, bool hidden) {
    return F{.key = key,
             .form = Form::Number,
             .place = Byte(address),
             .value = value,
             .range = {.min = 0, .max = 255, .scale = 10},
             .caption = caption,
             .control = control,
             .hidden = hidden};
}

// A stun code of hexadecimal digits: ten have room, Tx stun reads counts up to 16.
constexpr F Stun(const char *key, int digits, int count, Access<FiveToneSettings> value, int maxRead,
                 Label caption, const char *control) {
    return F{.key = key,
             .form = Form::Code,
             .place = Byte(digits),
             .countAt = count,
             .value = value,
             .maxChars = CountedCode::kMaxDigits,
             .minRead = 3,
             .maxRead = maxRead,
             .chars = Chars::HexDigits,
             .caption = caption,
             .control = control};
}

constexpr F kFields[] = {
    Timing("delay_1_ms", 0x0E00, NumberAt<&FiveToneSettings::timing, 0>(),
           Tid(/*% "Delay 1[ms]" */ QT_TRID_NOOP("delay-1-ms")), "txt5ToneE(0)", false),
    Timing("delay_2_ms", 0x0E01, NumberAt<&FiveToneSettings::timing, 1>(),
           Tid(/*% "Delay 2[ms]" */ QT_TRID_NOOP("delay-2-ms")), "txt5ToneE(1)", true),
    Timing("delay_3_ms", 0x0E02, NumberAt<&FiveToneSettings::timing, 2>(),
           Tid(/*% "Delay 3[ms]" */ QT_TRID_NOOP("delay-3-ms")), "txt5ToneE(2)", true),
    Timing("end_time_ms", 0x0E03, NumberAt<&FiveToneSettings::timing, 3>(),
           Tid(/*% "End Time[ms]" */ QT_TRID_NOOP("end-time-ms")), "txt5ToneE(3)", true),
    Timing("first_digit_length_ms", 0x0E04, NumberAt<&FiveToneSettings::timing, 4>(),
           Tid(/*% "First Digit Length[ms]" */ QT_TRID_NOOP("first-digit-length-ms")), "txt5ToneE(4)", true),
    {.key = "encode_group",
     .form = Form::Number,
     .place = Byte(0x0E05),
     .value = Number<&FiveToneSettings::encodeGroup>(),
     .range = {.min = 0, .max = fivetone::kEncodeCount - 1, .offset = 1},
     .caption = Tid(/*% "5T Encode Group" */ QT_TRID_NOOP("5t-encode-group")),
     .control = "cbo5ToneS(0)",
     .hidden = true},
    {.key = "alert",
     .form = Form::List,
     .place = Byte(0x0E06),
     .value = Number<&FiveToneSettings::alert>(),
     .items = kAlerts,
     .caption = Tid(/*% "Alert Tone/Transpond" */ QT_TRID_NOOP("alert-tone-transpond")),
     .control = "cbo5ToneS(1)"},
    {.key = "reset_timer_s",
     .form = Form::Number,
     .place = Byte(0x0E07),
     .value = Number<&FiveToneSettings::resetTimer>(),
     .items = kResetOff,
     .range = {.min = 1, .max = 255},
     .caption = Tid(/*% "Auto Reset Timer [s]" */ QT_TRID_NOOP("auto-reset-timer-s")),
     .control = "txt5ToneE(6)"},
    {.key = "standard",
     .form = Form::List,
     .place = Byte(0x0E08),
     .value = Number<&FiveToneSettings::standard>(),
     .items = kStandards,
     .caption = Tid(/*% "Standard" */ QT_TRID_NOOP("standard")),
     .control = "Cbo5Tone(0)"},
    {.key = "id_code",
     .form = Form::FiveDigit,
     .place = Byte(0x0E09),
     .value = Area<&FiveToneSettings::idCode>(),
     .maxChars = 5,
     .chars = Chars::HexDigits,
     .caption = Tid(/*% "ID Code" */ QT_TRID_NOOP("id-code")),
     .control = "txt5ToneE(7)"},
    Stun("tx_stun", 0x0E60, 0x0E68, Area<&FiveToneSettings::txStun>(), 16,
         Tid(/*% "Tx Stun" */ QT_TRID_NOOP("tx-stun")), "txt5ToneE(8)"),
    Stun("cancel_tx_stun", 0x0E6A, 0x0E69, Area<&FiveToneSettings::cancelTxStun>(), 10,
         Tid(/*% "Cancel Tx Stun" */ QT_TRID_NOOP("cancel-tx-stun")), "txt5ToneE(9)"),
    Stun("rx_tx_stun", 0x0E70, 0x0E78, Area<&FiveToneSettings::rxTxStun>(), 10,
         Tid(/*% "Rx/Tx Stun" */ QT_TRID_NOOP("rx-tx-stun")), "txt5ToneE(10)"),
    Stun("cancel_rx_tx_stun", 0x0E7A, 0x0E79, Area<&FiveToneSettings::cancelRxTxStun>(), 10,
         Tid(/*% "Cancel Rx/Tx Stun" */ QT_TRID_NOOP("cancel-rx-tx-stun")), "txt5ToneE(11)"),
};

} // namespace

std::span<const Field<FiveToneSettings>> FiveToneSettings::Table() {
    return kFields;
}

FiveToneSettings FiveToneSettings::Normalized() const {
    FiveToneSettings f = *this;
    if (standard < kFiveToneStandards.size()) {
        const auto &set = kFiveToneStandards[standard].tones;
        for (size_t d = 0; d < set.size(); ++d)
            f.tones[d] = static_cast<uint16_t>(set[d]);
    }
    NormalizeFields(Table(), f);
    for (FiveDigitCode &code : f.encodeCodes)
        code = FiveDigitCode::FromText(code.Text());
    return f;
}

} // namespace velor
