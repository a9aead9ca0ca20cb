#include "core/codeplug/channel_codec.h"
#include "core/config/configuration.h"
#include "core/datafile/data_file.h"
#include "gui/shell/shell_fixture.h"
#include "support/default_image.h"

#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

using namespace velor;

// Whether the configuration changed, and taking changes back (Undo / Redo).
class TestUndoRedo : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    int counter = 0;

    QString Ini() { return dir.filePath(QStringLiteral("s%1.ini").arg(++counter)); }
    QString File(const QString &name) const { return dir.filePath(name); }

    // Random bytes with valid band limits (invalid ones are rewritten on opening, an unsaved change) and
    // VFO offsets within the band width (a wider one is clamped off the grid: a known case).
    static MemoryImage RandomImage(QRandomGenerator &random, bool uhf) {
        MemoryImage image;
        for (uint8_t &b : image.bytes)
            b = static_cast<uint8_t>(random.bounded(256));
        if (uhf)
            image.Write(kBandLimits, {0x43, 0x00, 0x44, 0x00, 0x40, 0x00, 0x48, 0x00});
        else
            image.Write(kBandLimits, {0x14, 0x40, 0x14, 0x60, 0x13, 0x60, 0x17, 0x40});
        image.Write(0x0C04, {0x00, 0x06, 0x00, 0x00});
        image.Write(0x0C14, {0x00, 0x06, 0x00, 0x00});
        return image;
    }

private slots:
    // Asking leaves the editors alone: an edit still in a grid is neither counted nor written.
    void modifiedAsksTheImageOnly() {
        test::ShellFixture f(Ini());
        const MemoryImage before = f.state.image();
        f.TypeChannel(6, QStringLiteral("145.30000"));
        QVERIFY(!f.window->Modified());
        QVERIFY(f.state.image() == before);
        QVERIFY(!f.window->isWindowModified());
        f.window->SaveAll();
        QVERIFY(f.window->Modified());
        // Typing the channel away again is no change.
        f.TypeChannel(6, QString());
        f.window->SaveAll();
        QVERIFY(!f.window->Modified());
    }

    // What the editors write back from any image is what the core's comparison normalises it to, so a
    // file opened and committed unchanged is not modified.
    void editorsWriteBackAsTheCoreNormalises() {
        QRandomGenerator random(515);
        for (int round = 0; round < 8; ++round) {
            const MemoryImage raw = RandomImage(random, round % 2 == 0);
            const QString path = File(QStringLiteral("random%1.dat").arg(round));
            QVERIFY(SaveDataFile(path, raw).ok);
            test::ShellFixture f(Ini());
            f.files = {path};
            QVERIFY(f.window->Open());
            const MemoryImage loaded = f.state.image();
            QVERIFY(!f.window->Modified());
            f.window->SaveAll();
            const MemoryImage committed = f.state.image();
            QVERIFY(!(committed == loaded)); // random bytes always need some normalising
            QVERIFY(committed == AsWritten(loaded, f.state.plug.bands));
            QVERIFY(!f.window->Modified());
        }
    }
};

QTEST_MAIN(TestUndoRedo)
#include "test_undo_redo.moc"
