#pragma once

#include "gui/widgets/program_state.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QPushButton;

namespace velor {

// Help > Connecting the Radio, also shown beside the first Read or Write of a session until the user
// asks not to see it again: the cable into the radio's programming socket, the radio on, the port the
// program will use, and the permission fix. Follows the Language menu.
class ConnectingGuideWindow : public QDialog {
    Q_OBJECT
public:
    ConnectingGuideWindow(ProgramState &state, QWidget *parent = nullptr);

    QLabel *lblGuide;
    QCheckBox *chkDoNotShow; // "Do not show this again"; the main window remembers it
    QPushButton *cmdOk;

protected:
    void changeEvent(QEvent *event) override;

private:
    void ShowTexts();
    void FitGuide();

    ProgramState &state;
};

} // namespace velor
