#include "cli/cli_common.h"

#include "core/config/log.h"
#include "core/datafile/native_files.h"

#include <QCoreApplication>
#include <QDir>

#include <functional>
#include <map>

// Where the user manual is installed, relative to the program's folder (set by the build).
#ifndef VELOR_DOC_FROM_BIN
#define VELOR_DOC_FROM_BIN "../share/doc/velor-t3"
#endif

using namespace velor::cli;

namespace {
const char *kUsage =
    "usage: velor-t3-cli COMMAND [options]\n"
    "\n"
    "Commands:\n"
    "  new [--band-a R] [--band-b R] -o FILE   default image saved as a data file\n"
    "  encode IMAGE -o FILE                    raw 4096-byte image into a data file\n"
    "  decode FILE -o IMAGE                    data file into a raw 4096-byte image\n"
    "  dump FILE                               image as 256 lines of hex\n"
    "  info FILE                               model, band limits, channels, message\n"
    "  read --port DEVICE -o FILE [--retries N] [--no-backup] [--trace FILE]\n"
    "                                          read the radio into a data file\n"
    "  write --port DEVICE FILE [--retries N] [--no-backup] [--trace FILE] [--unit UNITS.csv:NAME]\n"
    "                                          write a data file to the radio (with\n"
    "                                          the identity of one unit of a table)\n"
    "  verify --port DEVICE FILE [--retries N] [--trace FILE]\n"
    "                                          compare the radio with a data file\n"
    "  export FILE -o CONFIG.yaml              the whole configuration as text (.yaml, .yml)\n"
    "  export FILE -o CHANNELS.csv             the channels as CSV\n"
    "  import CONFIG.yaml -o FILE              a configuration text into a data file\n"
    "  import CHANNELS.csv [--base FILE | --band-a R --band-b R] [--replace] -o FILE\n"
    "                                          channels from CSV into a data file\n"
    "  import DIRECTORY.json [--base FILE | --band-a R --band-b R] [--near PLACE] [--radius KM]\n"
    "         [--limit N] [--open-only] [--at N] -o FILE\n"
    "                                          repeaters from a directory into free channels\n"
    "  personalize FILE --units UNITS.csv --out-dir DIR\n"
    "                                          one data file per unit of a units table\n"
    "  doctor [--port DEVICE] [--trace FILE]   when the radio does not answer: every serial port and\n"
    "                                          what stands in the way, or a check of cable and radio\n"
    "  support-bundle -o FILE.zip [--configuration FILE.dat]\n"
    "                                          versions, ports, log and last serial traces in a zip\n"
    "                                          file to attach to a question (nothing is sent)\n"
    "  diff A B [--all-bytes]                  compare two configurations (data files or .yaml) item by\n"
    "                                          item; exit 0 equal, 1 different, 2 unreadable\n"
    "  history                                 the backups kept after reads and before writes, imports\n"
    "                                          and band changes, newest first (tab separated)\n"
    "  stock                                   the ready channel sets, one a line\n"
    "  stock KEY [--base FILE | --band-a R --band-b R] [--at N] -o FILE\n"
    "                                          a ready channel set into free channels\n"
    "\n"
    "Options of every command:\n"
    "  --verbose                               print the program's debug messages to stderr\n"
    "\n"
    "Run 'velor-t3-cli COMMAND --help' for the options of one command.";

// The usage, and where the user manual is installed: beside the program, in the installation's
// share/doc/velor-t3 folder.
QString Usage() {
    const QString manual = QDir::cleanPath(QCoreApplication::applicationDirPath() +
                                           QStringLiteral("/" VELOR_DOC_FROM_BIN "/manual.md"));
    return QString::fromLatin1(kUsage) +
           QStringLiteral("\nThe user manual (in Chinese: manual.zh_CN.md beside it):\n  %1").arg(manual);
}
} // namespace

int main(int argc, char *argv[]) {
    ReserveStandardDescriptors();
    QCoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Zentar"));
    QCoreApplication::setApplicationName(QStringLiteral("VELOR-T3"));
    QStringList args = velor::DecodeArguments(argc, argv);
    // --verbose may stand anywhere: it is the tool's, not the command's.
    const bool verbose = args.removeAll(QStringLiteral("--verbose")) > 0;
    velor::LogOptions log;
    log.verbose = verbose;
    velor::InstallLog(log);
    if (args.size() < 2) {
        Err(Usage());
        return kExitUsage;
    }
    const QString command = args.at(1);
    if (command == QLatin1String("--help") || command == QLatin1String("-h") ||
        command == QLatin1String("help")) {
        Out(Usage());
        return FinishOutput(kExitOk);
    }
    const std::map<QString, std::function<int(const QStringList &)>> commands{
        {QStringLiteral("new"), RunNew},
        {QStringLiteral("encode"), RunEncode},
        {QStringLiteral("decode"), RunDecode},
        {QStringLiteral("dump"), RunDump},
        {QStringLiteral("info"), RunInfo},
        {QStringLiteral("read"), RunRead},
        {QStringLiteral("write"), RunWrite},
        {QStringLiteral("verify"), RunVerify},
        {QStringLiteral("export"), RunExport},
        {QStringLiteral("import"), RunImport},
        {QStringLiteral("personalize"), RunPersonalize},
        {QStringLiteral("doctor"), RunDoctor},
        {QStringLiteral("support-bundle"), RunSupportBundle},
        {QStringLiteral("diff"), RunDiff},
        {QStringLiteral("history"), RunHistory},
        {QStringLiteral("stock"), RunStock},
    };
    const auto it = commands.find(command);
    if (it == commands.end()) {
        Err(QStringLiteral("unknown command '%1'").arg(command));
        Err(Usage());
        return kExitUsage;
    }
    // The subcommand parser sees the command word as its program name.
    QStringList rest = args.mid(1);
    rest[0] = args.at(0) + QLatin1Char(' ') + command;
    return FinishOutput(it->second(rest));
}
