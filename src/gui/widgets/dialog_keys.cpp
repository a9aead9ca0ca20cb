#include "gui/widgets/dialog_keys.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDialog>
#include <QDropEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>

#include <algorithm>
#include <vector>

namespace velor {

namespace {
// The caption of Qt's own Paste action in the line edit's menu, looked up in Qt's catalogue.
const char *const kQtPasteText = "&Paste";
} // namespace

namespace {
class EnterAsTab : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() != QEvent::KeyPress)
            return false;
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
            return false;
        auto *widget = qobject_cast<QWidget *>(watched);
        if (!widget || qobject_cast<QPushButton *>(widget))
            return false;
        if (auto *combo = qobject_cast<QComboBox *>(widget); combo && combo->view()->isVisible())
            return false; // Enter picks the item in an open list
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        QApplication::sendEvent(widget, &tab); // the widget passes the focus on as for Tab
        return true;
    }
};
} // namespace

void EnterMovesFocus(QWidget *root) {
    auto *filter = new EnterAsTab(root);
    const auto inGrid = [root](QWidget *w) {
        for (QWidget *p = w->parentWidget(); p && p != root; p = p->parentWidget())
            if (qobject_cast<QAbstractItemView *>(p))
                return true; // a cell editor: Enter commits it
        return false;
    };
    for (QWidget *w : root->findChildren<QWidget *>()) {
        if (inGrid(w))
            continue;
        if (qobject_cast<QComboBox *>(w) || qobject_cast<QLineEdit *>(w) || qobject_cast<QSpinBox *>(w) ||
            (qobject_cast<QAbstractButton *>(w) && !qobject_cast<QPushButton *>(w)))
            w->installEventFilter(filter);
    }
}

namespace {
class TypedPaste : public QObject {
public:
    TypedPaste(QLineEdit *box, std::function<void(QChar)> type, QWidget *keyOwner,
               std::function<bool()> active)
        : QObject(box), box(box), type(std::move(type)), active(std::move(active)) {
        box->installEventFilter(this);
        if (keyOwner)
            keyOwner->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override {
        const QEvent::Type kind = event->type();
        if (kind != QEvent::KeyPress && kind != QEvent::ContextMenu && kind != QEvent::Drop &&
            kind != QEvent::MouseButtonRelease)
            return false;
        if (active && !active())
            return false;
        switch (kind) {
        case QEvent::KeyPress: {
            auto *key = static_cast<QKeyEvent *>(event);
            const bool paste = key->matches(QKeySequence::Paste) ||
                               (key->key() == Qt::Key_V && key->modifiers() == Qt::ControlModifier) ||
                               (key->key() == Qt::Key_Insert && key->modifiers() == Qt::ShiftModifier);
            if (!paste || box->isReadOnly())
                return false;
            Type(QGuiApplication::clipboard()->text());
            return true;
        }
        case QEvent::ContextMenu: {
            if (watched != box)
                return false;
            // The box's own menu, with its Paste going through the typing rule.
            QMenu *menu = box->createStandardContextMenu();
            for (QAction *action : menu->actions()) {
                if (action->text().section(QLatin1Char('\t'), 0, 0) != QLineEdit::tr(kQtPasteText))
                    continue;
                QObject::disconnect(action, nullptr, box, nullptr);
                connect(action, &QAction::triggered, this,
                        [this] { Type(QGuiApplication::clipboard()->text()); });
                break;
            }
            menu->setAttribute(Qt::WA_DeleteOnClose);
            menu->popup(static_cast<QContextMenuEvent *>(event)->globalPos());
            return true;
        }
        case QEvent::Drop: {
            auto *drop = static_cast<QDropEvent *>(event);
            if (watched != box || drop->source() == box || !drop->mimeData()->hasText() || box->isReadOnly())
                return false; // text moved inside the box has passed the rule already
            box->deselect();
            box->setCursorPosition(box->cursorPositionAt(drop->position().toPoint()));
            Type(drop->mimeData()->text());
            drop->acceptProposedAction();
            box->setFocus(Qt::MouseFocusReason);
            return true;
        }
        case QEvent::MouseButtonRelease: {
            auto *mouse = static_cast<QMouseEvent *>(event);
            if (watched != box || mouse->button() != Qt::MiddleButton || box->isReadOnly() ||
                !QGuiApplication::clipboard()->supportsSelection())
                return false;
            Type(QGuiApplication::clipboard()->text(QClipboard::Selection));
            return true;
        }
        default:
            return false;
        }
    }

private:
    void Type(const QString &text) {
        // A one-line box never holds more than its longest text: a clipboard larger than that is typed
        // no further (a huge one would keep the window busy for nothing).
        for (QChar c : QStringView(text).left(kLongestBoxText)) {
            if (!box->hasSelectedText() && box->text().size() >= box->maxLength())
                break;
            if (c.isPrint())
                type(c);
        }
    }
    static constexpr qsizetype kLongestBoxText = 32767; // QLineEdit's own limit

    QLineEdit *box;
    std::function<void(QChar)> type;
    std::function<bool()> active;
};
} // namespace

QObject *PasteAsTyped(QLineEdit *box, std::function<void(QChar)> type, QWidget *keyOwner,
                      std::function<bool()> active) {
    return new TypedPaste(box, std::move(type), keyOwner, std::move(active));
}

int SingleByteCode(QChar c) {
    return c.unicode() < 0x100 ? int(c.unicode()) : -1;
}

QChar HexDigitKey(QChar typed) {
    const char16_t u = typed.unicode();
    if ((u >= '0' && u <= '9') || (u >= 'A' && u <= 'F'))
        return typed;
    return (u >= 'a' && u <= 'f') ? typed.toUpper() : QChar();
}

namespace {
// The entry rule of a box. It is a child of the box, so it goes with the box.
class EntryRule : public QObject {
public:
    EntryRule(QLineEdit *box, std::function<bool()> accept, std::function<void()> refused)
        : QObject(box), box(box), accept(std::move(accept)), refused(std::move(refused)) {
        box->installEventFilter(this);
    }

