#include "cli/cli_common.h"

#include "core/datafile/data_file.h"

#include <cstdio>

namespace velor::cli {

void Err(const QString &text) {
    std::fputs((text + QLatin1Char('\n')).toUtf8().constData(), stderr);
    std::fflush(stderr);
}

void Out(const QString &text) {
    std::fputs((text + QLatin1Char('\n')).toUtf8().constData(), stdout);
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

std::optional<MemoryImage> LoadImageFile(const QString &path) {
    const LoadResult result = LoadDataFile(path);
    switch (result.outcome) {
    case LoadOutcome::Ok:
        return result.image;
    case LoadOutcome::Unreadable:
        Err(path + QStringLiteral(": ") + result.systemError);
        break;
    case LoadOutcome::Empty:
        Err(path + QStringLiteral(": the file is empty"));
        break;
    default:
        Err(LoadMessage(result.outcome, 0));
        break;
    }
    return std::nullopt;
}

bool WriteRaw(const QString &path, const QByteArray &content) {
    const SaveResult result = WriteFileAtomically(path, content);
    if (!result.ok)
        Err(path + QStringLiteral(": ") + result.systemError);
    return result.ok;
}

bool SaveImageFile(const QString &path, const MemoryImage &image) {
    return WriteRaw(path, EncodeDataFile(image));
}

} // namespace velor::cli
