#pragma once

#include "core/i18n/reason.h"
#include "gui/editors/channels/channel_rows.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <vector>

namespace velor {

// Channel rows on the clipboard: tab-separated text whose first line holds the grid's English column
// names, one line per channel below it, so that rows move to and from spreadsheets and between two
// running programs. The columns are every one that stores a value (the hidden VOX and AutoResponse
// columns too; Option only shows the optional signalling again and stays behind).
std::vector<int> ClipboardColumns();
// The given channels (1-128) as such text, in English whatever the interface language; an empty
// channel is a line of empty fields.
QString RowsToText(const ChannelList &channels, const std::vector<int> &rows);

// Where a paste goes: the current cell, and the whole rows selected (may be empty). Lines go into the rows
// of `shown` (in order) from the first target row on: a filtered grid fills the rows it shows and leaves
// the others alone. Empty `shown`: every row.
struct PasteTarget {
    int row = 1;
    int column = 1;
    std::vector<int> selectedRows;
    std::vector<int> shown{};
};

// What a paste did.
struct PasteReport {
    bool wholeRows = false; // the text had the header line: each line replaced one channel
    int channels = 0;       // whole rows pasted
    int values = 0;         // values stored
    int refused = 0;        // values that could not be stored
    QList<Reason> reasons;  // why, each reason once
};

// Pastes text into the channels. With the header line each following line replaces one channel from the
// first selected row (or the current row) down; without it the values fill the cells from the current
// column right and from the first selected row (or the current row) down, skipping hidden columns, and
// a single value goes into every selected row. Every
// value goes through the typing rules of its column; what cannot be stored is skipped and counted.
PasteReport PasteText(ChannelList &channels, const QString &text, const PasteTarget &target,
                      const BandLimits &bands);

// The status strip's line about a paste: "3 channels pasted; 2 values not pasted: ...".
QString PasteSummary(const PasteReport &report, int language);

} // namespace velor
