#pragma once

#include "core/codeplug/channel.h"
#include "core/codeplug/decimal.h"
#include "core/codeplug/field_values.h"
#include "core/codeplug/memory_image.h"
#include "core/formats/geo_position.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

namespace velor {

// A downloaded directory of repeaters, read offline: the JSON export of the public directory (an object
// with `count` and `results`) or a channel CSV of the form the channel import reads. Reading, choosing
// and placing give values and codes; the GUI and the CLI word them.

// A whole country's export is a few megabytes; a file larger than this is refused.
constexpr qsizetype kMaxDirectoryBytes = 64 * 1024 * 1024;

enum class DirectoryFormat { Unknown, Json, Csv };

// Why a file is not a directory at all.
enum class DirectoryError {
    None,
    TooLarge,      // more than kMaxDirectoryBytes
    Empty,         // nothing but white space
    Binary,        // a NUL byte: not text
    JsonSyntax,    // JSON that does not parse: `jsonError` at `errorLine`:`errorColumn`
    NotDirectory,  // JSON, but not an object with `count` and a list `results`
    NotChannelCsv, // not JSON, and not a channel CSV either: `detail` says why
};

// What the directory says of a repeater's state; NotGiven when it says nothing.
enum class RepeaterStatus { NotGiven, OnAir, OffAir, Unknown, Other };
enum class RepeaterUse { NotGiven, Open, Closed, Private, Other };

// Why an entry's values cannot make a channel. `field` names the field of the file (JSON key or CSV
// column), `value` repeats the value, cut to kShownValue characters.
enum class EntryProblem {
    None,
    NoFrequency,  // no output frequency
    BadFrequency, // an output frequency that is not a number of MHz
    BadInput,     // an input frequency that is not a number of MHz
    BadTone,      // a tone that is not one the radio has
    CsvRow,       // a CSV row the channel import refuses; `value` is its reason
};
constexpr int kShownValue = 40;

struct RepeaterEntry {
    int number = 0;               // which entry: 1 for the first result (JSON), the line (CSV)
    Decimal output;               // MHz: what the radio receives
    std::optional<Decimal> input; // MHz: what the radio transmits; none when the directory gives none
    Tone pl;                      // the tone the repeater needs: the channel's encode
    Tone tsq;                     // the tone the repeater sends: the channel's decode
    std::optional<bool> narrow;   // the bandwidth where the directory gives one
    QString callsign;             // CSV: the Name
    QString city;
    QString landmark;
    QString notes; // CSV: the Comment
    std::optional<GeoPoint> position;
    RepeaterStatus status = RepeaterStatus::NotGiven;
    RepeaterUse use = RepeaterUse::NotGiven;
    bool analog = true;   // carries analog FM (said so, or no mode given at all)
    bool digital = false; // carries a digital mode
    EntryProblem problem = EntryProblem::None;
    QString field;
    QString value;
};

struct RepeaterDirectory {
    DirectoryFormat format = DirectoryFormat::Unknown;
    DirectoryError error = DirectoryError::None;
    QString detail;    // NotChannelCsv: the CSV reader's reason, in the language of the read; JsonSyntax: Qt's text
    int jsonError = 0; // JsonSyntax: the QJsonParseError::ParseError
    int errorLine = 0, errorColumn = 0;
    QList<RepeaterEntry> entries;
    int notEntries = 0; // JSON results that are not objects
    bool ok() const { return error == DirectoryError::None; }
};

// Reads a directory file, recognised by its content. CSV rows the channel import refuses keep its
// reason in `language` (0 English, 1 Chinese).
RepeaterDirectory ReadRepeaterDirectory(const QByteArray &bytes, int language = 0);

// Which entries to take. An entry the directory says nothing about (no status, no use) is not left out
// for it.
struct RepeaterFilter {
    std::optional<GeoPoint> near;   // sort by distance from here
    std::optional<double> radiusKm; // with `near`: only entries this close, and with a position
    bool onAirOnly = true;
    bool openOnly = false;
    bool analogOnly = true; // digital-only entries are left out; FM and digital ones are kept as FM
    QString text;           // every word in the callsign, city, landmark or notes (any case)
};

// Why a matching-so-far entry was left out, in the order the filter asks.
enum class LeftOut {
    NotOnAir,
    NotOpen,
    NotAnalog,
    TextNotFound,
    NoPosition, // a radius was given and the entry has no position
    TooFar,
    OutsideBands, // every other filter passed, but a frequency is outside the radio's bands
    Unusable,     // every other filter passed, but the entry has a problem
    kCount
};

struct RepeaterMatch {
    int entry = 0;                    // index into RepeaterDirectory::entries
    std::optional<double> distanceKm; // with a point and a position
};

struct RepeaterSelection {
    QList<RepeaterMatch> matches; // nearest first (without a point or a position: in file order, last)
    std::array<int, size_t(LeftOut::kCount)> leftOut{};
    QList<int> outsideBands; // entries left out for the bands
    QList<int> unusable;     // entries left out for their problem
    int LeftOutFor(LeftOut why) const { return leftOut[size_t(why)]; }
};

// Applies the filter and the radio's bands to the entries.
RepeaterSelection SelectRepeaters(const RepeaterDirectory &directory, const RepeaterFilter &filter,
                                  const BandLimits &bands);

// The channel an entry makes: receive on the output, transmit on the input with the offset kept exactly
// (no transmit frequency when the directory gives no input), encode the PL, decode the TSQ, narrow only
// where the directory says so, the callsign as the name, high power, in the scan list. nullopt when the
// entry has a problem or a frequency outside the bands.
std::optional<Channel> RepeaterChannel(const RepeaterEntry &entry, const BandLimits &bands);

// True when two channels hold the same receive and transmit frequencies and tones.
bool SameRepeaterChannel(const Channel &a, const Channel &b);

struct PlacedRepeater {
    int entry = 0;
    int channel = 0;
};

struct RepeaterPlacement {
    MemoryImage image;            // the base with the placed channels
    QList<PlacedRepeater> placed; // in the order given
    QList<PlacedRepeater> same;   // entries equal to a channel already there: that channel
    QList<int> notFitted;         // no free channel was left
    QList<int> beyondLimit;       // left out by the limit
    QList<int> unusable;          // entries that make no channel (a problem, outside the bands)
};

// Puts the entries (indices into the directory, in the order given) into the free channels from
// `firstChannel` on, in channel order, at most `limit` of them (negative: no limit). An entry equal to a
// channel already in use, or to one placed before it, is skipped and names that channel.
RepeaterPlacement PlaceRepeaters(const MemoryImage &base, const BandLimits &bands,
                                 const RepeaterDirectory &directory, const QList<int> &entries,
                                 int firstChannel = 1, int limit = -1);

} // namespace velor
