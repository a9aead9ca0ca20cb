#include "gui/shell/tree_view.h"

#include "core/codeplug/bilingual.h"

#include <QKeyEvent>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace velor {

namespace {
struct NodeSpec {
    const char *key;
    const char *english;
    const char *chinese;
};
constexpr NodeSpec kNodes[] = {
    {"Item1", "Channel Information", "信道信息"},
    {"Item9", "VFO", "全频信道"},
    {"Item2", "Optional Features", "可选功能"},
    {"Item3", "DTMF", "DTMF"},
    {"Item5", "5-Tone", "五音"},
    {"Item4", "MSK", "MSK"},
    {"Item10", "DisStun", "解除遥毙"},
    {"Item6", "Key Assignment", "侧键设定"},
    {"Item7", "Radio", "收音机"},
    {"Item8", "Radio Information ", "本机信息"},
};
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
    for (const NodeSpec &n : kNodes) {
        auto *item = new QTreeWidgetItem(root, {Tr(state.CurrentLanguage, n.english, n.chinese)});
        item->setData(0, kKeyRole, QString::fromLatin1(n.key));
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
    for (const NodeSpec &n : kNodes) {
        QString caption = Tr(state.CurrentLanguage, n.english, n.chinese);
        if (QLatin1String(n.key) == QLatin1String("Item9"))
            caption += QStringLiteral("| Call");
        Node(QString::fromLatin1(n.key))->setText(0, caption);
    }
}

} // namespace velor
