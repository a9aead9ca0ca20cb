#include "cli/cli_common.h"

#include "core/codeplug/image_compare.h"
#include "core/datafile/backups.h"
#include "core/document/document.h"
#include "core/i18n/tr.h"
#include "core/radiolink/headless_transfer.h"
#include "core/radiolink/port_naming.h"
#include "core/radiolink/progress_pacer.h"
#include "core/radiolink/serial_port.h"
#include "core/radiolink/serial_trace.h"

#include <QEventLoop>
#include <QRegularExpression>

#include <algorithm>
#include <array>
#include <cstdio>
#include <functional>
#include <future>
#include <memory>
#include <unistd.h>
#include <variant>

#ifdef Q_OS_UNIX
#include <QSocketNotifier>

#include <csignal>
#include <fcntl.h>
#endif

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
    QCommandLineOption noBackup{QStringLiteral("no-backup"),
                                QStringLiteral("Keep no backup of the image in the data folder.")};
    QCommandLineOption trace{QStringLiteral("trace"),
                             QStringLiteral("Write a trace of every byte on the serial line to FILE."),
                             QStringLiteral("FILE")};
};

// Starts the --trace file of a transfer on `link`; false (after saying why) when it cannot be written.
// Nothing is done without --trace.
bool StartTrace(const QCommandLineParser &parser, const RadioOptions &opt, SerialTrace &trace,
                SerialLink &link, const QString &what, const QString &device) {
    if (!parser.isSet(opt.trace))
        return true;
    const QString path = parser.value(opt.trace);
    if (!trace.Open(path, what, device)) {
        Err(path + QStringLiteral(": ") + trace.ErrorString());
        return false;
    }
    link.SetTrace(&trace);
    return true;
}

// The exit status of a transfer that Ctrl+C or a termination signal cancelled.
constexpr int kExitInterrupted = 130;

#ifdef Q_OS_UNIX
// While it exists, Ctrl+C (SIGINT), termination (SIGTERM) and a hang-up (SIGHUP: the terminal was
// closed) become an event of the event loop instead of ending the process: the handler only writes a
// byte into a pipe whose other end a socket notifier watches, so the transfer can be cancelled the way
// the Cancel button does it and the radio gets its end command.
class InterruptWatch {
public:
    explicit InterruptWatch(std::function<void()> onInterrupt) {
        if (::pipe(fds) != 0)
            return;
        for (const int fd : fds)
            ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
        writeEnd = fds[1];
        notifier = std::make_unique<QSocketNotifier>(fds[0], QSocketNotifier::Read);
        QObject::connect(notifier.get(), &QSocketNotifier::activated, [this, onInterrupt] {
            char drain[16];
            while (::read(fds[0], drain, sizeof drain) > 0) {
            }
            if (!interrupted) {
                interrupted = true;
                onInterrupt();
            }
        });
        struct sigaction action {};
        action.sa_handler = &InterruptWatch::Handler;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        for (size_t i = 0; i < kSignals.size(); ++i)
            sigaction(kSignals[i], &action, &old[i]);
    }
    ~InterruptWatch() {
        if (!notifier)
            return;
        for (size_t i = 0; i < kSignals.size(); ++i)
            sigaction(kSignals[i], &old[i], nullptr);
        writeEnd = -1;
        notifier.reset();
        ::close(fds[0]);
        ::close(fds[1]);
    }
    InterruptWatch(const InterruptWatch &) = delete;
    InterruptWatch &operator=(const InterruptWatch &) = delete;

    bool Interrupted() const { return interrupted; }

private:
    static void Handler(int) {
        const char byte = 1;
        if (::write(writeEnd, &byte, 1) < 0) {
            // the pipe is full: an interruption is already waiting
        }
    }

    static constexpr std::array<int, 3> kSignals{SIGINT, SIGTERM, SIGHUP};
    static inline volatile sig_atomic_t writeEnd = -1;
    int fds[2] = {-1, -1};
    std::unique_ptr<QSocketNotifier> notifier;
    std::array<struct sigaction, kSignals.size()> old{};
    bool interrupted = false;
};
#else
// Elsewhere Ctrl+C keeps its default meaning.
class InterruptWatch {
public:
    explicit InterruptWatch(const std::function<void()> &) {}
    bool Interrupted() const { return false; }
};
#endif

// What a transfer tells, in the command-line tool's words (the radio's own texts, in English).
QString NoteText(TransferNote note) {
    switch (note) {
    case TransferNote::ReadCompleted:
        return QStringLiteral("Reading completed!");
    case TransferNote::WriteCompleted:
        return QStringLiteral("Writing completed!");
    case TransferNote::ModelError:
        break;
    }
    return QStringLiteral("Model error!");
}

