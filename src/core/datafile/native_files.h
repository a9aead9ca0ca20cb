#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace velor {

// File names as the system keeps them: bytes. A name in the system's encoding (UTF-8) becomes its
// text; a byte that is not part of valid UTF-8 (a name made on a Latin-1 or GBK system) becomes the
// lone low surrogate U+DC80-U+DCFF, so the name converts back to the very same bytes and a file is
// never opened or written under a name other than the one given.
QString DecodeFileName(const QByteArray &bytes);
// The bytes of a name: the inverse of DecodeFileName; any other text is written as UTF-8.
QByteArray EncodeFileName(const QString &name);
// The program's arguments as DecodeFileName reads them, so that a file name among them keeps its bytes
// (QCoreApplication::arguments() replaces what is not UTF-8).
QStringList DecodeArguments(int argc, const char *const *argv);

struct FileRead {
    bool ok = false;
    bool notRegular = false; // refused: a named pipe, a device, a folder or a socket
    QByteArray bytes;        // at most the limit
    QString systemError;     // why it could not be read
};

// Reads at most `limit` bytes of the file `path`. With `regularOnly`, what is not a regular file is
// refused before it is read (a named pipe without a writer would wait for one for ever, a device
// could give endless bytes), and it is not even opened when that is known beforehand.
FileRead ReadFileBytes(const QString &path, qint64 limit, bool regularOnly);

// Reads at most `limit` bytes from an open descriptor (standard input, a pipe) until its end.
FileRead ReadDescriptor(int fd, qint64 limit);

// Writes `content` to `path` atomically: a temporary file beside the target (in the same folder)
// replaces it only when the whole content was written and synced to disk, so a failed write leaves
// the old file whole. A link is followed and its target replaced; an existing file keeps its
// permissions. Returns the system's reason on failure, an empty string on success.
QString ReplaceFile(const QString &path, const QByteArray &content);

} // namespace velor
