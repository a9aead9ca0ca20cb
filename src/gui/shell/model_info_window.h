#pragma once

#include "gui/widgets/program_state.h"

#include <QDialog>

#include <array>

class QComboBox;
class QLabel;
class QPushButton;

namespace velor {

// The model information window: the frequency range of each band. A change that was confirmed is
// made by the caller (the document rebuilds the image for the chosen bands).
class frmModelInfo : public QDialog {
    Q_OBJECT
public:
    frmModelInfo(ProgramState &state, QWidget *parent = nullptr);

    // True when OK confirmed other band limits (the image must be rebuilt for them).
    bool Changed() const { return changed; }
    // The band limits of the two selected models.
    BandLimits Chosen() const;

    std::array<QLabel *, 2> lblModel{};
    std::array<QComboBox *, 2> cboModel{};
    QPushButton *cmdOK;
    QPushButton *cmdCancel;

private:
    void Confirm();
    ProgramState &state;
    bool changed = false;
};

} // namespace velor
