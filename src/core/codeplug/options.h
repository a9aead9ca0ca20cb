#pragma once

#include "core/codeplug/channel_codec.h"
#include "core/codeplug/field_io.h"
#include "core/codeplug/field_table.h"

#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <span>

namespace velor {

// The optional features: option bytes 0x0C60-0x0C6F, the power-on PIN and message 0x0C70-0x0C7F and the
// PTT ID codes 0x0C80-0x0C8F. The stun bits (0x0C62 bits 6-7) and the side-key bits of 0x0C69 belong to
// Stun and KeyAssignment; bits no setting names (0x0C61 bit 3, 0x0C65 bits 4-5, 0x0C69 bits 2 and 6-7,
// 0x0C6A bits 0-2, 0x0C6B, 0x0C6E bits 3 and 6-7) are not part of any region and stay as they are.
// Values are stored values (a default Options holds those of a new image); what each field stores, its
// values and their texts are the rows of Table(). Normalized() gives them as the dialog shows them.
struct Options : FixedRegion<Options> {
    // The image rows the region lies in: options, power-on password and message, PTT ID codes.
    static constexpr ImageRange kRows{0x0C60, 0x0C8F};
    uint8_t workModeA = 0;
    bool mskReverse = false;
    bool roger = false;
    uint8_t workModeB = 0;
    bool displayPttId = true;
    bool pttCancelSq = true;
    uint8_t scanMode = 0;
    bool autoLock = false;
    uint8_t lamp = 1;
    uint8_t color = 1;
    uint8_t voice = 0;
    bool beep = true;
    bool batterySave = true;
    uint8_t msgMode = 2;
    uint8_t squelchA = 4;
    uint8_t squelchB = 4;
    uint8_t timeOut = 2;
    uint8_t voxLevel = 0;
    bool repeater = false;
    bool manual = true;
    uint8_t voxDelay = 1;
    uint8_t stepA = 3;
    uint8_t stepB = 3;
    uint8_t pttIdType = 0;
    bool sideTone = true;
    uint8_t mainWatch = 0;
    uint8_t rogerType = 0;
    uint8_t channelReference = 0; // erased with the channel it names
    uint8_t priorityChannel = 0xFF;
    uint8_t saveRatio = 0;
    bool duplex = false;
    uint8_t txSelect = 0;
    uint8_t volumeA = 15;
    uint8_t volumeB = 15;
    TextBytes<8> pin = TextBytes<8>::FromText(QStringLiteral("000000")); // two spare bytes after it
    TextBytes<8> powerOnMessage = TextBytes<8>::FromText(QStringLiteral("MERIDOX")); // one spare byte
    std::array<uint8_t, 16> pttIdCodes = Filled<16, uint8_t>(0xFF); // the PTT ID row, read by type

    // Every field of the optional features, in the order of the configuration text.
    static std::span<const Field<Options>> Table();
    template <class Self, class Io> static void Fields(Self &o, Io &&io) { TableFields(Table(), o, io); }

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
    // replaced by their rows' fallbacks, the save ratio read from bits 0-1 and written to bits 0-2, the
    // PIN, the message and the PTT ID codes rewritten from their texts.
    Options Normalized() const;
    bool operator==(const Options &) const = default;
};

} // namespace velor
