#pragma once

#include "gui/widgets/program_state.h"

#include <QDialog>

#include <array>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace velor {

class GridEditing;

// The MSK own ID and the nine-entry call list, four characters 0-9/A-F each.
class frmMSK : public QDialog {
    Q_OBJECT
public:
    frmMSK(ProgramState &state, QWidget *parent = nullptr);

    QLabel *LblMSK;
    std::array<QLineEdit *, 2> TxtMSK{};
    QGroupBox *FraMSK;
    QTableWidget *GridMSK;
    std::array<QPushButton *, 2> Command1{};
    GridEditing &Editing() { return *editing; }

    void Save();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    ProgramState &state;
    GridEditing *editing;
};

} // namespace velor
