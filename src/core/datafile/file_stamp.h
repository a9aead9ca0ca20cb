#pragma once

#include <QByteArray>
#include <QString>

namespace velor {

// What a data file on disk held when this program opened or saved it, to tell before the next Save
// whether another window or program has written it since.
struct FileStamp {
    bool exists = false;
    qint64 size = -1;  // -1 for something that is not a regular file
    QByteArray digest; // of the content; empty for a file too large to be a data file of ours

    bool operator==(const FileStamp &) const = default;
};

// Files larger than this are told apart by their size alone: no data file comes near it.
constexpr qint64 kMaxStampedSize = 16 * 1024 * 1024;

// The stamp of `path` now. Only a regular file is read: a pipe or a device would block or never end.
FileStamp StampFile(const QString &path);

// True when the file at `path` no longer holds what `stamp` recorded (written by someone else, replaced).
// A file that is gone is no change: saving loses nothing of anyone's.
bool ChangedOnDisk(const QString &path, const FileStamp &stamp);

} // namespace velor
