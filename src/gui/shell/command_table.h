#pragma once

#include "core/config/program_state.h"

#include <QString>

#include <memory>
#include <vector>

class QDialog;
class QWidget;

namespace velor {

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
    Submenu,     // a sub-menu the main window fills (Recent Files); not a command of its own
};

using WindowFactory = std::unique_ptr<QDialog> (*)(ProgramState &state, QWidget *parent);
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
    CommandKind kind = CommandKind::Run;
    CommandRun run = nullptr;       // Run
    WindowFactory window = nullptr; // ModalWindow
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
