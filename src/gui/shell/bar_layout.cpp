#include "gui/shell/bar_layout.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

// Where the installed layout files are, seen from the installed executable (set by the build).
#ifndef VELOR_DATA_FROM_BIN
#define VELOR_DATA_FROM_BIN "../share/velor-t3"
#endif

// The embedded layouts live in a static library: register them before the first use.
static void InitLayoutResources() {
    Q_INIT_RESOURCE(resources);
}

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

BarLayout LoadBarLayout(const QString &folder, int language) {
    BarLayout layout;
    for (const QString &candidate : BarLayoutFolders(folder)) {
        QFile file(QDir(candidate).filePath(BarLayoutFileName(language)));
        // A layout file is a few kilobytes; anything far larger is not one.
        if (file.open(QIODevice::ReadOnly) && file.size() < 1024 * 1024 &&
            ParseBarLayout(file.readAll(), layout))
            return layout;
    }
    InitLayoutResources();
    QFile embedded(QStringLiteral(":/layout/") + BarLayoutFileName(language));
    if (embedded.open(QIODevice::ReadOnly))
        ParseBarLayout(embedded.readAll(), layout);
    return layout;
}

} // namespace velor