    QLineEdit *Box() const { return box; }

    // Applies the entry. A refusal is told to the user and the focus goes back to the box: at once, or,
    // while the focus is leaving the box, once that change has settled.
    bool Apply(bool later) {
        if (accept()) {
            pending = false;
            return true;
        }
        if (!later) {
            pending = false;
            Refuse();
        } else if (!pending) {
            pending = true;
            QTimer::singleShot(0, this, [this] {
                if (!pending)
                    return; // OK told the user already
                pending = false;
                if (box->window()->isVisible())
                    Refuse();
            });
        }
        return false;
    }

    bool eventFilter(QObject *, QEvent *event) override {
        if (event->type() == QEvent::FocusOut) {
            if (Left(static_cast<QFocusEvent *>(event)->reason()))
                Apply(true);
        } else if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            if ((key == Qt::Key_Return || key == Qt::Key_Enter) && !Apply(true))
                return true; // a refused entry keeps the focus
        }
        return false;
    }

private:
    // The box is left when the focus goes to another control of its shown window. Switching to another
    // window or opening a menu keeps the focus in the box; a window that is closing or being destroyed
    // (its derived part may already be gone) is not being edited any more.
    bool Left(Qt::FocusReason reason) const {
        if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
            return false;
        return box->window()->isVisible();
    }

    void Refuse() {
        if (refused)
            refused();
        box->setFocus(Qt::OtherFocusReason);
    }

