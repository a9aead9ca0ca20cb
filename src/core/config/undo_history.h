#pragma once

#include "core/document/configuration.h"

#include <deque>
#include <optional>

namespace velor {

// How many changes the history keeps by default; older ones are forgotten first.
constexpr int kUndoSteps = 200;

// The changes of the configuration, to be taken back and made again: each step holds the whole
// configuration before and after it. One index marks the clean state, the one last saved or loaded, so
// that undoing or redoing back to it makes the configuration unmodified again.
class UndoHistory {
public:
    explicit UndoHistory(int limit = kUndoSteps);

    // Forgets every step; the configuration as it is now is the clean one.
    void Reset();
    // Records a change from `before` to `after` (nothing when they are equal). The steps that could have
    // been redone are forgotten, and with them the clean state when it was among them.
    void Record(const Configuration &before, const Configuration &after);
    bool CanUndo() const { return index > 0; }
    bool CanRedo() const { return index < static_cast<int>(steps.size()); }
    // Takes the last step back: the configuration before it; nothing when there is no step to undo.
    std::optional<Configuration> Undo();
    // Makes the next step again: the configuration after it; nothing when there is none.
    std::optional<Configuration> Redo();
    // The configuration as it is now was saved (or loaded).
    void MarkClean() { clean = index; }
    // True when undo and redo have come back to the saved configuration.
    bool IsClean() const { return clean == index; }

    struct Step {
        Configuration before;
        Configuration after;
    };
    // The step Undo would take back and the one Redo would make again; null when there is none.
    const Step *UndoStep() const { return CanUndo() ? &steps[size_t(index - 1)] : nullptr; }
    const Step *RedoStep() const { return CanRedo() ? &steps[size_t(index)] : nullptr; }

    int Count() const { return static_cast<int>(steps.size()); }
    int Index() const { return index; }
    int Limit() const { return limit; }

private:
    std::deque<Step> steps;
    int index = 0; // steps[0 .. index) are done
    int clean = 0; // -1: the saved configuration is no longer in the history
    int limit;
};

} // namespace velor
