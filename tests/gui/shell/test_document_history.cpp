#include "core/codeplug/model_row.h"
#include "gui/shell/document_history.h"

#include <QRandomGenerator>
#include <QSignalSpy>
#include <QtTest>

#include <vector>

using namespace velor;

// The undo stack over the document: byte-exact steps, the limit, and a clean state that is the
// document's unmodified state.
class TestDocumentHistory : public QObject {
    Q_OBJECT

    // An image of random bytes whose model row holds one of the band models for each band.
    static MemoryImage RandomImage(QRandomGenerator &random) {
        MemoryImage image;
        for (uint8_t &b : image.bytes)
            b = static_cast<uint8_t>(random.bounded(256));
        BandLimits bands;
        for (size_t band = 0; band < 2; ++band) {
            const BandModel &m = kBandModels[size_t(random.bounded(int(kBandModels.size())))];
            bands.lower[band] = static_cast<int16_t>(m.lower);
            bands.upper[band] = static_cast<int16_t>(m.upper);
        }
        ModelRow row = ModelRow::Load(image);
        row.SetBands(bands);
        row.Store(image);
        return image;
    }

private slots:
    // Past the limit the oldest steps go; every step left is taken back and made again to the exact
    // bytes and bands, and the stack is clean exactly where the configuration is the saved one.
    void roundTripsAreByteExact() {
        ProgramState state;
        DocumentHistory history(state);
        QUndoStack &stack = history.Stack();
        QSignalSpy restored(&history, &DocumentHistory::restored);
        Document &document = state.document;
        document.Start();
        QVERIFY(stack.isClean());

        QRandomGenerator random(2604);
        const int steps = kUndoSteps + 7;
        const int savedAt = 150; // the configuration saved: reached again by undo and by redo
        std::vector<Configuration> states{document.Current()};
        for (int i = 1; i <= steps; ++i) {
            document.AdoptImport(RandomImage(random)); // other bytes and other bands each time
            states.push_back(document.Current());
            if (i == savedAt)
                document.MarkSaved();
            QCOMPARE(stack.isClean(), i == savedAt);
        }
        QCOMPARE(stack.count(), kUndoSteps);
        QCOMPARE(restored.count(), 0); // pushing a step applies nothing

        const auto check = [&](int at) {
            QVERIFY2(document.Current() == states[size_t(at)], qPrintable(QString::number(at)));
            QCOMPARE(stack.isClean(), at == savedAt);
            QCOMPARE(stack.isClean(), !document.Modified());
        };
        for (int at = steps - 1; at >= steps - kUndoSteps; --at) {
            stack.undo();
            check(at);
        }
        QVERIFY(!stack.canUndo());
        for (int at = steps - kUndoSteps + 1; at <= steps; ++at) {
            stack.redo();
            check(at);
        }
        QCOMPARE(restored.count(), 2 * kUndoSteps);

        // A new step forgets what could be redone, the save point with it when it lay there; coming back
        // to the saved bytes by hand is clean again all the same.
        while (stack.index() > savedAt - (steps - kUndoSteps) - 1)
            stack.undo();
        QVERIFY(!stack.isClean());
        document.Image()[0x0C50] ^= 0xFF;
        document.RecordChange();
        QVERIFY(!stack.canRedo());
        QVERIFY(!stack.isClean());
        document.Image() = states[size_t(savedAt)].image; // the saved bytes with one changed, then all
        document.Image()[0x0C51] ^= 0xFF;
        document.RecordChange();
        document.Image() = states[size_t(savedAt)].image;
        document.RecordChange();
        QVERIFY(stack.isClean());
        stack.undo();
        QVERIFY(!stack.isClean());
    }

    // The mark follows the document, not only the stack: a file whose band limits had to be reset is
    // unsaved with nothing to undo; New and Open start a clean, empty stack.
    void cleanFollowsTheDocument() {
        ProgramState state;
        DocumentHistory history(state);
        QUndoStack &stack = history.Stack();
        QSignalSpy clean(&stack, &QUndoStack::cleanChanged);
        // What the last signal said is what the stack is: the mark may follow either.
        const auto said = [&] { return clean.isEmpty() ? true : clean.last().first().toBool(); };
        Document &document = state.document;
        document.Start();
        QVERIFY(stack.isClean() && said());
        document.Image()[0x0C50] = 'A';
        document.RecordChange();
        QCOMPARE(stack.count(), 1);
        QVERIFY(!stack.isClean() && !said());

        MemoryImage invalid = document.Image();
        invalid.Write(kBandLimits, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF});
        document.AdoptOpened(invalid, QStringLiteral("invalid.dat"));
        QCOMPARE(stack.count(), 0);
        QVERIFY(!stack.isClean() && !said());
        document.New();
        QCOMPARE(stack.count(), 0);
        QVERIFY(stack.isClean() && said());
        document.AdoptOpened(document.Image(), QStringLiteral("valid.dat"));
        QVERIFY(stack.isClean() && said());
    }

    // A step's text names what it changed, in the language of the moment; Reword follows a switch.
    void textsFollowTheLanguage() {
        ProgramState state;
        DocumentHistory history(state);
        QUndoStack &stack = history.Stack();
        state.document.Start();
        state.document.Image()[0x0C50] = 'A'; // the embedded message
        state.document.RecordChange();
        const QString english = stack.undoText();
        QVERIFY(!english.isEmpty());
        state.CurrentLanguage = 1;
        history.Reword();
        QVERIFY(stack.undoText() != english);
        stack.undo();
        state.CurrentLanguage = 0;
        history.Reword();
        QCOMPARE(stack.redoText(), english);
    }
};

QTEST_MAIN(TestDocumentHistory)
#include "test_document_history.moc"
