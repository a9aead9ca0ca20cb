#pragma once

#include "core/formats/repeater_directory.h"
#include "gui/widgets/program_state.h"

#include <QDialog>

class QCheckBox;
class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QSpinBox;
class QTableWidget;

namespace velor {

// File > Import Repeaters: a repeater directory read offline (the public directory's JSON export or a
// channel CSV), shown before anything changes. The filters choose the entries (nearest first), a tick
// per row chooses what goes in; the ticked entries go into the free channels in channel order and never
// over a channel in use. Import changes the image in one step (the shell records it and reloads the
// grids); the status strip says how many went in and how many were left out.
class RepeaterImportWindow : public QDialog {
    Q_OBJECT
public:
    RepeaterImportWindow(ProgramState &state, QWidget *parent = nullptr);

    // Asks for the directory file, reads it and shows the preview; Rejected without a file, or when the
    // file is not a directory (after saying why).
    int exec() override;
    // Reads `bytes` as the directory shown (the file dialog's part of exec, for tests and for exec).
    bool LoadDirectory(const QByteArray &bytes, const QString &shownPath);

    // The entries (indices into the directory) ticked, in the order shown.
    QList<int> TickedEntries() const;
    // The text that says where the ticked entries go ("Channels 17–29"), or why nothing goes in.
    QString PlacementText() const;

    QLabel *lblNear;
    QLineEdit *txtNear;
    QSpinBox *spnRadius;
    QCheckBox *chkOnAir;
    QCheckBox *chkOpen;
    QLabel *lblFind;
    QLineEdit *txtFind;
    QLabel *lblCounts;
    QTableWidget *grdEntries;
    QLabel *lblPlacement;
    QDialogButtonBox *buttons;

private:
    void Retranslate();
    void Refilter();
    void ShowPlacement();
    void Import();
    // The free channels from channel 1 on, in channel order.
    QList<int> FreeChannels() const;

    ProgramState &state;
    RepeaterDirectory directory;
    RepeaterSelection selection;
    bool nearValid = true;
    bool filling = false;
};

} // namespace velor
