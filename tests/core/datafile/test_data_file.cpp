#include "core/datafile/data_file.h"
#include "core/datafile/eliminator_codec.h"
#include "support/default_image.h"
#include "support/failing_disk.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

#include <array>
#include <chrono>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <future>
#include <sys/stat.h>
#include <unistd.h>

using namespace velor;

class TestDataFile : public QObject {
    Q_OBJECT

    QTemporaryDir dir;

    QString Path(const char *name) const { return dir.filePath(QString::fromLatin1(name)); }
    static void Put(const QString &path, const QByteArray &bytes) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // The names in a folder as the system keeps them (Qt's listing leaves out what is not UTF-8).
    static QList<QByteArray> Entries(const QByteArray &folder) {
        QList<QByteArray> names;
        if (DIR *d = ::opendir(folder.constData())) {
            while (const dirent *entry = ::readdir(d))
                if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
                    names << QByteArray(entry->d_name);
            ::closedir(d);
        }
        return names;
    }
    static unsigned Mode(const QString &path) {
        struct stat info {};
        return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode & 07777 : 0;
    }

private slots:
    void plainFileLayout() {
        MemoryImage image = test::DefaultImage();
        const QByteArray plain = PlainDataFile(image);
        QCOMPARE(plain.size(), 4112);
        QCOMPARE(plain.left(6), QByteArray("VRQFEO"));
        QCOMPARE(plain.mid(6, 10), QByteArray(10, '\xFF'));
        QCOMPARE(plain.mid(16 + 0x0C40, 6), QByteArray("ZT-K47"));
    }

    void saveAndLoadRoundTrip() {
        MemoryImage image = test::DefaultImage();
        image.Write(0x0000, {0x14, 0x60, 0x00, 0x00, 0x14, 0x60, 0x00, 0x00});
        const QString path = Path("round.dat");
        QVERIFY(SaveDataFile(path, image).ok);
        const LoadResult result = LoadDataFile(path);
        QCOMPARE(result.outcome, LoadOutcome::Ok);
        QVERIFY(result.image == image);
    }

    void randomImagesRoundTrip() {
        QRandomGenerator rng(4112);
        for (int round = 0; round < 50; ++round) {
            MemoryImage image = test::DefaultImage();
            const int changes = int(rng.bounded(4096));
            for (int i = 0; i < changes; ++i)
                image[int(rng.bounded(4096))] = static_cast<uint8_t>(rng.bounded(256));
            const LoadResult result = DecodeDataFile(EncodeDataFile(image));
            QCOMPARE(result.outcome, LoadOutcome::Ok);
            QVERIFY(result.image == image);
        }
    }

