#pragma once

#include <QList>
#include <QObject>

#include <memory>

class QSocketNotifier;

namespace velor {

// While it exists, the given process signals (SIGINT, SIGTERM, SIGHUP) no longer end the process: each
// becomes `received` from the event loop, so the program can finish what it is doing (a transfer sends
// its end command and closes the port) before it ends. The handler only writes the signal's number into
// a pipe that a socket notifier watches. One watch at a time; elsewhere than on Unix it does nothing.
class SignalWatch : public QObject {
    Q_OBJECT
public:
    explicit SignalWatch(const QList<int> &signalNumbers, QObject *parent = nullptr);
    ~SignalWatch() override;
    SignalWatch(const SignalWatch &) = delete;
    SignalWatch &operator=(const SignalWatch &) = delete;

    // True when the handlers are in place.
    bool Active() const { return notifier != nullptr; }
    // The name of a signal as the system writes it ("SIGTERM").
    static QString Name(int signalNumber);

signals:
    void received(int signalNumber);

private:
    struct Saved;
    std::unique_ptr<QSocketNotifier> notifier;
    std::unique_ptr<Saved> saved;
    int fds[2] = {-1, -1};
};

} // namespace velor
