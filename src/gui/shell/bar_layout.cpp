#include "gui/shell/bar_layout.h"

#include "gui/shell/command_table.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

#include <algorithm>

// Where the installed layout files are, seen from the installed executable (set by the build).
#ifndef VELOR_DATA_FROM_BIN
#define VELOR_DATA_FROM_BIN "../share/velor-t3"
#endif

namespace velor {

namespace {
bool ParseEntry(const QJsonValue &value, BarEntry &entry) {
    if (!value.isObject())
        return false;
    const QJsonObject o = value.toObject();
    if (o.value(QStringLiteral("separator")).toBool()) {
        entry.separator = true;
        return true;
    }
    entry.key = o.value(QStringLiteral("key")).toString();
    entry.caption = o.value(QStringLiteral("caption")).toString();
    entry.shortcut = o.value(QStringLiteral("shortcut")).toString();
    entry.icon = o.value(QStringLiteral("icon")).toString();
    entry.checkable = o.value(QStringLiteral("checkable")).toBool();
    entry.submenu = o.value(QStringLiteral("submenu")).toBool();
    return !entry.key.isEmpty();
}
} // namespace

bool ParseBarLayout(const QByteArray &json, BarLayout &layout) {
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return false;
    const QJsonObject root = doc.object();
    if (root.value(QStringLiteral("format")).toString() != QLatin1String("velor-bar-layout"))
        return false;
    BarLayout parsed;
    for (const QJsonValue &m : root.value(QStringLiteral("menuBar")).toArray()) {
        const QJsonObject o = m.toObject();
        BarMenu menu;
        menu.key = o.value(QStringLiteral("key")).toString();
        menu.caption = o.value(QStringLiteral("caption")).toString();
        if (menu.key.isEmpty())
            return false;
        for (const QJsonValue &item : o.value(QStringLiteral("items")).toArray()) {
            BarEntry entry;
            if (!ParseEntry(item, entry))
                return false;
            menu.items.push_back(entry);
        }
        parsed.menus.push_back(menu);
    }
    for (const QJsonValue &item : root.value(QStringLiteral("toolBar")).toArray()) {
        BarEntry entry;
        if (!ParseEntry(item, entry))
            return false;
        parsed.toolBar.push_back(entry);
    }
    if (parsed.menus.empty())
        return false;
    layout = parsed;
    return true;
}

QString BarLayoutFileName(int language) {
    return language != 0 ? QStringLiteral("Bar_C.tlb") : QStringLiteral("Bar_E.tlb");
}

namespace {
QStringList BarLayoutFolders(const QString &programFolder) {
    // Beside the program in the build tree (and where a user drops an edited layout); in the installed
    // data folder, which the build gives relative to the installed executable.
    return {QDir::cleanPath(programFolder),
            QDir::cleanPath(programFolder + QLatin1Char('/') + QStringLiteral(VELOR_DATA_FROM_BIN))};
}
} // namespace

BarLayout DefaultBarLayout(int language) {
    BarLayout layout;
    const auto entryOf = [language](const Command &c, const Caption &caption) {
        BarEntry entry;
        entry.key = QString::fromLatin1(c.key);
        entry.caption = caption.In(language);
        entry.shortcut = c.shortcut ? QString::fromLatin1(c.shortcut) : QString();
        entry.icon = c.icon ? QString::fromLatin1(c.icon) : QString();
        entry.checkable = c.checkable;
        entry.submenu = c.kind == CommandKind::Submenu;
        return entry;
    };
    BarEntry separator;
    separator.separator = true;
    for (const MenuSpec &spec : Menus()) {
        BarMenu menu;
        menu.key = QString::fromLatin1(spec.key);
        menu.caption = spec.caption.In(language);
        for (const Command &c : Commands()) {
            if (!c.menu || menu.key != QLatin1String(c.menu))
                continue;
            if (c.separatorBefore && !menu.items.empty())
                menu.items.push_back(separator);
            menu.items.push_back(entryOf(c, c.caption));
        }
        layout.menus.push_back(menu);
    }
    std::vector<const Command *> tools;
    for (const Command &c : Commands())
        if (c.toolSlot > 0)
            tools.push_back(&c);
    std::sort(tools.begin(), tools.end(),
              [](const Command *a, const Command *b) { return a->toolSlot < b->toolSlot; });
    for (size_t i = 0; i < tools.size(); ++i) {
        if (i > 0 && tools[i]->toolSlot / 10 != tools[i - 1]->toolSlot / 10)
            layout.toolBar.push_back(separator);
        BarEntry entry = entryOf(*tools[i], tools[i]->toolCaption);
        entry.shortcut.clear(); // the menu entry carries the keys
        layout.toolBar.push_back(entry);
    }
    return layout;
}

namespace {
QJsonObject EntryJson(const BarEntry &entry) {
    QJsonObject o;
    if (entry.separator) {
        o.insert(QStringLiteral("separator"), true);
        return o;
    }
    o.insert(QStringLiteral("key"), entry.key);
    o.insert(QStringLiteral("caption"), entry.caption);
    if (!entry.shortcut.isEmpty())
        o.insert(QStringLiteral("shortcut"), entry.shortcut);
    if (!entry.icon.isEmpty())
        o.insert(QStringLiteral("icon"), entry.icon);
    if (entry.checkable)
        o.insert(QStringLiteral("checkable"), true);
    if (entry.submenu)
        o.insert(QStringLiteral("submenu"), true);
    return o;
}
} // namespace

QByteArray BarLayoutJson(const BarLayout &layout, int language) {
    QJsonArray menus;
    for (const BarMenu &menu : layout.menus) {
        QJsonArray items;
        for (const BarEntry &entry : menu.items)
            items.append(EntryJson(entry));
        menus.append(QJsonObject{{QStringLiteral("key"), menu.key},
                                 {QStringLiteral("caption"), menu.caption},
                                 {QStringLiteral("items"), items}});
    }
    QJsonArray tools;
    for (const BarEntry &entry : layout.toolBar)
        tools.append(EntryJson(entry));
    const QJsonObject root{
        {QStringLiteral("format"), QStringLiteral("velor-bar-layout")},
        {QStringLiteral("version"), 1},
        {QStringLiteral("language"), language != 0 ? QStringLiteral("zh") : QStringLiteral("en")},
        {QStringLiteral("menuBar"), menus},
        {QStringLiteral("toolBar"), tools}};
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

BarLayout LoadBarLayout(const QString &folder, int language) {
    BarLayout layout;
    for (const QString &candidate : BarLayoutFolders(folder)) {
        QFile file(QDir(candidate).filePath(BarLayoutFileName(language)));
        // A layout file is a few kilobytes; anything far larger is not one.
        if (file.open(QIODevice::ReadOnly) && file.size() < 1024 * 1024 &&
            ParseBarLayout(file.readAll(), layout))
            return layout;
    }
    return DefaultBarLayout(language);
}

} // namespace velor
