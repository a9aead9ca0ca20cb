#pragma once

#include "core/codeplug/memory_image.h"
#include "core/codeplug/radio_model.h"

#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>

#include <vector>

namespace velor {

// One part of the configuration whose bytes differ between the open configuration and the radio, named
// without words: a memory channel by its number and name, a record or settings region by its catalogue
// text, or a run of bytes no setting owns by its addresses. The words are made where it is shown (Part,
// Detail, DifferenceLine), in the language shown.
struct ImageDifference {
    int channel = 0;            // the memory channel (1-128); 0 for another part
    QString channelName;        // its name (either side's), trimmed; empty for none
    const char *name = nullptr; // catalogue id of a record or region ("VFO A", "DTMF"); null for bytes
    int lastAddress = 0;        // bytes: the run firstAddress..lastAddress
    // What differs within a channel: catalogue ids of the channel grid's column names and "other
    // settings", or of the one word that says the channel is on one side only ("added", "empty on the
    // radio"); empty for other parts.
    QList<const char *> detail;
    int firstAddress = 0; // the first differing byte

    // "Channel 12 (REPEAT1)", "VFO A", "DTMF", "Bytes 0x0FA0-0x0FA7"
    QString Part(int language) const;
    // "RX Freq, Name", or empty
    QString Detail(int language) const;
    bool operator==(const ImageDifference &other) const;
};

// What differs in rows 0-251 between `configuration` (what a write would send) and `radio` (what the
// radio holds), named in the radio's terms: the memory channels, the VFOs, the call channel and the
// settings regions in the order the navigation tree lists them, then bytes no setting owns, in address
// order. Empty when the radio holds the configuration.
std::vector<ImageDifference> CompareWritten(const MemoryImage &configuration, const MemoryImage &radio);

// "Channel 12 (REPEAT1): RX Freq, Name" — the part, and its detail when there is one.
QString DifferenceLine(const ImageDifference &difference, int language);

// What a change from `before` to `after` touched, in one short line for an undo or redo command:
// "Channel 12 (REPEAT1): RX Freq" (or ": added", ": deleted") for one part, "Channel 3 (A), Channel 4 (B)"
// for two or three, "Channel 1 (A) and 127 more" beyond; empty when nothing in rows 0-251 changed.
QString ChangeSummary(const MemoryImage &before, const MemoryImage &after, int language);

// What a change from `before` to `after` touched, part by part, as ChangeSummary names it.
std::vector<ImageDifference> ChangeDifferences(const MemoryImage &before, const MemoryImage &after);
// ChangeSummary of a change that touched `total` parts, of which `differences` are the first (at least
// the first one, or all when there are three or fewer).
QString SummaryOf(const std::vector<ImageDifference> &differences, int total, int language);
// The catalogue id a difference may name (a part, a column, a word of its detail) that equals `id`, so
// that a difference kept as text can be named again; nullptr for any other text.
const char *DifferenceId(QByteArrayView id);

// The one-line verdict: that the radio holds the configuration, or how many parts differ.
QString VerifySummary(const std::vector<ImageDifference> &differences, int language);

} // namespace velor
