#pragma once

#include "core/codeplug/memory_image.h"

#include <span>

namespace velor::opt {

// Fields of the option rows 0x0C60-0x0C8F.
constexpr Bits kWorkModeA{0x0C60, 0, 2};
constexpr Bits kMskReverse{0x0C60, 2, 1};
constexpr Bits kRoger{0x0C60, 3, 1};
constexpr Bits kWorkModeB{0x0C60, 4, 2};
constexpr Bits kDisplayPttId{0x0C60, 6, 1};
constexpr Bits kPttCancelSq{0x0C60, 7, 1};
constexpr Bits kScanMode{0x0C61, 0, 2};
constexpr Bits kAutoLock{0x0C61, 2, 1};
constexpr Bits kLamp{0x0C61, 4, 2};
constexpr Bits kColor{0x0C61, 6, 2};
constexpr Bits kVoice{0x0C62, 0, 2};
constexpr Bits kBeep{0x0C62, 2, 1};
constexpr Bits kBatterySave{0x0C62, 3, 1};
constexpr Bits kMsgMode{0x0C62, 4, 2};
constexpr Bits kTxStun{0x0C62, 6, 1};
constexpr Bits kRxStun{0x0C62, 7, 1};
constexpr Bits kSquelchA{0x0C63, 0, 4};
constexpr Bits kSquelchB{0x0C63, 4, 4};
constexpr Bits kTimeOut{0x0C64, 0, 8};
constexpr Bits kVoxLevel{0x0C65, 0, 4};
constexpr Bits kRepeater{0x0C65, 6, 1};
constexpr Bits kManual{0x0C65, 7, 1};
constexpr Bits kVoxDelay{0x0C66, 0, 8};
constexpr Bits kStepA{0x0C67, 0, 4};
constexpr Bits kStepB{0x0C67, 4, 4};
constexpr Bits kPttIdType{0x0C68, 0, 8};
constexpr Bits kSideKey{0x0C69, 0, 2}; // key assignment
constexpr Bits kSideTone{0x0C69, 3, 1};
constexpr Bits kSideKey2{0x0C69, 4, 2}; // key assignment, no visible control
constexpr Bits kMainWatch{0x0C6A, 3, 1};
constexpr Bits kRogerType{0x0C6A, 4, 4};
constexpr int kPriorityChannel = 0x0C6D;
constexpr Bits kSaveRatioRead{0x0C6E, 0, 2};
constexpr Bits kSaveRatioWrite{0x0C6E, 0, 3};
constexpr Bits kDuplex{0x0C6E, 4, 1};
constexpr Bits kTxSelect{0x0C6E, 5, 1};
constexpr Bits kVolumeA{0x0C6F, 0, 4};
constexpr Bits kVolumeB{0x0C6F, 4, 4};
constexpr int kPin = 0x0C70;        // 6 characters
constexpr int kPowerOnMsg = 0x0C78; // 7 characters
constexpr int kBotCode = 0x0C80;
constexpr int kBotLength = 0x0C87;
constexpr int kEotCode = 0x0C88;
constexpr int kEotLength = 0x0C8F;
constexpr int kPttIdCodes = 0x0C80; // the whole PTT ID row
constexpr int kMessage = 0x0C50;    // embedded message, 16 characters

// Reads up to `max` single-byte characters from `address`, stopping before the first 0xFF.
QString ReadText(const MemoryImage &image, int address, int max);
// A DTMF PTT ID code from its four digit bytes and its length (3-8, else 3).
QString DtmfPttCode(std::span<const uint8_t> digits, uint8_t length);
// Packs the code's hexadecimal digits (others dropped, at most eight) with F after them; returns the length.
uint8_t PackDtmfPttCode(std::span<uint8_t> digits, const QString &code);

} // namespace velor::opt
