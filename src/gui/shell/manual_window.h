#pragma once

#include "gui/widgets/program_state.h"

#include <QDialog>

class QTextBrowser;

namespace velor {

// The user manual (Help > Manual): the manual of the current language, compiled into the program, in a
// window beside the main window. It stays open while the user works and follows the Language menu.
class ManualWindow : public QDialog {
    Q_OBJECT
public:
    ManualWindow(ProgramState &state, QWidget *parent = nullptr);

    // The manual's Markdown text in `language`; the English one for a language without a manual.
    static QString ManualText(int language);

    QTextBrowser *txtManual;
    // The language of the manual shown.
    int ShownLanguage() const { return shown; }

    QSize sizeHint() const override;

protected:
    // A LanguageChange (the main window sends one when the language is switched) shows the manual of the
    // program's language.
    void changeEvent(QEvent *event) override;

private:
    void ShowManual(int language);

    ProgramState &state;
    int shown = -1;
};

} // namespace velor
