#include "core/fleet/unit_run_log.h"

#include "core/formats/csv.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSaveFile>

namespace velor {

namespace {

const char *ResultWord(UnitResult result) {
    switch (result) {
    case UnitResult::Done:
        return "done";
    case UnitResult::Failed:
        return "failed";
    case UnitResult::Skipped:
        break;
    }
    return "skipped";
}

} // namespace

QString RunLogPath(const QString &unitsFile) {
    const QFileInfo info(unitsFile);
    QString name = info.fileName();
    if (name.endsWith(QLatin1String(".csv"), Qt::CaseInsensitive))
        name.chop(4);
    return info.dir().filePath(name + QStringLiteral("-run.csv"));
}

QByteArray RunLogHeader() {
    return csv::Line({QStringLiteral("time"), QStringLiteral("unit"), QStringLiteral("port"),
                      QStringLiteral("result"), QStringLiteral("differed")})
        .toUtf8();
}

QByteArray RunLogLine(const RunLogEntry &entry) {
    return csv::Line({entry.time.toOffsetFromUtc(entry.time.offsetFromUtc()).toString(Qt::ISODate),
                      entry.unit, entry.port, QLatin1String(ResultWord(entry.result)), entry.detail})
        .toUtf8();
}

bool AppendRunLog(const QString &path, const RunLogEntry &entry, QString *error) {
    QByteArray content;
    QFile old(path);
    if (old.exists()) {
        if (!old.open(QIODevice::ReadOnly)) {
            if (error)
                *error = old.errorString();
            return false;
        }
        content = old.readAll();
        old.close();
        if (!content.isEmpty() && !content.endsWith('\n'))
            content += "\r\n";
    }
    if (content.isEmpty())
        content = RunLogHeader();
    content += RunLogLine(entry);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size() || !file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

QList<RunLogEntry> ReadRunLog(const QByteArray &bytes) {
    QList<RunLogEntry> entries;
    const csv::Table table = csv::Read(QString::fromUtf8(bytes));
    for (const csv::Record &r : table.records) {
        if (r.fields.size() < 4)
            continue;
        RunLogEntry e;
        e.time = QDateTime::fromString(r.fields.at(0), Qt::ISODate);
        if (!e.time.isValid())
            continue; // the header, or a line that is no entry
        e.unit = r.fields.at(1);
        e.port = r.fields.at(2);
        const QString word = r.fields.at(3);
        if (word == QLatin1String("done"))
            e.result = UnitResult::Done;
        else if (word == QLatin1String("failed"))
            e.result = UnitResult::Failed;
        else if (word == QLatin1String("skipped"))
            e.result = UnitResult::Skipped;
        else
            continue;
        e.detail = r.fields.value(4);
        entries << e;
    }
    return entries;
}

QSet<QString> DoneUnits(const QList<RunLogEntry> &entries) {
    QHash<QString, UnitResult> last;
    for (const RunLogEntry &e : entries)
        last.insert(e.unit, e.result);
    QSet<QString> done;
    for (auto it = last.cbegin(); it != last.cend(); ++it)
        if (it.value() == UnitResult::Done)
            done.insert(it.key());
    return done;
}

} // namespace velor
