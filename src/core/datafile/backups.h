#pragma once

#include "core/codeplug/memory_image.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace velor {

// Backups of the radio's image: after every completed read ("read"), before every write ("write"), before
// a change of the band models resets the configuration ("model") and before an import replaces channels or
// the whole configuration ("import") the image is kept as a data file in the user's data folder, so a bad
// write, a lost file, a reset or an import by mistake can be undone. Only the newest ones are kept. A small
// index beside them (index.json) remembers each one's port and what changed against the one before, so
// the history lists them without reading every file.

enum class BackupKind { Read, Write, Model, Import };

constexpr int kBackupsKept = 50;

// The backup folder: the application's data folder (QStandardPaths::AppDataLocation) + "/backups".
QString BackupFolder();

struct BackupResult {
    bool ok = false;
    QString path;        // the file written
    QString systemError; // why it was not
};

// Saves `image` as a data file named by the time and the kind ("2024-05-17_14-03-09-512_read.dat") in
// `folder` (created when missing), then prunes the folder to the newest `keep` backups and brings the
// index up to date; `port` is the serial port of the transfer (empty for none).
BackupResult WriteBackup(const MemoryImage &image, BackupKind kind, const QString &folder = BackupFolder(),
                         const QDateTime &when = QDateTime::currentDateTime(), int keep = kBackupsKept,
                         const QString &port = QString());

// The backups in `folder`, oldest first by the time each file was written (other files in the folder are
// not backups and stay untouched). The time in a name is the clock's when it was taken, which may have
// been set wrong; the file's own time orders them as they were made here.
QStringList ListBackups(const QString &folder);

// Deletes the oldest backups beyond the newest `keep`, never `spare` (the backup just made, whatever its
// name says); returns how many were deleted.
int PruneBackups(const QString &folder, int keep = kBackupsKept, const QString &spare = QString());

} // namespace velor
