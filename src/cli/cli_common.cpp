#include "cli/cli_common.h"

#include "core/codeplug/channel_codec.h"
#include "core/datafile/data_file.h"

#include <QRegularExpression>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace velor::cli {

void Err(const QString &text) {
    std::fputs(EncodeFileName(text + QLatin1Char('\n')).constData(), stderr);
    std::fflush(stderr);
}

namespace {
int outputError = 0; // errno of the first write to stdout that failed

void NoteOutputError(int error) {
    if (outputError == 0)
        outputError = error != 0 ? error : EIO;
}
} // namespace

void Out(const QString &text) {
    if (std::fputs(EncodeFileName(text + QLatin1Char('\n')).constData(), stdout) == EOF)
        NoteOutputError(errno);
}

int FinishOutput(int status) {
    if (std::fflush(stdout) != 0)
        NoteOutputError(errno);
    if (std::ferror(stdout))
        NoteOutputError(0);
    if (std::fclose(stdout) != 0)
        NoteOutputError(errno);
    if (outputError == 0)
        return status;
    Err(QStringLiteral("cannot write to standard output: ") +
        QString::fromLocal8Bit(std::strerror(outputError)));
    return status == kExitOk ? kExitFailure : status;
}

void ReserveStandardDescriptors() {
    for (const int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO})
        if (::fcntl(fd, F_GETFD) == -1 && errno == EBADF)
            ::open("/dev/null", O_RDONLY); // takes the lowest free number: this one
}

int UsageError(const QString &usage, const QString &reason) {
    if (!reason.isEmpty())
        Err(reason);
    Err(QStringLiteral("usage: ") + usage);
    return kExitUsage;
}

