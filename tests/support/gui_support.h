#pragma once

// Helpers for the widget tests: scripted answers to message boxes, typing into whatever has the focus,
// and closing the modal window a command opens.

#include "core/codeplug/tone_tables.h"
#include "gui/widgets/program_state.h"

#include <QApplication>
#include <QDialog>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <deque>
#include <functional>

namespace velor::test {

// Records every message the program shows and answers from a script (default: the first button).
struct Answers {
    QList<MessageRequest> asked;
    std::deque<int> replies;

    void Install(ProgramState &state) {
        state.messageHook = [this](const MessageRequest &request) {
            asked << request;
            if (!replies.empty()) {
                const int reply = replies.front();
                replies.pop_front();
                return reply;
            }
            for (int b : {button::Ok, button::Yes, button::Retry})
                if (request.buttons & b)
                    return b;
            return button::Cancel;
        };
    }
    QStringList Texts() const {
        QStringList texts;
        for (const MessageRequest &r : asked)
            texts << r.text;
        return texts;
    }
};

// Reads the image against other band limits, its model row left as it is; band B alone when `lower` and
// `upper` are given for it.
inline void UseBands(ProgramState &state, const BandLimits &bands) {
    state.document.Restore(Configuration{state.image(), bands});
}
inline void UseBandB(ProgramState &state, int lower, int upper) {
    BandLimits bands = state.bands();
    bands.lower[1] = static_cast<int16_t>(lower);
    bands.upper[1] = static_cast<int16_t>(upper);
    UseBands(state, bands);
}

// Shows a window and waits until it is the active one (keyboard tests need the focus).
inline bool ShowActive(QWidget &window) {
    window.show();
    window.activateWindow();
    return QTest::qWaitForWindowActive(&window);
}

// The state a dialog test opens its window on: a new image in the given language, messages recorded
// and answered by `answers`.
struct DialogState {
    ProgramState state;
    Answers answers;
    explicit DialogState(int language = 0) {
        state.CurrentLanguage = language;
        state.ToneNames = ToneNames(language);
        state.document.New();
        answers.Install(state);
    }
    MemoryImage &image() { return state.image(); }
};

// Types text into the widget that has the focus, one key at a time (the focus may move while typing).
inline void Type(const QString &text) {
    for (QChar c : text) {
        QWidget *target = QApplication::focusWidget();
        if (!target)
            return;
        QTest::keyClick(target, c.toLatin1());
    }
}

inline void Key(Qt::Key key) {
    if (QWidget *target = QApplication::focusWidget())
        QTest::keyClick(target, key);
}

// Runs `action` (which opens a modal window) and hands the modal window to `inspect` while it is open;
// the window is then closed with Escape unless `inspect` closed it. Returns the window's object name.
inline QString WithModal(const std::function<void()> &action,
                         const std::function<void(QWidget *)> &inspect = {}) {
    QString name;
    // A timer of our own: when no window opens it dies with this call instead of firing later.
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        name = modal->objectName();
        if (inspect)
            inspect(modal);
        if (QApplication::activeModalWidget() == modal)
            if (auto *dialog = qobject_cast<QDialog *>(modal))
                dialog->reject();
    });
    timer.start(0);
    action();
    return name;
}

} // namespace velor::test
