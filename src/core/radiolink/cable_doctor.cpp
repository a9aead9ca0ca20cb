#include "core/radiolink/cable_doctor.h"

#include "core/codeplug/radio_model.h"
#include "core/config/log.h"
#include "core/i18n/tr.h"
#include "core/radiolink/clone_transfer.h"
#include "core/radiolink/serial_port.h"
#include "core/radiolink/serial_trace.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <grp.h>
#include <pwd.h>
#include <unistd.h>
#endif

namespace velor {

namespace {

// A line that details the port above it.
ReasonLine Detail(Reason what) {
    return {std::move(what), true};
}
ReasonLine Detail(const char *id, std::vector<ReasonArg> args = {}) {
    return Detail(Reason(id, std::move(args)));
}

#ifdef Q_OS_UNIX
// Whether this session belongs to `group`, and whether the user was added to it later (then a new
// login is needed before the membership counts).
void GroupMembership(const QString &group, bool &member, bool &later) {
    member = later = false;
    const struct group *entry = ::getgrnam(group.toLocal8Bit().constData());
    if (!entry)
        return;
    const gid_t gid = entry->gr_gid;
    if (::getegid() == gid) {
        member = true;
        return;
    }
    gid_t groups[256];
    const int count = ::getgroups(256, groups);
    for (int i = 0; i < count; ++i)
        if (groups[i] == gid) {
            member = true;
            return;
        }
    if (const struct passwd *user = ::getpwuid(::getuid())) {
        for (char **name = entry->gr_mem; name && *name; ++name)
            if (qstrcmp(*name, user->pw_name) == 0)
                later = true;
    }
}
#endif

// The kernel driver behind a tty device: /sys/class/tty/NAME/device/driver links to it.
QString DriverOf(const QString &device) {
#ifdef Q_OS_LINUX
    const QString name = QFileInfo(QFileInfo(device).canonicalFilePath()).fileName();
    if (name.isEmpty())
        return QString();
    const QString target =
        QFileInfo(QStringLiteral("/sys/class/tty/%1/device/driver").arg(name)).canonicalFilePath();
    return target.isEmpty() ? QString() : QFileInfo(target).fileName();
#else
    Q_UNUSED(device);
    return QString();
#endif
}

// The name a process gives itself.
QString ProcessName(const QString &pid) {
    QFile comm(QStringLiteral("/proc/%1/comm").arg(pid));
    return comm.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(comm.readLine().trimmed()) : QString();
}

// Processes that hold `device` open, as far as this user may look into them (all of them for root).
QStringList OpenedBy(const QString &device) {
    QStringList holders;
#ifdef Q_OS_LINUX
    const QString real = QFileInfo(device).canonicalFilePath();
    if (real.isEmpty())
        return holders;
    const QString self = QString::number(QCoreApplication::applicationPid());
    const QDir proc(QStringLiteral("/proc"));
    for (const QString &pid : proc.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (pid.isEmpty() || !pid.front().isDigit() || pid == self)
            continue;
        const QDir fds(proc.filePath(pid + QStringLiteral("/fd")));
        for (const QFileInfo &fd :
             fds.entryInfoList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
            if (fd.symLinkTarget() == real) {
                holders << QStringLiteral("%1 (%2)").arg(ProcessName(pid), pid);
                break;
            }
        }
    }
#else
    Q_UNUSED(device);
#endif
    return holders;
}

bool ModemManagerRunning() {
#ifdef Q_OS_LINUX
    const QDir proc(QStringLiteral("/proc"));
    for (const QString &pid : proc.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        if (!pid.isEmpty() && pid.front().isDigit() && ProcessName(pid) == QLatin1String("ModemManager"))
            return true;
#endif
    return false;
}

PortSurvey Survey(const PortInfo &port) {
    PortSurvey s;
    s.port = port;
    s.chip = port.IsUsb() ? ChipOf(port.vendorId, port.productId) : UsbChip{};
    s.driver = DriverOf(port.device);
    s.facts = ProbeDevice(port.device);
    s.facts.holder = FindPortHolder(port.device);
#ifdef Q_OS_UNIX
    if (!s.facts.group.isEmpty())
        GroupMembership(s.facts.group, s.inGroup, s.groupLater);
#endif
    s.openedBy = OpenedBy(port.device);
    return s;
}

QString GroupOf(const PortSurvey &port) {
    return port.facts.group.isEmpty() || port.facts.group == QLatin1String("root") ? QStringLiteral("dialout")
                                                                                   : port.facts.group;
}

} // namespace

MachineSurvey SurveyPorts(const PortInfoSource &source, const PortSelection &selection) {
    MachineSurvey survey;
    const QList<PortInfo> ordered = OrderedPorts(source);
    survey.choice = ResolvePort(selection, ordered);
    for (int i = 0; i < ordered.size(); ++i) {
        PortSurvey s = Survey(ordered[i]);
        s.chosen = i == survey.choice.index;
        survey.ports << s;
    }
    survey.modemManager = ModemManagerRunning();
    return survey;
}

PortSurvey SurveyDevice(const QString &device, const PortInfoSource &source) {
    const QString real = QFileInfo(device).canonicalFilePath();
    for (const PortInfo &port : source.Ports())
        if (port.device == device || (!real.isEmpty() && port.device == real))
            return Survey(port);
    PortInfo bare;
    bare.device = device;
    return Survey(bare);
}

ReasonLines PortLines(const PortSurvey &s) {
    ReasonLines lines;
    ReasonLine first(Reason::Words(PortLabel(s.port)));
    if (s.chosen)
        first.parts.push_back(
            {/*% "  <- the program would use this port" */ QT_TRID_NOOP("doctor-chosen-mark")});
    lines.push_back(first);
    if (s.port.IsUsb()) {
        ReasonLine usb({/*% "USB %1" */ QT_TRID_NOOP("doctor-usb-ids"), {UsbIds(s.port)}}, true);
        if (!s.chip.model.isEmpty())
            usb.parts.push_back({/*% ", chip %1" */ QT_TRID_NOOP("doctor-chip"), {s.chip.model}});
        if (!s.port.manufacturer.isEmpty())
            usb.parts.push_back(
                {/*% ", made by %1" */ QT_TRID_NOOP("doctor-made-by"), {s.port.manufacturer}});
        lines.push_back(usb);
    } else if (s.facts.exists) {
        lines << Detail(/*% "not a USB device" */ QT_TRID_NOOP("doctor-not-usb"));
    }
    switch (s.chip.trouble) {
    case ChipTrouble::ProductIdErased:
        lines << Detail(
            /*% "Product ID 0000: a counterfeit FTDI chip whose ID a driver erased. It rarely works "
                "reliably; use a cable with a genuine chip." */
            QT_TRID_NOOP("doctor-ftdi-erased"));
        break;
    case ChipTrouble::OldPl2303:
        lines << Detail(
            /*% "An old-generation PL2303, a chip often counterfeited: current Windows "
                "drivers refuse it (\"PHASED OUT\", code 10); on Linux it usually works. "
                "If the radio does not answer, try a cable with another chip." */
            QT_TRID_NOOP("doctor-pl2303-old"));
        break;
    case ChipTrouble::None:
        break;
    }
    if (!s.driver.isEmpty())
        lines << Detail(/*% "driver %1" */ QT_TRID_NOOP("doctor-driver"), {s.driver});
    if (!s.port.stableName.isEmpty())
        lines << Detail(/*% "stays %1 when plugged in again" */ QT_TRID_NOOP("doctor-stable-name"),
                        {s.port.stableName});
    if (!s.facts.exists) {
        lines << Detail(/*% "the device file is missing" */ QT_TRID_NOOP("doctor-missing"));
    } else if (s.facts.accessible) {
        lines << Detail(/*% "you may open it" */ QT_TRID_NOOP("doctor-accessible"));
    } else {
        const QString group = GroupOf(s);
        lines << Detail(/*% "you have no permission to open it (it belongs to the group %1)" */
                        QT_TRID_NOOP("doctor-no-permission"), {group});
        lines << Detail(
            s.groupLater ? Reason(/*% "you were added to %1 after this session began: log out and in again" */
                                  QT_TRID_NOOP("doctor-group-later"), {group})
                         : Reason(/*% "fix: sudo usermod -aG %1 $USER, then log out and in again" */
                                  QT_TRID_NOOP("doctor-group-fix"), {group}));
    }
    const PortHolder &holder = s.facts.holder;
    if (holder.pid > 0)
        lines << Detail(
            holder.running
                ? Reason(/*% "lock file %1: %2" */ QT_TRID_NOOP("doctor-lock-held"),
                         {holder.lockFile, ReasonArg::Joined({InUse(holder)})})
                : Reason(/*% "lock file %1 of a program that has ended (process %2): delete it" */
                         QT_TRID_NOOP("doctor-lock-stale"), {holder.lockFile, QString::number(holder.pid)}));
    for (const QString &process : s.openedBy)
        lines << Detail(
            /*% "held open by %1: close that program first" */ QT_TRID_NOOP("doctor-opened-by"), {process});
    return lines;
}

ReasonLines SurveyLines(const MachineSurvey &survey) {
    ReasonLines lines;
    if (survey.ports.isEmpty())
        lines << Reason(/*% "No serial port was found. Plug in the programming cable; if it still does not "
                        "appear, its chip may need a driver." */
                        QT_TRID_NOOP("doctor-no-ports"));
    for (const PortSurvey &port : survey.ports)
        for (ReasonLine &line : PortLines(port))
            lines.push_back(std::move(line));
    if (survey.modemManager)
        lines << Reason(/*% "ModemManager is running: it may open a new serial port to look for a modem and "
                        "disturb the radio. If the radio does not answer: sudo systemctl stop ModemManager" */
                        QT_TRID_NOOP("doctor-modem-manager"));
    if (survey.choice.device.isEmpty())
        lines
            << Reason(/*% "The program would use: no port (choose one under Program > Communication Port)" */
                      QT_TRID_NOOP("doctor-uses-none"));
    else
        lines << Reason(/*% "The program would use: %1" */ QT_TRID_NOOP("doctor-uses"),
                        {survey.choice.device});
    return lines;
}

bool SurveyClear(const MachineSurvey &survey) {
    if (survey.choice.index < 0)
        return false;
    const PortSurvey &port = survey.ports.at(survey.choice.index);
    return port.facts.exists && port.facts.accessible && !port.facts.holder.running &&
           port.openedBy.isEmpty();
}

CableDoctor::CableDoctor(SerialLink &link, QObject *parent)
    : QObject(parent), link(link), firstByteLimitMs(kFirstByteTimeoutMs), wholeReplyLimitMs(kWholeReplyMs) {
    timer.setSingleShot(true);
    connect(&timer, &QTimer::timeout, this, &CableDoctor::OnTimer);
    connect(&link, &SerialLink::dataReceived, this, &CableDoctor::OnData);
    connect(&link, &SerialLink::lineFailed, this, &CableDoctor::OnLineFailed);
    connect(&link, &SerialLink::allSent, this, [this] {
        if (stage == Stage::Ending)
            timer.start(0);
    });
}

CableDoctor::~CableDoctor() = default;

QByteArray CableDoctor::EchoProbe() {
    return QByteArrayLiteral("\x55\xAA\x0F\xF0");
}

void CableDoctor::SetTimeLimits(int echoMs, int firstByteMs, int wholeReplyMs) {
    echoLimitMs = echoMs;
    firstByteLimitMs = firstByteMs;
    wholeReplyLimitMs = wholeReplyMs;
}

void CableDoctor::Mark(const QString &text) {
    if (SerialTrace *trace = link.Trace())
        trace->Mark(text);
}

void CableDoctor::Start(const QString &device, const PortInfoSource &source) {
    result = DoctorResult{};
    clock.start();
    running = true;
    link.Close();
    if (!link.Open(device)) {
        result.verdict = DoctorVerdict::OpenFailed;
        result.systemError = link.ErrorString();
        result.openFailure = ExplainOpenFailure(device, result.systemError, source);
        qCInfo(lcSerial) << "check of" << device << ": the port could not be opened";
        Finish();
        return;
    }
    Mark(QStringLiteral("echo test"));
    stage = Stage::Echo;
    heard.clear();
    link.ClearReceive();
    link.SetThreshold(1);
    link.Send(EchoProbe());
    timer.start(echoLimitMs);
}

void CableDoctor::OnData() {
    const QByteArray bytes = link.ReadAll();
    if (bytes.isEmpty())
        return;
    if (stage == Stage::Echo) {
        heard += bytes;
        if (heard.contains(EchoProbe())) {
            timer.stop();
            result.lineEchoes = true;
            StartHandshake();
        }
        return;
    }
    if (stage != Stage::Handshake)
        return;
    if (!replyStarted) {
        replyStarted = true;
        timer.start(wholeReplyLimitMs);
    }
    heard += bytes.left(64); // enough to tell an echo from anything else
    if (matcher.Feed(bytes)) {
        timer.stop();
        Conclude(DoctorVerdict::RadioAnswered);
    }
}

void CableDoctor::StartHandshake() {
    Mark(result.lineEchoes ? QStringLiteral("the test bytes came straight back")
                           : QStringLiteral("the test bytes did not come back"));
    stage = Stage::Handshake;
    heard.clear();
    replyStarted = false;
    link.ClearReceive();
    const QByteArray frame = CloneTransfer::HandshakeFrame();
    matcher.Expect(frame, AnswerKind::Handshake, QByteArray(kRadio.identifier));
    link.Send(frame);
    timer.start(firstByteLimitMs);
}

void CableDoctor::OnTimer() {
    switch (stage) {
    case Stage::Echo:
        result.lineEchoes = heard.contains(EchoProbe());
        StartHandshake();
        return;
    case Stage::Handshake:
        if (!replyStarted) {
            Mark(QStringLiteral("timeout: no reply within %1 ms").arg(firstByteLimitMs));
            Conclude(DoctorVerdict::Silent);
        } else if (matcher.AnotherModelAnswered()) {
            Conclude(DoctorVerdict::OtherModel);
        } else if (heard == CloneTransfer::HandshakeFrame()) {
            Conclude(DoctorVerdict::EchoOnly);
        } else {
            Mark(QStringLiteral("timeout: no complete answer within %1 ms").arg(wholeReplyLimitMs));
            Conclude(DoctorVerdict::Garbled);
        }
        return;
    case Stage::Ending:
        Finish();
        return;
    case Stage::Idle:
        return;
    }
}

void CableDoctor::Conclude(DoctorVerdict verdict) {
    result.verdict = verdict;
    if (verdict == DoctorVerdict::RadioAnswered || verdict == DoctorVerdict::OtherModel)
        result.model = matcher.Answer().left(kRadio.IdentifierLength());
    SendEnd();
}

void CableDoctor::SendEnd() {
    // The handshake may have put the radio into programming mode: it is always told to end.
    link.SetThreshold(0);
    stage = Stage::Ending;
    link.Send(QByteArray("E"));
    result.endSent = true;
    timer.start(link.BytesToWrite() == 0 ? 0 : wholeReplyLimitMs);
}

void CableDoctor::OnLineFailed(const QString &description) {
    if (!running || stage == Stage::Idle)
        return;
    timer.stop();
    result.verdict = DoctorVerdict::PortLost;
    result.systemError = description;
    Finish();
}

void CableDoctor::Finish() {
    timer.stop();
    stage = Stage::Idle;
    link.SetThreshold(0);
    link.Close();
    running = false;
    result.elapsedMs = clock.elapsed();
    Mark(QStringLiteral("outcome: verdict %1 after %2 ms")
             .arg(static_cast<int>(result.verdict))
             .arg(result.elapsedMs));
    qCInfo(lcSerial) << "check done: verdict" << static_cast<int>(result.verdict) << "in" << result.elapsedMs
                     << "ms";
    emit finished();
}

ReasonLines DoctorLines(const DoctorResult &r, const QString &deviceLabel) {
    ReasonLines lines;
    if (r.verdict == DoctorVerdict::OpenFailed) {
        lines = r.openFailure.Lines();
        return lines;
    }
    if (r.verdict != DoctorVerdict::PortLost || r.lineEchoes)
        lines
            << (r.lineEchoes
                    ? Reason(/*% "Echo test: the bytes sent came straight back (the cable joins its send and "
                            "receive lines)." */
                             QT_TRID_NOOP("doctor-echo-yes"))
                    : Reason(/*% "Echo test: the bytes sent did not come back." */ QT_TRID_NOOP(
                          "doctor-echo-no")));
    const QString model = QString::fromLatin1(r.model);
    const QString ours = QString::fromLatin1(kRadio.identifier);
    switch (r.verdict) {
    case DoctorVerdict::RadioAnswered:
        lines << Reason(/*% "The radio answered as %1 on %2: the cable and the radio are ready." */
                        QT_TRID_NOOP("doctor-answered"), {model, deviceLabel});
        break;
    case DoctorVerdict::OtherModel:
        lines << Reason(/*% "A radio answered as %1, not as %2: this program is for the %2." */
                        QT_TRID_NOOP("doctor-other-model"), {model.trimmed(), ours});
        lines
            << Reason(/*% "Try next: connect the %1, or use the programming tool of the radio that answered." */
                      QT_TRID_NOOP("doctor-other-model-next"), {ours});
        break;
    case DoctorVerdict::EchoOnly:
        lines
            << Reason(/*% "Only the echo of the handshake came back: the cable works, but no radio answered." */
                      QT_TRID_NOOP("doctor-echo-only"));
        lines << Reason(/*% "Try next: switch the radio on, push the plug fully into the radio's "
                        "programming socket (it often needs a firm push until it clicks), and check "
                        "the volume knob is not turned to off." */
                        QT_TRID_NOOP("doctor-echo-only-next"));
        break;
    case DoctorVerdict::Silent:
        lines << Reason(/*% "Nothing came back: neither an echo nor an answer of the radio." */
                        QT_TRID_NOOP("doctor-silent"));
        lines
            << Reason(/*% "Try next: check that this is the cable's port (the port finder shows it), that the "
                      "radio is on and the plug fully in. A cable whose chip has no working driver, or a "
                      "counterfeit chip, also stays silent." */
                      QT_TRID_NOOP("doctor-silent-next"));
        break;
    case DoctorVerdict::Garbled:
        lines << Reason(
            /*% "Bytes came back, but not an answer of the radio." */ QT_TRID_NOOP("doctor-garbled"));
        lines
            << Reason(/*% "Try next: push the plug fully in, close any other program that uses the port, and try "
              "another USB socket or cable." */
                      QT_TRID_NOOP("doctor-garbled-next"));
        break;
    case DoctorVerdict::PortLost:
        lines << Reason(/*% "The port went away during the check (%1)." */ QT_TRID_NOOP("doctor-port-lost"),
                        {r.systemError});
        lines
            << Reason(/*% "Try next: plug the cable in again, choose its port again, and use a USB socket of the "
              "computer itself rather than a hub." */
                      QT_TRID_NOOP("doctor-port-lost-next"));
        break;
    case DoctorVerdict::OpenFailed:
        break;
    }
    if (r.endSent)
        lines << Reason(/*% "The end command was sent, so the radio is not left in programming mode." */
                        QT_TRID_NOOP("doctor-end-sent"));
    return lines;
}

} // namespace velor
