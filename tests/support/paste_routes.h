#pragma once

// The ways text reaches a box without being typed, for tests that check it obeys the typing rules.

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QTest>

#include <utility>
#include <vector>

namespace velor::test {

enum class PasteRoute { CtrlV, ShiftInsert, ContextMenu, Drop, MiddleButton };

// Every route this platform offers (a middle-button paste needs a selection clipboard).
inline std::vector<std::pair<const char *, PasteRoute>> PasteRoutes(bool withMenu = true) {
    std::vector<std::pair<const char *, PasteRoute>> routes{
        {"Ctrl+V", PasteRoute::CtrlV}, {"Shift+Insert", PasteRoute::ShiftInsert}, {"drop", PasteRoute::Drop}};
    if (withMenu)
        routes.emplace_back("context menu", PasteRoute::ContextMenu);
    if (QGuiApplication::clipboard()->supportsSelection())
        routes.emplace_back("middle button", PasteRoute::MiddleButton);
    return routes;
}

// Brings `text` into `box` by `route`; keys go to `keys` (the box, or the drop-down holding it). False
// when the route could not be taken (no context menu, no Paste in it).
inline bool Paste(QLineEdit *box, PasteRoute route, const QString &text, QWidget *keys = nullptr) {
    if (!keys)
        keys = box;
    QClipboard *clipboard = QGuiApplication::clipboard();
    switch (route) {
    case PasteRoute::CtrlV:
        clipboard->setText(text);
        QTest::keyClick(keys, Qt::Key_V, Qt::ControlModifier);
        return true;
    case PasteRoute::ShiftInsert:
        clipboard->setText(text);
        QTest::keyClick(keys, Qt::Key_Insert, Qt::ShiftModifier);
        return true;
    case PasteRoute::ContextMenu: {
        clipboard->setText(text);
        const QPoint at = box->rect().center();
        QContextMenuEvent request(QContextMenuEvent::Keyboard, at, box->mapToGlobal(at));
        QApplication::sendEvent(box, &request);
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu)
            return false;
        QAction *paste = nullptr;
        for (QAction *action : menu->actions())
            if (action->text().section(QLatin1Char('\t'), 0, 0) == QLineEdit::tr("&Paste"))
                paste = action;
        if (paste)
            paste->trigger();
        menu->close();
        return paste != nullptr;
    }
    case PasteRoute::Drop: {
        // A drop goes to the widget that accepted the drag when it entered.
        QMimeData data;
        data.setText(text);
        const QPoint at = box->rect().center();
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(box, &enter);
        if (!enter.isAccepted())
            return false;
        QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(box, &drop);
        return true;
    }
    case PasteRoute::MiddleButton:
        clipboard->setText(text, QClipboard::Selection);
        QTest::mouseClick(box, Qt::MiddleButton, Qt::NoModifier, box->rect().center());
        return true;
    }
    return false;
}

} // namespace velor::test
