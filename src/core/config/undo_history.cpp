#include "core/config/undo_history.h"

#include <algorithm>

namespace velor {

UndoHistory::UndoHistory(int stepLimit) : limit(std::max(1, stepLimit)) {}

void UndoHistory::Reset() {
    steps.clear();
    index = 0;
    clean = 0;
}

void UndoHistory::Record(const Configuration &before, const Configuration &after) {
    if (before == after)
        return;
    steps.erase(steps.begin() + index, steps.end());
    if (clean > index)
        clean = -1; // the saved configuration could only have been reached by a redo
    steps.push_back(Step{before, after});
    ++index;
    if (static_cast<int>(steps.size()) > limit) {
        steps.pop_front();
        --index;
        clean = clean > 0 ? clean - 1 : -1;
    }
}

std::optional<Configuration> UndoHistory::Undo() {
    if (!CanUndo())
        return std::nullopt;
    --index;
    return steps[static_cast<size_t>(index)].before;
}

std::optional<Configuration> UndoHistory::Redo() {
    if (!CanRedo())
        return std::nullopt;
    ++index;
    return steps[static_cast<size_t>(index - 1)].after;
}

} // namespace velor
