// The yardstick of the start-up benchmark: a trivial Qt Widgets program (a main window with a menu, a
// tool bar, a label and a status bar, maximised) that reports when its window is shown.

#include "shown_probe.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.menuBar()->addMenu(QStringLiteral("&File"))->addAction(QStringLiteral("&Open"));
    window.addToolBar(QStringLiteral("Tools"))->addAction(QStringLiteral("Open"));
    window.setCentralWidget(new QLabel(QStringLiteral("Hello"), &window));
    window.statusBar()->showMessage(QStringLiteral("Ready"));
    velor::bench::ShownProbe probe(&window);
    window.showMaximized();
    return app.exec();
}