    void badFiles_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("outcome");
        QByteArray plain = PlainDataFile(test::DefaultImage());
        QByteArray uncompressed = plain;
        QTest::newRow("empty") << QByteArray() << int(LoadOutcome::Empty);
        // A plain file read as encoded: its last byte 0xFF claims 255 passes that do not decode.
        QTest::newRow("plain 4112 bytes") << uncompressed << int(LoadOutcome::InvalidType);
        QByteArray shortFile = plain.left(4000);
        EncodeData(shortFile);
        QTest::newRow("wrong size") << shortFile << int(LoadOutcome::InvalidSize);
        QByteArray badSignature = plain;
        badSignature[0] = 'X';
        EncodeData(badSignature);
        QTest::newRow("wrong signature") << badSignature << int(LoadOutcome::BadSignature);
        QByteArray plainWithZero = plain + QByteArray(1, '\0');
        QTest::newRow("plain with zero pass count") << plainWithZero << int(LoadOutcome::Ok);
        QByteArray truncated = EncodeDataFile(test::DefaultImage());
        truncated.remove(20, 40);
        QTest::newRow("truncated inside") << truncated << int(LoadOutcome::InvalidType);
    }
    void badFiles() {
        QFETCH(QByteArray, content);
        QFETCH(int, outcome);
        const QString path = Path("bad.dat");
        Put(path, content);
        QCOMPARE(int(LoadDataFile(path).outcome), outcome);
    }

    void messages() {
        QCOMPARE(LoadMessage(LoadOutcome::InvalidType, 0), QStringLiteral("Invalid File Type!"));
        QCOMPARE(LoadMessage(LoadOutcome::BadSignature, 1), QStringLiteral("文件类型错误！"));
        QCOMPARE(LoadMessage(LoadOutcome::InvalidSize, 0), QStringLiteral("Invalid File size!"));
        QCOMPARE(LoadMessage(LoadOutcome::InvalidSize, 1), QStringLiteral("文件大小错误！"));
        QCOMPARE(LoadMessageTitle(LoadOutcome::InvalidType), QStringLiteral("Error"));
        QCOMPARE(LoadMessageTitle(LoadOutcome::BadSignature), QStringLiteral("VELOR-T3"));
        QVERIFY(LoadMessage(LoadOutcome::NotRegularFile, 0).startsWith(QStringLiteral("Not a regular file")));
        QVERIFY(LoadMessage(LoadOutcome::NotRegularFile, 1).startsWith(QStringLiteral("不是普通文件")));
        QCOMPARE(LoadMessageTitle(LoadOutcome::NotRegularFile), QStringLiteral("VELOR-T3"));
        QVERIFY(LoadMessage(LoadOutcome::Empty, 0).isEmpty());
    }

    void unreadableFileGivesTheSystemError() {
        const LoadResult result = LoadDataFile(Path("missing.dat"));
        QCOMPARE(result.outcome, LoadOutcome::Unreadable);
        QVERIFY(!result.systemError.isEmpty());
    }

    // File names are bytes: a name made on a Latin-1 or GBK system (not UTF-8) converts to text and back
    // unchanged, and a file saved under it gets exactly that name (and no other file appears), loads
    // again, and is replaced in place by the next save. Valid UTF-8 reads as it always did.
    void fileNamesKeepTheirBytes_data() {
        QTest::addColumn<QByteArray>("name");
        QTest::newRow("ASCII") << QByteArray("plain.dat");
        QTest::newRow("UTF-8") << QByteArray("\xe7\x94\xb5\xe5\x8f\xb0 caf\xc3\xa9.dat");
        QTest::newRow("UTF-8 beyond U+FFFF") << QByteArray("\xf0\x9f\x93\xbb.dat");
        QTest::newRow("Latin-1") << QByteArray("caf\xe9.dat");
        QTest::newRow("GBK") << QByteArray("\xb5\xe7\xcc\xa8.dat");
        QTest::newRow("cut-off sequence") << QByteArray("a\xe7\x94.dat");
        QTest::newRow("overlong slash") << QByteArray("\xc0\xaf.dat");
        QTest::newRow("encoded surrogate") << QByteArray("\xed\xa0\x80.dat");
        QTest::newRow("above U+10FFFF") << QByteArray("\xf4\x90\x80\x80.dat");
    }
    void fileNamesKeepTheirBytes() {
        QFETCH(QByteArray, name);
        const QString text = DecodeFileName(name);
        QCOMPARE(EncodeFileName(text), name);
        if (QString::fromUtf8(name).toUtf8() == name)
            QCOMPARE(text, QFile::decodeName(name));
        else
            QVERIFY(text != QFile::decodeName(name)); // where Qt alone would lose the name

        const QByteArray folder = QFile::encodeName(dir.path()) + "/names-" + QTest::currentDataTag();
        QCOMPARE(::mkdir(folder.constData(), 0700), 0);
        const QString path = DecodeFileName(folder) + QLatin1Char('/') + text;
        MemoryImage image = test::DefaultImage();
        for (int round = 0; round < 2; ++round) {
            image[0x0C50] = static_cast<uint8_t>('A' + round);
            const SaveResult saved = SaveDataFile(path, image);
            QVERIFY2(saved.ok, qPrintable(saved.systemError));
            QCOMPARE(Entries(folder), QList<QByteArray>{name});
            const LoadResult loaded = LoadDataFile(path);
            QCOMPARE(loaded.outcome, LoadOutcome::Ok);
            QVERIFY(loaded.image == image);
        }
        QCOMPARE(DecodeArguments(2, std::array<const char *, 2>{"prog", name.constData()}.data()),
                 QStringList({QStringLiteral("prog"), text}));
    }

    // A save replaces the file with one of the same permissions; a new file gets those of any new file.
    void savingKeepsPermissions() {
        const QString path = Path("mode.dat");
        QVERIFY(SaveDataFile(path, test::DefaultImage()).ok);
        const mode_t mask = ::umask(0);
        ::umask(mask);
        QCOMPARE(Mode(path), 0666 & ~mask);
        QCOMPARE(::chmod(QFile::encodeName(path).constData(), 0640), 0);
        QVERIFY(SaveDataFile(path, test::DefaultImage()).ok);
        QCOMPARE(Mode(path), 0640u);
    }

    // What is not a regular file is refused before it is read, without waiting: a named pipe nobody
    // writes to (which froze Open in open()), a device, a folder, a link to a pipe. A link to a data
    // file opens.
    void nonRegularFilesAreRefusedUnread_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("outcome");
        const QString fifo = Path("pipe.dat");
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        const QString data = Path("linked.dat");
        QVERIFY(SaveDataFile(data, test::DefaultImage()).ok);
        QVERIFY(QFile::link(fifo, Path("pipe-link.dat")));
        QVERIFY(QFile::link(data, Path("data-link.dat")));
        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("folder.dat")));
        const int refused = int(LoadOutcome::NotRegularFile);
        QTest::newRow("named pipe") << fifo << refused;
        QTest::newRow("link to a named pipe") << Path("pipe-link.dat") << refused;
        QTest::newRow("folder") << Path("folder.dat") << refused;
        QTest::newRow("device") << QStringLiteral("/dev/zero") << refused;
        QTest::newRow("link to a data file") << Path("data-link.dat") << int(LoadOutcome::Ok);
    }
    void nonRegularFilesAreRefusedUnread() {
        QFETCH(QString, path);
        QFETCH(int, outcome);
        std::future<LoadResult> load = std::async(std::launch::async, [path] { return LoadDataFile(path); });
        if (load.wait_for(std::chrono::seconds(20)) != std::future_status::ready) {
            // Waiting for a writer: one comes and goes, so that the test ends.
            ::close(::open(QFile::encodeName(path).constData(), O_WRONLY | O_NONBLOCK));
            load.wait();
            QFAIL("the load waited in open()");
        }
        QCOMPARE(int(load.get().outcome), outcome);
    }

    void failedSaveKeepsTheOldFile() {
        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("save")));
        const QString path = Path("save/keep.dat");
        Put(path, QByteArray("old content"));
        // A folder that does not exist: nothing can be written there.
        QVERIFY(!SaveDataFile(Path("no/such/folder/x.dat"), test::DefaultImage()).ok);
        // The target is a directory in a writable folder: the temporary file is written but cannot
        // replace it; the directory stays and no temporary file is left behind.
        const QString target = Path("save/adir.dat");
        QVERIFY(QDir().mkpath(target));
        const SaveResult result = SaveDataFile(target, test::DefaultImage());
        QVERIFY(!result.ok);
        QVERIFY(!result.systemError.isEmpty());
        QVERIFY(QFileInfo(target).isDir());
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("old content"));
        const QStringList left = QDir(dir.filePath(QStringLiteral("save"))).entryList(QDir::Files);
        QCOMPARE(left, QStringList({QStringLiteral("keep.dat")}));
    }

    // A read-only folder and a full disk: the save fails with the system's reason, the old file keeps
    // its bytes and no temporary file is left beside it.
    void saveOntoFailingDiskKeepsTheOldFile() {
        const QByteArray old = EncodeDataFile(test::DefaultImage());
        MemoryImage changed = test::DefaultImage();
        changed.Write(0x0000, {0x14, 0x60, 0x00, 0x00, 0x14, 0x60, 0x00, 0x00});
        const auto check = [&](const QString &oldPath, const QString &reasonPart) {
            const SaveResult result = SaveDataFile(oldPath, changed);
            QVERIFY2(!result.ok, qPrintable(oldPath));
            QVERIFY2(result.systemError.contains(reasonPart, Qt::CaseInsensitive),
                     qPrintable(result.systemError));
            QFile f(oldPath);
            QVERIFY(f.open(QIODevice::ReadOnly));
            QCOMPARE(f.readAll(), old);
            const QStringList left = QFileInfo(oldPath).dir().entryList(QDir::Files);
            QVERIFY2(!left.join(u' ').contains(QStringLiteral(".dat.")), qPrintable(left.join(u' ')));
        };
        test::OnFailingDisks(Path("disks"), old, check);
    }

    void mutatedFilesAreHandled() {
        // Thousands of mutated and truncated versions of a real file. Whatever the bytes, the outcome is
        // the one their decoding calls for, a refused decoding leaves the bytes as they were, a loaded
        // image is exactly the image part of the decoded file and saves and loads again unchanged, and
        // a cut-off file never opens.
        const QByteArray good = EncodeDataFile(test::DefaultImage());
        QRandomGenerator rng(0xDA7A);
        for (int round = 0; round < 4000; ++round) {
            QByteArray bytes = good;
            const quint32 mutation = rng.bounded(3);
            switch (mutation) {
            case 0:
                bytes.truncate(int(rng.bounded(bytes.size())));
                break;
            case 1:
                for (int i = 0, n = 1 + int(rng.bounded(8)); i < n; ++i)
                    bytes[int(rng.bounded(bytes.size()))] = static_cast<char>(rng.bounded(256));
                break;
            default:
                bytes[int(rng.bounded(7))] = static_cast<char>(rng.bounded(256)); // a header byte
                bytes[bytes.size() - 1] = static_cast<char>(rng.bounded(256));    // the pass count
                break;
            }
            const QString where = QStringLiteral("round %1").arg(round);
            const LoadResult result = DecodeDataFile(bytes);

            QByteArray decoded = bytes;
            const bool decodes = DecodeData(decoded);
            if (!decodes)
                QVERIFY2(decoded == bytes, qPrintable(where)); // a refused decoding changes nothing
            const LoadOutcome expected = bytes.isEmpty()                    ? LoadOutcome::Empty
                                         : !decodes                         ? LoadOutcome::InvalidType
                                         : decoded.size() != kPlainFileSize ? LoadOutcome::InvalidSize
                                         : !decoded.startsWith(kSignature)  ? LoadOutcome::BadSignature
                                                                            : LoadOutcome::Ok;
            QVERIFY2(result.outcome == expected, qPrintable(where));
            if (mutation == 0)
                QVERIFY2(result.outcome != LoadOutcome::Ok, qPrintable(where));
            if (result.outcome != LoadOutcome::Ok)
                continue;
            QVERIFY2(result.image.Slice(0, kImageSize) == decoded.mid(kPlainHeaderSize), qPrintable(where));
            const LoadResult again = DecodeDataFile(EncodeDataFile(result.image));
            QVERIFY2(again.outcome == LoadOutcome::Ok && again.image == result.image, qPrintable(where));
        }
    }
};

QTEST_GUILESS_MAIN(TestDataFile)
#include "test_data_file.moc"
