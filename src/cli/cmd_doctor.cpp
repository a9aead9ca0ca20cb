#include "cli/cli_common.h"

#include "core/config/port_choice.h"
#include "core/config/settings.h"
#include "core/i18n/tr.h"
#include "core/radiolink/cable_doctor.h"
#include "core/radiolink/serial_port.h"
#include "core/radiolink/serial_trace.h"

#include <QEventLoop>

namespace velor::cli {

namespace {
// The port choice the program remembers, as the program would use it now.
PortSelection StoredSelection(const PortInfoSource &source) {
    PortSelection selection;
    const SettingsStore settings;
    RestorePortChoice(selection, settings.Read(QLatin1String(kComPortValue)),
                      settings.Read(QLatin1String(kComPortNumberValue)));
    FollowChosenPort(selection, source);
    return selection;
}
} // namespace

int RunDoctor(const QStringList &args) {
    QCommandLineParser parser;
    const QCommandLineOption port(
        QStringLiteral("port"),
        QStringLiteral("Check the cable and the radio on this device: a path (/dev/ttyUSB0) or a name."),
        QStringLiteral("DEVICE"));
    const QCommandLineOption traceFile(
        QStringLiteral("trace"), QStringLiteral("Write a trace of the bytes on the serial line to FILE."),
        QStringLiteral("FILE"));
    parser.addOptions({port, traceFile});
    const QString usage = QStringLiteral("velor-t3-cli doctor [--port DEVICE] [--trace FILE]");
    if (auto exit = Parse(parser, args, usage, 0))
        return *exit;

    const SystemPortInfo ports;
    if (!parser.isSet(port)) {
        // Every port of the machine, and the one the program would use.
        const MachineSurvey survey = SurveyPorts(ports, StoredSelection(ports));
        for (const QString &line : LinesText(SurveyLines(survey), kEnglish))
            Out(line);
        return SurveyClear(survey) ? kExitOk : kExitFailure;
    }

    const QString device = DeviceFromArgument(parser.value(port));
    const PortSurvey survey = SurveyDevice(device, ports);
    for (const QString &line : LinesText(PortLines(survey), kEnglish))
        Out(line);
    SerialTrace trace;
    QSerialPortLink link;
    if (parser.isSet(traceFile)) {
        if (!trace.Open(parser.value(traceFile), QStringLiteral("doctor"), device)) {
            Err(parser.value(traceFile) + QStringLiteral(": ") + trace.ErrorString());
            return kExitFailure;
        }
        link.SetTrace(&trace);
    }
    CableDoctor doctor(link);
    QEventLoop loop;
    QObject::connect(&doctor, &CableDoctor::finished, &loop, &QEventLoop::quit);
    doctor.Start(device, ports);
    if (doctor.Running())
        loop.exec();
    for (const QString &line : LinesText(DoctorLines(doctor.Result(), PortLabel(survey.port)), kEnglish))
        Out(line);
    return doctor.Result().Ok() ? kExitOk : kExitFailure;
}

} // namespace velor::cli
