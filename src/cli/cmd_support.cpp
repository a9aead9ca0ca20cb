#include "cli/cli_common.h"

#include "core/config/log.h"
#include "core/config/port_choice.h"
#include "core/config/settings.h"
#include "core/config/support_bundle.h"
#include "core/datafile/data_file.h"
#include "core/i18n/tr.h"
#include "core/radiolink/cable_doctor.h"

namespace velor::cli {

int RunSupportBundle(const QStringList &args) {
    QCommandLineParser parser;
    const QCommandLineOption output({QStringLiteral("o"), QStringLiteral("output")},
                                    QStringLiteral("Zip file to write."), QStringLiteral("FILE.zip"));
    const QCommandLineOption configuration(
        QStringLiteral("configuration"),
        QStringLiteral("Put this data file in the bundle too (left out unless given)."),
        QStringLiteral("FILE.dat"));
    parser.addOptions({output, configuration});
    const QString usage =
        QStringLiteral("velor-t3-cli support-bundle -o FILE.zip [--configuration FILE.dat]");
    if (auto exit = Parse(parser, args, usage, 0, {output}))
        return *exit;

    BundleContents contents;
    contents.logFolder = LogFolder();
    if (parser.isSet(configuration)) {
        // Only a file that loads as a configuration goes in.
        const auto image = LoadImageFile(parser.value(configuration));
        if (!image)
            return kExitFailure;
        contents.configurationFile = EncodeDataFile(*image);
    }
    const SystemPortInfo ports;
    PortSelection selection;
    const SettingsStore settings;
    RestorePortChoice(selection, settings.Read(QLatin1String(kComPortValue)),
                      settings.Read(QLatin1String(kComPortNumberValue)));
    FollowChosenPort(selection, ports);
    contents.portSurvey = LinesText(SurveyLines(SurveyPorts(ports, selection)), kEnglish);

    const QString path = parser.value(output);
    const BundleResult result = WriteSupportBundle(path, contents);
    if (!result.ok) {
        Err(path + QStringLiteral(": ") + result.error);
        return kExitFailure;
    }
    Out(QStringLiteral("Saved %1 (nothing was sent anywhere):").arg(path));
    for (const QString &entry : result.entries)
        Out(QStringLiteral("  ") + entry);
    return kExitOk;
}

} // namespace velor::cli
