#include "core/datafile/backups.h"

#include "core/datafile/backup_history.h"
#include "core/datafile/data_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>

#include <algorithm>

namespace velor {

namespace {
// Date, time to the millisecond and kind: the names sort in the order the backups were taken.
const QRegularExpression &BackupName() {
    static const QRegularExpression name(
        QStringLiteral("^\\d{4}-\\d{2}-\\d{2}_\\d{2}-\\d{2}-\\d{2}-\\d{3}_(read|write|model|import)\\.dat$"));
    return name;
}

QString NameFor(const QDateTime &when, BackupKind kind) {
    return when.toString(QStringLiteral("yyyy-MM-dd_HH-mm-ss-zzz")) + QLatin1Char('_') + BackupKindKey(kind) +
           QStringLiteral(".dat");
}
} // namespace

QString BackupFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/backups");
}

BackupResult WriteBackup(const MemoryImage &image, BackupKind kind, const QString &folder,
                         const QDateTime &when, int keep, const QString &port) {
    BackupResult result;
    QDir dir(folder);
    if (folder.isEmpty() || !dir.mkpath(QStringLiteral("."))) {
        result.systemError =
            QStringLiteral("Cannot create the folder %1").arg(QDir::toNativeSeparators(folder));
        return result;
    }
    // Two backups in the same millisecond (or a clock set back) take the next free name.
    QDateTime stamp = when;
    QString path = dir.filePath(NameFor(stamp, kind));
    for (int tries = 0; QFileInfo::exists(path) && tries < 1000; ++tries) {
        stamp = stamp.addMSecs(1);
        path = dir.filePath(NameFor(stamp, kind));
    }
    const SaveResult saved = SaveDataFile(path, image);
    if (!saved.ok) {
        result.systemError = saved.systemError;
        return result;
    }
    result.ok = true;
    result.path = path;
    PruneBackups(folder, keep, path);
    NoteBackup(folder, path, port);
    return result;
}

QStringList ListBackups(const QString &folder) {
    QFileInfoList entries =
        QDir(folder).entryInfoList({QStringLiteral("*.dat")}, QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
    entries.removeIf([](const QFileInfo &e) { return !BackupName().match(e.fileName()).hasMatch(); });
    // By the file's own time, then by name for backups written within the same tick.
    std::stable_sort(entries.begin(), entries.end(), [](const QFileInfo &a, const QFileInfo &b) {
        return a.lastModified() < b.lastModified();
    });
    QStringList backups;
    for (const QFileInfo &entry : entries)
        backups << entry.absoluteFilePath();
    return backups;
}

int PruneBackups(const QString &folder, int keep, const QString &spare) {
    QStringList backups = ListBackups(folder);
    const QString spared = spare.isEmpty() ? QString() : QFileInfo(spare).absoluteFilePath();
    if (!spared.isEmpty() && backups.removeAll(spared) > 0)
        --keep; // the spared one counts among those kept
    int removed = 0;
    for (qsizetype i = 0; i + std::max(keep, 0) < backups.size(); ++i)
        if (QFile::remove(backups[i]))
            ++removed;
    return removed;
}

} // namespace velor
