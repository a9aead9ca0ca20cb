#pragma once

// A main window of its own for each test: settings in an INI file, messages and file dialogs answered
// from scripts, printing cancelled.

#include "core/config/settings.h"
#include "gui/shell/main_window.h"
#include "gui/widgets/grid_editing.h"
#include "support/app_windows.h"
#include "support/gui_support.h"

#include <QComboBox>
#include <QFile>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QtTest>

#include <memory>

namespace velor::test {

struct ShellFixture {
    ProgramState state;
    std::unique_ptr<SettingsStore> settings;
    Answers answers;
    QStringList files; // answers to file dialogs, in order
    std::unique_ptr<MDIForm1> window;

    explicit ShellFixture(const QString &ini, const QString &language = QString()) {
        QStandardPaths::setTestModeEnabled(true); // backups (a change of bands keeps one) go to a test folder
        if (!language.isNull()) {
            QSettings raw(ini, QSettings::IniFormat);
            raw.setValue(QStringLiteral("Language"), language);
        }
        settings = std::make_unique<SettingsStore>(ini);
        answers.Install(state);
        state.fileDialogHook = [this](bool, const QString &) {
            return files.isEmpty() ? QString() : files.takeFirst();
        };
        state.printDialogHook = [] { return false; };
        window = std::make_unique<MDIForm1>(state, *settings);
        window->resize(1200, 800);
        window->show();
    }
    // Chooses the band models in the model window, as a user without a radio does (-1 keeps band B's).
    void ChooseBands(int modelA, int modelB = -1) {
        WithModal([&] { window->Dispatch(QStringLiteral("miModel")); },
                  [&](QWidget *w) {
                      w->findChild<QComboBox *>(QStringLiteral("cboModel(0)"))->setCurrentIndex(modelA);
                      if (modelB >= 0)
                          w->findChild<QComboBox *>(QStringLiteral("cboModel(1)"))->setCurrentIndex(modelB);
                      w->findChild<QPushButton *>(QStringLiteral("cmdOK"))->click();
                  });
    }
    // Types a simplex channel without tones into the channel grid, as the user would (the grid stores
    // each edit into the image at once).
    void TypeChannel(int c, const QString &rx) {
        frmChannel *channels = test::ChannelWindow(*window);
        for (int column : {col::Rx, col::Tx})
            channels->TypeCell(c, column, rx);
        for (int column : {col::Decode, col::Encode})
            channels->TypeCell(c, column, QStringLiteral("None"));
    }
};

inline void Put(const QString &path, const QByteArray &bytes) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

inline QByteArray Contents(const QString &path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace velor::test
