#pragma once

#include "gui/widgets/program_state.h"

#include <QString>

#include <memory>
#include <vector>

class QDialog;
class QWidget;

namespace velor {

class ChildEditor;
class MDIForm1;

// A caption named by its catalogue id; empty when it has none.
struct Caption {
    constexpr Caption() = default;
    constexpr Caption(const char *textId) : id(textId) {}

    const char *id = nullptr;

    bool Empty() const { return id == nullptr; }
    // The text of `language` (0 English, 1 Chinese).
    QString In(int language) const;
};

// What a command does when it is chosen.
enum class CommandKind {
    Run,         // a command of the main window (New, Save, Undo, a view switch, ...)
    ModalWindow, // a modal window, opened and closed again
    // A window beside the main window that stays open while the user goes on working (the manual);
    // chosen again, the open one comes to the front. It follows the Language menu.
    ModelessWindow,
    Submenu, // a sub-menu the main window fills (Recent Files); not a command of its own
};

// Makes a command's modal or modeless window; registered by the program at start (see window_registry.h).
using WindowFactory = std::unique_ptr<QDialog> (*)(ProgramState &state, QWidget *parent);
// Makes a command's modeless child editor (parented by the main window's MDI area); registered likewise.
using EditorFactory = ChildEditor *(*)(ProgramState &state);
using CommandRun = void (*)(MDIForm1 &window);

// One command of the program: where it is offered (menu, tool bar, navigation tree), its texts in both
// languages, its keys and what it does. The menus, the tool bar, the tree and the dispatcher are all
// built from these rows.
struct Command {
    const char *key;            // the command key, "miDTMF"
    const char *menu = nullptr; // the drop-down menu it sits in; null: reached otherwise (status strip)
    bool separatorBefore = false;
    Caption caption{};              // in the menu
    const char *shortcut = nullptr; // "Ctrl+S"; alternatives separated by "; "
    const char *icon = nullptr;
    bool checkable = false;
    int toolSlot = 0; // place on the tool bar, 0 when not there; a new tens digit starts a new group
    Caption toolCaption{};
    const char *treeNode = nullptr; // the navigation tree's key, "Item3"
    int treeSlot = 0;               // place in the tree
    Caption treeCaption{};
    // Text id added to the tree caption at every re-caption, not at creation.
    const char *treeRecaptionSuffix = nullptr;
    CommandKind kind = CommandKind::Run;
    CommandRun run = nullptr; // Run
    uint8_t viewFlag = 0;     // a View switch: the bit of ViewFlags it shows and hides, its tick follows
    int language = -1;        // a Language entry: ticked while this is the current language
    // Reached from the status strip: pressed with Ctrl+Shift+Alt and this mouse button.
    Qt::MouseButton stripButton = Qt::NoButton;
    // A window on the image's raw bytes: the grids are written back before it opens and reloaded when
    // it is closed with OK.
    bool rawBytes = false;
    bool choosesPort = false; // closed with OK, the port choice is stored and the status strip shows it
    // Filled by the program's registration at start (window_registry.h); null until then.
    WindowFactory window = nullptr; // ModalWindow, ModelessWindow
    EditorFactory editor = nullptr; // the child editor a Run command shows
};

// A drop-down menu of the menu bar.
struct MenuSpec {
    const char *key;
    Caption caption;
};

// Every command, in menu order.
const std::vector<Command> &Commands();
// The drop-down menus, in menu bar order.
const std::vector<MenuSpec> &Menus();
// The command of `key`, or of the tree node `node`; null when there is none.
const Command *FindCommand(const QString &key);
const Command *FindTreeCommand(const QString &node);
// The tree's commands in tree order.
std::vector<const Command *> TreeCommands();

} // namespace velor
