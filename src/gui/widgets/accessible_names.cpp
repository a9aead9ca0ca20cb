#include "gui/widgets/accessible_names.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QBoxLayout>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTextDocumentFragment>
#include <QTimer>

namespace velor {

namespace {

constexpr char kAutoName[] = "velorAutoName";
constexpr char kAutoDescription[] = "velorAutoDescription";

// A caption as it is spoken: plain text on one line, no accelerator marks, no closing colon.
QString Spoken(QString text) {
    if (Qt::mightBeRichText(text))
        text = QTextDocumentFragment::fromHtml(text).toPlainText();
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('&') && i + 1 < text.size())
            ++i; // "&&" is one ampersand, "&x" the accelerator x
        out += text[i];
    }
    out = out.simplified();
    while (out.endsWith(QLatin1Char(':')) || out.endsWith(QChar(0xFF1A)))
        out.chop(1);
    return out.trimmed();
}

QString LabelText(const QWidget *w) {
    const auto *label = qobject_cast<const QLabel *>(w);
    return label && label->isVisibleTo(label->window()) ? Spoken(label->text()) : QString();
}

// The layout that holds `w` itself, searched from its parent's layout down, and w's place in it.
QLayout *HoldingLayout(QLayout *layout, const QWidget *w, int *index) {
    if (!layout)
        return nullptr;
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem *item = layout->itemAt(i);
        if (item->widget() == w) {
            *index = i;
            return layout;
        }
        if (QLayout *inner = item->layout())
            if (QLayout *found = HoldingLayout(inner, w, index))
                return found;
    }
    return nullptr;
}

QString ItemLabel(QLayoutItem *item) {
    return item ? LabelText(item->widget()) : QString();
}

// The label a layout puts beside the control (form row, grid cell to the left or above, the item
// before it in a box).
QString LayoutCaption(const QWidget *w) {
    if (!w->parentWidget())
        return {};
    int index = -1;
    QLayout *layout = HoldingLayout(w->parentWidget()->layout(), w, &index);
    if (!layout)
        return {};
    if (auto *form = qobject_cast<QFormLayout *>(layout))
        return LabelText(form->labelForField(const_cast<QWidget *>(w)));
    if (auto *grid = qobject_cast<QGridLayout *>(layout)) {
        int row = 0, col = 0, rowSpan = 0, colSpan = 0;
        grid->getItemPosition(index, &row, &col, &rowSpan, &colSpan);
        for (int c = col - 1; c >= 0; --c)
            if (QLayoutItem *item = grid->itemAtPosition(row, c); item && item->widget()) {
                if (const QString text = ItemLabel(item); !text.isEmpty())
                    return text;
                break; // another control comes first
            }
        if (row > 0)
            return ItemLabel(grid->itemAtPosition(row - 1, col));
        return {};
    }
    if (qobject_cast<QBoxLayout *>(layout) && index > 0)
        return ItemLabel(layout->itemAt(index - 1));
    return {};
}

// For controls placed by hand: the nearest label of the same parent to the left on the same line, or
// else just above and overlapping it.
QString PlacedCaption(const QWidget *w) {
    if (!w->parentWidget())
        return {};
    const QRect r = w->geometry();
    const QLabel *left = nullptr, *above = nullptr;
    int leftGap = 0, aboveGap = 0;
    for (QObject *o : w->parentWidget()->children()) {
        auto *label = qobject_cast<QLabel *>(o);
        if (!label || LabelText(label).isEmpty() || label->buddy())
            continue;
        const QRect l = label->geometry();
        const int middle = l.center().y();
        if (l.right() <= r.left() + 2 && middle >= r.top() && middle <= r.bottom()) {
            const int gap = r.left() - l.right();
            if (!left || gap < leftGap)
                left = label, leftGap = gap;
        } else if (l.bottom() <= r.top() + 2 && r.top() - l.bottom() < 2 * l.height() &&
                   l.right() > r.left() && l.left() < r.right()) {
            const int gap = r.top() - l.bottom();
            if (!above || gap < aboveGap)
                above = label, aboveGap = gap;
        }
    }
    return left ? LabelText(left) : above ? LabelText(above) : QString();
}

// The title of the group box or tab page around `w`, inside its window.
QString FrameCaption(const QWidget *w) {
    for (const QWidget *p = w->parentWidget(); p && !p->isWindow(); w = p, p = p->parentWidget()) {
        if (auto *box = qobject_cast<const QGroupBox *>(p); box && !box->title().isEmpty())
            return Spoken(box->title());
        if (qobject_cast<const QStackedWidget *>(p))
            if (auto *tabs = qobject_cast<const QTabWidget *>(p->parentWidget()))
                if (const int i = tabs->indexOf(const_cast<QWidget *>(w)); i >= 0)
                    return Spoken(tabs->tabText(i));
    }
    return {};
}

// A control Qt already names from its own text or from a label that names it as its buddy.
bool NamedByQt(const QWidget *w) {
    if (auto *button = qobject_cast<const QAbstractButton *>(w))
        return !Spoken(button->text()).isEmpty();
    if (const QWidget *parent = w->parentWidget())
        for (QObject *o : parent->children())
            if (auto *label = qobject_cast<QLabel *>(o); label && label->buddy() == w)
                return !Spoken(label->text()).isEmpty();
    return false;
}

