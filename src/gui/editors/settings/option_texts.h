#pragma once

#include <QString>
#include <QStringList>

namespace velor {

// The captions and item lists of the optional features in one language. The options window offers them
// and the printed settings page prints the item each setting holds, so both always say the same.
// In each list the item's index is the value the window stores, unless the list says otherwise.
struct OptionTexts {
    explicit OptionTexts(int language);

    QString off, on;
    QStringList offOn;
    QStringList squelchLevels; // 0-9
    QStringList timeOuts;      // Off, then 30 s steps up to 270 s
    QStringList workModes;
    QStringList scanModes;
    QStringList steps;
    QStringList lamps;
    QStringList colors; // stored colour 1-3
    QStringList voices; // stored 0 off, 2 Chinese, 3 English
    QStringList mainWatches;
    QStringList rogerTypes; // stored type 0-9 shows as 1-10
    QStringList saveRatios;
    QStringList volumes;
    QStringList txSelects;
    QStringList voxLevels;
    QStringList voxDelays;
    QStringList msgModes;
    QStringList pttIdTypes; // MSK, DTMF

    QString squelchA, squelchB, timeOut, batterySave, workModeA, workModeB, scanMode, stepA, stepB, lamp,
        color, autoLock, voice, beep, mainWatch, priority, rogerType, saveRatio, volumeA, volumeB, txSelect,
        voxLevel, voxDelay, msgMode, powerOnMsg, displayPttId, pttCancelSq, pttIdType, bot, eot, sideTone,
        roger, mskReverse, repeater, duplex, manual;
};

// The item at `index`, or empty when the list has none there.
QString ItemText(const QStringList &items, int index);

} // namespace velor