// Why a transfer failed, in one line: the radio's words, or the device and the port's own words (with
// the program that holds the port, where its lock file names it).
QString FailureText(const HeadlessTransfer &session, const QString &device) {
    switch (session.Failure) {
    case TransferFailure::ModelError:
        return NoteText(TransferNote::ModelError);
    case TransferFailure::PortRefused:
        if (SaysInUse(session.PortError))
            return QStringLiteral("%1: %2 (%3)")
                .arg(device, InUse(FindPortHolder(device)).Text(kEnglish), session.PortError);
        [[fallthrough]];
    case TransferFailure::PortLost:
        return device + QStringLiteral(": ") + session.PortError;
    case TransferFailure::None:
    case TransferFailure::CheckConnection:
        break;
    }
    return QStringLiteral("Check Connection.");
}

// Runs one transfer to its end; prints progress on a terminal and the failure on stderr. Returns the
// exit status: kExitOk, kExitFailure, or kExitInterrupted when a signal cancelled it. `announce` prints
// the radio's completion message ("Reading completed!"); a verify prints its own result instead.
// `started` runs once the transfer has been started: the port opened and the handshake sent (or the
// port refused), before the event loop waits for the radio.
int RunTransfer(CloneTransfer &engine, int retries, bool announce = true,
                const std::function<void()> &started = {}) {
    HeadlessTransfer session(engine, retries);
    const InterruptWatch interrupt([&session] { session.Cancel(); });
    const bool terminal = isatty(fileno(stderr));
    ProgressPacer pacer;
    if (terminal) {
        const QString direction = engine.Plan().TransferDirection == 0 ? QStringLiteral("Now Reading !")
                                                                       : QStringLiteral("Now Writting !");
        QObject::connect(
            &session, &HeadlessTransfer::progress, &pacer,
            [&pacer, direction](const QString &progress) { pacer.Offer(StatusLine(direction, progress)); });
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
    if (started)
        started();
    if (session.Running())
        loop.exec();
    if (terminal) {
        pacer.Flush();
        std::fputs("\n", stderr);
    }
    if (interrupt.Interrupted()) {
        Err(QStringLiteral("Interrupted: the transfer was cancelled."));
        return kExitInterrupted;
    }
    if (!ok)
        Err(FailureText(session, engine.Device()));
    else if (announce && !session.Notes.isEmpty())
        Err(NoteText(session.Notes.last()));
    return ok ? kExitOk : kExitFailure;
}

std::optional<int> ParseRetries(const QString &text) {
    bool ok = false;
    const int n = text.toInt(&ok);
    if (!ok || n < 0 || n > 1000)
        return std::nullopt;
    return n;
}

// The --retries count of a radio command, or nullopt (after the usage message) when --port is missing,
// the count is not one or `also` is false (a further option the command needs is missing).
std::optional<int> RadioRetries(const QCommandLineParser &parser, const RadioOptions &opt,
                                const QString &usage, bool also = true) {
    const auto retries = ParseRetries(parser.value(opt.retries));
    if (!parser.isSet(opt.port) || !retries || !also) {
        Err(QStringLiteral("usage: ") + usage);
        return std::nullopt;
    }
    return retries;
}

// A backup of `image` saved on a thread of its own (with its sync to disk) while the port works, so it
// costs the transfer no time; nothing when --no-backup was given.
std::future<BackupResult> BackupMeanwhile(const QCommandLineParser &parser, const RadioOptions &opt,
                                          const MemoryImage &image, BackupKind kind) {
    if (parser.isSet(opt.noBackup))
        return {};
    // The port goes into the backups' index: the history says which radio the image came from.
    return std::async(std::launch::async, [copy = image, kind, port = parser.value(opt.port)] {
        return WriteBackup(copy, kind, BackupFolder(), QDateTime::currentDateTime(), kBackupsKept, port);
    });
}

// Waits for the backup and says when none could be kept (the transfer's outcome stands either way);
// the backup's path, empty when there is none.
QString ReportBackup(std::future<BackupResult> &backup) {
    if (!backup.valid())
        return QString();
    const BackupResult kept = backup.get();
    if (!kept.ok)
        Err(QStringLiteral("No backup was kept: ") + kept.systemError);
    return kept.ok ? kept.path : QString();
}

// A word as a POSIX shell reads it back unchanged: as it is when it holds only safe characters,
// otherwise in single quotes.
QString ShellWord(const QString &word) {
    static const QRegularExpression safe(QStringLiteral("^[A-Za-z0-9_@%+=:,./-]+$"));
    if (safe.match(word).hasMatch())
        return word;
    QString quoted = word;
    quoted.replace(QLatin1Char('\''), QStringLiteral("'\\''"));
    return QLatin1Char('\'') + quoted + QLatin1Char('\'');
}

// How far a write came: whether the radio took the handshake, so that blocks went out and its
// configuration may have changed, and the most blocks it confirmed in one attempt (a retry starts
// again at the first block and sends the same bytes).
struct WriteReach {
    bool blocksSent = false;
    int confirmed = 0;
    int total = 0;

    void Follow(const CloneTransfer &engine) {
        const TransferPlan &plan = engine.Plan();
        total = (plan.ExitStep - plan.DataStep) / kRadio.BlockRows() + 1;
        QObject::connect(&engine, &CloneTransfer::statusChanged, [this, &engine, plan] {
            // The status changes before the frame of the current step leaves: every block before it
            // was confirmed by the radio.
            const int step = engine.CurrentStep();
            if (step == kHandshakeStep)
                return;
            blocksSent = true;
            confirmed =
                std::max(confirmed, step == kEndStep ? total : (step - plan.DataStep) / kRadio.BlockRows());
        });
    }
};

// After a write that stopped once blocks had gone out: what the radio may hold now and how to put it
// right, as the program says it after an unfinished write.
void WarnUnfinishedWrite(const WriteReach &reach, const QString &device, const QString &file,
                         const QString &backup, const QString &unit) {
    Err(QStringLiteral("Writing to the radio did not finish: the radio may now hold a partial "
                       "configuration (%1 of %2 blocks were written).")
            .arg(reach.confirmed)
            .arg(reach.total));
    const QString command =
        QStringLiteral("velor-t3-cli write --port ") + ShellWord(device) + QLatin1Char(' ');
    // Standard input cannot be read a second time: then the backup is the way back.
    const bool again = !IsStandardInputOrDescriptor(file);
    if (again)
        Err(QStringLiteral("Write again to restore it: ") + command + ShellWord(file) +
            (unit.isEmpty() ? QString() : QStringLiteral(" --unit ") + ShellWord(unit)));
    if (!backup.isEmpty())
        Err((again ? QStringLiteral("or write the backup kept before this write: ")
                   : QStringLiteral("Write the backup kept before this write to restore it: ")) +
            command + ShellWord(backup));
    else if (!again)
        Err(QStringLiteral("Write the configuration again to restore it."));
}

// A radio command that sends or compares one data file (write, verify): its --retries count and the
// file's image, or the exit status that ends the command (a usage error or a file that cannot be read).
struct RadioFile {
    int retries = 0;
    MemoryImage image;
};
std::variant<RadioFile, int> ParseRadioFile(QCommandLineParser &parser, const RadioOptions &opt,
                                            const QStringList &args, const QString &usage) {
    if (auto exit = Parse(parser, args, usage, 1))
        return *exit;
    const auto retries = RadioRetries(parser, opt, usage);
    if (!retries)
        return kExitUsage;
    const auto image = LoadImageFile(parser.positionalArguments().at(0));
    if (!image)
        return kExitFailure;
    return RadioFile{*retries, *image};
}

} // namespace

