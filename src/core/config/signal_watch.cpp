#include "core/config/signal_watch.h"

#include <QSocketNotifier>
#include <QString>

#include <utility>
#include <vector>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>
#endif

namespace velor {

#ifdef Q_OS_UNIX
namespace {
volatile sig_atomic_t writeEnd = -1;

void Handler(int signalNumber) {
    const int saved = errno;
    const auto byte = static_cast<unsigned char>(signalNumber);
    if (::write(writeEnd, &byte, 1) < 0) {
        // the pipe is full: enough signals are waiting already
    }
    errno = saved;
}
} // namespace

struct SignalWatch::Saved {
    std::vector<std::pair<int, struct sigaction>> actions;
};

SignalWatch::SignalWatch(const QList<int> &signalNumbers, QObject *parent)
    : QObject(parent), saved(std::make_unique<Saved>()) {
    if (writeEnd >= 0 || ::pipe(fds) != 0)
        return;
    for (const int fd : fds) {
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
        ::fcntl(fd, F_SETFD, FD_CLOEXEC); // a program started from here does not inherit it
    }
    writeEnd = fds[1];
    notifier = std::make_unique<QSocketNotifier>(fds[0], QSocketNotifier::Read);
    connect(notifier.get(), &QSocketNotifier::activated, this, [this] {
        unsigned char numbers[16];
        ssize_t n;
        while ((n = ::read(fds[0], numbers, sizeof numbers)) > 0)
            for (ssize_t i = 0; i < n; ++i)
                emit received(numbers[i]);
    });
    for (const int number : signalNumbers) {
        struct sigaction action {};
        action.sa_handler = &Handler;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        struct sigaction old {};
        if (sigaction(number, &action, &old) == 0)
            saved->actions.emplace_back(number, old);
    }
}

SignalWatch::~SignalWatch() {
    if (!notifier)
        return;
    for (const auto &[number, old] : saved->actions)
        sigaction(number, &old, nullptr);
    writeEnd = -1;
    notifier.reset();
    ::close(fds[0]);
    ::close(fds[1]);
}

QString SignalWatch::Name(int signalNumber) {
    switch (signalNumber) {
    case SIGINT:
        return QStringLiteral("SIGINT");
    case SIGTERM:
        return QStringLiteral("SIGTERM");
    case SIGHUP:
        return QStringLiteral("SIGHUP");
    default:
        return QStringLiteral("signal %1").arg(signalNumber);
    }
}
#else
struct SignalWatch::Saved {};

SignalWatch::SignalWatch(const QList<int> &, QObject *parent) : QObject(parent) {}
SignalWatch::~SignalWatch() = default;

QString SignalWatch::Name(int signalNumber) {
    return QStringLiteral("signal %1").arg(signalNumber);
}
#endif

} // namespace velor
