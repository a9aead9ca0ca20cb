#pragma once

#include "core/codeplug/dtmf_settings.h"
#include "gui/widgets/program_state.h"

#include <QDialog>

#include <array>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;

namespace velor {

class GridEditing;
class UpDown;

// DTMF signalling: digit timing, group code, reset timer, alert mode, five codes and nine autodial numbers.
class FrmDTMF : public QDialog {
    Q_OBJECT
public:
    FrmDTMF(ProgramState &state, QWidget *parent = nullptr);

    QTabWidget *SSTab1;
    std::array<QLineEdit *, 5> TxtDT{};
    std::array<UpDown *, 5> UDDtmf{};
    std::array<QComboBox *, 7> cboDT{};
    std::array<QLineEdit *, 5> txtDT2{};
    QTableWidget *GridDTMF;
    QLineEdit *TxtDTMF;
    std::array<QPushButton *, 2> Command1{};
    GridEditing &Editing() { return *editing; }

    // Writes every field (OK).
    void Save();
    // Applies the timing entry rule to box i (as when it is left).
    void ApplyTiming(int i);

private:
    void Load();

    ProgramState &state;
    GridEditing *editing;
    DtmfSettings loaded; // as stored when the window opened
};

} // namespace velor
