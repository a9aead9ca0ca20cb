#pragma once

#include "core/config/program_state.h"

#include <QDialog>

#include <functional>
#include <map>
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
    struct ListField {
        QComboBox *box;
        Bits read;
        Bits write;
        std::function<int(int stored)> load; // stored value -> list position
        std::function<int(int index)> store; // list position -> stored value
    };
    QComboBox *AddList(const QString &name, const QStringList &items, Bits read, Bits write,
                       std::function<int(int)> load = {}, std::function<int(int)> store = {});
    QCheckBox *AddCheck(const QString &name, const QString &text, Bits field);
    void Load();
    void PttTypeChanged(int type);
    void MsgModeChanged(int index);
    bool DtmfType() const;

    ProgramState &state;
    std::vector<ListField> lists;
    std::map<QString, std::pair<QCheckBox *, Bits>> checks;
    QComboBox *cboPri = nullptr;
    QComboBox *cboRoger = nullptr;
    int loadedPri = 0xFF;
    int loadedRoger = 0;
    bool pinRequired = false;
};

} // namespace velor
