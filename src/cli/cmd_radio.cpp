#include "cli/cli_common.h"

#include "core/codeplug/tone_tables.h"
#include "core/datafile/backups.h"
#include "core/radiolink/headless_transfer.h"
#include "core/radiolink/port_naming.h"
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
    QObject::connect(&session, &HeadlessTransfer::progress, [terminal](const QString &line) {
        if (terminal) {
            std::fputs(("\r" + line + "   ").toUtf8().constData(), stderr);
            std::fflush(stderr);
        }
    });
    QEventLoop loop;
    bool ok = false;
    QObject::connect(&session, &HeadlessTransfer::finished, &loop, [&](bool result) {
        ok = result;
        loop.quit();
    });
    session.Start();
    if (session.Running())
        loop.exec();
    if (terminal)
        std::fputs("\n", stderr);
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
    const QCommandLineOption noBackup(QStringLiteral("no-backup"),
                                      QStringLiteral("Keep no backup of the image in the data folder."));
    parser.addOptions({opt.port, opt.retries, output, noBackup});
    const QString usage =
        QStringLiteral("velor-t3-cli read --port DEVICE -o FILE [--retries N] [--no-backup]");
    if (auto exit = Parse(parser, args, usage, 0))
        return *exit;
    const auto retries = ParseRetries(parser.value(opt.retries));
    if (!parser.isSet(opt.port) || !parser.isSet(output) || !retries) {
        Err(QStringLiteral("usage: ") + usage);
        return kExitUsage;
    }

    Codeplug plug;
    QSerialPortLink link;
    CloneTransfer engine(plug.image, link);
    engine.Device = DeviceFromArgument(parser.value(opt.port));
    engine.TransferDirection = 0;
    engine.DataStep = 0;
    engine.ExitStep = 252;
    engine.ShowPrg = true;
    if (!RunTransfer(engine, *retries))
        return kExitFailure;
    if (!parser.isSet(noBackup))
        if (const BackupResult backup = WriteBackup(plug.image, BackupKind::Read); !backup.ok)
            Err(QStringLiteral("No backup was kept: ") + backup.systemError);
    // As after a read in the program: our tone tables replace the radio's, the limits come from the image.
    WriteToneTables(plug.image);
    TakeSnapshot(plug);
    LoadBandLimits(plug);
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
    CloneTransfer engine(*image, link);
    engine.Device = DeviceFromArgument(parser.value(opt.port));
    engine.TransferDirection = 1;
    engine.DataStep = 0;
    engine.ExitStep = 248;
    engine.ShowPrg = true;
    return RunTransfer(engine, *retries) ? kExitOk : kExitFailure;
}

} // namespace velor::cli
