#include "core/codeplug/channel.h"
#include "core/codeplug/tone_tables.h"
#include "core/document/document.h"
#include "support/default_image.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <vector>

using namespace velor;

// The document: how a whole image comes in, what is one step, what is the save point.
class TestDocument : public QObject {
    Q_OBJECT

    QTemporaryDir dir;

    // Everything a document announces, in order.
    struct Log {
        std::vector<ConfigurationChange> steps;
        int resets = 0;
        explicit Log(Document &d) {
            QObject::connect(&d, &Document::stepRecorded,
                             [this](const ConfigurationChange &c) { steps.push_back(c); });
            QObject::connect(&d, &Document::historyReset, [this] { ++resets; });
        }
    };

    static MemoryImage WithLimits(MemoryImage image, std::initializer_list<uint8_t> limits) {
        image.Write(kBandLimits, limits);
        return image;
    }
    static const BandLimits &Vhf() {
        static const BandLimits bands;
        return bands;
    }

private slots:
    void startAndNew() {
        Document d;
        Log log(d);
        d.Start();
        QVERIFY(d.Image() == test::DefaultImage());
        QVERIFY(d.Snapshot() == d.Image());
        QVERIFY(!d.Modified());
        QCOMPARE(d.CurrentFileName(), QStringLiteral("Untitled.tw"));
        QVERIFY(d.CurrentFile().isEmpty());
        QCOMPARE(log.resets, 1);
        QVERIFY(log.steps.empty());

        // New keeps the proposed name and the byte at 0x0C46, forgets the file and the history.
        const QString path = dir.filePath(QStringLiteral("new.dat"));
        QVERIFY(d.SaveTo(path).ok);
        d.Image()[kModelKeep] = 0x5A;
        d.Image()[0x0C50] = 'X';
        d.RecordChange();
        QCOMPARE(log.steps.size(), size_t(1));
        d.New();
        QCOMPARE(int(d.Image()[kModelKeep]), 0x5A);
        QCOMPARE(int(d.Image()[0x0C50]), 0xFF);
        QVERIFY(!d.Modified());
        QVERIFY(d.CurrentFile().isEmpty());
        QCOMPARE(d.CurrentFileName(), path);
        QCOMPARE(log.resets, 2);
        QCOMPARE(log.steps.size(), size_t(1));
    }

    // A change of bands is a step of its own and the new save point; the next Save proposes "Untitled".
    void changeBands() {
        Document d;
        d.Start();
        Log log(d);
        d.Image()[0x0C50] = 'X'; // an edit not yet recorded: a step before the change
        const BandLimits uhf{{430, 400}, {440, 480}};
        d.ChangeBands(uhf);
        QCOMPARE(log.steps.size(), size_t(2));
        QVERIFY(log.steps[1].before.image == log.steps[0].after.image);
        QCOMPARE(log.steps[1].before.bands, Vhf());
        QCOMPARE(log.steps[1].after.bands, uhf);
        QVERIFY(log.steps[1].after.image == d.Image());
        QCOMPARE(d.Image().Slice(kBandLimits, 8), QByteArray("\x43\x00\x44\x00\x40\x00\x48\x00", 8));
        QVERIFY(!d.Modified());
        QCOMPARE(d.CurrentFileName(), QStringLiteral("Untitled"));
        QCOMPARE(log.resets, 0);
    }

    // After a read and after an open, the bands come from the model row. Limits that are not valid fall
    // back to 144-146 MHz in the image, while the save point keeps the bytes as they came: an unsaved
    // change. A read is one step; an open starts a new history.
    void adoptedImages_data() {
        QTest::addColumn<QByteArray>("limits");
        QTest::addColumn<bool>("valid");
        QTest::newRow("430-440 / 136-174") << QByteArray("\x43\x00\x44\x00\x13\x60\x17\x40", 8) << true;
        QTest::newRow("erased") << QByteArray(8, '\xFF') << false;
        QTest::newRow("lower above upper") << QByteArray("\x14\x60\x14\x40\x14\x40\x14\x60", 8) << false;
    }
    void adoptedImages() {
        QFETCH(QByteArray, limits);
        QFETCH(bool, valid);
        MemoryImage came = test::DefaultImage();
        came.Write(kBandLimits, reinterpret_cast<const uint8_t *>(limits.constData()), 8);
        came[0x0EA0] = 0x12; // a tone table byte of the radio's own
        came[0x0C50] = 'R';
        const BandLimits expected = valid ? BandLimits{{430, 136}, {440, 174}} : BandLimits{};
        const QByteArray stored = valid ? limits : QByteArray("\x14\x40\x14\x60\x14\x40\x14\x60", 8);

        // From the radio: the program's tone tables replace the radio's.
        Document read;
        read.Start();
        const QString opened = dir.filePath(QStringLiteral("before-read.dat"));
        QVERIFY(read.SaveTo(opened).ok);
        Log readLog(read);
        read.AdoptRead(came);
        MemoryImage withTables = came;
        WriteToneTables(withTables);
        QVERIFY(read.Snapshot() == withTables);
        QCOMPARE(read.Image().Slice(kBandLimits, 8), stored);
        QCOMPARE(read.Bands(), expected);
        QCOMPARE(read.Modified(), !valid);
        QVERIFY(read.CurrentFile().isEmpty()); // the next Save asks for a name
        QCOMPARE(read.CurrentFileName(), opened);
        QCOMPARE(readLog.steps.size(), size_t(1));
        QVERIFY(readLog.steps[0].before.image == test::DefaultImage());
        QVERIFY(readLog.steps[0].after.image == read.Image());
        QCOMPARE(readLog.resets, 0);

        // From a data file: the image as it was stored.
        const QString path = dir.filePath(QStringLiteral("adopted.dat"));
        QVERIFY(SaveDataFile(path, came).ok);
        Document open;
        open.Start();
        Log openLog(open);
        QCOMPARE(open.Open(path).outcome, LoadOutcome::Ok);
        QVERIFY(open.Snapshot() == came);
        QCOMPARE(open.Image().Slice(kBandLimits, 8), stored);
        QCOMPARE(int(open.Image()[0x0EA0]), 0x12);
        QCOMPARE(open.Bands(), expected);
        QCOMPARE(open.Modified(), !valid);
        QCOMPARE(open.CurrentFile(), path);
        QCOMPARE(open.CurrentFileName(), path);
        QVERIFY(openLog.steps.empty());
        QCOMPARE(openLog.resets, 1);
        // Nothing to take back: the first step after an open starts from the image as adopted.
        open.Image()[0x0C51] = 'S';
        open.RecordChange();
        QCOMPARE(openLog.steps.size(), size_t(1));
        QCOMPARE(openLog.steps[0].before.image.Slice(kBandLimits, 8), stored);
    }

