#include "gui/radio/doctor_window.h"

#include "core/config/log.h"
#include "core/config/port_choice.h"
#include "core/i18n/tr.h"
#include "core/radiolink/cable_doctor.h"
#include "core/radiolink/serial_port.h"
#include "core/radiolink/serial_trace.h"
#include "gui/radio/clone_window.h"
#include "gui/widgets/ui_services.h"

#include <QComboBox>
#include <QFileInfo>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace velor {

CableDoctorWindow::CableDoctorWindow(ProgramState &state, QWidget *parent, PortInfoSource *ports)
    : QDialog(parent), state(state), source(ports ? ports : &SerialPorts(state)) {
    setObjectName(QStringLiteral("CableDoctorWindow"));
    const int l = state.CurrentLanguage;
    setWindowTitle(Tr(l, /*% "Check Cable and Radio" */ QT_TRID_NOOP("check-cable-and-radio")));
    link = new QSerialPortLink(this);
    doctor = new CableDoctor(*link, this);

    txtReport = new QPlainTextEdit(this);
    txtReport->setObjectName(QStringLiteral("txtReport"));
    txtReport->setReadOnly(true);
    txtReport->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    txtReport->setMinimumSize(720, 300);

    cboPort = new QComboBox(this);
    cboPort->setObjectName(QStringLiteral("cboPort"));
    cboPort->setEditable(true); // a device that is not listed (a test radio's /dev/pts/N) may be typed
    cmdCheck = new QPushButton(Tr(l, /*% "Check &Radio" */ QT_TRID_NOOP("check-radio")), this);
    cmdCheck->setObjectName(QStringLiteral("cmdCheck"));
    auto *checkRow = new QHBoxLayout;
    checkRow->addWidget(new QLabel(Tr(l, /*% "Port:" */ QT_TRID_NOOP("doctor-port-label")), this));
    checkRow->addWidget(cboPort, 1);
    checkRow->addWidget(cmdCheck);

    lblFinder = new QLabel(Tr(l,
                              /*% "Which port is the cable? Press Find Port and follow the steps." */
                              QT_TRID_NOOP("finder-intro")),
                           this);
    lblFinder->setObjectName(QStringLiteral("lblFinder"));
    lblFinder->setWordWrap(true);
    cmdFind = new QPushButton(Tr(l, /*% "&Find Port" */ QT_TRID_NOOP("find-port")), this);
    cmdFind->setObjectName(QStringLiteral("cmdFind"));
    cmdNext = new QPushButton(Tr(l, /*% "&Next" */ QT_TRID_NOOP("finder-next")), this);
    cmdNext->setObjectName(QStringLiteral("cmdNext"));
    cmdNext->setEnabled(false);
    auto *finderRow = new QHBoxLayout;
    finderRow->addWidget(lblFinder, 1);
    finderRow->addWidget(cmdFind);
    finderRow->addWidget(cmdNext);

    cmdClose = new QPushButton(Tr(l, /*% "&Close" */ QT_TRID_NOOP("doctor-close")), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    auto *bottom = new QHBoxLayout;
    bottom->addStretch(1);
    bottom->addWidget(cmdClose);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(txtReport, 1);
    layout->addLayout(checkRow);
    layout->addLayout(finderRow);
    layout->addLayout(bottom);

    for (QPushButton *b : {cmdCheck, cmdFind, cmdNext, cmdClose})
        b->setAutoDefault(false);
    connect(cmdCheck, &QPushButton::clicked, this, &CableDoctorWindow::Check);
    connect(cmdFind, &QPushButton::clicked, this, [this] {
        finderStep = 1;
        FinderStep();
    });
    connect(cmdNext, &QPushButton::clicked, this, &CableDoctorWindow::FinderStep);
    connect(cmdClose, &QPushButton::clicked, this, &CableDoctorWindow::reject);
    connect(doctor, &CableDoctor::finished, this, &CableDoctorWindow::Finish);

    source->Rescan();
    Survey();
}

CableDoctorWindow::~CableDoctorWindow() {
    link->SetTrace(nullptr);
    delete trace;
}

bool CableDoctorWindow::Checking() const {
    return doctor->Running();
}

void CableDoctorWindow::Survey() {
    ordered = OrderedPorts(*source);
    const MachineSurvey survey = SurveyPorts(*source, PortSelectionOf(state));
    txtReport->setPlainText(LinesText(SurveyLines(survey), state.CurrentLanguage).join(QLatin1Char('\n')));
    const QString typed = cboPort->currentText();
    cboPort->clear();
    for (const PortInfo &port : ordered)
        cboPort->addItem(PortLabel(port), port.device);
    if (!survey.choice.device.isEmpty()) {
        const int index = cboPort->findData(survey.choice.device);
        if (index >= 0)
            cboPort->setCurrentIndex(index);
        else
            cboPort->setEditText(survey.choice.device);
    } else if (!typed.isEmpty()) {
        cboPort->setEditText(typed);
    }
}

void CableDoctorWindow::Check() {
    if (doctor->Running())
        return;
    const int index = cboPort->findText(cboPort->currentText());
    const QString device = index >= 0 ? cboPort->itemData(index).toString()
                                      : DeviceFromArgument(cboPort->currentText().trimmed());
    if (device.isEmpty())
        return;
    cmdCheck->setEnabled(false);
    txtReport->appendPlainText(QString());
    txtReport->appendPlainText(
        Tr(state.CurrentLanguage, /*% "Checking %1 ..." */ QT_TRID_NOOP("doctor-checking"), {device}));
    // The check keeps a serial trace in the log folder like every transfer.
    link->SetTrace(nullptr);
    delete trace;
    trace = new SerialTrace;
    if (trace->Open(NewTracePath(LogFolder(), QStringLiteral("doctor")), QStringLiteral("doctor"), device))
        link->SetTrace(trace);
    doctor->Start(device, *source);
}

void CableDoctorWindow::Finish() {
    const DoctorResult &result = doctor->Result();
    const int index = cboPort->findText(cboPort->currentText());
    const QString label = index >= 0 ? cboPort->itemText(index) : cboPort->currentText();
    for (const QString &line : LinesText(DoctorLines(result, label), state.CurrentLanguage))
        txtReport->appendPlainText(line);
    if (trace) {
        link->SetTrace(nullptr);
        trace->Close();
        PruneTraces(QFileInfo(trace->Path()).absolutePath(), frmClone::kKeptTraces);
    }
    cmdCheck->setEnabled(true);
    emit checkFinished();
}

void CableDoctorWindow::FinderStep() {
    const int l = state.CurrentLanguage;
    source->Rescan();
    const QList<PortInfo> now = OrderedPorts(*source);
    if (finderStep == 1) {
        lblFinder->setText(Tr(l, /*% "Unplug the cable, then press Next." */ QT_TRID_NOOP("finder-unplug")));
        cmdNext->setEnabled(true);
        cmdFind->setEnabled(false);
        finderStep = 2;
        return;
    }
    if (finderStep == 2) {
        beforePlugging.clear();
        for (const PortInfo &port : now)
            beforePlugging << PortIdentity(port);
        lblFinder->setText(
            Tr(l, /*% "Plug the cable in, wait a moment, then press Next." */ QT_TRID_NOOP("finder-plug")));
        finderStep = 3;
        return;
    }
    // The port that appeared is the cable's.
    QList<int> appeared;
    for (int i = 0; i < now.size(); ++i)
        if (!beforePlugging.contains(PortIdentity(now[i])))
            appeared << i;
    finderStep = 0;
    cmdNext->setEnabled(false);
    cmdFind->setEnabled(true);
    if (appeared.size() != 1) {
        lblFinder->setText(
            appeared.isEmpty()
                ? Tr(l,
                     /*% "No new port appeared. The cable's chip may need a driver, or the cable is not "
                         "plugged in. Press Find Port to try again." */
                     QT_TRID_NOOP("finder-none"))
                : Tr(l, /*% "More than one port appeared. Unplug the other devices and press Find Port." */
                     QT_TRID_NOOP("finder-many")));
        Survey();
        return;
    }
    const PortInfo &found = now[appeared.front()];
    const int number = ComNumberOf(now, appeared.front());
    if (number > 0)
        state.ComPortNumber = number;
    state.ComPortIdentity = PortIdentity(found);
    portChosen = true;
    qCInfo(lcUi) << "port finder chose" << found.device;
    lblFinder->setText(Tr(l, /*% "Found: %1. It is now the program's port." */ QT_TRID_NOOP("finder-found"),
                          {PortLabel(found)}));
    Survey();
}

void CableDoctorWindow::reject() {
    if (doctor->Running())
        return; // the check ends within seconds, with the end command sent to the radio
    // A port the finder found is kept: the program stores the choice as after the port window's OK.
    done(portChosen ? QDialog::Accepted : QDialog::Rejected);
}

} // namespace velor
