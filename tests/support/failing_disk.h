#pragma once
// Places where saving fails the way it does on a real machine: a read-only folder and a full disk.
// Where the test process may mount a small memory file system (root in a container or on a build
// machine), the failures are real ones of the kernel; elsewhere a folder without write permission and
// a file-size limit (the kernel's EFBIG) stand in, which fail the same system calls.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QtTest>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace velor::test {

// A folder holding one file, `Old()`, that cannot be replaced or added to.
class ReadOnlyFolder {
public:
    // `folder` must not exist yet; `oldContent` goes into the file that must survive.
    ReadOnlyFolder(const QString &folder, const QByteArray &oldContent) : path(folder) {
        if (!QDir().mkpath(path))
            return;
        mounted = ::mount("tmpfs", QFile::encodeName(path).constData(), "tmpfs", 0, "size=64k") == 0;
        if (!Write(Old(), oldContent))
            return;
        if (mounted) {
            ready = ::mount(nullptr, QFile::encodeName(path).constData(), nullptr, MS_REMOUNT | MS_RDONLY,
                            nullptr) == 0;
        } else if (::geteuid() != 0) {
            // Without the right to mount, permissions do it, except for root, who ignores them; root
            // may still mark the folder immutable.
            ready = ::chmod(QFile::encodeName(path).constData(), 0555) == 0;
        } else {
            ready = immutable = SetImmutable(true);
        }
    }
    ~ReadOnlyFolder() {
        if (mounted)
            ::umount2(QFile::encodeName(path).constData(), MNT_DETACH);
        else if (immutable)
            SetImmutable(false);
        else
            ::chmod(QFile::encodeName(path).constData(), 0755);
    }
    ReadOnlyFolder(const ReadOnlyFolder &) = delete;
    ReadOnlyFolder &operator=(const ReadOnlyFolder &) = delete;

    // False when this machine offers no way to make a folder read-only for this process.
    bool Ready() const { return ready; }
    QString Old() const { return path + QStringLiteral("/old.dat"); }
    QString Folder() const { return path; }

private:
    bool SetImmutable(bool on) const {
        const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY);
        if (fd < 0)
            return false;
        int flags = 0;
        bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        if (done) {
            flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
            done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        }
        ::close(fd);
        return done;
    }
    static bool Write(const QString &file, const QByteArray &bytes) {
        QFile f(file);
        return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size() && f.flush();
    }
    QString path;
    bool mounted = false;
    bool immutable = false;
    bool ready = false;
};

// A folder holding one file, `Old()`, on a disk with no space left. Where nothing can be mounted, a
// file-size limit of zero for this process and the processes it starts fails every write the same way
// a full disk does (writes fail, the file stays short); `Limit` holds it for a scope.
class FullDisk {
public:
    FullDisk(const QString &folder, const QByteArray &oldContent) : path(folder) {
        if (!QDir().mkpath(path))
            return;
        real = ::mount("tmpfs", QFile::encodeName(path).constData(), "tmpfs", 0, "size=16k") == 0;
        QFile old(Old());
        if (!old.open(QIODevice::WriteOnly) || old.write(oldContent) != oldContent.size() || !old.flush())
            return;
        old.close();
        if (real) {
            // Fill every block that is left.
            QFile filler(path + QStringLiteral("/filler"));
            if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
                return;
            const QByteArray block(512, 'x');
            while (filler.write(block) == block.size()) {
            }
        }
        ready = true;
    }
    ~FullDisk() {
        if (real)
            ::umount2(QFile::encodeName(path).constData(), MNT_DETACH);
    }
    FullDisk(const FullDisk &) = delete;
    FullDisk &operator=(const FullDisk &) = delete;

    bool Ready() const { return ready; }
    // True when the disk is a real full file system, false when the size limit stands in.
    bool Real() const { return real; }
    QString Old() const { return path + QStringLiteral("/old.dat"); }

    // While it lives, writes fail as on a full disk: nothing (the disk is really full) or a file-size
    // limit of zero, with the limit's signal ignored so a write returns EFBIG instead of ending the
    // process. Processes started meanwhile inherit the limit.
    class Limit {
    public:
        explicit Limit(const FullDisk &disk) : active(!disk.real) {
            if (!active)
                return;
            ::getrlimit(RLIMIT_FSIZE, &saved);
            oldHandler = std::signal(SIGXFSZ, SIG_IGN);
            rlimit zero = saved;
            zero.rlim_cur = 0;
            ::setrlimit(RLIMIT_FSIZE, &zero);
        }
        ~Limit() {
            if (!active)
                return;
            ::setrlimit(RLIMIT_FSIZE, &saved);
            std::signal(SIGXFSZ, oldHandler);
        }
        Limit(const Limit &) = delete;
        Limit &operator=(const Limit &) = delete;

    private:
        bool active;
        rlimit saved{};
        void (*oldHandler)(int) = SIG_DFL;
    };

private:
    QString path;
    bool real = false;
    bool ready = false;
};

// Runs `check(oldFile, reason)` on a read-only folder (where this machine can make one) and on a full
// disk, each holding `old` in `oldFile`, under `base` (a path that does not exist yet). `reason` is a
// part of the system's description the failure must show (empty where it varies).
template <class Check> void OnFailingDisks(const QString &base, const QByteArray &old, Check check) {
    {
        const ReadOnlyFolder folder(base + QStringLiteral("/readonly"), old);
        if (folder.Ready())
            check(folder.Old(), QString());
        else
            qWarning("no way to make a read-only folder here: that case is not run");
        if (QTest::currentTestFailed())
            return;
    }
    const FullDisk disk(base + QStringLiteral("/full"), old);
    QVERIFY(disk.Ready());
    const FullDisk::Limit limit(disk);
    check(disk.Old(), disk.Real() ? QStringLiteral("space") : QStringLiteral("too large"));
}

} // namespace velor::test
