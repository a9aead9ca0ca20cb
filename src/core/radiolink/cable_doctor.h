#pragma once

#include "core/radiolink/port_naming.h"
#include "core/radiolink/reply_matcher.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

namespace velor {

class SerialLink;

// What the machine shows of one serial port, for finding out why the radio does not answer.
struct PortSurvey {
    PortInfo port;
    UsbChip chip;
    QString driver;          // the system's driver of the device ("ftdi_sio"); empty where unknown
    DeviceFacts facts;       // the device file, this user's access, its group, the lock file's holder
    bool inGroup = false;    // this session belongs to the device's group
    bool groupLater = false; // the user was added to the group, but this session began before that
    QStringList openedBy;    // processes seen holding it open: "minicom (process 1234)"
    bool chosen = false;     // the port the program would use
};

// Every serial port of the machine, and what else stands in a transfer's way.
struct MachineSurvey {
    QList<PortSurvey> ports;   // in COM-number order
    PortChoice choice;         // the port the program would use
    bool modemManager = false; // ModemManager is running: it opens new serial ports to look for modems
};

// Looks at every port of `source` and at the processes of the machine; `selection` is the program's
// port choice (the chosen port, or --port).
MachineSurvey SurveyPorts(const PortInfoSource &source, const PortSelection &selection);
// The same for one device: its entry of the list, or what the system shows of it when it is not listed.
PortSurvey SurveyDevice(const QString &device, const PortInfoSource &source);
// The survey in lines, worded in the language they are shown in (LinesText).
ReasonLines SurveyLines(const MachineSurvey &survey);
ReasonLines PortLines(const PortSurvey &port);
// True when the survey finds nothing in a transfer's way: the port the program would use is there,
// this user may open it and no other program holds it.
bool SurveyClear(const MachineSurvey &survey);

// How the line answered a check of cable and radio.
enum class DoctorVerdict {
    RadioAnswered, // the radio answered the handshake as the model this program is for
    OtherModel,    // a radio of another model answered
    EchoOnly,      // only the echo of the handshake came back
    Silent,        // nothing came back
    Garbled,       // bytes came back, but no answer of a radio
    OpenFailed,    // the port could not be opened
    PortLost,      // the port went away during the check
};

struct DoctorResult {
    DoctorVerdict verdict = DoctorVerdict::Silent;
    bool lineEchoes = false; // the test bytes came straight back: the cable joins send and receive
    QByteArray model;        // the identifier a radio answered with
    QString systemError;     // the system's words (OpenFailed, PortLost)
    OpenFailure openFailure; // OpenFailed: why, and the usual fix
    bool endSent = false;    // the end command followed the handshake
    qint64 elapsedMs = 0;

    bool Ok() const { return verdict == DoctorVerdict::RadioAnswered; }
};

// Checks the cable and the radio on one port: opens it, sends a few bytes the radio ignores and sees
// whether they come straight back, then sends the handshake once and sees what answers. The radio is
// always sent the end command after the handshake, so it is never left waiting in programming mode.
// Event driven like the clone transfer; bounded by its time limits (well under ten seconds).
class CableDoctor : public QObject {
    Q_OBJECT
public:
    CableDoctor(SerialLink &link, QObject *parent = nullptr);
    ~CableDoctor() override;

    // The time limits: how long the echo test waits, then the handshake's first byte and whole reply.
    void SetTimeLimits(int echoMs, int firstByteMs, int wholeReplyMs);
    // Starts the check of `device`; `finished` follows.
    void Start(const QString &device, const PortInfoSource &source);
    bool Running() const { return running; }
    const DoctorResult &Result() const { return result; }

    // The bytes of the echo test: none of them begins a command of the radio.
    static QByteArray EchoProbe();

signals:
    void finished();

private:
    enum class Stage { Idle, Echo, Handshake, Ending };
    void OnData();
    void OnTimer();
    void OnLineFailed(const QString &description);
    void StartHandshake();
    void Conclude(DoctorVerdict verdict);
    void SendEnd();
    void Finish();
    void Mark(const QString &text);

    SerialLink &link;
    int echoLimitMs = 300;
    int firstByteLimitMs;
    int wholeReplyLimitMs;
    Stage stage = Stage::Idle;
    bool running = false;
    bool replyStarted = false;
    QByteArray heard;
    ReplyMatcher matcher;
    QTimer timer;
    QElapsedTimer clock;
    DoctorResult result;
};

// What the check found, in lines: the echo test, the verdict and what to try next.
ReasonLines DoctorLines(const DoctorResult &result, const QString &deviceLabel);

} // namespace velor
