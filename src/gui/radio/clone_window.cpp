#include "gui/radio/clone_window.h"

#include "core/config/log.h"
#include "core/config/port_choice.h"
#include "core/config/texts.h"
#include "core/i18n/tr.h"
#include "core/radiolink/clone_transfer.h"
#include "core/radiolink/progress_pacer.h"
#include "core/radiolink/serial_port.h"
#include "core/radiolink/serial_trace.h"
#include "gui/widgets/ui_services.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QLabel>
#include <QVBoxLayout>

namespace velor {

namespace {
// The status text of a transfer's direction: text 1652 "Now Reading !" or 1653 "Now Writting !".
QString DirectionText(int direction, int language) {
    return GetText(language, direction == 0 ? 1652 : 1653);
}
} // namespace

frmClone::frmClone(ProgramState &state, QWidget *starter, const TransferPlan &plan, MemoryImage *target)
    : QDialog(starter, Qt::Dialog | Qt::FramelessWindowHint), state(state), starter(starter) {
    setObjectName(QStringLiteral("frmClone"));
    setModal(true);
    state.TransferDirection = plan.TransferDirection;
    link = new QSerialPortLink(this);
    engine = new CloneTransfer(target ? *target : state.image(), *link, plan, this);
    directionText = DirectionText(plan.TransferDirection, state.CurrentLanguage);

    auto *frame = new QFrame(this);
    frame->setFrameShape(QFrame::Panel);
    frame->setFrameShadow(QFrame::Raised);
    status = new QLabel(directionText, frame);
    status->setObjectName(QStringLiteral("lblStatus"));
    QFont big = status->font();
    big.setPointSizeF(big.pointSizeF() * 1.6);
    big.setBold(true);
    status->setFont(big);
    status->setAlignment(Qt::AlignCenter);
    status->setMinimumWidth(
        QFontMetrics(big).horizontalAdvance(StatusLine(directionText, QStringLiteral("100.00%"))) + 60);
    auto *inner = new QVBoxLayout(frame);
    inner->setContentsMargins(24, 22, 24, 22);
    inner->addWidget(status);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(frame);

    // The engine reports every block; the label repaints at most about 30 times a second.
    auto *pacer = new ProgressPacer(this);
    connect(engine, &CloneTransfer::statusChanged, pacer,
            [this, pacer](const QString &progress) { pacer->Offer(StatusLine(directionText, progress)); });
    connect(pacer, &ProgressPacer::show, status, &QLabel::setText);
    connect(engine, &CloneTransfer::note, this, [this, pacer](TransferNote note) {
        pacer->Flush(); // the line under the message is the last one reached
        const bool completed = note != TransferNote::ModelError;
        if (quietCompletion && completed && engine->TransferComplete())
            return;
        const int l = this->state.CurrentLanguage;
        QWidget *over = isVisible() ? static_cast<QWidget *>(this) : this->starter;
        if (completed)
            Ask(this->state, over, GetText(l, note == TransferNote::ReadCompleted ? 1608 : 1609),
                QStringLiteral("VELOR-T3"), AskIcon::Information);
        else
            Ask(this->state, over, Tr(l, /*% "Model error!" */ QT_TRID_NOOP("model-error")),
                QStringLiteral("Warning"), AskIcon::Error);
    });
    connect(engine, &CloneTransfer::retryRequested, this, [this, pacer] {
        pacer->Flush();
        // The question, and on a line of its own the port it is about.
        const int l = this->state.CurrentLanguage;
        const QString text =
            GetText(l, 1607) + QLatin1Char('\n') +
            Tr(l, /*% "Port: %1" */ QT_TRID_NOOP("port-n")).arg(PortName(this->state, engine->Device()));
        const int answer = Ask(this->state, this, text, QStringLiteral("VELOR-T3"), AskIcon::Error,
                               button::Retry | button::Cancel);
        engine->AnswerRetry(answer == button::Retry);
    });
    connect(engine, &CloneTransfer::portFailed, this, [this](const QString &description) {
        // The port could not be opened, or it went away during the transfer: the window closes and
        // the message, with the device it is about, is shown over the starter. An open that failed
        // (at the start or at a Retry) is explained in plain words with the usual fix.
        done = true;
        engine->Shutdown();
        if (isVisible())
            QDialog::done(QDialog::Rejected);
        const QString text = engine->PortOpenFailed()
                                 ? ExplainOpenFailure(engine->Device(), description, SerialPorts(this->state))
                                       .Text(this->state.CurrentLanguage)
                                 : engine->Device() + QStringLiteral(": ") + description;
        Ask(this->state, this->starter, text, QStringLiteral("VELOR-T3"), AskIcon::Warning);
    });
    connect(engine, &CloneTransfer::closeRequested, this, &QWidget::close);
}

frmClone::~frmClone() {
    engine->Shutdown();
    link->SetTrace(nullptr);
    if (trace) {
        trace->Close();
        PruneTraces(QFileInfo(trace->Path()).absolutePath(), kKeptTraces);
    }
}

QString frmClone::TracePath() const {
    return trace ? trace->Path() : QString();
}

QString frmClone::DeviceFor(ProgramState &state) {
    return ChosenDevice(PortSelectionOf(state), SerialPorts(state));
}

QString frmClone::PortName(ProgramState &state, const QString &device) {
    for (const PortInfo &port : SerialPorts(state).Ports())
        if (port.device == device || port.stableName == device)
            return PortLabel(port);
    return device;
}

void frmClone::EndTransfer() {
    if (done || engine->Finished())
        return;
    engine->Cancel();
}

void frmClone::Run() {
    engine->SetDevice(DeviceFor(state));
    // Every transfer keeps a trace of the line in the log folder, for when the radio does not answer.
    const TransferPlan &plan = engine->Plan();
    const char *what = plan == TransferPlan::VerifyRead()                                          ? "verify"
                       : plan == TransferPlan::TuningRead() || plan == TransferPlan::TuningWrite() ? "tuning"
                       : plan.TransferDirection == 0                                               ? "read"
                                                                                                   : "write";
    trace = std::make_unique<SerialTrace>();
    if (trace->Open(NewTracePath(LogFolder(), QLatin1String(what)), QLatin1String(what), engine->Device()))
        link->SetTrace(trace.get());
    status->setText(directionText);
    adjustSize();
    CentreOver(this, starter);
    engine->TransferDatas();
    if (done)
        return; // the port could not be opened: no transfer runs and the window does not stay
    exec();
    // Give the keyboard back to the window that started the transfer (a frameless window's closing
    // leaves some window managers with nothing active).
    if (starter)
        starter->window()->activateWindow();
}

bool frmClone::ReadCommitted() const {
    return engine->ReadCommitted();
}
bool frmClone::TransferComplete() const {
    return engine->TransferComplete();
}

void frmClone::closeEvent(QCloseEvent *event) {
    if (done) {
        event->accept();
        return;
    }
    if (!engine->RequestClose()) {
        event->ignore(); // the end command went out; the window closes once the radio had time for it
        return;
    }
    done = true;
    engine->Shutdown();
    event->accept();
    QDialog::done(QDialog::Accepted);
}

void frmClone::reject() {
    close();
}

} // namespace velor
