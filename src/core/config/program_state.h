#pragma once

#include "core/codeplug/memory_image.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

namespace velor {

class PortInfoSource;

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

// What the whole program shares: the codeplug and the program-wide settings of this run.
struct ProgramState {
    Codeplug plug;
    int CurrentLanguage = 0;
    int ComPortNumber = 1;
    // The chosen port's device identity (core/radiolink/port_info.h); empty while none was chosen.
    QString ComPortIdentity;
    QString CurrentFileName = QStringLiteral("Untitled.tw");
    uint8_t OpenWindowFlags = kChannelWindowLoaded;
    uint8_t ViewFlags = kViewTree | kViewToolBar | kViewStatus;
    int TransferDirection = 0;
    QStringList ToneNames;
    // A serial device given with --port: used instead of the COM-number mapping.
    QString PortOverride;
    // The machine's serial devices (core/radiolink/port_info.h), scanned once and kept; made on first
    // use (SerialPorts), or set by a test to a list of its own.
    std::shared_ptr<PortInfoSource> portList;
    // The program was told to end (a termination signal): a running transfer is being cancelled, and
    // messages go to the log instead of waiting for a person.
    bool endRequested = false;

    // Whether a memory channel's receive frequency is set in the channel editor (the working copy).
    std::function<bool(int channel)> channelInUse;

    // Shows a short note in the main window's status strip (why a typed value was refused); unset when
    // no main window listens.
    std::function<void(const QString &text)> statusMessage;

    // Test hooks: when set, they answer instead of a message box or a file dialog.
    std::function<int(const MessageRequest &)> messageHook;
    std::function<QString(bool save, const QString &proposed)> fileDialogHook;
    std::function<bool()> printDialogHook;

    MemoryImage &image() { return plug.image; }
    const MemoryImage &image() const { return plug.image; }
};

} // namespace velor