int RunRead(const QStringList &args) {
    QCommandLineParser parser;
    RadioOptions opt;
    const QCommandLineOption output({QStringLiteral("o"), QStringLiteral("output")},
                                    QStringLiteral("Data file to write."), QStringLiteral("FILE"));
    parser.addOptions({opt.port, opt.retries, output, opt.noBackup, opt.trace});
    const QString usage =
        QStringLiteral("velor-t3-cli read --port DEVICE -o FILE [--retries N] [--no-backup] [--trace FILE]");
    if (auto exit = Parse(parser, args, usage, 0))
        return *exit;
    const auto retries = RadioRetries(parser, opt, usage, parser.isSet(output));
    if (!retries)
        return kExitUsage;

    Codeplug plug;
    SerialTrace trace;
    QSerialPortLink link;
    CloneTransfer engine(plug.image, link, TransferPlan::FullRead());
    engine.SetDevice(DeviceFromArgument(parser.value(opt.port)));
    if (!StartTrace(parser, opt, trace, link, QStringLiteral("read"), engine.Device()))
        return kExitFailure;
    if (const int status = RunTransfer(engine, *retries); status != kExitOk)
        return status; // nothing is written
    // The radio's image as it came is kept as a backup, saved beside the output file at the same time.
    std::future<BackupResult> backup = BackupMeanwhile(parser, opt, plug.image, BackupKind::Read);
    Document document; // takes the radio's image as the program does after a read
    document.AdoptRead(plug.image);
    const bool saved = SaveImageFile(parser.value(output), document.Image());
    ReportBackup(backup);
    return saved ? kExitOk : kExitFailure;
}