    // A file that is no data file changes nothing; the one opened is watched for other writers.
    void openAndSaveFiles() {
        Document d;
        d.Start();
        d.Image()[0x0C50] = 'M';
        d.RecordChange();
        const Configuration before = d.Current();
        const QString junk = dir.filePath(QStringLiteral("junk.dat"));
        QFile f(junk);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("not a data file");
        f.close();
        QVERIFY(d.Open(junk).outcome != LoadOutcome::Ok);
        QVERIFY(d.Current() == before);
        QVERIFY(d.Modified());
        QCOMPARE(d.CurrentFileName(), QStringLiteral("Untitled.tw"));

        // A save that fails still names the file Save As proposes next; one that works is the save point.
        const QString nowhere = dir.filePath(QStringLiteral("no/such/folder/x.dat"));
        QVERIFY(!d.SaveTo(nowhere).ok);
        QCOMPARE(d.CurrentFileName(), nowhere);
        QVERIFY(d.CurrentFile().isEmpty());
        QVERIFY(d.Modified());
        const QString path = dir.filePath(QStringLiteral("saved.dat"));
        QVERIFY(d.SaveTo(path).ok);
        QVERIFY(!d.Modified());
        QCOMPARE(d.CurrentFile(), path);
        QVERIFY(!d.FileChangedOnDisk());
        QVERIFY(SaveDataFile(path, test::DefaultImage()).ok); // another program writes it
        QVERIFY(d.FileChangedOnDisk());
        QCOMPARE(d.Open(path).outcome, LoadOutcome::Ok);
        QVERIFY(!d.FileChangedOnDisk());
    }

    // An import is one unsaved step with the bands of its model row; a whole configuration from text is
    // no longer the data file's.
    void imports() {
        Document d;
        d.Start();
        const QString path = dir.filePath(QStringLiteral("base.dat"));
        QVERIFY(d.SaveTo(path).ok);
        Log log(d);
        const MemoryImage uhf =
            WithLimits(test::DefaultImage(), {0x43, 0x00, 0x44, 0x00, 0x43, 0x00, 0x44, 0x00});
        d.AdoptImport(uhf);
        QCOMPARE(d.Bands(), (BandLimits{{430, 430}, {440, 440}}));
        QVERIFY(d.Modified());
        QCOMPARE(d.CurrentFile(), path);
        QCOMPARE(log.steps.size(), size_t(1));
        QCOMPARE(log.steps[0].before.bands, Vhf());

        const MemoryImage invalid =
            WithLimits(test::DefaultImage(), {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF});
        d.AdoptTextImport(invalid, dir.filePath(QStringLiteral("texts/club.yaml")));
        QCOMPARE(d.Bands(), Vhf());
        QVERIFY(d.Image() == test::DefaultImage()); // the limits fall back to 144-146 MHz, stored
        QVERIFY(d.CurrentFile().isEmpty());
        QCOMPARE(d.CurrentFileName(), dir.filePath(QStringLiteral("texts/club.dat")));
        QCOMPARE(log.steps.size(), size_t(2));
        QVERIFY(!d.Modified()); // back to the bytes of the save point
    }

    // A step holds the exact configurations on both sides; values the editors only normalise are no step,
    // and Restore takes a configuration back without making one.
    void stepsAndRestore() {
        Document d;
        d.Start();
        Log log(d);
        d.RecordChange();
        QVERIFY(log.steps.empty());
        // A name byte the editors show as a space and write back as one: no step of the user's.
        Channel ch = Channel::Created(Freq::FromUnits(14550000));
        ch.inUse = true;
        ch.Store(d.Image(), 5);
        d.Image()[0x0800 + 8 * 4] = 0x01;
        d.RecordChange();
        const Configuration edited = d.Current();
        d.Image()[0x0800 + 8 * 4] = 0x02;
        d.RecordChange();
        QCOMPARE(log.steps.size(), size_t(1));
        d.Image()[0x0C50] = 'A';
        d.Image()[0x0C51] = 'B';
        d.RecordChange();
        QCOMPARE(log.steps.size(), size_t(2));
        QVERIFY(log.steps[1].after == d.Current());
        QCOMPARE(int(log.steps[1].before.image[0x0800 + 8 * 4]), 0x02);

        d.Restore(edited);
        QVERIFY(d.Current() == edited);
        d.RecordChange();
        QCOMPARE(log.steps.size(), size_t(2));
        d.Restore(log.steps[0].before);
        QVERIFY(d.Image() == test::DefaultImage());
        QVERIFY(!d.Modified());
    }
};

QTEST_GUILESS_MAIN(TestDocument)
#include "test_document.moc"
