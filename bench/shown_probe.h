#pragma once

// For the start-up benchmark's child programs: reports when a window has first been painted, as one
// line "shown NANOSECONDS THREAD_MS PROCESS_MS" on standard output (the monotonic clock, comparable
// across processes; the processor time of the main thread and of the whole process so far, loading the
// program included), then ends the program.

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <ctime>

namespace velor::bench {

inline long long Nanoseconds(clockid_t clock) {
    timespec t{};
    clock_gettime(clock, &t);
    return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}
inline long long MonotonicNs() {
    return Nanoseconds(CLOCK_MONOTONIC);
}

class ShownProbe : public QObject {
public:
    explicit ShownProbe(QWidget *window) : window(window) {
        QCoreApplication::instance()->installEventFilter(this);
    }

    bool eventFilter(QObject *object, QEvent *event) override {
        if (seen || event->type() != QEvent::Paint)
            return false;
        auto *widget = qobject_cast<QWidget *>(object);
        if (!widget || widget->window() != window)
            return false;
        // The first widget of the window paints: the rest of the frame follows in the same pass, after
        // which the window is on screen.
        seen = true;
        QTimer::singleShot(0, [] {
            std::printf("shown %lld %.3f %.3f\n", MonotonicNs(), Nanoseconds(CLOCK_THREAD_CPUTIME_ID) / 1e6,
                        Nanoseconds(CLOCK_PROCESS_CPUTIME_ID) / 1e6);
            std::fflush(stdout);
            QCoreApplication::exit(0);
        });
        return false;
    }

private:
    QWidget *window;
    bool seen = false;
};

} // namespace velor::bench
