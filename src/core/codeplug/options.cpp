#include "core/codeplug/options.h"

#include "core/codeplug/option_fields.h"
#include "core/i18n/tr.h"

namespace velor {

namespace {
constexpr int kBot = opt::kBotCode - opt::kPttIdCodes;
constexpr int kEot = opt::kEotCode - opt::kPttIdCodes;
constexpr int kBotLength = opt::kBotLength - opt::kPttIdCodes;
constexpr int kEotLength = opt::kEotLength - opt::kPttIdCodes;
constexpr int kMskCodeSize = 6;

using F = Field<Options>;

constexpr Label kOff = Tid(/*% "Off" */ QT_TRID_NOOP("txt-1101"));
constexpr FieldItem kOffFirst[] = {{0, "off", kOff}};
constexpr FieldItem kNone[] = {{kErased, "none", Tid(/*% "None" */ QT_TRID_NOOP("none-field-values"))}};
constexpr FieldItem kWorkModes[] = {{0, "vfo", Tid(/*% "VFO" */ QT_TRID_NOOP("txt-1245"))},
                                    {1, "mr", Tid(/*% "MR" */ QT_TRID_NOOP("mr"))},
                                    {2, "channel_name", Tid(/*% "CH Name" */ QT_TRID_NOOP("ch-name"))},
                                    {3, "channel_frequency", Tid(/*% "CH Freq" */ QT_TRID_NOOP("ch-freq"))}};
constexpr FieldItem kScanModes[] = {{0, "time", Tid(/*% "Time" */ QT_TRID_NOOP("txt-1447"))},
                                    {1, "carrier", Tid(/*% "Carrier" */ QT_TRID_NOOP("txt-1226"))},
                                    {2, "seek", Tid(/*% "Seek" */ QT_TRID_NOOP("txt-1456"))}};
constexpr FieldItem kSteps[] = {{0, "2.5k", Verbatim("2.5K")},   {1, "5k", Verbatim("5K")},
                                {2, "6.25k", Verbatim("6.25K")}, {3, "10k", Verbatim("10K")},
                                {4, "12.5k", Verbatim("12.5K")}, {5, "25k", Verbatim("25K")},
                                {6, "50k", Verbatim("50K")},     {7, "100k", Verbatim("100K")}};
constexpr FieldItem kBacklight[] = {{0, "off", kOff},
                                    {1, "auto", Tid(/*% "Auto" */ QT_TRID_NOOP("txt-1105"))},
                                    {2, "on", Tid(/*% "On" */ QT_TRID_NOOP("txt-1100"))}};
constexpr FieldItem kColors[] = {{1, "blue", Tid(/*% "Blue" */ QT_TRID_NOOP("blue"))},
                                 {2, "orange", Tid(/*% "Orange" */ QT_TRID_NOOP("orange"))},
                                 {3, "purple", Tid(/*% "Purple" */ QT_TRID_NOOP("purple"))}};
constexpr FieldItem kVoices[] = {{0, "off", kOff},
                                 {2, "chinese", Tid(/*% "Chinese" */ QT_TRID_NOOP("chinese"))},
                                 {3, "english", Tid(/*% "English" */ QT_TRID_NOOP("english"))}};
constexpr FieldItem kMainWatch[] = {{0, "a", Verbatim("A")}, {1, "b", Verbatim("B")}};
constexpr FieldItem kSaveRatios[] = {{0, "1:2", Verbatim("1:2")},
                                     {1, "1:4", Verbatim("1:4")},
                                     {2, "1:8", Verbatim("1:8")},
                                     {3, "1:16", Verbatim("1:16")}};
constexpr FieldItem kTxSelect[] = {{0, "fixed", Tid(/*% "FIXED" */ QT_TRID_NOOP("fixed"))},
                                   {1, "call_in", Tid(/*% "CALL IN" */ QT_TRID_NOOP("call-in"))}};
constexpr FieldItem kPowerOnDisplay[] = {{0, "off", kOff},
                                         {1, "voltage", Tid(/*% "DC" */ QT_TRID_NOOP("txt-1454"))},
                                         {2, "message", Tid(/*% "MSG" */ QT_TRID_NOOP("txt-1455"))}};
constexpr FieldItem kPttIdTypes[] = {{0, "msk", Verbatim("MSK")}, {1, "dtmf", Verbatim("DTMF")}};

constexpr F kFields[] = {
    {.key = "squelch_a",
     .form = Form::Number,
     .place = {0x0C63, 0, 4},
     .value = Number<&Options::squelchA>(),
     .range = {.min = 0, .max = 9},
     .fallback = 5,
     .caption = Tid(/*% "Squelch Level-A" */ QT_TRID_NOOP("squelch-level-a")),
     .tip = /*% "Squelch level of band A, 0-9: how strong a signal must be before the speaker opens. "
                "Higher levels keep weak signals and noise out; 0 lets everything through." */
     QT_TRID_NOOP("squelch-level-of-band-a-0-9-how-strong-a"),
     .control = "cboSqLevel",
     .group = Group::Main},
    {.key = "squelch_b",
     .form = Form::Number,
     .place = {0x0C63, 4, 4},
     .value = Number<&Options::squelchB>(),
     .range = {.min = 0, .max = 9},
     .fallback = 5,
     .caption = Tid(/*% "Squelch Level-B" */ QT_TRID_NOOP("squelch-level-b")),
     .tip = /*% "Squelch level of band B, 0-9: how strong a signal must be before the speaker opens. "
                "Higher levels keep weak signals and noise out; 0 lets everything through." */
     QT_TRID_NOOP("squelch-level-of-band-b-0-9-how-strong-a"),
     .control = "cboSqLevel2",
     .group = Group::Main},
    {.key = "time_out",
     .form = Form::Number,
     .place = {0x0C64, 0, 8},
     .value = Number<&Options::timeOut>(),
     .items = kOffFirst,
     .range = {.min = 1, .max = 9, .scale = 30, .unit = /*% "s" */ QT_TRID_NOOP("s"), .keyUnit = "s"},
     .fallback = 0,
     .caption = Tid(/*% "Time-out Time" */ QT_TRID_NOOP("time-out-time")),
     .tip = /*% "Time-out timer: a transmission stops by itself after this time, so that a stuck PTT key "
                "does not block the channel. Off: no limit." */
     QT_TRID_NOOP("time-out-timer-a-transmission-stops-by"),
     .control = "cboToT",
     .group = Group::Main},
    {.key = "battery_save",
     .form = Form::Switch,
     .place = {0x0C62, 3, 1},
     .value = Number<&Options::batterySave>(),
     .caption = Tid(/*% "Battery Save" */ QT_TRID_NOOP("txt-1415")),
     .tip = /*% "Battery save: while nothing is received, the receiver sleeps for short periods so that "
                "the battery lasts longer. How long it sleeps is set under Save Bias." */
     QT_TRID_NOOP("battery-save-while-nothing-is-received"),
     .control = "cboBattSave",
     .group = Group::Main},
    {.key = "battery_save_ratio",
     .form = Form::List,
     .place = {0x0C6E, 0, 3}, // the dialog reads bits 0-1 and writes the ratio into bits 0-2
     .value = Number<&Options::saveRatio>(),
     .items = kSaveRatios,
     .readWidth = 2,
     .caption = Tid(/*% "Save Bias" */ QT_TRID_NOOP("save-bias")),
     .tip = /*% "Save bias, the battery save ratio: time listening to time sleeping while nothing is "
                "received. 1:2 sleeps least and answers fastest; 1:16 saves the most battery but may "
                "miss the first moment of a call. It applies while Battery Save is On." */
     QT_TRID_NOOP("save-bias-the-battery-save-ratio-time"),
     .control = "cboWTime",
     .group = Group::Main},
    {.key = "work_mode_a",
     .form = Form::List,
     .place = {0x0C60, 0, 2},
     .value = Number<&Options::workModeA>(),
     .items = kWorkModes,
     .caption = Tid(/*% "Work Mode" */ QT_TRID_NOOP("work-mode"), "-A"),
     .tip = /*% "How band A works: VFO - any frequency typed on the keypad; MR - the memory channels, "
                "shown by number; CH Name - the memory channels, shown by name; CH Freq - the memory "
                "channels, shown by frequency." */
     QT_TRID_NOOP("how-band-a-works-vfo-any-frequency-typed"),
     .control = "cboWorkModeA",
     .group = Group::Main},
    {.key = "work_mode_b",
     .form = Form::List,
     .place = {0x0C60, 4, 2},
     .value = Number<&Options::workModeB>(),
     .items = kWorkModes,
     .caption = Tid(/*% "Work Mode" */ QT_TRID_NOOP("work-mode"), "-B"),
     .tip = /*% "How band B works: VFO - any frequency typed on the keypad; MR - the memory channels, "
                "shown by number; CH Name - the memory channels, shown by name; CH Freq - the memory "
                "channels, shown by frequency." */
     QT_TRID_NOOP("how-band-b-works-vfo-any-frequency-typed"),
     .control = "cboWorkModeB",
     .group = Group::Main},
    {.key = "scan_mode",
     .form = Form::List,
     .place = {0x0C61, 0, 2},
     .value = Number<&Options::scanMode>(),
     .items = kScanModes,
     .fallback = 0,
     .caption = Tid(/*% "Scan Mode" */ QT_TRID_NOOP("txt-1430")),
     .tip = /*% "How scanning goes on after it stops on a busy channel: Time - after a few seconds; "
                "Carrier - when the signal ends; Seek - it stays on the first busy channel." */
     QT_TRID_NOOP("how-scanning-goes-on-after-it-stops-on-a"),
     .control = "cboScanModes",
     .group = Group::Main},
    {.key = "step_a",
     .form = Form::List,
     .place = {0x0C67, 0, 4},
     .value = Number<&Options::stepA>(),
     .items = kSteps,
     .fallback = 3,
     .caption = Tid(/*% "VFO-VHF Step" */ QT_TRID_NOOP("vfo-vhf-step")),
     .tip = /*% "Tuning step of band A (VHF) in VFO mode: how far one press of the arrow keys or one "
                "click of the knob moves the frequency." */
     QT_TRID_NOOP("tuning-step-of-band-a-vhf-in-vfo-mode"),
     .control = "cboVFOStep",
     .group = Group::Main},
    {.key = "step_b",
     .form = Form::List,
     .place = {0x0C67, 4, 4},
     .value = Number<&Options::stepB>(),
     .items = kSteps,
     .fallback = 3,
     .caption = Tid(/*% "VFO-UHF Step" */ QT_TRID_NOOP("vfo-uhf-step")),
     .tip = /*% "Tuning step of band B (UHF) in VFO mode: how far one press of the arrow keys or one "
                "click of the knob moves the frequency." */
     QT_TRID_NOOP("tuning-step-of-band-b-uhf-in-vfo-mode"),
     .control = "cboVFOStep1",
     .group = Group::Main},
    {.key = "backlight",
     .form = Form::List,
     .place = {0x0C61, 4, 2},
     .value = Number<&Options::lamp>(),
     .items = kBacklight,
     .fallback = 0,
     .caption = Tid(/*% "Back Light" */ QT_TRID_NOOP("txt-1409")),
     .tip = /*% "Backlight of the display and keys: Off; Auto - lights at a key press and goes out after "
                "a few seconds; On - always lit." */
     QT_TRID_NOOP("backlight-of-the-display-and-keys-off"),
     .control = "cboLamp",
     .group = Group::Main},
    {.key = "backlight_color",
     .form = Form::List,
     .place = {0x0C61, 6, 2},
     .value = Number<&Options::color>(),
     .items = kColors,
     .fallback = 1,
     .caption = Tid(/*% "BackColor" */ QT_TRID_NOOP("backcolor")),
     .tip = /*% "Colour of the backlight." */ QT_TRID_NOOP("colour-of-the-backlight"),
     .control = "cboColor",
     .group = Group::Main},
    {.key = "auto_key_lock",
     .form = Form::Switch,
     .place = {0x0C61, 2, 1},
     .value = Number<&Options::autoLock>(),
     .caption = Tid(/*% "Auto KeyLock" */ QT_TRID_NOOP("auto-keylock")),
     .tip = /*% "Locks the keypad by itself after a while without a key press, so that keys are not "
                "pressed by accident." */
     QT_TRID_NOOP("locks-the-keypad-by-itself-after-a-while"),
     .control = "cboAutoLock",
     .group = Group::Main},
    {.key = "voice",
     .form = Form::List,
     .place = {0x0C62, 0, 2},
     .value = Number<&Options::voice>(),
     .items = kVoices,
     .fallback = 0,
     .caption = Tid(/*% "Voice Announce" */ QT_TRID_NOOP("voice-announce")),
     .tip = /*% "Spoken announcements of keys and channels, in Chinese or English." */
     QT_TRID_NOOP("spoken-announcements-of-keys-and"),
     .control = "cboVoice",
     .group = Group::Main},
    {.key = "beep",
     .form = Form::Switch,
     .place = {0x0C62, 2, 1},
     .value = Number<&Options::beep>(),
     .caption = Tid(/*% "Beep" */ QT_TRID_NOOP("txt-1414")),
     .tip = /*% "A short beep at every key press." */ QT_TRID_NOOP("a-short-beep-at-every-key-press"),
     .control = "cboBeepTone",
     .group = Group::Main},
    {.key = "main_watch",
     .form = Form::List,
     .place = {0x0C6A, 3, 1},
     .value = Number<&Options::mainWatch>(),
     .items = kMainWatch,
     .caption = Tid(/*% "Main Watch" */ QT_TRID_NOOP("main-watch")),
     .tip = /*% "The main band of the two the radio watches: A or B." */
     QT_TRID_NOOP("the-main-band-of-the-two-the-radio"),
     .control = "cboMainWatch",
     .group = Group::Main},
    {.key = "priority_channel",
     .form = Form::Channel,
     .place = Byte(0x0C6D),
     .value = Number<&Options::priorityChannel>(),
     .items = kNone,
     .range = {.min = 0, .max = kChannelCount - 1, .offset = 1},
     .fallback = kErased,
     .caption = Tid(/*% "Priority CH." */ QT_TRID_NOOP("priority-ch")),
     .tip = /*% "Priority channel: while scanning, the radio checks this memory channel regularly so "
                "that a call on it is not missed. None: no priority channel. The list offers the "
                "channels in use." */
     QT_TRID_NOOP("priority-channel-while-scanning-the"),
     .control = "cboPri",
     .group = Group::Main,
     .editable = true},
    {.key = "roger_tone",
     .form = Form::Switch,
     .place = {0x0C60, 3, 1},
     .value = Number<&Options::roger>(),
     .caption = Tid(/*% "Roger Tone" */ QT_TRID_NOOP("roger-tone-option-texts")),
     .tip = /*% "Roger tone: when you release PTT the radio sends a short tone, chosen under Roger Tone "
                "on the left, so that the other side hears that you have finished." */
     QT_TRID_NOOP("roger-tone-when-you-release-ptt-the"),
     .printNote = /*% " (switch)" */ QT_TRID_NOOP("switch"),
     .control = "chkRoger",
     .group = Group::Switches},
    {.key = "roger_tone_type",
     .form = Form::Number,
     .place = {0x0C6A, 4, 4},
     .value = Number<&Options::rogerType>(),
     .range = {.min = 0, .max = 9, .offset = 1},
     .fallback = 0,
     .caption = Tid(/*% "Roger Tone" */ QT_TRID_NOOP("roger-tone")),
     .tip = /*% "Which of the ten roger tones sounds at the end of a transmission. It is sent only while "
                "the Roger Tone box on the right is ticked." */
     QT_TRID_NOOP("which-of-the-ten-roger-tones-sounds-at"),
     .control = "cboRoger",
     .group = Group::Main,
     .editable = true},
    {.key = "volume_a",
     .form = Form::Number,
     .place = {0x0C6F, 0, 4},
     .value = Number<&Options::volumeA>(),
     .range = {.min = 0, .max = 15},
     .caption = Tid(/*% "Volume-A" */ QT_TRID_NOOP("volume-a")),
     .tip = /*% "Volume of band A, 0-15." */ QT_TRID_NOOP("volume-of-band-a-0-15"),
     .control = "cboVolume",
     .group = Group::Main},
    {.key = "volume_b",
     .form = Form::Number,
     .place = {0x0C6F, 4, 4},
     .value = Number<&Options::volumeB>(),
     .range = {.min = 0, .max = 15},
     .caption = Tid(/*% "Volume-B" */ QT_TRID_NOOP("volume-b")),
     .tip = /*% "Volume of band B, 0-15." */ QT_TRID_NOOP("volume-of-band-b-0-15"),
     .control = "cboVolume2",
     .group = Group::Main},
    {.key = "tx_select",
     .form = Form::List,
     .place = {0x0C6E, 5, 1},
     .value = Number<&Options::txSelect>(),
     .items = kTxSelect,
     .caption = Tid(/*% "TX Select" */ QT_TRID_NOOP("tx-select")),
     .tip = /*% "Which band transmits: FIXED - always the main band; CALL IN - the band on which the "
                "last call came in." */
     QT_TRID_NOOP("which-band-transmits-fixed-always-the"),
     .control = "Combo1(0)",
     .group = Group::Main},
    {.key = "vox_level",
     .form = Form::Number,
     .place = {0x0C65, 0, 4},
     .value = Number<&Options::voxLevel>(),
     .items = kOffFirst,
     .range = {.min = 1, .max = 9},
     .fallback = 0,
     .caption = Tid(/*% "VOX Gain Level" */ QT_TRID_NOOP("txt-1431")),
     .tip = /*% "VOX: the radio transmits when you speak, without PTT. Off switches it off; 1-9 set how "
                "loud you must speak to start a transmission." */
     QT_TRID_NOOP("vox-the-radio-transmits-when-you-speak"),
     .control = "cboVoxLevel",
     .group = Group::Vox},
    {.key = "vox_delay",
     .form = Form::Number,
     .place = {0x0C66, 0, 8},
     .value = Number<&Options::voxDelay>(),
     .range =
         {.min = 0, .max = 3, .offset = 1, .unit = /*% "sec" */ QT_TRID_NOOP("txt-1451"), .keyUnit = "s"},
     .fallback = 1,
     .caption = Tid(/*% "VOX Delay Time" */ QT_TRID_NOOP("txt-1432")),
     .tip = /*% "How long VOX goes on transmitting after you stop speaking." */
     QT_TRID_NOOP("how-long-vox-goes-on-transmitting-after"),
     .control = "cboVoxDelay",
     .group = Group::Vox},
    {.key = "power_on_display",
     .form = Form::List,
     .place = {0x0C62, 4, 2},
     .value = Number<&Options::msgMode>(),
     .items = kPowerOnDisplay,
     .fallback = 1,
     .caption = Tid(/*% "MsgMode" */ QT_TRID_NOOP("txt-1436")),
     .tip = /*% "What the display shows at power-on: Off - nothing; DC - the battery voltage; MSG - the "
                "power-on message below." */
     QT_TRID_NOOP("what-the-display-shows-at-power-on-off"),
     .control = "cboMsgMode",
     .group = Group::PowerOn},
    {.key = "power_on_message",
     .form = Form::Text,
     .place = Byte(0x0C78),
     .value = TextArea<&Options::powerOnMessage, &Options::PowerOnMessageText, &Options::SetPowerOnMessage>(),
     .maxChars = 7,
     .caption = Tid(/*% "PowerOn Msg" */ QT_TRID_NOOP("txt-1439")),
     .tip = /*% "Text shown at power-on when MsgMode is MSG, up to 7 characters." */
     QT_TRID_NOOP("text-shown-at-power-on-when-msgmode-is"),
     .control = "txtPoweronmsg",
     .group = Group::PowerOn},
    {.key = "pin",
     .form = Form::Text,
     .place = Byte(0x0C70),
     .value = TextArea<&Options::pin, &Options::PinText, &Options::SetPin>(),
     .maxChars = 6,
     .chars = Chars::Digits,
     .caption = Tid(/*% "Password Pin" */ QT_TRID_NOOP("txt-1442")),
     .control = "txtPasswordpin",
     .group = Group::PowerOn,
     .hidden = true},
    {.key = "display_ptt_id",
     .form = Form::Switch,
     .place = {0x0C60, 6, 1},
     .value = Number<&Options::displayPttId>(),
     .caption = Tid(/*% "Dis.PTT" */ QT_TRID_NOOP("dis-ptt")),
     .tip = /*% "Display PTT ID: the radio shows the PTT ID (the BOT/EOT code) of the station it "
                "receives. The same switch stands for the power-on password: while it is on, the stored "
                "password must have six digits." */
     QT_TRID_NOOP("display-ptt-id-the-radio-shows-the-ptt"),
     .control = "chkDisPTT",
     .group = Group::PttId},
    {.key = "ptt_cancels_coded_squelch",
     .form = Form::Switch,
     .place = {0x0C60, 7, 1},
     .value = Number<&Options::pttCancelSq>(),
     .caption = Tid(/*% "PTT Cancel SQ" */ QT_TRID_NOOP("ptt-cancel-sq")),
     .tip = /*% "PTT cancels the coded squelch: pressing PTT cancels the coded squelch (CTCSS/DCS or "
                "signalling code) that keeps the speaker closed until a call with the right code arrives." */
     QT_TRID_NOOP("ptt-cancels-the-coded-squelch-pressing"),
     .control = "chkPTTCancelSQ",
     .group = Group::PttId},
    {.key = "ptt_id_type",
     .form = Form::List,
     .place = Byte(0x0C68),
     .value = Number<&Options::pttIdType>(),
     .items = kPttIdTypes,
     .fallback = 0,
     .caption = Tid(/*% "PttID Type" */ QT_TRID_NOOP("pttid-type")),
     .tip = /*% "How the PTT ID codes below are sent: MSK - up to 6 characters; DTMF - 3 to 8 digits "
                "(0-9, A-F)." */
     QT_TRID_NOOP("how-the-ptt-id-codes-below-are-sent-msk"),
     .control = "cboPttID",
     .group = Group::PttId},
    // The codes in the coding of the type above (made from the PTT ID row of the next row).
    {.key = "ptt_id_bot",
     .form = Form::Text,
     .value = Words<&Options::BotCode, &Options::SetBotCode>(),
     .caption = Tid(/*% "BOT" */ QT_TRID_NOOP("bot")),
     .tip = /*% "Code sent at the beginning of a transmission, on channels whose PTT ID is BOT or BOTH." */
     QT_TRID_NOOP("code-sent-at-the-beginning-of-a"),
     .control = "TxtBOT",
     .group = Group::PttId},
    {.key = "ptt_id_eot",
     .form = Form::Text,
     .value = Words<&Options::EotCode, &Options::SetEotCode>(),
     .caption = Tid(/*% "EOT" */ QT_TRID_NOOP("eot")),
     .tip = /*% "Code sent at the end of a transmission, on channels whose PTT ID is EOT or BOTH." */
     QT_TRID_NOOP("code-sent-at-the-end-of-a-transmission"),
     .control = "TxtEOT",
     .group = Group::PttId},
    // The PTT ID row itself: the configuration text gives it as the two codes and the bytes their coding
    // leaves (ptt_id_bot, ptt_id_eot, ptt_id_spare).
    {.key = "ptt_id_spare",
     .form = Form::Bytes,
     .place = Byte(opt::kPttIdCodes),
     .value = Area<&Options::pttIdCodes>()},
    {.key = "dtmf_side_tone",
     .form = Form::Switch,
     .place = {0x0C69, 3, 1},
     .value = Number<&Options::sideTone>(),
     .caption = Tid(/*% "DTMF SideTone" */ QT_TRID_NOOP("dtmf-sidetone")),
     .tip = /*% "DTMF side tone: you hear the DTMF tones the radio sends." */
     QT_TRID_NOOP("dtmf-side-tone-you-hear-the-dtmf-tones"),
     .control = "chkSideTone",
     .group = Group::Switches},
    {.key = "msk_reverse",
     .form = Form::Switch,
     .place = {0x0C60, 2, 1},
     .value = Number<&Options::mskReverse>(),
     .caption = Tid(/*% "MSK Reverse" */ QT_TRID_NOOP("msk-reverse")),
     .tip = /*% "MSK reverse: MSK signalling is sent with reversed polarity, for systems that need it." */
     QT_TRID_NOOP("msk-reverse-msk-signalling-is-sent-with"),
     .control = "chkDisName",
     .group = Group::Switches},
    {.key = "repeater",
     .form = Form::Switch,
     .place = {0x0C65, 6, 1},
     .value = Number<&Options::repeater>(),
     .caption = Tid(/*% "Repeater" */ QT_TRID_NOOP("repeater")),
     .tip = /*% "Repeater function: the radio retransmits what it receives." */
     QT_TRID_NOOP("repeater-function-the-radio-retransmits"),
     .control = "chkRelay",
     .group = Group::Switches},
    {.key = "duplex",
     .form = Form::Switch,
     .place = {0x0C6E, 4, 1},
     .value = Number<&Options::duplex>(),
     .caption = Tid(/*% "Duplex" */ QT_TRID_NOOP("duplex")),
     .control = "chkDuplex",
     .group = Group::Switches},
    {.key = "manual",
     .form = Form::Switch,
     .place = {0x0C65, 7, 1},
     .value = Number<&Options::manual>(),
     .caption = Tid(/*% "Manul" */ QT_TRID_NOOP("manul")),
     .tip = /*% "Manual setting: the user may change frequencies and settings on the radio's own keypad "
                "and menu. Untick it to keep the radio as this program writes it." */
     QT_TRID_NOOP("manual-setting-the-user-may-change"),
     .control = "chkManul",
     .group = Group::Switches},
    // The channel a deleted or moved channel takes with it; no control shows it.
    {.key = "channel_reference",
     .form = Form::Channel,
     .place = Byte(kChannelReference),
     .value = Number<&Options::channelReference>(),
     .items = kNone,
     .range = {.min = 0, .max = kChannelCount - 1, .offset = 1}},
};
} // namespace

std::span<const Field<Options>> Options::Table() {
    return kFields;
}

QString Options::BotCode() const {
    const std::span<const uint8_t> row(pttIdCodes);
    if (DtmfPttId())
        return opt::DtmfPttCode(row.subspan(kBot, 4), pttIdCodes[kBotLength]);
    return TextUpToErased(row.subspan(kBot, kMskCodeSize), kMskCodeSize);
}

QString Options::EotCode() const {
    const std::span<const uint8_t> row(pttIdCodes);
    if (DtmfPttId())
        return opt::DtmfPttCode(row.subspan(kEot, 4), pttIdCodes[kEotLength]);
    return TextUpToErased(row.subspan(kEot, kMskCodeSize), kMskCodeSize);
}

void Options::SetBotCode(const QString &bot) {
    const std::span<uint8_t> row(pttIdCodes);
    if (DtmfPttId())
        pttIdCodes[kBotLength] = opt::PackDtmfPttCode(row.subspan(kBot, 4), bot);
    else
        PackText(row.subspan(kBot, kMskCodeSize), bot);
}

void Options::SetEotCode(const QString &eot) {
    const std::span<uint8_t> row(pttIdCodes);
    if (DtmfPttId())
        pttIdCodes[kEotLength] = opt::PackDtmfPttCode(row.subspan(kEot, 4), eot);
    else
        PackText(row.subspan(kEot, kMskCodeSize), eot);
}

std::optional<uint8_t> Options::PriorityFromEntry(const QString &entry) {
    const QString text = entry.trimmed();
    if (text == NoneText(kEnglish) || text == NoneText(kChinese))
        return kErased;
    bool ok = false;
    const int channel = text.toInt(&ok);
    if (ok && channel >= 1 && channel <= kChannelCount)
        return static_cast<uint8_t>(channel - 1);
    return std::nullopt;
}

Options Options::Normalized() const {
    Options o = *this;
    NormalizeFields(Table(), o);
    return o;
}

} // namespace velor
