#include "core/config/settings.h"
#include "core/radiolink/port_naming.h"
#include "gui/shell/main_window.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QScreen>

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Zentar"));
    QApplication::setApplicationName(QStringLiteral("VELOR-T3"));
    QApplication::setApplicationVersion(QStringLiteral("1.0.1"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Programming tool for the ZT-K47 dual-band radio."));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption port(
        QStringLiteral("port"),
        QStringLiteral("Serial device for this session: a path (/dev/ttyUSB0) or a name (ttyUSB0)."),
        QStringLiteral("DEVICE"));
    parser.addOption(port);
    parser.process(app);

    velor::SettingsStore settings;
    velor::ProgramState state;
    state.PortOverride = parser.value(port);
    velor::MDIForm1 window(state, settings);
    // Without a window manager "maximised" means nothing: start on the whole available screen.
    if (QScreen *screen = QGuiApplication::primaryScreen())
        window.setGeometry(screen->availableGeometry());
    window.showMaximized();
    return app.exec();
}
