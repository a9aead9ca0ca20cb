#include "gui/radio/port_window.h"

#include "core/config/port_choice.h"
#include "core/config/texts.h"
#include "gui/widgets/ui_services.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>

namespace velor {

namespace {
enum Column { kPortColumn, kDeviceColumn, kDescription, kManufacturer, kUsbIds, kSerialNumber, kColumns };

// Marks a USB serial adapter, the likely programming cable, in the list.
const QString kCableMark = QStringLiteral("\u2605 ");
} // namespace

frmComPort::frmComPort(ProgramState &state, QWidget *parent, PortInfoSource *ports)
    : QDialog(parent), state(state), source(ports) {
    setObjectName(QStringLiteral("frmComPort"));
    SetFixedDialogFlags(this);
    if (!source) {
        // The window that lists the machine's ports shows them as they are now: one scan as it opens.
        source = &SerialPorts(state);
        source->Rescan();
    }
    const int lang = state.CurrentLanguage;
    setWindowTitle(GetText(lang, 1317));

    // The machine's serial devices.
    auto *found = new QGroupBox(
        Tr(lang, /*% "Serial ports on this computer" */ QT_TRID_NOOP("serial-ports-on-this-computer")), this);
    lstPorts = new QTreeWidget(found);
    lstPorts->setObjectName(QStringLiteral("lstPorts"));
    lstPorts->setColumnCount(kColumns);
    lstPorts->setHeaderLabels({Tr(lang, /*% "Port" */ QT_TRID_NOOP("txt-1050")),
                               Tr(lang, /*% "Device" */ QT_TRID_NOOP("device")),
                               Tr(lang, /*% "Description" */ QT_TRID_NOOP("description")),
                               Tr(lang, /*% "Manufacturer" */ QT_TRID_NOOP("manufacturer")),
                               Tr(lang, /*% "USB ID" */ QT_TRID_NOOP("usb-id")),
                               Tr(lang, /*% "Serial No." */ QT_TRID_NOOP("serial-no"))});
    lstPorts->setRootIsDecorated(false);
    lstPorts->setAllColumnsShowFocus(true);
    lstPorts->setSelectionMode(QAbstractItemView::SingleSelection);
    lstPorts->header()->setStretchLastSection(true);
    lstPorts->setMinimumSize(660, 130);
    auto *legend = new QLabel(
        kCableMark + Tr(lang, /*% "USB serial adapter: most likely the programming cable" */ QT_TRID_NOOP(
                            "usb-serial-adapter-most-likely-the")),
        found);
    CmdRefresh = new QPushButton(Tr(lang, /*% "&Refresh" */ QT_TRID_NOOP("refresh")), found);
    CmdRefresh->setObjectName(QStringLiteral("CmdRefresh"));
    CmdRefresh->setAutoDefault(false);
    auto *foundBottom = new QHBoxLayout;
    foundBottom->addWidget(legend, 1);
    foundBottom->addWidget(CmdRefresh);
    auto *foundLayout = new QVBoxLayout(found);
    foundLayout->addWidget(lstPorts);
    foundLayout->addLayout(foundBottom);

    // The numbers the radio link knows, COM1-COM20.
    auto *frame = new QGroupBox(this);
    auto *grid = new QGridLayout(frame);
    grid->setHorizontalSpacing(18);
    for (int i = 0; i < kPortCount; ++i) {
        auto *option = new QRadioButton(GetText(lang, 1318) + QString::number(i + 1), frame);
        option->setObjectName(QStringLiteral("OptComPort(%1)").arg(i));
        grid->addWidget(option, i / 4, i % 4);
        OptComPort[size_t(i)] = option;
        connect(option, &QRadioButton::toggled, this, [this, i](bool on) {
            if (on && !syncing)
                SelectNumber(i + 1);
        });
    }

    lblNote = new QLabel(this);
    lblNote->setObjectName(QStringLiteral("lblNote"));
    lblNote->setWordWrap(true);
    if (!state.PortOverride.isEmpty())
        lblNote->setText(
            Tr(lang,
               /*% "This session uses %1, given with --port; the choice made here is kept for the "
                      "next start." */
               QT_TRID_NOOP("this-session-uses-n-given-with-port-the"))
                .arg(DeviceFromArgument(state.PortOverride)));
    lblNote->setVisible(!state.PortOverride.isEmpty());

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
    layout->addWidget(found);
    layout->addWidget(frame);
    layout->addWidget(lblNote);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(lstPorts, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem *item) {
        const int n = item ? item->data(kPortColumn, Qt::UserRole).toInt() : 0;
        if (n >= 1 && n <= kPortCount && !syncing)
            SelectNumber(n);
    });
    connect(lstPorts, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem *item) {
        if (item->data(kPortColumn, Qt::UserRole).toInt() > 0)
            Confirm();
    });
    connect(CmdRefresh, &QPushButton::clicked, this, [this] { RefreshPorts(true); });
    connect(CmdOk, &QPushButton::clicked, this, &frmComPort::Confirm);
    connect(CmdCancel, &QPushButton::clicked, this, &QDialog::reject);

    // The choice as a transfer would find it now: the chosen device wherever it sits, or the only
    // USB serial adapter when nothing was chosen.
    ordered = OrderedPorts(*source);
    const PortChoice choice = ResolvePort(PortSelectionOf(state), ordered);
    const int number =
        choice.override || choice.comPortNumber == 0 ? state.ComPortNumber : choice.comPortNumber;
    RefreshPorts();
    SelectNumber(number >= 1 && number <= kPortCount ? number : 1);
}

