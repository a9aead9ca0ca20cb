#pragma once

// A units table: one configuration written to several radios, each with its own identity. A CSV text with
// a header row; the column "unit" names each radio (its data file and its lines in the run log are named
// after it) and the identity columns give the values that radio gets. A value obeys the rule of its
// settings field; an empty cell keeps the configuration's value.

#include "core/codeplug/memory_image.h"
#include "core/formats/yaml_io.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <span>

namespace velor {

// A units table is a few dozen lines; a larger text is refused unread.
constexpr qsizetype kMaxUnitsTableBytes = 1024 * 1024;

// The columns of a units table, in the order a new table lists them.
enum class UnitColumn { Unit, DtmfId, FiveToneId, MskId, Message, PttBot, PttEot };

// The column's name in the header: "unit", "dtmf_id", ...
const char *UnitColumnName(UnitColumn column);
// Every column, in the order above.
std::span<const UnitColumn> UnitColumns();
// The column named `name` (as the header writes it, spaces around it ignored); nullopt for another name.
std::optional<UnitColumn> UnitColumnNamed(const QString &name);

// Why a units table, or a cell of it, was refused. The front ends word it.
enum class UnitProblem {
    TooLarge,       // the text is larger than kMaxUnitsTableBytes
    NotCsv,         // a quoted field is still open at the end of the text
    NoHeader,       // the text has no line at all
    NoUnitColumn,   // the header has no "unit" column
    UnknownColumn,  // a header cell names no column of the table (`text` holds it)
    RepeatedColumn, // a column named twice in the header (`text`)
    ExtraCells,     // a line has more cells than the header
    NoUnits,        // no line after the header
    EmptyUnit,      // a line without a unit name
    BadUnitName,    // a unit name that cannot be a file name (`text`)
    DuplicateUnit,  // a unit named before, in any case (`text`; `otherLine` the line it was named on)
    BadValue,       // a value its field does not take (`value` says why)
};

// One refusal: where it is (line and column 1-based; 0 when the refusal is not tied to one) and what.
struct UnitRefusal {
    int line = 0;
    int column = 0;
    UnitProblem problem = UnitProblem::NotCsv;
    QString text;       // the header cell or unit name concerned, shortened for a message
    int otherLine = 0;  // DuplicateUnit: the line the name was first given on
    yaml::Reason value; // BadValue: the field's own reason
};

// The cell of one identity column of a unit.
struct UnitValue {
    UnitColumn column = UnitColumn::DtmfId;
    int cell = 0; // the cell's column in the file (1-based)
    QString text;
};

// One radio of the table.
struct Unit {
    int line = 0;
    QString name;
    QList<UnitValue> values; // the identity cells that are not empty, in header order
};

struct UnitsTable {
    QList<UnitColumn> columns; // the header's columns, in its order
    QList<Unit> units;         // in file order
    QList<UnitRefusal> refusals;

    bool Refused() const { return !refusals.isEmpty(); }
    // The unit named `name` (exactly), or nullptr.
    const Unit *Find(const QString &name) const;
};

// True when `name` can be a data file's name on any system the program runs on: not empty, at most 64
// characters, no path separator, no character Windows refuses (< > : " / \ | ? * and control
// characters), not starting with a dot or a space, not ending with a dot or a space, and none of the
// device names Windows reserves (CON, PRN, AUX, NUL, COM1-9, LPT1-9), with or without an extension.
bool IsUnitFileName(const QString &name);

// Reads a units table (UTF-8, with or without a byte order mark) and checks every value against `base`,
// the configuration the units are made from (the PTT ID codes are judged in the coding of its PTT ID
// type). Every refusal is listed, in file order; a table with refusals must not be used.
UnitsTable ReadUnitsTable(const QByteArray &bytes, const MemoryImage &base);

// The configuration of one unit: `base` with the unit's values set and every other byte as it was.
// With refusals (a value `base` does not take) the image is `base` and nothing is set.
struct UnitImage {
    MemoryImage image;
    QList<UnitRefusal> refusals;
};
UnitImage ApplyUnit(const MemoryImage &base, const Unit &unit);

// The table as CSV text (the header, then one line per unit, CRLF line ends), as the GUI saves typed rows.
QByteArray WriteUnitsTable(const QList<UnitColumn> &columns, const QList<QStringList> &rows);

} // namespace velor
