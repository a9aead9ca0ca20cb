#pragma once

#include "core/codeplug/memory_image.h"

#include <QList>
#include <QString>

#include <vector>

namespace velor {

// What would surprise the user on the radio after a write: checked on the image about to be written, so
// the user can still go back and mend it.
struct WriteProblem {
    enum class Kind {
        RxOutsideBands, // a used channel, a VFO or the call channel receives outside both bands
        TxOutsideBands, // a used channel (or the call channel) transmits outside both bands
        EmptyPriority,  // the priority channel names a channel that is not in use
        SameChannel,    // used channels with the same frequencies and tones
    };
    Kind kind;
    QList<int> channels; // the memory channels concerned (0 for the call channel, 193/194 for VFO A/B)
    QString text;        // one line for the user, in the language asked for
};

// Every problem of the image: frequencies outside the bands first (the channels in order, each receive
// before transmit, then VFO A and B, then the call channel), then the priority channel, then channels
// that repeat each other.
std::vector<WriteProblem> CheckBeforeWrite(const MemoryImage &image, const BandLimits &bands, int language);

} // namespace velor
