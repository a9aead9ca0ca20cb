#pragma once

#include <QWidget>

#include <vector>

class QAction;

namespace velor {

// A modeless child editor of the main window (channel grid, VFO editor): its grids are working copies
// of the image until SaveData writes them back. The main window knows the editors only through this.
class ChildEditor : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;

    // Captions in the current language, every cell reloaded from the image.
    virtual void RefreshChannel() = 0;
    // Commits an open cell editor and writes all cells into the image.
    virtual void SaveData() = 0;
    // The row commands the editor offers in its context menu, in menu order (null between groups); none
    // by default.
    virtual const std::vector<QAction *> &RowActions() const;
    // True when channel c (1-128) is in use as the editor holds it; an editor without the channel list
    // says false.
    virtual bool ChannelInUse(int channel);

signals:
    // The configuration changed: once per user action that changed it. The image already holds it.
    void configurationEdited();
};

} // namespace velor
