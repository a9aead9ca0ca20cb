#include "core/codeplug/options.h"

#include "core/i18n/tr.h"

namespace velor {

namespace {
constexpr int kBot = opt::kBotCode - opt::kPttIdCodes;
constexpr int kEot = opt::kEotCode - opt::kPttIdCodes;
constexpr int kBotLength = opt::kBotLength - opt::kPttIdCodes;
constexpr int kEotLength = opt::kEotLength - opt::kPttIdCodes;
constexpr int kMskCodeSize = 6;

uint8_t Above(uint8_t value, int max, uint8_t substitute) {
    return value > max ? substitute : value;
}
} // namespace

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
    o.scanMode = Above(scanMode, 2, 0);
    o.lamp = Above(lamp, 2, 0);
    o.color = color == 0 ? 1 : color;
    o.voice = voice == 1 ? 0 : voice;
    o.msgMode = msgMode == 3 ? 1 : msgMode;
    o.squelchA = Above(squelchA, 9, 5);
    o.squelchB = Above(squelchB, 9, 5);
    o.timeOut = Above(timeOut, 9, 0);
    o.voxLevel = Above(voxLevel, 9, 0);
    o.voxDelay = Above(voxDelay, 3, 1);
    o.stepA = Above(stepA, 7, 3);
    o.stepB = Above(stepB, 7, 3);
    o.pttIdType = Above(pttIdType, 1, 0);
    o.rogerType = Above(rogerType, 9, 0);
    o.priorityChannel = Above(priorityChannel, kChannelCount - 1, 0xFF);
    o.saveRatio = saveRatio & 0x03;
    o.SetPin(PinText());
    o.SetPowerOnMessage(PowerOnMessageText());
    // The codes as read with the type the dialog shows, written back with it.
    o.SetBotCode(o.BotCode());
    o.SetEotCode(o.EotCode());
    return o;
}

} // namespace velor
