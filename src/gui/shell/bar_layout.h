#pragma once

#include <QString>
#include <vector>

namespace velor {

// One entry of a menu or of the tool bar; a separator has no key.
struct BarEntry {
    QString key;
    QString caption;
    QString shortcut;
    QString icon;
    bool checkable = false;
    bool separator = false;
    bool submenu = false; // a sub-menu the program fills (Recent Files)
};

struct BarMenu {
    QString key;
    QString caption;
    std::vector<BarEntry> items;
};

// The bar layout of one language: the drop-down menus of the menu bar and the tool bar buttons.
struct BarLayout {
    std::vector<BarMenu> menus;
    std::vector<BarEntry> toolBar;
};

// Parses a layout file's JSON; false when it is not a valid layout.
bool ParseBarLayout(const QByteArray &json, BarLayout &layout);
// Loads "Bar_E.tlb" (language 0) or "Bar_C.tlb" from the program's folder `folder` or else from the
// installed data folder beside it (../share/velor-t3); the embedded copy when neither holds a valid one.
BarLayout LoadBarLayout(const QString &folder, int language);
QString BarLayoutFileName(int language);

} // namespace velor
