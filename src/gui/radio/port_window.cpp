#include "gui/radio/port_window.h"

#include "core/config/texts.h"
#include "core/radiolink/port_naming.h"
#include "gui/widgets/ui_services.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>

namespace velor {

frmComPort::frmComPort(ProgramState &state, QWidget *parent) : QDialog(parent), state(state) {
    setObjectName(QStringLiteral("frmComPort"));
    SetFixedDialogFlags(this);
    const int lang = state.CurrentLanguage;
    setWindowTitle(GetText(lang, 1317));

    auto *frame = new QGroupBox(this);
    auto *grid = new QGridLayout(frame);
    grid->setHorizontalSpacing(18);
    const QStringList devices = PortDevices();
    for (int i = 0; i < 20; ++i) {
        auto *option = new QRadioButton(GetText(lang, 1318) + QString::number(i + 1), frame);
        option->setObjectName(QStringLiteral("OptComPort(%1)").arg(i));
        // Which device each number stands for on this machine.
        const QString device = state.PortOverride.isEmpty() ? DeviceForPort(i + 1, devices) : QString();
        option->setToolTip(
            !state.PortOverride.isEmpty()
                ? Tr(lang, "Overridden by --port %1", "已由 --port %1 指定").arg(state.PortOverride)
            : device.isEmpty() ? Tr(lang, "No serial port on this machine", "本机无此串口")
                               : device);
        grid->addWidget(option, i / 4, i % 4);
        OptComPort[size_t(i)] = option;
    }
    if (state.ComPortNumber >= 1 && state.ComPortNumber <= 20)
        OptComPort[size_t(state.ComPortNumber - 1)]->setChecked(true);

    CmdOk = new QPushButton(GetText(lang, 1102), this);
    CmdOk->setObjectName(QStringLiteral("CmdOk"));
    CmdOk->setDefault(true);
    CmdCancel = new QPushButton(GetText(lang, 1103), this);
    CmdCancel->setObjectName(QStringLiteral("CmdCancel"));
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(CmdOk);
    buttons->addWidget(CmdCancel);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(frame);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(CmdOk, &QPushButton::clicked, this, &frmComPort::Confirm);
    connect(CmdCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void frmComPort::Confirm() {
    for (int i = 0; i < 20; ++i) {
        if (OptComPort[size_t(i)]->isChecked()) {
            state.ComPortNumber = i + 1;
            break;
        }
    }
    accept();
}

} // namespace velor
