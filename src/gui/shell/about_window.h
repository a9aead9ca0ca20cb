#pragma once

#include "gui/widgets/program_state.h"

#include <QDialog>

#include <array>

class QLabel;
class QPushButton;

namespace velor {

// The About window: product name, version and release date, and the licence.
class frmAbout : public QDialog {
    Q_OBJECT
public:
    frmAbout(ProgramState &state, QWidget *parent = nullptr);

    QLabel *lblSoft;
    std::array<QLabel *, 2> lblVer{};
    std::array<QLabel *, 2> lblDate{};
    QLabel *lblLicence;
    QPushButton *cmdOK;
};

} // namespace velor
