#pragma once

#include "gui/widgets/program_state.h"

#include <QDialog>

#include <array>

class QComboBox;
class QLabel;
class QPushButton;

namespace velor {

// The model information window: the frequency range of each band. Accepting a change sets the band
// limits; the caller then rebuilds the image.
class frmModelInfo : public QDialog {
    Q_OBJECT
public:
    frmModelInfo(ProgramState &state, QWidget *parent = nullptr);

    // True when OK changed the band limits (the image must be rebuilt).
    bool Changed() const { return changed; }

    std::array<QLabel *, 2> lblModel{};
    std::array<QComboBox *, 2> cboModel{};
    QPushButton *cmdOK;
    QPushButton *cmdCancel;

private:
    void Confirm();
    // The band limits of the two selected models.
    BandLimits Chosen() const;
    ProgramState &state;
    bool changed = false;
};

} // namespace velor