// A focusable part of another control (the text box of a drop-down or a number box, a cell editor)
// is spoken as that control.
bool PartOfAnother(const QWidget *w) {
    const QWidget *p = w->parentWidget();
    if (!p)
        return false;
    if (qobject_cast<const QComboBox *>(p) || qobject_cast<const QAbstractSpinBox *>(p))
        return true;
    const QWidget *view = p->parentWidget();
    return view && qobject_cast<const QAbstractItemView *>(view) &&
           static_cast<const QAbstractItemView *>(view)->viewport() == p;
}

// Sets a property the helper owns unless the window set its own value.
template <class Get, class Set>
void SetOwned(QWidget *w, const char *mark, const QString &value, Get get, Set set) {
    const QString now = (w->*get)();
    if (!now.isEmpty() && now != w->property(mark).toString())
        return;
    (w->*set)(value);
    w->setProperty(mark, value);
}

} // namespace

QString ControlCaption(const QWidget *control) {
    if (auto *button = qobject_cast<const QAbstractButton *>(control)) {
        if (QString text = Spoken(button->text()); !text.isEmpty())
            return text;
        if (QString tip = Spoken(button->toolTip()); !tip.isEmpty())
            return tip;
    }
    if (QString text = LayoutCaption(control); !text.isEmpty())
        return text;
    if (QString text = PlacedCaption(control); !text.isEmpty())
        return text;
    if (QString text = FrameCaption(control); !text.isEmpty())
        return text;
    // A window's only box, its grid, its tabs or its page of text: the window says what it is.
    return Spoken(control->window()->windowTitle());
}

void NameControls(QWidget *root) {
    if (!root)
        return;
    for (QWidget *w : root->findChildren<QWidget *>()) {
        if (!(w->focusPolicy() & Qt::TabFocus) || qobject_cast<QLabel *>(w) || qobject_cast<QMenu *>(w) ||
            PartOfAnother(w))
            continue;
        if (NamedByQt(w))
            continue;
        const QString name = ControlCaption(w);
        if (name.isEmpty())
            continue;
        SetOwned(w, kAutoName, name, &QWidget::accessibleName, &QWidget::setAccessibleName);
        // A box captioned by its own label inside a group: the group says which of several alike.
        const QString frame = FrameCaption(w);
        if (w->toolTip().isEmpty() && !frame.isEmpty() && frame != name)
            SetOwned(w, kAutoDescription, frame, &QWidget::accessibleDescription,
                     &QWidget::setAccessibleDescription);
    }
}

namespace {

class Accessibility : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override {
        switch (event->type()) {
        case QEvent::Show:
            if (auto *w = qobject_cast<QWidget *>(watched))
                if (w->isWindow() || qobject_cast<QMdiSubWindow *>(w) ||
                    qobject_cast<QStackedWidget *>(w->parentWidget()))
                    NameControls(w);
            break;
        case QEvent::LanguageChange:
            // After the window has put up its new texts.
            if (auto *w = qobject_cast<QWidget *>(watched); w && w->isWindow())
                QTimer::singleShot(0, w, [w] { NameControls(w); });
            break;
        case QEvent::KeyPress:
            return MenuKey(watched, static_cast<QKeyEvent *>(event));
        case QEvent::ContextMenu:
            // The platform's own menu for the Menu key that was already answered.
            if (menuKeyAnswered && event->spontaneous() &&
                static_cast<QContextMenuEvent *>(event)->reason() == QContextMenuEvent::Keyboard) {
                menuKeyAnswered = false;
                return true;
            }
            break;
        default:
            break;
        }
        return false;
    }

private:
    bool MenuKey(QObject *watched, QKeyEvent *key) {
        const bool menuKey = key->key() == Qt::Key_Menu && key->modifiers() == Qt::NoModifier;
        const bool shiftF10 = key->key() == Qt::Key_F10 && key->modifiers() == Qt::ShiftModifier;
        QWidget *focus = QApplication::focusWidget();
        if ((!menuKey && !shiftF10) || !focus || watched != focus || qobject_cast<QMenu *>(focus))
            return false;
        // Where a right click on the current item (or the text caret) would have been.
        QPoint pos = focus->rect().center();
        if (auto *view = qobject_cast<QAbstractItemView *>(focus)) {
            if (const QRect cell = view->visualRect(view->currentIndex()); cell.isValid())
                pos = view->viewport()->mapTo(view, cell.center());
        } else if (const QRect caret = focus->inputMethodQuery(Qt::ImCursorRectangle).toRect();
                   caret.isValid()) {
            pos = caret.center();
        }
        menuKeyAnswered = menuKey;
        QContextMenuEvent menu(QContextMenuEvent::Keyboard, pos, focus->mapToGlobal(pos), key->modifiers());
        QApplication::sendEvent(focus, &menu);
        return true;
    }

    bool menuKeyAnswered = false;
};

} // namespace

void InstallAccessibility() {
    static QPointer<Accessibility> installed;
    if (installed || !qApp)
        return;
    installed = new Accessibility(qApp);
    qApp->installEventFilter(installed);
}

} // namespace velor
