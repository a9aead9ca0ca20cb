#include "core/datafile/file_stamp.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

namespace velor {

FileStamp StampFile(const QString &path) {
    FileStamp stamp;
    const QFileInfo info(path);
    if (!info.exists())
        return stamp;
    stamp.exists = true;
    if (!info.isFile())
        return stamp;
    stamp.size = info.size();
    if (stamp.size > kMaxStampedSize)
        return stamp;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return stamp; // unreadable now: told apart by the missing digest
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (hash.addData(&file))
        stamp.digest = hash.result();
    return stamp;
}

bool ChangedOnDisk(const QString &path, const FileStamp &stamp) {
    const FileStamp now = StampFile(path);
    return now.exists && !(now == stamp);
}

} // namespace velor
