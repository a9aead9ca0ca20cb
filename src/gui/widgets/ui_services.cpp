#include "gui/widgets/ui_services.h"

#include "core/config/texts.h"
#include "gui/widgets/dialog_keys.h"

#include <QApplication>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QIcon>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QtDebug>

#include <algorithm>

namespace velor {

namespace {
QMessageBox::StandardButtons ToQt(int buttons) {
    QMessageBox::StandardButtons b;
    if (buttons & button::Ok)
        b |= QMessageBox::Ok;
    if (buttons & button::Cancel)
        b |= QMessageBox::Cancel;
    if (buttons & button::Yes)
        b |= QMessageBox::Yes;
    if (buttons & button::No)
        b |= QMessageBox::No;
    if (buttons & button::Retry)
        b |= QMessageBox::Retry;
    return b;
}

int FromQt(int qtButton) {
    switch (qtButton) {
    case QMessageBox::Ok:
        return button::Ok;
    case QMessageBox::Yes:
        return button::Yes;
    case QMessageBox::No:
        return button::No;
    case QMessageBox::Retry:
        return button::Retry;
    default:
        return button::Cancel;
    }
}
} // namespace

int Ask(ProgramState &state, QWidget *parent, const QString &text, const QString &title, AskIcon icon,
        int buttons, int defaultButton) {
    return Ask(state, parent, MessageRequest{text, title, icon, buttons, defaultButton});
}

int Ask(ProgramState &state, QWidget *parent, const MessageRequest &request) {
    if (state.endRequested) {
        // The program is ending on a signal and nobody will answer: the message goes to the log, and a
        // question takes the answer its Escape key gives.
        qWarning().noquote() << request.title + QStringLiteral(": ") + request.text;
        return (request.buttons & button::Cancel)
                   ? button::Cancel
                   : ((request.buttons & button::No) ? button::No : button::Ok);
    }
    if (state.messageHook)
        return state.messageHook(request);
    const int buttons = request.buttons, defaultButton = request.defaultButton;
    QMessageBox box(parent);
    box.setWindowTitle(request.title);
    box.setText(request.text);
    if (!request.details.isEmpty())
        box.setDetailedText(request.details); // a scrolling box under the message, shown on demand
    switch (request.icon) {
    case AskIcon::Information:
        box.setIcon(QMessageBox::Information);
        break;
    case AskIcon::Warning:
        box.setIcon(QMessageBox::Warning);
        break;
    case AskIcon::Error:
        box.setIcon(QMessageBox::Critical);
        break;
    case AskIcon::Question:
        box.setIcon(QMessageBox::Question);
        break;
    }
    box.setStandardButtons(ToQt(buttons));
    // A caption of the program's own replaces the standard button's text and the icon of its meaning.
    for (const auto &[bit, caption] : request.captions)
        if (QAbstractButton *b = box.button(static_cast<QMessageBox::StandardButton>(int(ToQt(bit))))) {
            b->setText(caption);
            b->setIcon(QIcon());
        }
    if (defaultButton)
        box.setDefaultButton(static_cast<QMessageBox::StandardButton>(int(ToQt(defaultButton))));
    const int result = box.exec();
    // Closing the box with Escape or its close button answers Cancel (or No when there is no Cancel).
    if (box.clickedButton() == nullptr)
        return (buttons & button::Cancel) ? button::Cancel
                                          : ((buttons & button::No) ? button::No : button::Ok);
    return FromQt(result);
}

QString AskFile(ProgramState &state, QWidget *parent, bool save, const QString &proposed,
                const QString &filter, const QString &suffix) {
    if (state.fileDialogHook)
        return state.fileDialogHook(save, proposed);
    if (save) {
        QFileDialog dialog(parent, QString(), QString(), filter);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setDefaultSuffix(suffix); // a name typed without an extension gets the format's own
        dialog.selectFile(proposed);
        return dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()
                   ? dialog.selectedFiles().first()
                   : QString();
    }
    const QString all = Tr(state.CurrentLanguage, /*% "All files (*)" */ QT_TRID_NOOP("all-files"));
    return QFileDialog::getOpenFileName(parent, QString(), QString(), filter + QStringLiteral(";;") + all);
}

QString AskDataFile(ProgramState &state, QWidget *parent, bool save, const QString &proposed) {
    return AskFile(state, parent, save, proposed, QStringLiteral("FPU Data Files (*.dat)"),
                   QStringLiteral("dat"));
}

bool AskPrint(ProgramState &state, QWidget *parent, QPrinter &printer, int pageCount) {
    if (state.printDialogHook)
        return state.printDialogHook();
    QPrintDialog dialog(&printer, parent);
    dialog.setOptions(QAbstractPrintDialog::PrintPageRange | QAbstractPrintDialog::PrintCollateCopies);
    dialog.setMinMax(1, std::max(1, pageCount));
    return dialog.exec() == QDialog::Accepted;
}

QHBoxLayout *OkCancelRow(QDialog *dialog, int language, std::array<QPushButton *, 2> &buttons,
                         const QString &okName, const QString &cancelName, std::function<bool()> confirm,
                         EscKey esc) {
    auto *row = new QHBoxLayout;
    row->addStretch();
    const QString names[2] = {okName, cancelName};
    for (int i = 0; i < 2; ++i) {
        buttons[size_t(i)] = new QPushButton(GetText(language, i == 0 ? 1102 : 1103), dialog);
        buttons[size_t(i)]->setObjectName(names[i]);
        buttons[size_t(i)]->setAutoDefault(false); // Enter in the fields moves between them instead
        row->addWidget(buttons[size_t(i)]);
    }
    QObject::connect(buttons[0], &QPushButton::clicked, dialog, [dialog, confirm = std::move(confirm)] {
        // A value still in its box (OK pressed with its access key leaves the focus there) is applied
        // first, and a refused one keeps the dialog open.
        if (!ApplyEntries(dialog))
            return;
        if (!confirm || confirm())
            dialog->accept();
    });
    QObject::connect(buttons[1], &QPushButton::clicked, dialog, &QDialog::reject);
    DialogButtonKeys(dialog, esc == EscKey::Cancels ? buttons[1] : nullptr);
    return row;
}

void SetFixedDialogFlags(QWidget *dialog) {
    dialog->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
}

void CentreOver(QWidget *window, QWidget *over) {
    window->adjustSize();
    QRect area;
    if (over && over->isVisible())
        area = over->frameGeometry();
    else if (QScreen *screen = QGuiApplication::primaryScreen())
        area = screen->availableGeometry();
    else
        return;
    QRect frame = window->frameGeometry();
    frame.moveCenter(area.center());
    window->move(frame.topLeft());
}

} // namespace velor