frmComPort::~frmComPort() = default;

int frmComPort::CheckedNumber() const {
    for (int i = 0; i < kPortCount; ++i)
        if (OptComPort[size_t(i)]->isChecked())
            return i + 1;
    return 0;
}

void frmComPort::RefreshPorts(bool rescan) {
    const int lang = state.CurrentLanguage;
    // What is selected now, by device identity, so that it stays selected if it moved.
    const int before = CheckedNumber();
    const int beforeIndex = PortIndexOf(ordered, before);
    const QString identity = beforeIndex >= 0 ? PortIdentity(ordered[beforeIndex]) : QString();

    if (rescan)
        source->Rescan();
    ordered = OrderedPorts(*source);
    syncing = true;
    lstPorts->clear();
    for (int i = 0; i < ordered.size(); ++i) {
        const PortInfo &port = ordered[i];
        const int n = ComNumberOf(ordered, i);
        const bool cable = IsUsbSerialAdapter(port);
        auto *item = new QTreeWidgetItem(lstPorts);
        item->setText(kPortColumn, (cable ? kCableMark : QString()) +
                                       (n ? GetText(lang, 1318) + QString::number(n) : QStringLiteral("-")));
        item->setData(kPortColumn, Qt::UserRole, n);
        item->setText(kDeviceColumn, port.device);
        item->setText(kDescription, port.description);
        item->setText(kManufacturer, port.manufacturer);
        item->setText(kUsbIds, UsbIds(port).toUpper());
        item->setText(kSerialNumber, port.serialNumber);
        if (!port.stableName.isEmpty())
            item->setToolTip(kDeviceColumn, port.stableName);
        if (cable) {
            QFont bold = item->font(kPortColumn);
            bold.setBold(true);
            for (int c = 0; c < kColumns; ++c)
                item->setFont(c, bold);
        }
        if (!n) // past COM20: shown, not selectable
            item->setFlags(item->flags() & ~Qt::ItemIsSelectable);
    }
    if (ordered.isEmpty()) {
        auto *none = new QTreeWidgetItem(lstPorts);
        none->setText(
            0,
            Tr(lang,
               /*% "No serial port found. Plug in the programming cable and press Refresh." */ QT_TRID_NOOP(
                   "no-serial-port-found-plug-in-the")));
        none->setFlags(Qt::NoItemFlags);
        none->setFirstColumnSpanned(true);
    }
    for (int c = 0; c + 1 < kColumns; ++c) {
        lstPorts->resizeColumnToContents(c);
        lstPorts->setColumnWidth(c, lstPorts->columnWidth(c) + 12);
    }
    // The last column takes the room left; the list grows when that is too little for its caption.
    int wanted = 2 * lstPorts->frameWidth() + lstPorts->header()->sectionSizeHint(kSerialNumber);
    for (int c = 0; c + 1 < kColumns; ++c)
        wanted += lstPorts->columnWidth(c);
    lstPorts->setMinimumWidth(std::max(660, wanted));

    // Each number tells which device it stands for.
    for (int i = 0; i < kPortCount; ++i) {
        QRadioButton *option = OptComPort[size_t(i)];
        const int index = PortIndexOf(ordered, i + 1);
        QFont font = option->font();
        font.setBold(index >= 0);
        option->setFont(font);
        option->setToolTip(
            !state.PortOverride.isEmpty()
                ? Tr(lang, /*% "Overridden by --port %1" */ QT_TRID_NOOP("overridden-by-port-n"))
                      .arg(state.PortOverride)
            : index >= 0 ? PortLabel(ordered[index])
                         : Tr(lang, /*% "No serial port on this machine" */ QT_TRID_NOOP(
                                  "no-serial-port-on-this-machine")));
    }
    syncing = false;

    const int moved = identity.isEmpty() ? -1 : FindPortByIdentity(ordered, identity);
    const int now = moved >= 0 ? ComNumberOf(ordered, moved) : before;
    if (now > 0)
        SelectNumber(now);
}

void frmComPort::SelectNumber(int comPortNumber) {
    if (comPortNumber < 1 || comPortNumber > kPortCount)
        return;
    syncing = true;
    OptComPort[size_t(comPortNumber - 1)]->setChecked(true);
    // A number without a device leaves no row current, so that a click on any row picks it again.
    QTreeWidgetItem *row = nullptr;
    for (int i = 0; i < lstPorts->topLevelItemCount() && !row; ++i)
        if (lstPorts->topLevelItem(i)->data(kPortColumn, Qt::UserRole).toInt() == comPortNumber)
            row = lstPorts->topLevelItem(i);
    lstPorts->setCurrentItem(row);
    lstPorts->clearSelection();
    if (row)
        row->setSelected(true);
    syncing = false;
}

void frmComPort::Confirm() {
    const int n = CheckedNumber();
    if (n > 0) {
        state.ComPortNumber = n;
        const int index = PortIndexOf(ordered, n);
        state.ComPortIdentity = index >= 0 ? PortIdentity(ordered[index]) : ComIdentity(n);
    }
    accept();
}

} // namespace velor
