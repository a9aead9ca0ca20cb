#include "gui/editors/settings/small_dialogs.h"

#include "core/codeplug/small_settings.h"
#include "core/config/texts.h"
#include "gui/widgets/dialog_keys.h"
#include "gui/widgets/ui_services.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace velor {

namespace {
QHBoxLayout *ButtonRow(std::initializer_list<QPushButton *> buttons) {
    auto *row = new QHBoxLayout;
    row->addStretch();
    for (QPushButton *b : buttons)
        row->addWidget(b);
    return row;
}

QPushButton *Button(QWidget *parent, const QString &name, const QString &text) {
    auto *b = new QPushButton(text, parent);
    b->setObjectName(name);
    return b;
}
} // namespace

frmKeyAssign::frmKeyAssign(ProgramState &programState, QWidget *parent)
    : QDialog(parent), state(programState) {
    setObjectName(QStringLiteral("frmKeyAssign"));
    SetFixedDialogFlags(this);
    const int l = state.CurrentLanguage;
    setWindowTitle(GetText(l, 1310));
    const QStringList items{Tr(l, /*% "OptionalSign Call" */ QT_TRID_NOOP("optionalsign-call")),
                            Tr(l, /*% "Emergency Alarm" */ QT_TRID_NOOP("emergency-alarm")),
                            Tr(l, /*% "Send 1750Hz Signal" */ QT_TRID_NOOP("send-1750hz-signal")),
                            Tr(l, /*% "Monitor Momentary" */ QT_TRID_NOOP("monitor-momentary"))};
    lblKey = new QLabel(Tr(l, /*% "PF2" */ QT_TRID_NOOP("pf2")), this);
    lblKey->setObjectName(QStringLiteral("lblKey"));
    cboAssign = new QComboBox(this);
    cboAssign->setObjectName(QStringLiteral("cboAssign"));
    cboAssign->addItems(items);
    lblKey2 = new QLabel(Tr(l, /*% "PF1" */ QT_TRID_NOOP("pf1")), this);
    lblKey2->setObjectName(QStringLiteral("lblKey2"));
    cboAssign2 = new QComboBox(this);
    cboAssign2->setObjectName(QStringLiteral("cboAssign2"));
    cboAssign2->addItems(items);
    lblKey2->hide();
    cboAssign2->hide();
    cmdOK = Button(this, QStringLiteral("cmdOK"), GetText(l, 1102));
    cmdCancel = Button(this, QStringLiteral("cmdCancel"), GetText(l, 1103));
    cmdOK->setDefault(true);

    auto *grid = new QGridLayout;
    grid->addWidget(lblKey, 0, 0);
    grid->addWidget(cboAssign, 0, 1);
    grid->addWidget(lblKey2, 1, 0);
    grid->addWidget(cboAssign2, 1, 1);
    grid->setColumnMinimumWidth(1, 200);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addLayout(ButtonRow({cmdOK, cmdCancel}));
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // The list positions are the functions' values.
    const KeyAssignment keys = KeyAssignment::Load(state.image());
    cboAssign->setCurrentIndex(static_cast<int>(keys.pf2));
    cboAssign2->setCurrentIndex(static_cast<int>(keys.secondKey));
    connect(cmdOK, &QPushButton::clicked, this, [this] {
        KeyAssignment keys = KeyAssignment::Load(state.image());
        if (cboAssign->currentIndex() >= 0)
            keys.pf2 = static_cast<KeyFunction>(cboAssign->currentIndex());
        if (cboAssign2->currentIndex() >= 0)
            keys.secondKey = static_cast<KeyFunction>(cboAssign2->currentIndex());
        keys.Store(state.image());
        accept();
    });
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
}

frmEmbMsg::frmEmbMsg(ProgramState &programState, QWidget *parent) : QDialog(parent), state(programState) {
    setObjectName(QStringLiteral("frmEmbMsg"));
    SetFixedDialogFlags(this);
    const int l = state.CurrentLanguage;
    setWindowTitle(GetText(l, 1337));
    txtMsg = new QLineEdit(this);
    txtMsg->setObjectName(QStringLiteral("txtMsg"));
    txtMsg->setMaxLength(16);
    txtMsg->setMinimumWidth(QFontMetrics(txtMsg->font()).horizontalAdvance(QString(16, QLatin1Char('W'))) +
                            16);
    // Every character with a single-byte code; nothing else can be stored.
    TextBoxKeys::Install(txtMsg,
                         [](QChar c, const QLineEdit &) { return SingleByteCode(c) >= 0 ? c : QChar(); });
    cmdClose = Button(this, QStringLiteral("cmdClose"), GetText(l, 1046));
    cmdClose->setAutoDefault(false);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(txtMsg);
    layout->addLayout(ButtonRow({cmdClose}));
    layout->setSizeConstraint(QLayout::SetFixedSize);

    txtMsg->setText(EmbeddedMessage::Load(state.image()).Text());
    EnterMovesFocus(this);
    // Esc belongs to the text box (it restores the text); the window closes by its button or close box.
    DialogButtonKeys(this, nullptr);
    connect(cmdClose, &QPushButton::clicked, this, [this] {
        EmbeddedMessage message;
        message.SetText(txtMsg->text());
        message.Store(state.image());
        accept();
    });
}

frmStun::frmStun(ProgramState &programState, QWidget *parent) : QDialog(parent), state(programState) {
    setObjectName(QStringLiteral("frmStun"));
    SetFixedDialogFlags(this);
    const int l = state.CurrentLanguage;
    setWindowTitle(Tr(l, /*% "DisStun" */ QT_TRID_NOOP("disstun")));
    chkTxStun = new QCheckBox(Tr(l, /*% "Tx Stun" */ QT_TRID_NOOP("tx-stun")), this);
    chkTxStun->setObjectName(QStringLiteral("chkTxStun"));
    chkRxStun = new QCheckBox(Tr(l, /*% "Rx Stun" */ QT_TRID_NOOP("rx-stun")), this);
    chkRxStun->setObjectName(QStringLiteral("chkRxStun"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(chkTxStun);
    layout->addWidget(chkRxStun);
    layout->addLayout(OkCancelRow(
        this, l, Command1, QStringLiteral("Command1(0)"), QStringLiteral("Command1(1)"),
        [this] {
            Stun stun;
            stun.tx = chkTxStun->isChecked();
            stun.rx = chkRxStun->isChecked();
            stun.Store(state.image());
            return true;
        },
        EscKey::Cancels));
    layout->setSizeConstraint(QLayout::SetFixedSize);
    setMinimumWidth(240);

    const Stun stun = Stun::Load(state.image());
    chkTxStun->setChecked(stun.tx);
    chkRxStun->setChecked(stun.rx);
    EnterMovesFocus(this);
}

} // namespace velor
