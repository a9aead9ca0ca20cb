#pragma once

#include "core/config/session.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <utility>

namespace velor {

class SettingsStore;

// Message box icons and buttons, independent of the widget toolkit.
enum class AskIcon { Information, Warning, Error, Question };
namespace button {
constexpr int Ok = 0x1;
constexpr int Cancel = 0x2;
constexpr int Yes = 0x4;
constexpr int No = 0x8;
constexpr int Retry = 0x10;
} // namespace button

struct MessageRequest {
    QString text;
    QString title;
    AskIcon icon = AskIcon::Information;
    int buttons = button::Ok;
    int defaultButton = 0;
    // The rest of a long message, for the box's scrollable details area; empty for none.
    QString details{};
    // Captions of the program's own for some of the buttons: a button:: bit and its text.
    QList<std::pair<int, QString>> captions{};
};

// Bits of OpenWindowFlags and ViewFlags.
constexpr uint8_t kChannelWindowLoaded = 0x01;
constexpr uint8_t kViewTree = 0x01;
constexpr uint8_t kViewToolBar = 0x02;
constexpr uint8_t kViewStatus = 0x04;

// What the whole program shares: the session of the core (the codeplug, the language, the port) and
// the windows' own program-wide state.
struct ProgramState : Session {
    uint8_t OpenWindowFlags = kChannelWindowLoaded;
    uint8_t ViewFlags = kViewTree | kViewToolBar | kViewStatus;
    QStringList ToneNames;
    // The program's settings, for what a window remembers between runs; null where there are none.
    SettingsStore *settings = nullptr;

    // Whether a memory channel's receive frequency is set in the channel editor (the working copy).
    std::function<bool(int channel)> channelInUse;

    // Shows a short note in the main window's status strip (why a typed value was refused); unset when
    // no main window listens.
    std::function<void(const QString &text)> statusMessage;

    // Opens a data file as the configuration, as File > Open does (asking first about unsaved edits),
    // once the window that asks for it has closed; unset when no main window listens.
    std::function<void(const QString &path)> openFile;

    // Test hooks: when set, they answer instead of a message box or a file dialog.
    std::function<int(const MessageRequest &)> messageHook;
    std::function<QString(bool save, const QString &proposed)> fileDialogHook;
    std::function<bool()> printDialogHook;
};

} // namespace velor
