#include "cli/cli_common.h"

#include "core/radiolink/headless_transfer.h"
#include "core/radiolink/port_naming.h"
#include "core/radiolink/progress_pacer.h"
#include "core/radiolink/serial_port.h"

#include <QEventLoop>

#include <cstdio>
#include <unistd.h>

namespace velor::cli {

namespace {

struct RadioOptions {
    QCommandLineOption port{QStringLiteral("port"),
                            QStringLiteral("Serial device: a path (/dev/ttyUSB0) or a name (ttyUSB0)."),
                            QStringLiteral("DEVICE")};
    QCommandLineOption retries{
        QStringLiteral("retries"),
        QStringLiteral("Answer 'Retry or Cancel?' with Retry N times, then Cancel (default 2)."),
        QStringLiteral("N"), QStringLiteral("2")};
};

// Runs one transfer to its end; prints progress on a terminal and the failure on stderr.
bool RunTransfer(CloneTransfer &engine, int retries) {
    HeadlessTransfer session(engine, retries);
    const bool terminal = isatty(fileno(stderr));
    ProgressPacer pacer;
    if (terminal) {
        QObject::connect(&session, &HeadlessTransfer::progress, &pacer, &ProgressPacer::Offer);
        QObject::connect(&pacer, &ProgressPacer::show, [](const QString &line) {
            std::fputs(("\r" + line + "   ").toUtf8().constData(), stderr);
            std::fflush(stderr);
        });
    }
    QEventLoop loop;
    bool ok = false;
    QObject::connect(&session, &HeadlessTransfer::finished, &loop, [&](bool result) {
        ok = result;
        loop.quit();
    });
    session.Start();
    if (session.Running())
        loop.exec();
    if (terminal) {
        pacer.Flush();
        std::fputs("\n", stderr);
    }
    if (!ok)
        Err(session.FailureText.isEmpty() ? QStringLiteral("Check Connection.") : session.FailureText);
    else if (!session.Messages.isEmpty())
        Err(session.Messages.last());
    return ok;
}

std::optional<int> ParseRetries(const QString &text) {
    bool ok = false;
    const int n = text.toInt(&ok);
    if (!ok || n < 0 || n > 1000)
        return std::nullopt;
    return n;
}

} // namespace

int RunRead(const QStringList &args) {
    QCommandLineParser parser;
    RadioOptions opt;
    const QCommandLineOption output({QStringLiteral("o"), QStringLiteral("output")},
                                    QStringLiteral("Data file to write."), QStringLiteral("FILE"));
    parser.addOptions({opt.port, opt.retries, output});
    const QString usage = QStringLiteral("velor-t3-cli read --port DEVICE -o FILE [--retries N]");
    if (auto exit = Parse(parser, args, usage, 0))
        return *exit;
    const auto retries = ParseRetries(parser.value(opt.retries));
    if (!parser.isSet(opt.port) || !parser.isSet(output) || !retries) {
        Err(QStringLiteral("usage: ") + usage);
        return kExitUsage;
    }

    Codeplug plug;
    QSerialPortLink link;
    CloneTransfer engine(plug.image, link, TransferPlan::FullRead());
    engine.SetDevice(DeviceFromArgument(parser.value(opt.port)));
    if (!RunTransfer(engine, *retries))
        return kExitFailure;
    AfterRead(plug); // as after a read in the program
    return SaveImageFile(parser.value(output), plug.image) ? kExitOk : kExitFailure;
}

int RunWrite(const QStringList &args) {
    QCommandLineParser parser;
    RadioOptions opt;
    parser.addOptions({opt.port, opt.retries});
    parser.addPositionalArgument(QStringLiteral("FILE"),
                                 QStringLiteral("Data file (*.dat) to write to the radio."));
    const QString usage = QStringLiteral("velor-t3-cli write --port DEVICE FILE [--retries N]");
    if (auto exit = Parse(parser, args, usage, 1))
        return *exit;
    const auto retries = ParseRetries(parser.value(opt.retries));
    if (!parser.isSet(opt.port) || !retries) {
        Err(QStringLiteral("usage: ") + usage);
        return kExitUsage;
    }
    auto image = LoadImageFile(parser.positionalArguments().at(0));
    if (!image)
        return kExitFailure;
    QSerialPortLink link;
    CloneTransfer engine(*image, link, TransferPlan::FullWrite());
    engine.SetDevice(DeviceFromArgument(parser.value(opt.port)));
    return RunTransfer(engine, *retries) ? kExitOk : kExitFailure;
}

} // namespace velor::cli
