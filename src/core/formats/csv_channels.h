#pragma once

#include "core/codeplug/channel.h"
#include "core/codeplug/decimal.h"
#include "core/codeplug/field_values.h"
#include "core/codeplug/memory_image.h"
#include "core/i18n/reason.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace velor {

// A channel list of 128 rows is a few kilobytes; an import refuses text larger than this.
constexpr qsizetype kMaxChannelsCsvBytes = 1024 * 1024;

// The columns of the channel CSV that radio owners exchange between programming tools, in the order
// export writes them.
const QStringList &CsvChannelColumns();

// The channels in use as CSV text: UTF-8, CRLF line ends, the header, then one row per channel in
// channel order. Frequencies and offsets are in MHz with six decimals.
QByteArray ExportChannelsCsv(const MemoryImage &image, const BandLimits &bands);

// Something an import has to tell about one row: why it was skipped, or which of its values were stored
// changed (a name upper-cased, cut or without the characters the radio cannot show, a frequency moved
// onto the radio's steps). A value of the file is repeated shortened to a few dozen characters. The
// words are made where the note is shown.
struct CsvNote {
    int line = 0;     // the line of the file the row starts on
    int location = 0; // 0 when the row has no readable Location
    bool skipped = false;
    Reason reason;

    // "line 7, Location 5: skipped: 150.000000 MHz is outside 144–146 / 430–440 MHz" (language 0 English,
    // 1 Chinese)
    QString Text(int language) const;
};

struct CsvImport {
    bool readable = false; // false: the text is not a channel CSV at all and `error` says why
    Reason error;
    MemoryImage image;    // the base with the imported channels
    int imported = 0;     // rows imported
    int skipped = 0;      // rows skipped
    int outsideBands = 0; // of them, rows with a frequency outside the bands
    QList<CsvNote> notes;
};

// Imports channel rows into a copy of `base`, whose band limits are `bands`. Columns are found by their
// header name in any order; a missing column (or an empty cell) takes its default. Each good row replaces
// the channel at its Location; the fields the CSV has no column for are kept from the base channel at
// that Location, or are the grid's new-channel defaults when it is empty. With `replace` every channel
// not imported is emptied. A bad row is skipped and noted; the result is not readable (and its image
// the base) only when the text is not CSV or has no Location and Frequency columns.
CsvImport ImportChannelsCsv(const QByteArray &bytes, const MemoryImage &base, const BandLimits &bands,
                            bool replace);

// The name a text is stored as in a channel, as an imported Name cell is: upper case, only the characters
// the radio's names can hold, at most eight of them, no trailing spaces.
QString StoredChannelName(const QString &text);
// A name as the grid stores every name it is given: padded with spaces to six characters (an empty name
// stays empty).
ChannelName GridChannelName(const QString &name);

// One data row of a channel CSV read for its values alone, whatever its Location and the bands: what a
// list of repeaters written in this format gives.
struct CsvRowValues {
    int line = 0;              // the line of the file the row starts on
    Reason refusal;            // not set when the row was read; otherwise why not
    Decimal rx;                // MHz
    std::optional<Decimal> tx; // MHz; none for Duplex "off"
    Tone rxTone;
    Tone txTone;
    bool wide = true;
    QString name;    // the Name cell as written, without trailing spaces
    QString comment; // the Comment cell
};

struct CsvRows {
    bool readable = false; // false: the text is not a channel CSV at all and `error` says why
    Reason error;
    QList<CsvRowValues> rows;
};

// Reads every data row of a channel CSV of at most `maxBytes` bytes. A row that cannot be read is kept
// with its refusal.
CsvRows ReadChannelsCsvRows(const QByteArray &bytes, qsizetype maxBytes);

} // namespace velor
