#include "cli/cli_common.h"

#include "core/datafile/backup_history.h"
#include "core/i18n/tr.h"

#include <QDir>

namespace velor::cli {

int RunHistory(const QStringList &args) {
    QCommandLineParser parser;
    const QCommandLineOption folder{QStringLiteral("folder"),
                                    QStringLiteral("Backup folder (default: the program's data folder)."),
                                    QStringLiteral("DIR")};
    parser.addOption(folder);
    const QString usage = QStringLiteral("velor-t3-cli history [--folder DIR]");
    if (auto exit = Parse(parser, args, usage, 0))
        return *exit;
    const QString dir = parser.isSet(folder) ? parser.value(folder) : BackupFolder();
    // Newest first, one a line: file, time, kind, what changed against the backup before it, and the
    // port of the transfer (empty when there was none).
    for (const BackupEntry &e : BackupHistory(dir))
        Out(QStringList{QDir::toNativeSeparators(e.path), e.when.toString(Qt::ISODateWithMs),
                        BackupKindKey(e.kind), e.Summary(kEnglish), e.port}
                .join(QLatin1Char('\t')));
    return kExitOk;
}

} // namespace velor::cli
