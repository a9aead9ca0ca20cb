#pragma once

#include "gui/widgets/program_state.h"

#include <QWidget>

class QTreeWidget;
class QTreeWidgetItem;

namespace velor {

// The navigation window: one tree listing the editors of the radio's settings.
class frmTreeView : public QWidget {
    Q_OBJECT
public:
    frmTreeView(ProgramState &state, QWidget *parent = nullptr);

    // Sets every caption again from the current language ("Item9" gains "| Call").
    void RefreshFace();
    QTreeWidgetItem *Node(const QString &key) const;
    QTreeWidget *Tree0;

    bool eventFilter(QObject *watched, QEvent *event) override;

signals:
    // A node was clicked, or chosen with Enter or Space (its key; "Root" for the root).
    void nodeClicked(const QString &key);

private:
    ProgramState &state;
};

} // namespace velor
