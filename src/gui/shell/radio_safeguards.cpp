#include "core/codeplug/write_checks.h"
#include "core/config/port_choice.h"
#include "core/datafile/backups.h"
#include "core/i18n/tr.h"
#include "core/radiolink/port_naming.h"
#include "gui/shell/main_window.h"
#include "gui/widgets/ui_services.h"

#include <QDesktopServices>
#include <QDir>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>
#include <QUrl>

namespace velor {

// What keeps the radio's configuration safe around transfers: backups after a read and before a write,
// the checks before a write, and plain words after a write that did not finish.

namespace {
constexpr int kProblemsShown = 15;
} // namespace

void MDIForm1::KeepBackup(BackupKind kind) {
    // A transfer's backup names its port in the history.
    const bool transfer = kind == BackupKind::Read || kind == BackupKind::Write;
    const QString port = transfer ? ChosenDevice(PortSelectionOf(state), SerialPorts(state)) : QString();
    const BackupResult result =
        WriteBackup(state.image(), kind, BackupFolder(), QDateTime::currentDateTime(), kBackupsKept, port);
    // The transfer itself went well; a backup that could not be kept is said, not put in its way.
    if (!result.ok)
        picClone->showMessage(
            Tr(state.CurrentLanguage, /*% "No backup was kept: %1" */ QT_TRID_NOOP("no-backup-was-kept-n"))
                .arg(result.systemError),
            15000);
}

void MDIForm1::OpenBackupFolder() {
    const QString folder = BackupFolder();
    QDir().mkpath(folder);
    const QUrl url = QUrl::fromLocalFile(folder);
    if (!(OpenUrl ? OpenUrl(url) : QDesktopServices::openUrl(url)))
        Ask(state, this,
            Tr(state.CurrentLanguage, /*% "The backups are in %1" */ QT_TRID_NOOP("the-backups-are-in-n"))
                .arg(QDir::toNativeSeparators(folder)),
            QStringLiteral("VELOR-T3"), AskIcon::Information);
}

void MDIForm1::OnRadioRead() {
    // The radio's bytes as they came, before the program's tone tables replace its own. The document
    // then takes the image as the radio's, not the file's: the next Save asks for a name instead of
    // overwriting the file that was open.
    KeepBackup(BackupKind::Read);
}

bool MDIForm1::ConfirmWriteChecks() {
    const int lang = state.CurrentLanguage;
    const std::vector<WriteProblem> problems = CheckBeforeWrite(state.image(), state.bands());
    if (problems.empty())
        return true;
    QStringList lines;
    for (const WriteProblem &p : problems)
        lines << QStringLiteral("• ") + p.Text(lang);
    QStringList shown = lines.mid(0, kProblemsShown);
    if (lines.size() > kProblemsShown)
        shown
            << Tr(lang, /*% "… and %1 more" */ QT_TRID_NOOP("and-n-more")).arg(lines.size() - kProblemsShown);
    const QString text =
        Tr(lang, /*% "These settings may not work on the radio as you expect:" */ QT_TRID_NOOP(
               "these-settings-may-not-work-on-the-radio")) +
        QStringLiteral("\n\n") + shown.join(QLatin1Char('\n')) + QStringLiteral("\n\n") +
        Tr(lang, /*% "Write anyway?" */ QT_TRID_NOOP("write-anyway"));
    if (state.messageHook) // Ok stands for "Write anyway"
        return state.messageHook(MessageRequest{text, QStringLiteral("VELOR-T3"), AskIcon::Warning,
                                                button::Ok | button::Cancel, button::Cancel}) == button::Ok;
    QMessageBox box(QMessageBox::Warning, QStringLiteral("VELOR-T3"), text, QMessageBox::NoButton, this);
    if (lines.size() > kProblemsShown)
        box.setDetailedText(lines.join(QLatin1Char('\n')));
    QPushButton *write =
        box.addButton(Tr(lang, /*% "&Write anyway" */ QT_TRID_NOOP("write-anyway-radio-safeguards")),
                      QMessageBox::AcceptRole);
    QPushButton *cancel =
        box.addButton(Tr(lang, /*% "&Cancel" */ QT_TRID_NOOP("txt-1103")), QMessageBox::RejectRole);
    box.setDefaultButton(cancel);
    box.setEscapeButton(cancel);
    box.exec();
    return box.clickedButton() == write;
}

void MDIForm1::WarnUnfinishedWrite() {
    Ask(state, this,
        Tr(state.CurrentLanguage,
           /*% "Writing to the radio did not finish.\n\nThe radio may now hold a partial "
                  "configuration. Write again, or write the last backup (File > Open Backup Folder), to "
                  "restore it." */
           QT_TRID_NOOP("writing-to-the-radio-did-not-finish-the")),
        QStringLiteral("VELOR-T3"), AskIcon::Warning);
}

} // namespace velor
