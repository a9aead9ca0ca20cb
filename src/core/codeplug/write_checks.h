#pragma once

#include "core/codeplug/memory_image.h"

#include <QList>
#include <QString>

#include <cstdint>
#include <vector>

namespace velor {

// What would surprise the user on the radio after a write: checked on the image about to be written, so
// the user can still go back and mend it. A problem says what it is and where, without words; Text makes
// its line in the language shown.
struct WriteProblem {
    enum class Kind {
        RxOutsideBands, // a used channel, a VFO or the call channel receives outside both bands
        TxOutsideBands, // a used channel (or the call channel) transmits outside both bands
        EmptyPriority,  // the priority channel names a channel that is not in use
        SameChannel,    // used channels with the same frequencies and tones
    };
    Kind kind;
    QList<int> channels; // the memory channels concerned (0 for the call channel, 193/194 for VFO A/B)
    int64_t units = -1;  // outside the bands: the frequency in 10 Hz units; -2 when its digits are unreadable
    BandLimits bands;    // outside the bands: the bands it was judged against

    // One line for the user: "CH 4: TX 439.50000 MHz is outside 144–146 MHz", "The priority channel CH 7
    // is empty", "CH 3 and CH 17 have the same frequencies and tones".
    QString Text(int language) const;
};

// Every problem of the image: frequencies outside the bands first (the channels in order, each receive
// before transmit, then VFO A and B, then the call channel), then the priority channel, then channels
// that repeat each other.
std::vector<WriteProblem> CheckBeforeWrite(const MemoryImage &image, const BandLimits &bands);

} // namespace velor
