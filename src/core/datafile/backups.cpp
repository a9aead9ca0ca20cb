#include "core/datafile/backups.h"

#include "core/datafile/data_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>

namespace velor {

namespace {
// Date, time to the millisecond and kind: the names sort in the order the backups were taken.
const QRegularExpression &BackupName() {
    static const QRegularExpression name(
        QStringLiteral("^\\d{4}-\\d{2}-\\d{2}_\\d{2}-\\d{2}-\\d{2}-\\d{3}_(read|write|model)\\.dat$"));
    return name;
}

QString KindName(BackupKind kind) {
    switch (kind) {
    case BackupKind::Read:
        return QStringLiteral("read");
    case BackupKind::Write:
        return QStringLiteral("write");
    case BackupKind::Model:
        return QStringLiteral("model");
    }
    return QString();
}

QString NameFor(const QDateTime &when, BackupKind kind) {
    return when.toString(QStringLiteral("yyyy-MM-dd_HH-mm-ss-zzz")) + QLatin1Char('_') + KindName(kind) +
           QStringLiteral(".dat");
}
} // namespace

QString BackupFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/backups");
}

BackupResult WriteBackup(const MemoryImage &image, BackupKind kind, const QString &folder,
                         const QDateTime &when, int keep) {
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
    PruneBackups(folder, keep);
    return result;
}

QStringList ListBackups(const QString &folder) {
    QStringList backups;
    const QFileInfoList entries =
        QDir(folder).entryInfoList({QStringLiteral("*.dat")}, QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo &entry : entries)
        if (BackupName().match(entry.fileName()).hasMatch())
            backups << entry.absoluteFilePath();
    return backups;
}

int PruneBackups(const QString &folder, int keep) {
    const QStringList backups = ListBackups(folder);
    int removed = 0;
    for (qsizetype i = 0; i + std::max(keep, 0) < backups.size(); ++i)
        if (QFile::remove(backups[i]))
            ++removed;
    return removed;
}

} // namespace velor
