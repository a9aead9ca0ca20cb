#include "core/config/undo_history.h"

#include <QtTest>

using namespace velor;

// The history of configuration changes behind Undo and Redo.
class TestUndoHistory : public QObject {
    Q_OBJECT

    // Configuration n: byte 0x0C50 holds n, so steps are easy to tell apart.
    static Configuration Config(int n) {
        Configuration c;
        c.image[0x0C50] = static_cast<uint8_t>(n);
        c.image[0x0C51] = static_cast<uint8_t>(n >> 8);
        return c;
    }
    static int Number(const std::optional<Configuration> &c) {
        return c ? c->image[0x0C50] | (c->image[0x0C51] << 8) : -1;
    }

private slots:
    void undoAndRedoWalkTheSteps() {
        UndoHistory h;
        QVERIFY(!h.CanUndo() && !h.CanRedo());
        QCOMPARE(Number(h.Undo()), -1);
        h.Record(Config(0), Config(0)); // no change, no step
        QCOMPARE(h.Count(), 0);
        for (int n = 1; n <= 3; ++n)
            h.Record(Config(n - 1), Config(n));
        QCOMPARE(Number(h.Undo()), 2);
        QCOMPARE(Number(h.Undo()), 1);
        QVERIFY(h.CanRedo());
        QCOMPARE(Number(h.Redo()), 2);
        QCOMPARE(Number(h.Undo()), 1);
        QCOMPARE(Number(h.Undo()), 0);
        QVERIFY(!h.CanUndo());
        QCOMPARE(Number(h.Undo()), -1);
        QCOMPARE(Number(h.Redo()), 1);
        // A new change forgets what could have been redone.
        h.Record(Config(1), Config(9));
        QVERIFY(!h.CanRedo());
        QCOMPARE(h.Count(), 2);
        QCOMPARE(Number(h.Undo()), 1);
        QCOMPARE(Number(h.Redo()), 9);
        // The band limits are part of a step.
        Configuration uhf = Config(9);
        uhf.bands = BandLimits{{430, 430}, {440, 440}};
        h.Record(Config(9), uhf);
        QCOMPARE(h.Count(), 3);
        QCOMPARE(h.Redo().has_value(), false);
        QCOMPARE(h.Undo()->bands, BandLimits{});
        QCOMPARE(h.Redo()->bands, uhf.bands);
    }

    // The clean mark: the saved configuration is reached again by undo or redo, and is lost when the
    // steps leading to it are forgotten.
    void cleanState() {
        UndoHistory h;
        QVERIFY(h.IsClean());
        h.Record(Config(0), Config(1));
        h.Record(Config(1), Config(2));
        QVERIFY(!h.IsClean());
        h.MarkClean(); // saved at 2
        QVERIFY(h.IsClean());
        h.Record(Config(2), Config(3));
        QVERIFY(!h.IsClean());
        h.Undo();
        QVERIFY(h.IsClean());
        h.Undo();
        QVERIFY(!h.IsClean());
        h.Redo();
        QVERIFY(h.IsClean());
        // Undo to 1 and change: the saved 2 can no longer be reached.
        h.Undo();
        h.Record(Config(1), Config(5));
        QVERIFY(!h.IsClean());
        while (h.CanUndo()) {
            h.Undo();
            QVERIFY(!h.IsClean());
        }
        while (h.CanRedo()) {
            h.Redo();
            QVERIFY(!h.IsClean());
        }
        h.Reset();
        QVERIFY(h.IsClean() && !h.CanUndo() && !h.CanRedo());
    }

    // At least a hundred steps; beyond the limit the oldest go first, and a clean mark with them.
    void limit() {
        QVERIFY(kUndoSteps >= 100);
        UndoHistory h(150);
        h.MarkClean();
        for (int n = 1; n <= 160; ++n)
            h.Record(Config(n - 1), Config(n));
        QCOMPARE(h.Count(), 150);
        int undone = 0;
        int last = -1;
        while (h.CanUndo()) {
            last = Number(h.Undo());
            ++undone;
            QVERIFY(!h.IsClean());
        }
        QCOMPARE(undone, 150);
        QCOMPARE(last, 10);
        while (h.CanRedo())
            last = Number(h.Redo());
        QCOMPARE(last, 160);
        // A clean mark within the limit survives the trimming, shifted with the steps.
        UndoHistory small(3);
        small.Record(Config(0), Config(1));
        small.Record(Config(1), Config(2));
        small.MarkClean();
        small.Record(Config(2), Config(3));
        small.Record(Config(3), Config(4)); // step 0->1 forgotten
        QCOMPARE(small.Count(), 3);
        small.Undo();
        QVERIFY(!small.IsClean());
        QCOMPARE(Number(small.Undo()), 2);
        QVERIFY(small.IsClean());
    }
};

QTEST_GUILESS_MAIN(TestUndoHistory)
#include "test_undo_history.moc"
