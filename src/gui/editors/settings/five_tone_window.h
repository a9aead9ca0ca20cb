#pragma once

#include "core/codeplug/five_tone.h"
#include "gui/widgets/program_state.h"

#include <QDialog>

#include <array>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;

namespace velor {

class GridEditing;
class UpDown;

// 5-tone selective calling: standards, timing, codes and the encode list.
class frm5Tone : public QDialog {
    Q_OBJECT
public:
    frm5Tone(ProgramState &state, QWidget *parent = nullptr);

    QTabWidget *SSTab1;
    QTableWidget *GridStd;
    QTableWidget *GridEncode;
    QLineEdit *txtInput;
    QLineEdit *txtInput2;
    std::array<QComboBox *, 1> Cbo5Tone{};
    QGroupBox *fraTone;
    std::array<QLineEdit *, 16> txtTone{};
    std::array<UpDown *, 16> updTone{};
    std::array<QLineEdit *, 12> txt5ToneE{};
    std::array<UpDown *, 7> upd5ToneE{};
    std::array<QComboBox *, 2> cbo5ToneS{};
    std::array<QPushButton *, 2> Command1{};
    GridEditing &StdEditing() { return *stdEditing; }
    GridEditing &EncodeEditing() { return *encodeEditing; }

    void Save();
    // Applies the entry rule of timing box i (0-4) or the timer box (6).
    void ApplyEntry(int i);

private:
    void Load();
    void SelectStandard(int position);
    void ShowSpinner(int i);
    void ShowTone(int d);

    ProgramState &state;
    GridEditing *stdEditing;
    GridEditing *encodeEditing;
    FiveToneSettings loaded; // as stored when the window opened
};

} // namespace velor
