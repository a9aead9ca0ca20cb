#pragma once

#include "core/codeplug/options.h"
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
    // A list over one field of the options: the position a value shows, and the value a position stores.
    struct ListField {
        QComboBox *box;
        std::function<int(const Options &)> position;
        std::function<void(Options &, int)> store;
    };
    QComboBox *AddList(const QString &name, const QStringList &items,
                       std::function<int(const Options &)> position,
                       std::function<void(Options &, int)> store);
    template <class T> QComboBox *AddList(const QString &name, const QStringList &items, T Options::*field) {
        return AddList(
            name, items, [field](const Options &o) { return static_cast<int>(o.*field); },
            [field](Options &o, int position) { o.*field = static_cast<T>(position); });
    }
    QCheckBox *AddCheck(const QString &name, const QString &text, bool Options::*field);
    void Load();
    void PttTypeChanged(int type);
    void MsgModeChanged(int index);
    bool DtmfType() const;

    ProgramState &state;
    std::vector<ListField> lists;
    std::map<QString, std::pair<QCheckBox *, bool Options::*>> checks;
    QComboBox *cboPri = nullptr;
    QComboBox *cboRoger = nullptr;
    Options loaded; // as stored when the dialog opened
    Options shown;  // the same with the values the lists cannot show replaced
    bool pinRequired = false;
};

} // namespace velor
