#include "app/program.h"

#include "app/windows.h"

#include "core/config/log.h"
#include "core/config/settings.h"
#include "core/datafile/native_files.h"
#include "gui/radio/end_on_signal.h"
#include "gui/shell/main_window.h"
#include "gui/widgets/program_state.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QScreen>
#include <QTimer>

namespace velor {

int RunProgram(int argc, char *argv[], const std::function<void(ProgramState &, MDIForm1 &)> &prepare) {
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Zentar"));
    QApplication::setApplicationName(QStringLiteral("VELOR-T3"));
    QApplication::setApplicationVersion(QStringLiteral("1.0.1"));
    InstallLog(); // into the data folder, which the names above decide

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Programming tool for the ZT-K47 dual-band radio."));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption port(
        QStringLiteral("port"),
        QStringLiteral("Serial device for this session: a path (/dev/ttyUSB0) or a name (ttyUSB0)."),
        QStringLiteral("DEVICE"));
    parser.addOption(port);
    parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("Data file (*.dat) to open."),
                                 QStringLiteral("[FILE]"));
    // Read from argv as the system gave it, so that a file name that is not UTF-8 keeps its bytes.
    parser.process(DecodeArguments(argc, argv));

    RegisterWindows();
    SettingsStore settings;
    ProgramState state;
    state.PortOverride = parser.value(port);
    // From here on a termination signal lets a transfer end cleanly before the program does.
    EndOnSignal ending(state);
    MDIForm1 window(state, settings);
    if (prepare)
        prepare(state, window);
    // Without a window manager "maximised" means nothing: start on the whole available screen.
    if (QScreen *screen = QGuiApplication::primaryScreen())
        window.setGeometry(screen->availableGeometry());
    window.showMaximized();
    if (!parser.positionalArguments().isEmpty()) {
        const QString file = parser.positionalArguments().constFirst();
        // Once the window is up, so that any message about the file has its parent on screen.
        QTimer::singleShot(0, &window, [&window, file] { window.OpenPath(file); });
    }
    return app.exec();
}

} // namespace velor
