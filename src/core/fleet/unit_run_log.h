#pragma once

// The log of a programming run over a units table: one CSV line per radio attempt (time, unit, port,
// result, what differed or why it failed), kept beside the units file so that a run stopped part way can
// be taken up again where it stopped.

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QSet>
#include <QString>

namespace velor {

// What became of one radio; the log writes the words in brackets, whatever the program's language.
enum class UnitResult {
    Done,    // written and read back equal ("done")
    Failed,  // the write or the read back failed, or the radio differed ("failed")
    Skipped, // the person went on to the next radio ("skipped")
};

struct RunLogEntry {
    QDateTime time;
    QString unit;
    QString port;
    UnitResult result = UnitResult::Done;
    QString detail; // what differed, or why it failed
};

// The log of the units file `unitsFile`: in its folder, its name with "-run.csv" for ".csv" ("fleet.csv"
// gives "fleet-run.csv").
QString RunLogPath(const QString &unitsFile);

// The log's header line.
QByteArray RunLogHeader();
// One entry as a line of the log (time as ISO 8601 with the offset from UTC, CRLF line end).
QByteArray RunLogLine(const RunLogEntry &entry);
// Adds an entry to the log at `path`, with the header when the file is new. The file is replaced whole
// (written beside it, then renamed), so a failure leaves the log as it was; false with the system's
// reason in `error`.
bool AppendRunLog(const QString &path, const RunLogEntry &entry, QString *error = nullptr);
// The entries of a log; lines that are not entries are passed over.
QList<RunLogEntry> ReadRunLog(const QByteArray &bytes);
// The units whose last entry in the log says done: a run taken up again goes on with the others.
QSet<QString> DoneUnits(const QList<RunLogEntry> &entries);

} // namespace velor