std::optional<int> Parse(QCommandLineParser &parser, const QStringList &args, const QString &usage,
                         int positionalCount, const QList<QCommandLineOption> &required) {
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Show this help."));
    parser.addOption(help);
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    if (!parser.parse(args))
        return UsageError(usage, parser.errorText());
    if (parser.isSet(help)) {
        Out(QStringLiteral("usage: ") + usage + QLatin1Char('\n') +
            parser.helpText().section(QLatin1Char('\n'), 1));
        return kExitOk;
    }
    const auto dashed = [](const QString &name) {
        return (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
    };
    // optionNames() lists every option as typed, once per occurrence; values() joins an option's aliases.
    for (const QString &name : parser.optionNames()) {
        const QStringList values = parser.values(name);
        if (values.size() > 1)
            return UsageError(usage, QStringLiteral("option %1 given more than once").arg(dashed(name)));
        if (values.size() == 1 && values.front().isEmpty())
            return UsageError(usage, QStringLiteral("option %1 needs a value").arg(dashed(name)));
    }
    for (const QCommandLineOption &option : required)
        if (!parser.isSet(option))
            return UsageError(usage, QStringLiteral("missing option %1").arg(dashed(option.names().front())));
    const QStringList positional = parser.positionalArguments();
    if (positional.size() < positionalCount)
        return UsageError(usage, QStringLiteral("missing argument"));
    if (positional.size() > positionalCount)
        return UsageError(usage,
                          QStringLiteral("unexpected argument '%1'").arg(positional.at(positionalCount)));
    return std::nullopt;
}

bool IsStandardInputOrDescriptor(const QString &path) {
    static const QRegularExpression descriptor(
        QStringLiteral("^/(?:dev/stdin|(?:dev|proc/self)/fd/\\d{1,4})$"));
    return path == QLatin1String("-") || descriptor.match(path).hasMatch();
}

namespace {
FileRead ReadInput(const QString &path, qint64 limit, bool regularOnly) {
    if (path == QLatin1String("-"))
        return ReadDescriptor(STDIN_FILENO, limit);
    return ReadFileBytes(path, limit, regularOnly && !IsStandardInputOrDescriptor(path));
}
} // namespace

std::optional<QByteArray> ReadInputFile(const QString &path, qint64 limit) {
    const FileRead read = ReadInput(path, limit, false);
    if (!read.ok) {
        Err(path + QStringLiteral(": ") + read.systemError);
        return std::nullopt;
    }
    return read.bytes;
}

QString BandName(const BandModel &band) {
    return QStringLiteral("%1-%2").arg(band.lower).arg(band.upper);
}

QString BandChoices() {
    QStringList names;
    for (const BandModel &m : kBandModels)
        names << BandName(m);
    const QString last = names.takeLast();
    return names.isEmpty() ? last : names.join(QStringLiteral(", ")) + QStringLiteral(" or ") + last;
}

std::optional<BandModel> ParseBand(const QString &text) {
    for (const BandModel &m : kBandModels)
        if (text == BandName(m))
            return m;
    return std::nullopt;
}

std::optional<MemoryImage> LoadImageFile(const QString &path) {
    // A data file named on the command line is refused when it is no regular file, as in the program;
    // standard input and the shell's descriptors are read as they come.
    const LoadResult result = CheckDataFileRead(ReadInput(path, kDataFileReadLimit, true));
    switch (result.outcome) {
    case LoadOutcome::Ok:
        return result.image;
    case LoadOutcome::Unreadable:
        Err(path + QStringLiteral(": ") + result.systemError);
        break;
    case LoadOutcome::Empty:
        Err(path + QStringLiteral(": the file is empty"));
        break;
    case LoadOutcome::NotRegularFile:
        Err(path + QStringLiteral(": ") + LoadMessage(result.outcome, 0));
        break;
    default:
        Err(path + QStringLiteral(": ") + LoadMessage(result.outcome, 0));
        break;
    }
    return std::nullopt;
}

namespace {
// The descriptor a path names when it is standard output or another open descriptor of this process
// ("-", /dev/stdout, /dev/fd/N, /proc/self/fd/N); -1 for any other path. Writing to the descriptor
// itself keeps what the shell set up (a pipe, a terminal, a file opened for appending).
int DescriptorOf(const QString &path) {
    if (path == QLatin1String("-") || path == QLatin1String("/dev/stdout"))
        return STDOUT_FILENO;
    if (path == QLatin1String("/dev/stderr"))
        return STDERR_FILENO;
    static const QRegularExpression fdPath(QStringLiteral("^/(?:dev|proc/self)/fd/(\\d{1,4})$"));
    const QRegularExpressionMatch match = fdPath.match(path);
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

// Writes all of `content` to an open descriptor; the system's reason on failure.
QString WriteAll(int fd, const QByteArray &content) {
    qsizetype done = 0;
    while (done < content.size()) {
        const ssize_t n = ::write(fd, content.constData() + done, static_cast<size_t>(content.size() - done));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return QString::fromLocal8Bit(std::strerror(errno));
        }
        done += n;
    }
    return QString();
}

// Writes to what is not a regular file (a named pipe, a device): opened as it is, never replaced.
QString WriteDirectly(const QString &path, const QByteArray &content) {
    const int fd = ::open(EncodeFileName(path).constData(), O_WRONLY | O_CLOEXEC);
    if (fd < 0)
        return QString::fromLocal8Bit(std::strerror(errno));
    QString error = WriteAll(fd, content);
    if (::close(fd) != 0 && error.isEmpty() && errno != EINTR)
        error = QString::fromLocal8Bit(std::strerror(errno));
    return error;
}
} // namespace

bool WriteRaw(const QString &path, const QByteArray &content) {
    QString error;
    struct stat info {};
    if (const int fd = DescriptorOf(path); fd >= 0) {
        if (fd == STDOUT_FILENO)
            if (std::fflush(stdout) != 0) // anything already printed goes first
                NoteOutputError(errno);
        error = WriteAll(fd, content);
    } else if (::stat(EncodeFileName(path).constData(), &info) == 0 && !S_ISREG(info.st_mode)) {
        error = WriteDirectly(path, content);
    } else {
        const SaveResult result = WriteFileAtomically(path, content);
        if (!result.ok)
            error = result.systemError;
    }
    if (!error.isEmpty())
        Err(path + QStringLiteral(": ") + error);
    return error.isEmpty();
}

bool SaveImageFile(const QString &path, const MemoryImage &image) {
    return WriteRaw(path, EncodeDataFile(image));
}

std::optional<CsvBase> StartingImage(const QCommandLineParser &parser, const QCommandLineOption &base,
                                     const QCommandLineOption &bandA, const QCommandLineOption &bandB,
                                     const QString &usage, int &exit) {
    const auto value = [&parser](const QCommandLineOption &o) {
        return parser.isSet(o) ? parser.value(o) : QString();
    };
    return StartingImage(value(base), value(bandA), value(bandB), parser.isSet(bandA) || parser.isSet(bandB),
                         usage, exit);
}

bool ChannelNumberOption(const QCommandLineParser &parser, const QCommandLineOption &option, int &channel,
                         const QString &usage, int &exit) {
    if (!parser.isSet(option))
        return true;
    bool ok = false;
    const int n = parser.value(option).toInt(&ok);
    if (!ok || n < 1 || n > kChannelCount) {
        exit = UsageError(usage,
                          QStringLiteral("--%1 is a channel number 1-128").arg(option.names().constFirst()));
        return false;
    }
    channel = n;
    return true;
}

std::optional<CsvBase> StartingImage(const QString &baseFile, const QString &bandA, const QString &bandB,
                                     bool bandsGiven, const QString &usage, int &exit) {
    CsvBase start;
    if (!baseFile.isEmpty()) {
        start.file = baseFile;
        const auto loaded = LoadImageFile(start.file);
        if (!loaded) {
            exit = kExitFailure;
            return std::nullopt;
        }
        start.image = *loaded;
        return start;
    }
    const auto a = ParseBand(bandA.isEmpty() ? BandName(kStartBand) : bandA);
    const auto b = ParseBand(bandB.isEmpty() ? BandName(kStartBand) : bandB);
    if (!a || !b) {
        exit = UsageError(usage, QStringLiteral("band ranges are ") + BandChoices());
        return std::nullopt;
    }
    start.image = NewImageFor(*a, *b);
    start.bandsGiven = bandsGiven;
    return start;
}

} // namespace velor::cli