    QLineEdit *box;
    std::function<bool()> accept;
    std::function<void()> refused;
    bool pending = false;
};

// Enter on a focused push button presses it; Esc presses the dialog's Esc button or does nothing.
class ButtonKeys : public QObject {
public:
    ButtonKeys(QDialog *dialog, QAbstractButton *escape) : QObject(dialog), dialog(dialog), escape(escape) {
        dialog->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override {
        // Keys the focused control left unused reach the dialog last.
        if (watched != dialog || event->type() != QEvent::KeyPress)
            return false;
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Escape) {
            if (escape && escape->isEnabled())
                escape->click();
            return true;
        }
        if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
            return false;
        auto *button = qobject_cast<QPushButton *>(QApplication::focusWidget());
        if (!button || !dialog->isAncestorOf(button) || !button->isEnabled())
            return false;
        button->click();
        return true;
    }

private:
    QDialog *dialog;
    QPointer<QAbstractButton> escape;
};
} // namespace

void ApplyWhenLeft(QLineEdit *box, std::function<void()> apply) {
    new EntryRule(box,
                  [apply = std::move(apply)] {
                      apply();
                      return true;
                  },
                  {});
}

void CheckWhenLeft(QLineEdit *box, std::function<bool()> accept, std::function<void()> refused) {
    new EntryRule(box, std::move(accept), std::move(refused));
}

bool ApplyEntries(QWidget *window) {
    std::vector<EntryRule *> rules;
    for (QObject *child : window->findChildren<QObject *>())
        if (auto *rule = dynamic_cast<EntryRule *>(child))
            rules.push_back(rule);
    // The box with the focus first: it holds what was typed last.
    QWidget *focus = QApplication::focusWidget();
    std::stable_partition(rules.begin(), rules.end(), [focus](EntryRule *r) { return r->Box() == focus; });
    for (EntryRule *rule : rules)
        if (!rule->Apply(false))
            return false;
    return true;
}

void DialogButtonKeys(QDialog *dialog, QAbstractButton *escape) {
    new ButtonKeys(dialog, escape);
}

TextBoxKeys::TextBoxKeys(QLineEdit *box, Filter filter) : QObject(box), box(box), filter(std::move(filter)) {
    box->installEventFilter(this);
    // A box inside a drop-down gets its keys through the drop-down.
    auto *combo = qobject_cast<QComboBox *>(box->parentWidget());
    PasteAsTyped(
        box,
        [this](QChar c) {
            const QChar kept = this->filter ? this->filter(c, *this->box) : c;
            if (!kept.isNull())
                this->box->insert(QString(kept));
        },
        combo && combo->lineEdit() == box ? combo : nullptr);
    // Anything else that changes the text past the keys passes the same filter.
    connect(box, &QLineEdit::textEdited, this, [this](const QString &text) {
        if (!this->filter)
            return;
        QString kept;
        for (QChar c : text) {
            const QChar k = this->filter(c, *this->box);
            if (!k.isNull())
                kept += k;
        }
        if (kept != text) {
            const int cursor = this->box->cursorPosition();
            this->box->setText(kept);
            this->box->setCursorPosition(std::min<int>(cursor, int(kept.size())));
        }
    });
}

TextBoxKeys *TextBoxKeys::Install(QLineEdit *box, Filter filter) {
    return new TextBoxKeys(box, std::move(filter));
}

bool TextBoxKeys::eventFilter(QObject *, QEvent *event) {
    switch (event->type()) {
    case QEvent::FocusIn:
        focusText = box->text();
        QTimer::singleShot(0, box, [b = box] { b->selectAll(); }); // after the click placed the caret
        return false;
    case QEvent::KeyPress: {
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Escape) {
            // The first Esc puts back the text the box had; with nothing to put back the key goes on
            // to the dialog (a Cancel, where the window makes Esc its Cancel).
            if (box->text() == focusText)
                return false;
            box->setText(focusText);
            box->selectAll();
            return true;
        }
        const QString text = key->text();
        if (text.size() != 1 || !text[0].isPrint() || !filter)
            return false;
        const QChar kept = filter(text[0], *box);
        if (kept.isNull())
            return true;
        if (kept != text[0]) {
            box->insert(QString(kept));
            return true;
        }
        return false;
    }
    case QEvent::InputMethod:
        return true; // composed characters have no single-byte code
    default:
        return false;
    }
}

} // namespace velor
