#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTimer>

namespace velor {

// Passes progress lines on at most about 30 times a second: a transfer reports every block, but a
// person reads a few lines a second and every repaint costs the UI thread. The first line shows at
// once; a line offered too soon after the last one shown waits, and only the newest waiting line shows.
class ProgressPacer : public QObject {
    Q_OBJECT
public:
    static constexpr int kIntervalMs = 34;

    explicit ProgressPacer(QObject *parent = nullptr);

    // Offers the newest line.
    void Offer(const QString &line);
    // Shows a waiting line now (before a message or when the transfer ends).
    void Flush();

signals:
    void show(const QString &line);

private:
    void ShowPending();

    QElapsedTimer lastShown;
    QTimer wait;
    QString pending;
    bool hasPending = false;
};

} // namespace velor
