#include "gui/widgets/child_editor.h"

namespace velor {

const std::vector<QAction *> &ChildEditor::RowActions() const {
    static const std::vector<QAction *> none;
    return none;
}

bool ChildEditor::ChannelInUse(int) {
    return false;
}

} // namespace velor
