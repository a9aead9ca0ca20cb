#pragma once

#include "core/codeplug/image_compare.h"
#include "core/datafile/backups.h"

#include <QDateTime>
#include <QString>

#include <optional>
#include <vector>

namespace velor {

// The history of the configurations the radio has had: the backups of a folder with what made each one,
// the port of its transfer and what changed against the one before it. What a backup changed is kept in
// the folder's index (index.json), so the list opens without reading the files; a file the index does not
// know yet (or whose predecessor was deleted) is read once and the index brought up to date.

struct BackupEntry {
    QString path;   // the data file
    QDateTime when; // the time in its name
    BackupKind kind = BackupKind::Read;
    QString port;                         // the serial port of the transfer; empty for none or not known
    bool first = false;                   // the oldest backup: nothing before it to compare with
    bool readable = true;                 // false when the file (or the one before it) could not be read
    int changeCount = 0;                  // how many parts changed against the backup before it
    std::vector<ImageDifference> changes; // the first of them (up to three)

    // One line for the list: "Channel 12 (RPT12): RX Freq", "no change", "the oldest backup".
    QString Summary(int language) const;
};

// What made a backup, in `language`: "after a read", "before a write", "before a band change", "before an
// import".
QString BackupKindText(BackupKind kind, int language);
// The word a backup's name and the command line use: "read", "write", "model", "import".
QString BackupKindKey(BackupKind kind);
// The kind and time a backup's file name gives; nullopt for a file that is not a backup.
std::optional<std::pair<BackupKind, QDateTime>> BackupNameParts(const QString &path);

// The backups of `folder`, newest first (the order ListBackups gives, reversed), with the index brought up
// to date.
std::vector<BackupEntry> BackupHistory(const QString &folder = BackupFolder());
// Records the port of the backup just written at `path` and brings the index up to date.
void NoteBackup(const QString &folder, const QString &path, const QString &port);
// Deletes a backup; the one after it is then compared with the one before it. False when it could not be
// deleted.
bool DeleteBackup(const QString &path);

} // namespace velor
