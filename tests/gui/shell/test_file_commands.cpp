#include "core/codeplug/channel_codec.h"
#include "core/datafile/data_file.h"
#include "gui/shell/shell_fixture.h"
#include "support/default_image.h"

#include <QComboBox>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

using namespace velor;

// Opening, saving and the file name of the main window.
class TestFileCommands : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    int counter = 0;

    QString Ini() { return dir.filePath(QStringLiteral("s%1.ini").arg(++counter)); }
    QString File(const QString &name) const { return dir.filePath(name); }

    // Chooses the band models in the model window, as a user without a radio does.
    static void ChooseBands(test::ShellFixture &f, int modelA, int modelB) {
        test::WithModal([&] { f.window->Dispatch(QStringLiteral("miModel")); },
                        [&](QWidget *w) {
                            w->findChild<QComboBox *>(QStringLiteral("cboModel(0)"))->setCurrentIndex(modelA);
                            w->findChild<QComboBox *>(QStringLiteral("cboModel(1)"))->setCurrentIndex(modelB);
                            w->findChild<QPushButton *>(QStringLiteral("cmdOK"))->click();
                        });
    }

private slots:
    // A file of another band, opened in a fresh program, keeps its channels; saving it again gives the
    // same bytes.
    void openKeepsTheFilesBands_data() {
        QTest::addColumn<int>("modelA");
        QTest::addColumn<int>("modelB");
        QTest::addColumn<QStringList>("channels");
        QTest::newRow("UHF") << 2 << 2 << QStringList{"435.12500", "439.98750", "430.00000"};
        QTest::newRow("wide-band") << 1 << 3 << QStringList{"155.50000", "462.56250", "173.99500"};
        QTest::newRow("UHF and VHF") << 2 << 0 << QStringList{"145.50000", "433.02500"};
    }
    void openKeepsTheFilesBands() {
        QFETCH(int, modelA);
        QFETCH(int, modelB);
        QFETCH(QStringList, channels);
        const QString written = File(QStringLiteral("%1.dat").arg(QTest::currentDataTag()));
        {
            test::ShellFixture maker(Ini());
            ChooseBands(maker, modelA, modelB);
            for (int c = 0; c < channels.size(); ++c)
                maker.TypeChannel(c + 1, channels[c]);
            maker.files = {written};
            maker.window->Dispatch(QStringLiteral("miSave"));
            QCOMPARE(LoadDataFile(written).outcome, LoadOutcome::Ok);
        }
        test::ShellFixture fresh(Ini());
        fresh.files = {written};
        fresh.window->Dispatch(QStringLiteral("miOpen"));
        QCOMPARE(int(fresh.state.plug.bands.lower[0]), int(kBandModels[size_t(modelA)].lower));
        QCOMPARE(int(fresh.state.plug.bands.upper[1]), int(kBandModels[size_t(modelB)].upper));
        Grid &grid = fresh.window->ChannelWindow()->GetGrid();
        for (int c = 0; c < channels.size(); ++c)
            QCOMPARE(grid.TextMatrix(c + 1, 1), channels[c]);
        QVERIFY(!fresh.window->Modified());

        const QString again = File(QStringLiteral("%1-again.dat").arg(QTest::currentDataTag()));
        fresh.files = {again};
        QVERIFY(fresh.window->SaveAs());
        QCOMPARE(test::Contents(again), test::Contents(written));
    }

    // Whatever image the program saved, it opens and saves again to the same bytes.
    void savedFilesAreFixedPoints() {
        QRandomGenerator random(20240517);
        for (int round = 0; round < 6; ++round) {
            MemoryImage image;
            for (uint8_t &b : image.bytes)
                b = static_cast<uint8_t>(random.bounded(256));
            if (round % 2 == 0) // half of them with valid UHF / wide limits, half with nonsense
                image.Write(kBandLimits, {0x43, 0x00, 0x44, 0x00, 0x40, 0x00, 0x48, 0x00});
            // VFO offsets within the band width: a wider one is the known case below.
            image.Write(0x0C04, {0x00, 0x06, 0x00, 0x00});
            image.Write(0x0C14, {0x00, 0x06, 0x00, 0x00});
            const QString raw = File(QStringLiteral("random%1.dat").arg(round));
            QVERIFY(SaveDataFile(raw, image).ok);
            const QString first = File(QStringLiteral("random%1-first.dat").arg(round));
            const QString second = File(QStringLiteral("random%1-second.dat").arg(round));
            for (const auto &[from, to] : {std::pair{raw, first}, std::pair{first, second}}) {
                test::ShellFixture f(Ini());
                f.files = {from, to};
                QVERIFY(f.window->Open());
                QVERIFY(f.window->SaveAs());
            }
            QVERIFY(!test::Contents(first).isEmpty());
            QCOMPARE(test::Contents(second), test::Contents(first));
        }
    }

    // A VFO offset wider than its band loads as the width less 5 kHz (1.99500 for 144-146 MHz), which
    // is off the 6.25 kHz grid of a receive frequency on that grid: the next load snaps it to 1.99375.
    void wideVfoOffsetIsNotAFixedPoint() {
        MemoryImage image = test::DefaultImage();
        image.Write(0x0C14, {0x00, 0x30, 0x00, 0x00}); // VFO B offset 3 MHz, receive 145.025 MHz
        QStringList saved{File(QStringLiteral("wide-offset.dat"))};
        QVERIFY(SaveDataFile(saved[0], image).ok);
        for (int pass = 1; pass <= 2; ++pass) {
            saved << File(QStringLiteral("wide-offset-%1.dat").arg(pass));
            test::ShellFixture f(Ini());
            f.files = {saved[pass - 1], saved[pass]};
            QVERIFY(f.window->Open());
            QVERIFY(f.window->SaveAs());
        }
        QCOMPARE(LoadDataFile(saved[1]).image.Slice(0x0C14, 4), QByteArray("\x00\x19\x95\x00", 4));
        QEXPECT_FAIL("", "the offset clamp lands off the 6.25 kHz grid (channel codec)", Continue);
        QCOMPARE(test::Contents(saved[2]), test::Contents(saved[1]));
    }

    // Invalid limits in the file fall back to 144-146 MHz as after a read; the rewritten model row is
    // an unsaved change.
    void openWithInvalidLimits() {
        MemoryImage image = test::DefaultImage();
        image.Write(kBandLimits, {0xFF, 0xFF, 0xFF, 0xFF, 0x44, 0x00, 0x43, 0x00});
        const QString path = File(QStringLiteral("invalid.dat"));
        QVERIFY(SaveDataFile(path, image).ok);
        test::ShellFixture f(Ini());
        f.state.plug.bands = BandLimits{{430, 400}, {440, 480}}; // whatever the program had before
        f.files = {path};
        f.window->Dispatch(QStringLiteral("miOpen"));
        QCOMPARE(f.state.plug.bands, BandLimits{});
        QCOMPARE(f.state.image().Slice(kBandLimits, 8), QByteArray("\x14\x40\x14\x60\x14\x40\x14\x60", 8));
        QVERIFY(f.window->Modified());
    }
};

QTEST_MAIN(TestFileCommands)
#include "test_file_commands.moc"