int RunWrite(const QStringList &args) {
    QCommandLineParser parser;
    RadioOptions opt;
    const QCommandLineOption unitOption(
        QStringLiteral("unit"),
        QStringLiteral("Write the file with the identity of unit NAME of the units table UNITS.csv."),
        QStringLiteral("UNITS.csv:NAME"));
    parser.addOptions({opt.port, opt.retries, opt.noBackup, opt.trace, unitOption});
    parser.addPositionalArgument(QStringLiteral("FILE"),
                                 QStringLiteral("Data file (*.dat) to write to the radio."));
    const QString usage = QStringLiteral("velor-t3-cli write --port DEVICE FILE [--retries N] [--no-backup] "
                                         "[--trace FILE] [--unit UNITS.csv:NAME]");
    auto parsed = ParseRadioFile(parser, opt, args, usage);
    if (const int *exit = std::get_if<int>(&parsed))
        return *exit;
    RadioFile &file = std::get<RadioFile>(parsed);
    const QString unit = parser.value(unitOption);
    if (parser.isSet(unitOption)) {
        const qsizetype colon = unit.lastIndexOf(QLatin1Char(':'));
        if (colon <= 0 || colon == unit.size() - 1)
            return UsageError(usage, QStringLiteral("--unit takes UNITS.csv:NAME"));
        const auto image = UnitImageFromArgument(unit, file.image);
        if (!image)
            return kExitFailure;
        file.image = *image;
    }
    SerialTrace trace;
    QSerialPortLink link;
    CloneTransfer engine(file.image, link, TransferPlan::FullWrite());
    engine.SetDevice(DeviceFromArgument(parser.value(opt.port)));
    if (!StartTrace(parser, opt, trace, link, QStringLiteral("write"), engine.Device()))
        return kExitFailure;
    // As the program does: the image about to be written is kept, so a write that goes wrong part way
    // can be undone by writing the backup. It is saved once the transfer has started (also when the port
    // is refused, as the program does), so its sync to disk does not hold up the port's lock file.
    std::future<BackupResult> backup;
    WriteReach reach;
    reach.Follow(engine);
    const int status = RunTransfer(engine, file.retries, true, [&] {
        backup = BackupMeanwhile(parser, opt, file.image, BackupKind::Write);
    });
    const QString kept = ReportBackup(backup);
    if (reach.blocksSent && !engine.TransferComplete())
        WarnUnfinishedWrite(reach, parser.value(opt.port), parser.positionalArguments().at(0), kept, unit);
    return status;
}

int RunVerify(const QStringList &args) {
    QCommandLineParser parser;
    RadioOptions opt;
    parser.addOptions({opt.port, opt.retries, opt.trace});
    parser.addPositionalArgument(QStringLiteral("FILE"),
                                 QStringLiteral("Data file (*.dat) to compare with the radio."));
    const QString usage =
        QStringLiteral("velor-t3-cli verify --port DEVICE FILE [--retries N] [--trace FILE]");
    const auto parsed = ParseRadioFile(parser, opt, args, usage);
    if (const int *exit = std::get_if<int>(&parsed))
        return *exit;
    const RadioFile &file = std::get<RadioFile>(parsed);
    // The radio's rows 0-251 are read into an image of their own: what a write of the file would send
    // is compared with what the radio holds.
    MemoryImage radio = file.image;
    SerialTrace trace;
    QSerialPortLink link;
    CloneTransfer engine(radio, link, TransferPlan::VerifyRead());
    engine.SetDevice(DeviceFromArgument(parser.value(opt.port)));
    if (!StartTrace(parser, opt, trace, link, QStringLiteral("verify"), engine.Device()))
        return kExitFailure;
    if (const int status = RunTransfer(engine, file.retries, false); status != kExitOk)
        return status;
    const std::vector<ImageDifference> differences = CompareWritten(file.image, radio);
    Out(VerifySummary(differences, kEnglish));
    for (const ImageDifference &d : differences)
        Out(QStringLiteral("  ") + DifferenceLine(d, kEnglish));
    return differences.empty() ? kExitOk : kExitFailure;
}

} // namespace velor::cli
