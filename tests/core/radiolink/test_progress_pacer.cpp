#include "core/radiolink/progress_pacer.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QtTest>

using namespace velor;

class TestProgressPacer : public QObject {
    Q_OBJECT

private slots:
    void showsAtMostThirtyLinesASecond() {
        ProgressPacer pacer;
        QStringList shown;
        connect(&pacer, &ProgressPacer::show, this, [&](const QString &line) { shown << line; });
        // A line every millisecond, as a fast transfer reports its blocks.
        QTimer source;
        source.setTimerType(Qt::PreciseTimer);
        int offered = 0;
        QElapsedTimer clock;
        connect(&source, &QTimer::timeout, this, [&] {
            pacer.Offer(QString::number(offered++));
            if (offered == 150)
                source.stop();
        });
        clock.start();
        source.start(1);
        pacer.Offer(QStringLiteral("start"));
        QCOMPARE(shown, QStringList{QStringLiteral("start")}); // the first line shows at once
        QTRY_COMPARE(shown.last(), QStringLiteral("149"));     // and the newest one in the end
        const qint64 elapsed = clock.elapsed();
        QVERIFY2(shown.size() <= elapsed / ProgressPacer::kIntervalMs + 2,
                 qPrintable(QStringLiteral("%1 lines in %2 ms").arg(shown.size()).arg(elapsed)));
        for (qsizetype i = 2; i < shown.size(); ++i)
            QVERIFY(shown[i].toInt() > shown[i - 1].toInt()); // never an older line after a newer one
    }

    void flushShowsTheWaitingLine() {
        ProgressPacer pacer;
        QSignalSpy spy(&pacer, &ProgressPacer::show);
        pacer.Offer(QStringLiteral("a"));
        pacer.Offer(QStringLiteral("b"));
        pacer.Offer(QStringLiteral("c"));
        QCOMPARE(spy.size(), 1);
        pacer.Flush();
        QCOMPARE(spy.size(), 2);
        QCOMPARE(spy.last().first().toString(), QStringLiteral("c"));
        pacer.Flush(); // nothing waits: nothing more shows
        QCOMPARE(spy.size(), 2);
    }
};

QTEST_GUILESS_MAIN(TestProgressPacer)
#include "test_progress_pacer.moc"
