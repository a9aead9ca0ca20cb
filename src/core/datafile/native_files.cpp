#include "core/datafile/native_files.h"

#include <QFile>

#ifdef Q_OS_UNIX
#include <QRandomGenerator>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#else
#include <QFileInfo>
#include <QSaveFile>
#endif

namespace velor {

QStringList DecodeArguments(int argc, const char *const *argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << DecodeFileName(QByteArray(argv[i]));
    return arguments;
}

#ifdef Q_OS_UNIX

namespace {

// The length of the valid UTF-8 sequence at `p` (at most `n` bytes there), 0 when it is not one:
// no overlong forms, no surrogates, nothing above U+10FFFF.
int Utf8SequenceLength(const uchar *p, qsizetype n) {
    const uchar lead = p[0];
    const auto continuation = [&](qsizetype i, uchar low = 0x80, uchar high = 0xBF) {
        return i < n && p[i] >= low && p[i] <= high;
    };
    if (lead < 0x80)
        return 1;
    if (lead >= 0xC2 && lead <= 0xDF)
        return continuation(1) ? 2 : 0;
    if (lead >= 0xE0 && lead <= 0xEF) {
        const uchar low = lead == 0xE0 ? 0xA0 : 0x80;
        const uchar high = lead == 0xED ? 0x9F : 0xBF;
        return continuation(1, low, high) && continuation(2) ? 3 : 0;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        const uchar low = lead == 0xF0 ? 0x90 : 0x80;
        const uchar high = lead == 0xF4 ? 0x8F : 0xBF;
        return continuation(1, low, high) && continuation(2) && continuation(3) ? 4 : 0;
    }
    return 0;
}

QString SystemError(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

int OpenRetrying(const char *name, int flags, mode_t mode = 0) {
    int fd;
    do
        fd = ::open(name, flags, mode);
    while (fd < 0 && errno == EINTR);
    return fd;
}

// The folder part of a path, with its slash ("" for a bare name).
QByteArray FolderOf(const QByteArray &path) {
    return path.left(path.lastIndexOf('/') + 1);
}

// The file a path ends at when links are followed, also when that file does not exist yet; the path
// itself when it is no link or the links go round in a loop.
QByteArray FollowLinks(const QByteArray &path) {
    QByteArray current = path;
    for (int depth = 0; depth < 40; ++depth) {
        struct stat info {};
        if (::lstat(current.constData(), &info) != 0 || !S_ISLNK(info.st_mode))
            return current;
        QByteArray target(qMax<qsizetype>(info.st_size, 255) + 1, '\0');
        const ssize_t n = ::readlink(current.constData(), target.data(), size_t(target.size()));
        if (n <= 0 || n >= target.size())
            return current;
        target.truncate(n);
        current = target.startsWith('/') ? target : FolderOf(current) + target;
    }
    return path;
}

// Writes all of `content` to `fd`; 0 or the errno of the write that failed.
int WriteAll(int fd, const QByteArray &content) {
    qsizetype done = 0;
    while (done < content.size()) {
        const ssize_t n = ::write(fd, content.constData() + done, size_t(content.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return n < 0 ? errno : EIO;
        done += n;
    }
    return 0;
}

} // namespace

QString DecodeFileName(const QByteArray &bytes) {
    QString name;
    name.reserve(bytes.size());
    const auto *p = reinterpret_cast<const uchar *>(bytes.constData());
    const qsizetype n = bytes.size();
    qsizetype runStart = 0; // valid UTF-8 not yet converted
    qsizetype i = 0;
    while (i < n) {
        const int length = Utf8SequenceLength(p + i, n - i);
        if (length > 0) {
            i += length;
            continue;
        }
        name += QString::fromUtf8(bytes.constData() + runStart, i - runStart);
        name += QChar(char16_t(0xDC00 + p[i]));
        runStart = ++i;
    }
    name += QString::fromUtf8(bytes.constData() + runStart, n - runStart);
    return name;
}

QByteArray EncodeFileName(const QString &name) {
    QByteArray bytes;
    bytes.reserve(name.size());
    qsizetype runStart = 0; // text not yet converted
    for (qsizetype i = 0; i < name.size(); ++i) {
        const char16_t unit = name.at(i).unicode();
        if (QChar::isHighSurrogate(unit) && i + 1 < name.size() && name.at(i + 1).isLowSurrogate()) {
            ++i; // a pair: a character beyond U+FFFF
            continue;
        }
        if (unit < 0xDC80 || unit > 0xDCFF)
            continue;
        bytes += QStringView(name).mid(runStart, i - runStart).toUtf8();
        bytes += char(unit - 0xDC00);
        runStart = i + 1;
    }
    bytes += QStringView(name).mid(runStart).toUtf8();
    return bytes;
}

FileRead ReadFileBytes(const QString &path, qint64 limit, bool regularOnly) {
    FileRead result;
    const QByteArray name = EncodeFileName(path);
    struct stat info {};
    if (regularOnly && ::stat(name.constData(), &info) == 0 && !S_ISREG(info.st_mode)) {
        result.notRegular = true; // not opened: opening a device can have effects of its own
        return result;
    }
    // Without waiting for a writer, so that what took the name's place meanwhile is refused as well.
    const int fd = OpenRetrying(name.constData(), O_RDONLY | O_CLOEXEC | (regularOnly ? O_NONBLOCK : 0));
    if (fd < 0) {
        result.systemError = SystemError(errno);
        return result;
    }
    if (regularOnly) {
        if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
            ::close(fd);
            result.notRegular = true;
            return result;
        }
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    }
    result = ReadDescriptor(fd, limit);
    ::close(fd);
    return result;
}

FileRead ReadDescriptor(int fd, qint64 limit) {
    FileRead result;
    while (result.bytes.size() < limit) {
        const qsizetype before = result.bytes.size();
        const qsizetype chunk = qMin<qint64>(limit - before, 65536);
        result.bytes.resize(before + chunk);
        const ssize_t n = ::read(fd, result.bytes.data() + before, size_t(chunk));
        result.bytes.resize(before + qMax<ssize_t>(n, 0));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            result.systemError = SystemError(errno);
            return result;
        }
        if (n == 0)
            break;
    }
    result.ok = true;
    return result;
}

QString ReplaceFile(const QString &path, const QByteArray &content) {
    const QByteArray target = FollowLinks(EncodeFileName(path));
    struct stat existing {};
    const bool exists = ::stat(target.constData(), &existing) == 0;
    // A file the user may not write is not replaced behind its back, although its folder would allow it.
    if (exists && S_ISREG(existing.st_mode) && ::access(target.constData(), W_OK) != 0)
        return SystemError(errno);
    // The temporary file is created with the permissions a new file gets (the umask applies); an
    // existing file's own permissions are copied to it.
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QByteArray temporary;
    int fd = -1;
    for (int tries = 0; fd < 0 && tries < 100; ++tries) {
        temporary = target + '.';
        for (int i = 0; i < 6; ++i)
            temporary += kLetters[QRandomGenerator::global()->bounded(int(sizeof kLetters) - 1)];
        fd = OpenRetrying(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST)
            return SystemError(errno);
    }
    if (fd < 0)
        return SystemError(EEXIST);
    if (exists && S_ISREG(existing.st_mode))
        ::fchmod(fd, existing.st_mode & 07777);
    int error = WriteAll(fd, content);
    // The content must be on the disk before it replaces the old file (a full disk may show only
    // here); a file system that cannot sync says EINVAL.
    if (error == 0 && ::fsync(fd) != 0 && errno != EINVAL)
        error = errno;
    if (::close(fd) != 0 && error == 0 && errno != EINTR)
        error = errno;
    if (error == 0 && ::rename(temporary.constData(), target.constData()) != 0)
        error = errno;
    if (error != 0) {
        ::unlink(temporary.constData());
        return SystemError(error);
    }
    return QString();
}

#else

QString DecodeFileName(const QByteArray &bytes) {
    return QFile::decodeName(bytes);
}

QByteArray EncodeFileName(const QString &name) {
    return QFile::encodeName(name);
}

FileRead ReadFileBytes(const QString &path, qint64 limit, bool regularOnly) {
    FileRead result;
    const QFileInfo info(path);
    if (regularOnly && info.exists() && !info.isFile()) {
        result.notRegular = true;
        return result;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        result.systemError = file.errorString();
        return result;
    }
    result.bytes = file.read(limit);
    if (file.error() != QFileDevice::NoError) {
        result.systemError = file.errorString();
        return result;
    }
    result.ok = true;
    return result;
}

FileRead ReadDescriptor(int fd, qint64 limit) {
    FileRead result;
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly)) {
        result.systemError = file.errorString();
        return result;
    }
    result.bytes = file.read(limit);
    result.ok = file.error() == QFileDevice::NoError;
    if (!result.ok)
        result.systemError = file.errorString();
    return result;
}

QString ReplaceFile(const QString &path, const QByteArray &content) {
    QSaveFile file(path);
    // Never fall back to writing the target in place: a failed save must leave the old file whole.
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    // The content is buffered: a full disk shows only when it is flushed, and commit() does not
    // notice a failed flush of its own (it would rename the short file over the old one).
    if (file.write(content) != content.size() || !file.flush()) {
        const QString error = file.errorString();
        file.cancelWriting();
        return error;
    }
    return file.commit() ? QString() : file.errorString();
}

#endif

} // namespace velor
