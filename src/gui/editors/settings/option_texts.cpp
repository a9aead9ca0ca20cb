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
        timeOuts << QString::number(s) + Tr(l, "s", "秒");
    workModes = {Tr(l, "VFO", "全频"), Tr(l, "MR", "记忆信道"), Tr(l, "CH Name", "信道名称"),
                 Tr(l, "CH Freq", "信道频率")};
    scanModes = {GetText(l, 1447), GetText(l, 1226), GetText(l, 1456)};
    steps = {QStringLiteral("2.5K"),  QStringLiteral("5K"),  QStringLiteral("6.25K"), QStringLiteral("10K"),
             QStringLiteral("12.5K"), QStringLiteral("25K"), QStringLiteral("50K"),   QStringLiteral("100K")};
    lamps = {off, GetText(l, 1105), on};
    colors = {Tr(l, "Blue", "蓝色"), Tr(l, "Orange", "橙色"), Tr(l, "Purple", "紫色")};
    voices = {Tr(l, "Off", "关"), Tr(l, "Chinese", "中文"), Tr(l, "English", "英文")};
    mainWatches = {QStringLiteral("A"), QStringLiteral("B")};
    rogerTypes = Numbers(1, 10);
    saveRatios = {QStringLiteral("1:2"), QStringLiteral("1:4"), QStringLiteral("1:8"),
                  QStringLiteral("1:16")};
    volumes = Numbers(0, 15);
    txSelects = {Tr(l, "FIXED", "固定"), Tr(l, "CALL IN", "呼入")};
    voxLevels = QStringList{off} + Numbers(1, 9);
    for (int s = 1; s <= 4; ++s)
        voxDelays << QString::number(s) + GetText(l, 1451);
    msgModes = {off, GetText(l, 1454), GetText(l, 1455)};
    pttIdTypes = {QStringLiteral("MSK"), QStringLiteral("DTMF")};

    squelchA = Tr(l, "Squelch Level-A", "静噪等级-A");
    squelchB = Tr(l, "Squelch Level-B", "静噪等级-B");
    timeOut = Tr(l, "Time-out Time", "超时计时器");
    batterySave = GetText(l, 1415);
    workModeA = Tr(l, "Work Mode", "工作模式") + QStringLiteral("-A");
    workModeB = Tr(l, "Work Mode", "工作模式") + QStringLiteral("-B");
    scanMode = GetText(l, 1430);
    stepA = Tr(l, "VFO-VHF Step", "A段全频步进");
    stepB = Tr(l, "VFO-UHF Step", "B段全频步进");
    lamp = GetText(l, 1409);
    color = Tr(l, "BackColor", "背光颜色");
    autoLock = Tr(l, "Auto KeyLock", "自动键盘锁");
    voice = Tr(l, "Voice Announce", "语音报号");
    beep = GetText(l, 1414);
    mainWatch = Tr(l, "Main Watch", "主守侯频段");
    priority = Tr(l, "Priority CH.", "优先信道");
    rogerType = Tr(l, "Roger Tone", "发射结束提示音");
    saveRatio = Tr(l, "Save Bias", "省电比例");
    volumeA = QStringLiteral("Volume-A");
    volumeB = QStringLiteral("Volume-B");
    txSelect = Tr(l, "TX Select", "发射选择");
    voxLevel = GetText(l, 1431);
    voxDelay = GetText(l, 1432);
    msgMode = GetText(l, 1436);
    powerOnMsg = GetText(l, 1439);
    displayPttId = Tr(l, "Dis.PTT", "显示PTT");
    pttCancelSq = Tr(l, "PTT Cancel SQ", "PTT取消编码静噪");
    pttIdType = Tr(l, "PttID Type", "PttID 类型");
    bot = Tr(l, "BOT", "发射开始");
    eot = Tr(l, "EOT", "发射结束");
    sideTone = Tr(l, "DTMF SideTone", "DTMF 侧音");
    roger = Tr(l, "Roger Tone", "结束提示音");
    mskReverse = Tr(l, "MSK Reverse", "MSK发码反向");
    repeater = Tr(l, "Repeater", "中继功能");
    duplex = QStringLiteral("Duplex");
    manual = Tr(l, "Manul", "手动设置");
}

QString ItemText(const QStringList &items, int index) {
    return index >= 0 && index < items.size() ? items[index] : QString();
}

} // namespace velor
