#pragma once

#include "core/codeplug/channel_codec.h"
#include "core/codeplug/field_io.h"
#include "core/codeplug/option_fields.h"

#include <QString>

#include <array>
#include <cstdint>
#include <optional>

namespace velor {

// The optional features: option bytes 0x0C60-0x0C6F, the power-on PIN and message 0x0C70-0x0C7F and the
// PTT ID codes 0x0C80-0x0C8F. The stun bits (0x0C62 bits 6-7) and the side-key bits of 0x0C69 belong to
// Stun and KeyAssignment; bits no setting names (0x0C61 bit 3, 0x0C65 bits 4-5, 0x0C69 bits 2 and 6-7,
// 0x0C6A bits 0-2, 0x0C6B, 0x0C6E bits 3 and 6-7) are not part of any region and stay as they are.
// Values are stored values (a default Options holds those of a new image); Normalized() gives them as
// the dialog shows them.
struct Options : FixedRegion<Options> {
    uint8_t workModeA = 0; // 0 VFO, 1 MR, 2 channel name, 3 channel frequency
    bool mskReverse = false;
    bool roger = false;    // roger tone on
    uint8_t workModeB = 0; // as work mode A
    bool displayPttId = true;
    bool pttCancelSq = true;
    uint8_t scanMode = 0; // 0 time, 1 carrier, 2 seek
    bool autoLock = false;
    uint8_t lamp = 1;  // backlight: 0 off, 1 auto, 2 on
    uint8_t color = 1; // backlight colour: 1 blue, 2 orange, 3 purple
    uint8_t voice = 0; // 0 off, 2 Chinese, 3 English
    bool beep = true;
    bool batterySave = true;
    uint8_t msgMode = 2;  // power-on display: 0 off, 1 supply voltage, 2 message
    uint8_t squelchA = 4; // 0-9
    uint8_t squelchB = 4; // 0-9
    uint8_t timeOut = 2;  // 0 off, n = n x 30 s (1-9)
    uint8_t voxLevel = 0; // 0 off, 1-9
    bool repeater = false;
    bool manual = true;
    uint8_t voxDelay = 1; // n = n + 1 seconds (0-3)
    uint8_t stepA = 3;    // 2.5, 5, 6.25, 10, 12.5, 25, 50, 100 kHz
    uint8_t stepB = 3;
    uint8_t pttIdType = 0;          // 0 MSK, 1 DTMF: the coding of the PTT ID codes
    bool sideTone = true;           // DTMF side tone
    uint8_t mainWatch = 0;          // 0 band A, 1 band B
    uint8_t rogerType = 0;          // 0-9, shown 1-10
    uint8_t channelReference = 0;   // 0x0C6C: a channel number - 1, erased with that channel
    uint8_t priorityChannel = 0xFF; // channel number - 1 (0-127), 0xFF none
    uint8_t saveRatio = 0;          // bits 0-2: 1:2, 1:4, 1:8, 1:16
    bool duplex = false;
    uint8_t txSelect = 0;                                                // 0 fixed, 1 call-in
    uint8_t volumeA = 15;                                                // 0-15
    uint8_t volumeB = 15;                                                // 0-15
    TextBytes<8> pin = TextBytes<8>::FromText(QStringLiteral("000000")); // up to six digits, two spare bytes
    TextBytes<8> powerOnMessage = TextBytes<8>::FromText(QStringLiteral("MERIDOX")); // up to seven characters
    std::array<uint8_t, 16> pttIdCodes = Filled<16, uint8_t>(0xFF); // the PTT ID row, read by type

    template <class Self, class Io> static void Fields(Self &o, Io &&io) {
        io(opt::kWorkModeA, o.workModeA);
        io(opt::kMskReverse, o.mskReverse);
        io(opt::kRoger, o.roger);
        io(opt::kWorkModeB, o.workModeB);
        io(opt::kDisplayPttId, o.displayPttId);
        io(opt::kPttCancelSq, o.pttCancelSq);
        io(opt::kScanMode, o.scanMode);
        io(opt::kAutoLock, o.autoLock);
        io(opt::kLamp, o.lamp);
        io(opt::kColor, o.color);
        io(opt::kVoice, o.voice);
        io(opt::kBeep, o.beep);
        io(opt::kBatterySave, o.batterySave);
        io(opt::kMsgMode, o.msgMode);
        io(opt::kSquelchA, o.squelchA);
        io(opt::kSquelchB, o.squelchB);
        io(opt::kTimeOut, o.timeOut);
        io(opt::kVoxLevel, o.voxLevel);
        io(opt::kRepeater, o.repeater);
        io(opt::kManual, o.manual);
        io(opt::kVoxDelay, o.voxDelay);
        io(opt::kStepA, o.stepA);
        io(opt::kStepB, o.stepB);
        io(opt::kPttIdType, o.pttIdType);
        io(opt::kSideTone, o.sideTone);
        io(opt::kMainWatch, o.mainWatch);
        io(opt::kRogerType, o.rogerType);
        io(Byte(kChannelReference), o.channelReference);
        io(Byte(opt::kPriorityChannel), o.priorityChannel);
        io(opt::kSaveRatioWrite, o.saveRatio);
        io(opt::kDuplex, o.duplex);
        io(opt::kTxSelect, o.txSelect);
        io(opt::kVolumeA, o.volumeA);
        io(opt::kVolumeB, o.volumeB);
        io(opt::kPin, o.pin);
        io(opt::kPowerOnMsg, o.powerOnMessage);
        io(opt::kPttIdCodes, o.pttIdCodes);
    }

    // The PTT ID type as the dialog reads it: a stored value above 1 is MSK.
    bool DtmfPttId() const { return pttIdType == 1; }
    // The BOT and EOT codes in the coding of the PTT ID type: MSK up to six characters before the first
    // 0xFF; DTMF the first 3-8 (by the length byte, else 3) of eight hexadecimal digits.
    QString BotCode() const;
    QString EotCode() const;
    // Stores a code in the coding of the PTT ID type; the bytes that coding does not use stay.
    void SetBotCode(const QString &bot);
    void SetEotCode(const QString &eot);
    // The PIN (up to six characters before the first 0xFF) and the power-on message (up to seven).
    QString PinText() const { return pin.UpToErased(6); }
    QString PowerOnMessageText() const { return powerOnMessage.UpToErased(7); }
    // Stores the PIN and the message each with 0xFF after it to the end of its half of the row.
    void SetPin(const QString &text) { pin = TextBytes<8>::FromText(text); }
    void SetPowerOnMessage(const QString &text) { powerOnMessage = TextBytes<8>::FromText(text); }

    // The priority channel a typed entry names: the none word of either language is none (0xFF), a whole
    // number 1-128 that channel (stored as the number - 1); nullopt for any other entry.
    static std::optional<uint8_t> PriorityFromEntry(const QString &entry);

    // The options as the dialog writes them back when nothing was changed: stored values without an item
    // replaced as the dialog reads them (scan mode and backlight 3 -> 0, colour 0 -> blue, voice 1 -> off,
    // power-on display 3 -> voltage, squelch above 9 -> 5, time-out and VOX level above 9 -> off, VOX
    // delay above 3 -> 2 s, steps above 7 -> 10K, PTT ID type above 1 -> MSK, roger type above 9 -> 1,
    // a priority byte that names no channel -> none), the save ratio read from bits 0-1 and written to
    // bits 0-2, the PIN, the message and the PTT ID codes rewritten from their texts.
    Options Normalized() const;
    bool operator==(const Options &) const = default;
};

} // namespace velor
