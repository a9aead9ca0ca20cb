#pragma once

#include <QByteArray>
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
// The program's own bars in `language`, built from the command table.
BarLayout DefaultBarLayout(int language);
// A layout as the JSON of a layout file (a start for a layout of one's own).
QByteArray BarLayoutJson(const BarLayout &layout, int language);
// A layout file of the user's, "Bar_E.tlb" (language 0) or "Bar_C.tlb", from the program's folder
// `folder` or else from the installed data folder beside it (../share/velor-t3), replaces the program's
// own bars; without a valid one the bars are built from the command table.
BarLayout LoadBarLayout(const QString &folder, int language);
QString BarLayoutFileName(int language);

} // namespace velor
