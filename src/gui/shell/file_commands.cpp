#include "core/config/settings.h"
#include "core/config/texts.h"
#include "core/datafile/data_file.h"
#include "gui/shell/main_window.h"
#include "gui/widgets/ui_services.h"

#include <QAction>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMenu>
#include <QMimeData>
#include <QTimer>

namespace velor {

// The file commands of the main window: New, Open, Save, Recent Files, dropped files and the question
// about unsaved edits.

namespace {
// A name typed without an extension is a data file all the same.
QString WithDataSuffix(const QString &path) {
    const QFileInfo info(path);
    if (!info.suffix().isEmpty())
        return path;
    return path.endsWith(QLatin1Char('.')) ? path + QStringLiteral("dat") : path + QStringLiteral(".dat");
}

// The local file a drag carries, if it carries exactly one.
QString DroppedFile(const QMimeData *mime) {
    if (!mime || !mime->hasUrls() || mime->urls().size() != 1 || !mime->urls().first().isLocalFile())
        return QString();
    return mime->urls().first().toLocalFile();
}
} // namespace

void MDIForm1::NewCommand() {
    if (!ConfirmDiscard())
        return;
    const int answer =
        Ask(state, this, Tr(state.CurrentLanguage, /*% "Clear All Data!" */ QT_TRID_NOOP("clear-all-data")),
            QStringLiteral("VELOR-T3"), AskIcon::Warning, button::Ok | button::Cancel, button::Cancel);
    if (answer == button::Cancel)
        return;
    state.document.New(); // the next Save asks for a name
    RefreshAll();
}

QString MDIForm1::ProposedName() const {
    // The start-up name "Untitled.tw" and the "Untitled" of a model change are proposed as data files
    // (a name that is not *.dat would be hidden by the Open dialog's filter), under the name the caption
    // shows in the window's language.
    const QString &current = state.document.CurrentFileName();
    const QFileInfo info(current);
    if (info.fileName() != current)
        return current; // a path: the file last saved or opened, or beside an imported text
    if (info.completeBaseName() == QLatin1String("Untitled"))
        return UntitledName() + QStringLiteral(".dat");
    if (info.suffix() != QLatin1String("dat"))
        return info.completeBaseName() + QStringLiteral(".dat");
    return current;
}

bool MDIForm1::Save() {
    SaveAll();
    const QString file = state.document.CurrentFile();
    if (file.isEmpty())
        return SaveAs();
    // Another window or program wrote the file since: the last save must not win without a word.
    if (state.document.FileChangedOnDisk()) {
        switch (AskAboutChangedFile()) {
        case button::Yes:
            break;
        case button::No:
            return SaveAs();
        default:
            return false;
        }
    }
    return WriteFile(file);
}

int MDIForm1::AskAboutChangedFile() {
    const int lang = state.CurrentLanguage;
    MessageRequest question;
    question.text = Tr(lang,
                       /*% "%1 has been changed on disk since it was opened or saved here (by "
                              "another window or program).\n\nOverwrite it with this configuration, or "
                              "save this configuration under another name?" */
                       QT_TRID_NOOP("n-has-been-changed-on-disk-since-it-was"))
                        .arg(QDir::toNativeSeparators(state.document.CurrentFile()));
    question.title = QStringLiteral("VELOR-T3");
    question.icon = AskIcon::Warning;
    question.buttons = button::Yes | button::No | button::Cancel;
    question.defaultButton = button::Cancel; // nobody's work is lost by pressing Enter
    question.captions = {{button::Yes, Tr(lang, /*% "&Overwrite" */ QT_TRID_NOOP("overwrite"))},
                         {button::No, GetText(lang, 1003)},
                         {button::Cancel, GetText(lang, 1103)}};
    return Ask(state, this, question);
}

bool MDIForm1::SaveAs() {
    SaveAll();
    const QString chosen = AskDataFile(state, this, true, ProposedName());
    if (chosen.isEmpty())
        return false;
    const QString path = WithDataSuffix(chosen);
    // The dialog asked about overwriting the name it returned; a name we completed is asked about here.
    if (path != chosen && QFileInfo::exists(path)) {
        const QString question =
            Tr(state.CurrentLanguage, /*% "%1 already exists.\nDo you want to replace it?" */ QT_TRID_NOOP(
                   "n-already-exists-do-you-want-to-replace"))
                .arg(QDir::toNativeSeparators(path));
        if (Ask(state, this, question, QStringLiteral("VELOR-T3"), AskIcon::Warning, button::Yes | button::No,
                button::No) != button::Yes)
            return false;
    }
    return WriteFile(path);
}

bool MDIForm1::WriteFile(const QString &path) {
    const SaveResult result = state.document.SaveTo(path);
    if (!result.ok) {
        Ask(state, this, result.systemError, QStringLiteral("VELOR-T3"), AskIcon::Warning);
        return false;
    }
    settings.AddRecentFile(path);
    RefreshRecentMenu();
    SetTitle();
    return true;
}

bool MDIForm1::ConfirmDiscard() {
    SaveAll(); // edits still in a grid count, as they would for Save
    if (!Modified())
        return true;
    const int answer = Ask(state, this, GetText(state.CurrentLanguage, 1110), QStringLiteral("VELOR-T3"),
                           AskIcon::Warning, button::Yes | button::No | button::Cancel);
    if (answer == button::Yes)
        return Save();
    return answer == button::No;
}

bool MDIForm1::Open() {
    if (!ConfirmDiscard())
        return false;
    const QString path = AskDataFile(state, this, false, QString());
    if (path.isEmpty())
        return false;
    return LoadFile(path, false);
}

bool MDIForm1::OpenPath(const QString &path) {
    if (!ConfirmDiscard())
        return false;
    return LoadFile(path, true);
}

bool MDIForm1::LoadFile(const QString &path, bool explainUnreadable) {
    const LoadResult result = state.document.Open(path);
    if (result.outcome != LoadOutcome::Ok) {
        QString text = LoadMessage(result.outcome, state.CurrentLanguage);
        const auto cannotOpen = [&](const QString &reason) {
            return Tr(state.CurrentLanguage, /*% "Cannot open %1:\n%2" */ QT_TRID_NOOP("cannot-open-n-m"))
                .arg(QDir::toNativeSeparators(path), reason);
        };
        // Which file it was: an Open from the recent list or a drop does not show it.
        bool named = false;
        // A file chosen in the dialog exists; a named or dropped one may not, and silence would puzzle.
        if (text.isEmpty() && explainUnreadable && result.outcome == LoadOutcome::Unreadable) {
            text = cannotOpen(result.systemError);
            named = true;
        }
        // A named pipe or a device, refused unread: said with its name, wherever it was chosen.
        if (result.outcome == LoadOutcome::NotRegularFile) {
            text = cannotOpen(text);
            named = true;
        }
        if (!named && !text.isEmpty())
            text += QStringLiteral("\n\n") + QDir::toNativeSeparators(path);
        if (!text.isEmpty())
            Ask(state, this, text, LoadMessageTitle(result.outcome), AskIcon::Error);
        return false;
    }
    RefreshAll();
    settings.AddRecentFile(path);
    RefreshRecentMenu();
    return true;
}

void MDIForm1::RefreshRecentMenu() {
    QMenu *menu = Menu(QStringLiteral("miRecent"));
    if (!menu)
        return;
    menu->clear();
    const int lang = state.CurrentLanguage;
    const QStringList files = settings.ReadRecentFiles();
    const QString home = QDir::homePath();
    for (int i = 0; i < files.size(); ++i) {
        QString shown = QDir::toNativeSeparators(files[i]);
        if (files[i].startsWith(home + QLatin1Char('/')))
            shown = QStringLiteral("~") + shown.mid(home.size());
        shown.replace(QLatin1Char('&'), QStringLiteral("&&"));
        QAction *action = menu->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(shown));
        action->setObjectName(QStringLiteral("miRecent(%1)").arg(i));
        action->setStatusTip(files[i]);
        const QString path = files[i];
        connect(action, &QAction::triggered, this, [this, path] { OpenRecent(path); });
    }
    if (files.isEmpty()) {
        menu->addAction(Tr(lang, /*% "(none)" */ QT_TRID_NOOP("none")))->setEnabled(false);
        return;
    }
    menu->addSeparator();
    QAction *clear = menu->addAction(Tr(lang, /*% "&Clear List" */ QT_TRID_NOOP("clear-list")));
    clear->setObjectName(QStringLiteral("miRecentClear"));
    connect(clear, &QAction::triggered, this, [this] {
        settings.ClearRecentFiles();
        RefreshRecentMenu();
    });
}

void MDIForm1::OpenRecent(const QString &path) {
    if (!QFileInfo::exists(path)) {
        Ask(state, this,
            Tr(state.CurrentLanguage, /*% "%1 no longer exists; it is taken off the list." */ QT_TRID_NOOP(
                   "n-no-longer-exists-it-is-taken-off-the"))
                .arg(QDir::toNativeSeparators(path)),
            QStringLiteral("VELOR-T3"), AskIcon::Warning);
        settings.RemoveRecentFile(path);
        RefreshRecentMenu();
        return;
    }
    OpenPath(path);
}

void MDIForm1::dragEnterEvent(QDragEnterEvent *event) {
    if (!DroppedFile(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void MDIForm1::dropEvent(QDropEvent *event) {
    const QString path = DroppedFile(event->mimeData());
    if (path.isEmpty())
        return;
    event->acceptProposedAction();
    // Questions and messages wait until the drag has ended.
    QTimer::singleShot(0, this, [this, path] { OpenPath(path); });
}

} // namespace velor
