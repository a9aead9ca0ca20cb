#pragma once

#include "gui/widgets/program_state.h"

#include <QDialog>

#include <array>

class QComboBox;
class QLineEdit;
class QPushButton;

namespace velor {

class UpDown;

// The maximum of tuning box i.
int TuningMaximum(int box);

// The analog tuning window: audio gains and power levels, read and written to the radio as one block.
class FrmAdvance : public QDialog {
    Q_OBJECT
public:
    FrmAdvance(ProgramState &state, QWidget *parent = nullptr);

    std::array<QComboBox *, 8> Cboinput{};
    std::array<QComboBox *, 8> Cbooutput{};
    std::array<QLineEdit *, 21> Text1{};
    std::array<UpDown *, 21> UpDown1{};
    std::array<QPushButton *, 3> CmdAnalog{};

    // Loads every field from the image.
    void LoadFields();
    // Stores every field into the image.
    void StoreFields();
    // Applies the focus-loss rule of box i (a number above the maximum becomes the maximum).
    void ApplyBox(int i);
    // The Read and Write buttons.
    void ReadBlock();
    void WriteBlock();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    ProgramState &state;
};

} // namespace velor
