#include "core/datafile/data_file.h"
#include "core/datafile/eliminator_codec.h"
#include "support/default_image.h"
#include "support/failing_disk.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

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
        QVERIFY(LoadMessage(LoadOutcome::Empty, 0).isEmpty());
    }

    void unreadableFileGivesTheSystemError() {
        const LoadResult result = LoadDataFile(Path("missing.dat"));
        QCOMPARE(result.outcome, LoadOutcome::Unreadable);
        QVERIFY(!result.systemError.isEmpty());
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
