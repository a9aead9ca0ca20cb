#pragma once

#include "core/codeplug/fm_radio.h"
#include "gui/widgets/program_state.h"

#include <QDialog>

#include <array>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace velor {

class GridEditing;

// The broadcast FM receiver: band, step, the VFO frequency and ten presets.
class frmRadio : public QDialog {
    Q_OBJECT
public:
    frmRadio(ProgramState &state, QWidget *parent = nullptr);

    QTableWidget *MSRadioGrid;
    QLineEdit *txtRadio;
    std::array<QComboBox *, 5> CboRadio{};
    std::array<QLabel *, 5> lblRadio{};
    QPushButton *cmdOK;
    QPushButton *cmdCancel;
    GridEditing &Editing() { return *editing; }

    // Writes every field into the image (OK).
    void Save();
    // The frequency the cell editor makes of a typed text in the current band ("" for empty).
    QString NormalizeEntry(const QString &text) const;

private:
    void Load();
    // The list that edits a row's field.
    QComboBox &Combo(const Field<FmRadio> &row) const;

    ProgramState &state;
    GridEditing *editing;
    FmRadio loaded; // as stored when the window opened
};

} // namespace velor
