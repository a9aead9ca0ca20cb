#include "gui/editors/settings/option_texts.h"

#include "core/config/texts.h"

namespace velor {

namespace {
QStringList Numbers(int from, int to) {
    QStringList items;
    for (int i = from; i <= to; ++i)
        items << QString::number(i);
    return items;
}
} // namespace

OptionTexts::OptionTexts(int l) {
    off = GetText(l, 1101);
    on = GetText(l, 1100);
    offOn = {off, on};
    squelchLevels = Numbers(0, 9);
    timeOuts = {off};
    for (int s = 30; s <= 270; s += 30)
        timeOuts << QString::number(s) + Tr(l, /*% "s" */ QT_TRID_NOOP("s"));
    workModes = {Tr(l, /*% "VFO" */ QT_TRID_NOOP("txt-1245")), Tr(l, /*% "MR" */ QT_TRID_NOOP("mr")),
                 Tr(l, /*% "CH Name" */ QT_TRID_NOOP("ch-name")),
                 Tr(l, /*% "CH Freq" */ QT_TRID_NOOP("ch-freq"))};
    scanModes = {GetText(l, 1447), GetText(l, 1226), GetText(l, 1456)};
    steps = {QStringLiteral("2.5K"),  QStringLiteral("5K"),  QStringLiteral("6.25K"), QStringLiteral("10K"),
             QStringLiteral("12.5K"), QStringLiteral("25K"), QStringLiteral("50K"),   QStringLiteral("100K")};
    lamps = {off, GetText(l, 1105), on};
    colors = {Tr(l, /*% "Blue" */ QT_TRID_NOOP("blue")), Tr(l, /*% "Orange" */ QT_TRID_NOOP("orange")),
              Tr(l, /*% "Purple" */ QT_TRID_NOOP("purple"))};
    voices = {Tr(l, /*% "Off" */ QT_TRID_NOOP("txt-1101")), Tr(l, /*% "Chinese" */ QT_TRID_NOOP("chinese")),
              Tr(l, /*% "English" */ QT_TRID_NOOP("english"))};
    mainWatches = {QStringLiteral("A"), QStringLiteral("B")};
    rogerTypes = Numbers(1, 10);
    saveRatios = {QStringLiteral("1:2"), QStringLiteral("1:4"), QStringLiteral("1:8"),
                  QStringLiteral("1:16")};
    volumes = Numbers(0, 15);
    txSelects = {Tr(l, /*% "FIXED" */ QT_TRID_NOOP("fixed")),
                 Tr(l, /*% "CALL IN" */ QT_TRID_NOOP("call-in"))};
    voxLevels = QStringList{off} + Numbers(1, 9);
    for (int s = 1; s <= 4; ++s)
        voxDelays << QString::number(s) + GetText(l, 1451);
    msgModes = {off, GetText(l, 1454), GetText(l, 1455)};
    pttIdTypes = {QStringLiteral("MSK"), QStringLiteral("DTMF")};

    squelchA = Tr(l, /*% "Squelch Level-A" */ QT_TRID_NOOP("squelch-level-a"));
    squelchB = Tr(l, /*% "Squelch Level-B" */ QT_TRID_NOOP("squelch-level-b"));
    timeOut = Tr(l, /*% "Time-out Time" */ QT_TRID_NOOP("time-out-time"));
    batterySave = GetText(l, 1415);
    workModeA = Tr(l, /*% "Work Mode" */ QT_TRID_NOOP("work-mode")) + QStringLiteral("-A");
    workModeB = Tr(l, /*% "Work Mode" */ QT_TRID_NOOP("work-mode")) + QStringLiteral("-B");
    scanMode = GetText(l, 1430);
    stepA = Tr(l, /*% "VFO-VHF Step" */ QT_TRID_NOOP("vfo-vhf-step"));
    stepB = Tr(l, /*% "VFO-UHF Step" */ QT_TRID_NOOP("vfo-uhf-step"));
    lamp = GetText(l, 1409);
    color = Tr(l, /*% "BackColor" */ QT_TRID_NOOP("backcolor"));
    autoLock = Tr(l, /*% "Auto KeyLock" */ QT_TRID_NOOP("auto-keylock"));
    voice = Tr(l, /*% "Voice Announce" */ QT_TRID_NOOP("voice-announce"));
    beep = GetText(l, 1414);
    mainWatch = Tr(l, /*% "Main Watch" */ QT_TRID_NOOP("main-watch"));
    priority = Tr(l, /*% "Priority CH." */ QT_TRID_NOOP("priority-ch"));
    rogerType = Tr(l, /*% "Roger Tone" */ QT_TRID_NOOP("roger-tone"));
    saveRatio = Tr(l, /*% "Save Bias" */ QT_TRID_NOOP("save-bias"));
    volumeA = Tr(l, /*% "Volume-A" */ QT_TRID_NOOP("volume-a"));
    volumeB = Tr(l, /*% "Volume-B" */ QT_TRID_NOOP("volume-b"));
    txSelect = Tr(l, /*% "TX Select" */ QT_TRID_NOOP("tx-select"));
    voxLevel = GetText(l, 1431);
    voxDelay = GetText(l, 1432);
    msgMode = GetText(l, 1436);
    powerOnMsg = GetText(l, 1439);
    displayPttId = Tr(l, /*% "Dis.PTT" */ QT_TRID_NOOP("dis-ptt"));
    pttCancelSq = Tr(l, /*% "PTT Cancel SQ" */ QT_TRID_NOOP("ptt-cancel-sq"));
    pttIdType = Tr(l, /*% "PttID Type" */ QT_TRID_NOOP("pttid-type"));
    bot = Tr(l, /*% "BOT" */ QT_TRID_NOOP("bot"));
    eot = Tr(l, /*% "EOT" */ QT_TRID_NOOP("eot"));
    sideTone = Tr(l, /*% "DTMF SideTone" */ QT_TRID_NOOP("dtmf-sidetone"));
    roger = Tr(l, /*% "Roger Tone" */ QT_TRID_NOOP("roger-tone-option-texts"));
    mskReverse = Tr(l, /*% "MSK Reverse" */ QT_TRID_NOOP("msk-reverse"));
    repeater = Tr(l, /*% "Repeater" */ QT_TRID_NOOP("repeater"));
    duplex = Tr(l, /*% "Duplex" */ QT_TRID_NOOP("duplex"));
    manual = Tr(l, /*% "Manul" */ QT_TRID_NOOP("manul"));
}

QString ItemText(const QStringList &items, int index) {
    return index >= 0 && index < items.size() ? items[index] : QString();
}

} // namespace velor
