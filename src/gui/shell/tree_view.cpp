#include "gui/shell/tree_view.h"

#include "core/i18n/tr.h"
#include "gui/shell/command_table.h"

#include <QKeyEvent>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace velor {

namespace {
constexpr int kKeyRole = Qt::UserRole;
} // namespace

frmTreeView::frmTreeView(ProgramState &state, QWidget *parent) : QWidget(parent), state(state) {
    setObjectName(QStringLiteral("frmTreeView"));
    Tree0 = new QTreeWidget(this);
    Tree0->setObjectName(QStringLiteral("Tree0"));
    Tree0->setHeaderHidden(true);
    Tree0->setRootIsDecorated(true);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Tree0); // the tree always fills the window

    auto *root = new QTreeWidgetItem(Tree0, {QStringLiteral("VELOR-T3")});
    root->setData(0, kKeyRole, QStringLiteral("Root"));
    // The nodes are the commands of the command table that have one, in tree order.
    for (const Command *command : TreeCommands()) {
        auto *item = new QTreeWidgetItem(root, {command->treeCaption.In(state.CurrentLanguage)});
        item->setData(0, kKeyRole, QString::fromLatin1(command->treeNode));
    }
    root->setExpanded(true);
    Tree0->setCurrentItem(Node(QStringLiteral("Item1")));
    connect(Tree0, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem *item) { emit nodeClicked(item->data(0, kKeyRole).toString()); });
    Tree0->installEventFilter(this);
}

bool frmTreeView::eventFilter(QObject *watched, QEvent *event) {
    // Enter or Space opens the selected node, as a click does.
    if (watched == Tree0 && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        const bool opens =
            key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter || key->key() == Qt::Key_Space;
        if (opens && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && Tree0->currentItem()) {
            emit nodeClicked(Tree0->currentItem()->data(0, kKeyRole).toString());
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

QTreeWidgetItem *frmTreeView::Node(const QString &key) const {
    QTreeWidgetItem *root = Tree0->topLevelItem(0);
    if (key == QLatin1String("Root"))
        return root;
    for (int i = 0; i < root->childCount(); ++i)
        if (root->child(i)->data(0, kKeyRole).toString() == key)
            return root->child(i);
    return nullptr;
}

void frmTreeView::RefreshFace() {
    Node(QStringLiteral("Root"))->setText(0, QStringLiteral("VELOR-T3"));
    for (const Command *command : TreeCommands()) {
        QString caption = command->treeCaption.In(state.CurrentLanguage);
        if (command->treeRecaptionSuffix)
            caption += Tr(state.CurrentLanguage, command->treeRecaptionSuffix);
        Node(QString::fromLatin1(command->treeNode))->setText(0, caption);
    }
}

} // namespace velor
