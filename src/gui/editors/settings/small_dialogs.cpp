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
    // A caption and a list for each key, from the key's row; PF1 has no visible control.
    const auto key = [&](QLabel *&label, const char *labelName, QComboBox *&list, int at) {
        const Field<KeyAssignment> &row = KeyAssignment::Table()[size_t(at)];
        label = new QLabel(row.caption.In(l), this);
        label->setObjectName(QLatin1String(labelName));
        list = new QComboBox(this);
        list->setObjectName(QLatin1String(row.control));
        list->addItems(ItemTexts(row.Rule(), l));
        label->setHidden(row.hidden);
        list->setHidden(row.hidden);
    };
    key(lblKey, "lblKey", cboAssign, 0);
    key(lblKey2, "lblKey2", cboAssign2, 1);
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

    const KeyAssignment keys = KeyAssignment::Load(state.image());
    for (QComboBox *list : {cboAssign, cboAssign2}) {
        const auto &row = *FieldOfControl(KeyAssignment::Table(), list->objectName());
        list->setCurrentIndex(ItemIndex(row.Rule(), row.value.get(keys)));
    }
    connect(cmdOK, &QPushButton::clicked, this, [this] {
        KeyAssignment keys = KeyAssignment::Load(state.image());
        for (QComboBox *list : {cboAssign, cboAssign2}) {
            const auto &row = *FieldOfControl(KeyAssignment::Table(), list->objectName());
            if (list->currentIndex() >= 0)
                row.value.set(keys, ValueAt(row.Rule(), list->currentIndex()));
        }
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
    const Field<EmbeddedMessage> &message = EmbeddedMessage::Table().front();
    txtMsg = new QLineEdit(this);
    txtMsg->setObjectName(QLatin1String(message.control));
    txtMsg->setMaxLength(message.maxChars);
    txtMsg->setMinimumWidth(
        QFontMetrics(txtMsg->font()).horizontalAdvance(QString(message.maxChars, QLatin1Char('W'))) + 16);
    // Every character with a single-byte code; nothing else can be stored.
    TextBoxKeys::Install(txtMsg,
                         [](QChar c, const QLineEdit &) { return SingleByteCode(c) >= 0 ? c : QChar(); });
    cmdClose = Button(this, QStringLiteral("cmdClose"), GetText(l, 1046));
    cmdClose->setAutoDefault(false);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(txtMsg);
    layout->addLayout(ButtonRow({cmdClose}));
    layout->setSizeConstraint(QLayout::SetFixedSize);

    txtMsg->setText(FieldText(message, EmbeddedMessage::Load(state.image())));
    EnterMovesFocus(this);
    // Esc belongs to the text box (it restores the text); the window closes by its button or close box.
    DialogButtonKeys(this, nullptr);
    connect(cmdClose, &QPushButton::clicked, this, [this] {
        EmbeddedMessage stored;
        SetFieldText(EmbeddedMessage::Table().front(), stored, txtMsg->text());
        stored.Store(state.image());
        accept();
    });
}

frmStun::frmStun(ProgramState &programState, QWidget *parent) : QDialog(parent), state(programState) {
    setObjectName(QStringLiteral("frmStun"));
    SetFixedDialogFlags(this);
    const int l = state.CurrentLanguage;
    setWindowTitle(Tr(l, /*% "DisStun" */ QT_TRID_NOOP("disstun")));
    const auto check = [&](const Field<Stun> &row) {
        auto *box = new QCheckBox(row.caption.In(l), this);
        box->setObjectName(QLatin1String(row.control));
        return box;
    };
    chkTxStun = check(Stun::Table()[0]);
    chkRxStun = check(Stun::Table()[1]);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(chkTxStun);
    layout->addWidget(chkRxStun);
    layout->addLayout(OkCancelRow(
        this, l, Command1, QStringLiteral("Command1(0)"), QStringLiteral("Command1(1)"),
        [this] {
            Stun stun;
            for (QCheckBox *box : {chkTxStun, chkRxStun})
                FieldOfControl(Stun::Table(), box->objectName())->value.set(stun, box->isChecked());
            stun.Store(state.image());
            return true;
        },
        EscKey::Cancels));
    layout->setSizeConstraint(QLayout::SetFixedSize);
    setMinimumWidth(240);

    const Stun stun = Stun::Load(state.image());
    for (QCheckBox *box : {chkTxStun, chkRxStun})
        box->setChecked(FieldOfControl(Stun::Table(), box->objectName())->value.get(stun) != 0);
    EnterMovesFocus(this);
}

} // namespace velor
