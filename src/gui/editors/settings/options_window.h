#pragma once

#include "core/codeplug/options.h"
#include "gui/widgets/program_state.h"

#include <QDialog>

#include <vector>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace velor {

// The optional features dialog: the option bytes, the power-on PIN and message, the PTT ID codes.
class frmOptFeatures : public QDialog {
    Q_OBJECT
public:
    frmOptFeatures(ProgramState &state, QWidget *parent = nullptr);

    QComboBox *Combo(const QString &name) const;
    QCheckBox *Check(const QString &name) const;
    QLineEdit *txtPoweronmsg;
    QLineEdit *txtPasswordpin;
    QLineEdit *TxtBOT;
    QLineEdit *TxtEOT;
    QCheckBox *chkPassword;
    QLabel *lblPassword;
    QPushButton *Command1;
    QPushButton *Command2;

    // OK: the PIN check, then every control into the image; false when the dialog stays open.
    bool Save();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    using OptionField = Field<Options>;
    // A field's control, made from its row.
    struct Control {
        const OptionField *field;
        QComboBox *list = nullptr;
        QCheckBox *check = nullptr;
        QLineEdit *text = nullptr;
    };
    QWidget *MakeControl(const OptionField &f, QWidget *parent);
    void Load();
    void PttTypeChanged(int type);
    void MsgModeChanged(int index);
    bool DtmfType() const;

    ProgramState &state;
    std::vector<Control> controls; // in the order of the table, which Load and Save follow
    Options loaded;                // as stored when the dialog opened
    Options shown;                 // the same with the values the lists cannot show replaced
    bool pinRequired = false;
};

} // namespace velor
