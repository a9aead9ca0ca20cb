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

std::optional<int> Parse(QCommandLineParser &parser, const QStringList &args, const QString &usage,
                         int positionalCount) {
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Show this help."));
    parser.addOption(help);
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    if (!parser.parse(args)) {
        Err(parser.errorText());
        Err(QStringLiteral("usage: ") + usage);
        return kExitUsage;
    }
    if (parser.isSet(help)) {
        Out(QStringLiteral("usage: ") + usage + QLatin1Char('\n') +
            parser.helpText().section(QLatin1Char('\n'), 1));
        return kExitOk;
    }
    if (parser.positionalArguments().size() != positionalCount) {
        Err(QStringLiteral("usage: ") + usage);
        return kExitUsage;
    }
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
