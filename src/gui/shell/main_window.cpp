#include "gui/shell/main_window.h"

#include "core/codeplug/channel_codec.h"
#include "core/codeplug/tone_tables.h"
#include "core/config/log.h"
#include "core/config/port_choice.h"
#include "core/config/settings.h"
#include "core/config/texts.h"
#include "core/datafile/data_file.h"
#include "core/radiolink/clone_transfer.h"
#include "gui/shell/command_table.h"
#include "gui/shell/model_info_window.h"
#include "gui/shell/print_report.h"
#include "gui/shell/tree_view.h"
#include "gui/shell/window_registry.h"
#include "gui/widgets/accessible_names.h"
#include "gui/widgets/child_editor.h"
#include "gui/widgets/icons.h"
#include "gui/widgets/text_size.h"
#include "gui/widgets/ui_services.h"

#include <QAction>
#include <QActionGroup>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QDockWidget>
#include <QFileInfo>
#include <QLabel>
#include <QLibraryInfo>
#include <QLocale>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOption>
#include <QTimer>
#include <QToolBar>
#include <QTranslator>

namespace velor {

void ProgressStrip::mousePressEvent(QMouseEvent *event) {
    emit pressed(event->button(), event->modifiers());
    QProgressBar::mousePressEvent(event);
}

StatusStrip::StatusStrip(QWidget *parent) : QStatusBar(parent) {
    // The whole message as the tool tip, however much of it the strip has room for.
    connect(this, &QStatusBar::messageChanged, this, [this](const QString &text) { setToolTip(text); });
}

void StatusStrip::paintEvent(QPaintEvent *event) {
    const QString message = currentMessage();
    if (message.isEmpty()) {
        QStatusBar::paintEvent(event);
        return;
    }
    // As the strip paints a message, but cut short where the permanent widgets (the port label) begin:
    // while a message shows, they are the only widgets shown.
    QPainter p(this);
    QStyleOption panel;
    panel.initFrom(this);
    style()->drawPrimitive(QStyle::PE_PanelStatusBar, &panel, &p, this);
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    int left = 6, right = width() - 12;
    for (QWidget *w : findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (!w->isVisible() || w->isWindow())
            continue;
        if (rtl)
            left = std::max(left, w->geometry().right() + 3);
        else
            right = std::min(right, w->x() - 2);
        QStyleOption frame;
        frame.rect = w->geometry().adjusted(-2, -1, 2, 1);
        frame.palette = palette();
        frame.state = QStyle::State_None;
        style()->drawPrimitive(QStyle::PE_FrameStatusBarItem, &frame, &p, w);
    }
    const QRect room(left, 0, std::max(0, right - left), height());
    p.setPen(palette().windowText().color());
    p.drawText(room, Qt::AlignLeading | Qt::AlignVCenter | Qt::TextSingleLine,
               fontMetrics().elidedText(message, rtl ? Qt::ElideLeft : Qt::ElideRight, room.width()));
}

MDIForm1::MDIForm1(ProgramState &programState, SettingsStore &settingsStore, QWidget *parent)
    : QMainWindow(parent), state(programState), settings(settingsStore) {
    setObjectName(QStringLiteral("MDIForm1"));
    ProgramFolder = QCoreApplication::applicationDirPath();
    setAcceptDrops(true);   // a data file dropped on the window opens
    InstallAccessibility(); // controls named by their captions, the Menu key and Shift+F10

    mdi = new QMdiArea(this);
    mdi->setObjectName(QStringLiteral("MDIArea"));
    setCentralWidget(mdi);

    toolBar = new QToolBar(this);
    toolBar->setObjectName(QStringLiteral("ToolBar"));
    toolBar->setMovable(false);
    toolBar->setIconSize(QSize(24, 24));
    toolBar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    addToolBar(Qt::TopToolBarArea, toolBar);
    connect(toolBar->toggleViewAction(), &QAction::toggled, this,
            [this](bool shown) { FollowView(kViewToolBar, shown); });

    bandTree = new QDockWidget(this);
    bandTree->setObjectName(QStringLiteral("BandTree"));
    bandTree->setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable);
    bandTree->setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    treeView = new frmTreeView(state, bandTree);
    bandTree->setWidget(treeView);
    addDockWidget(Qt::LeftDockWidgetArea, bandTree);
    // However the band or the tool bar is shown or hidden (its close button, the View menu, dragging it
    // off and closing it), the view flags and the View menu's ticks follow.
    connect(bandTree->toggleViewAction(), &QAction::toggled, this,
            [this](bool shown) { FollowView(kViewTree, shown); });
    connect(treeView, &frmTreeView::nodeClicked, this, &MDIForm1::OnTreeNode);

    picClone = new StatusStrip(this);
    picClone->setObjectName(QStringLiteral("PicClone"));
    picClone->setSizeGripEnabled(false);
    prgClone = new ProgressStrip(picClone);
    prgClone->setObjectName(QStringLiteral("PrgClone"));
    prgClone->setTextVisible(false);
    prgClone->setMaximumHeight(14);
    picClone->addWidget(prgClone, 1); // the progress bar takes the strip's full width
    // At the right of the strip: the port a transfer would use.
    portStatus = new QLabel(picClone);
    portStatus->setObjectName(QStringLiteral("lblPort"));
    picClone->addPermanentWidget(portStatus);
    setStatusBar(picClone);
    connect(prgClone, &ProgressStrip::pressed, this, &MDIForm1::OnStripPressed);
    // The serial ports are scanned while the window is built; a cable plugged in or pulled later shows
    // at once in the port a transfer would use.
    if (auto *ports = dynamic_cast<CachedPortInfo *>(&SerialPorts(state))) {
        connect(ports, &CachedPortInfo::devicesChanged, this, &MDIForm1::ShowPortStatus);
        ports->ScanAhead();
    }

    // The document's steps are the commands of the undo stack behind Edit > Undo and Redo; the stack's
    // clean state is the caption's unsaved mark.
    connect(&history.Stack(), &QUndoStack::indexChanged, this, &MDIForm1::UpdateUndoActions);
    connect(&history.Stack(), &QUndoStack::cleanChanged, this, &MDIForm1::UpdateModifiedMark);
    connect(&history, &DocumentHistory::restored, this, &MDIForm1::ReloadEditors);

    state.channelInUse = [this](int c) {
        return channel ? channel->ChannelInUse(c) : GetChannelUsed(state.image(), c);
    };
    state.settings = &settings;
    // Notes from the editors (a refused frequency) show in the status strip, even a hidden one, for a while.
    state.statusMessage = [this](const QString &text) {
        editorNote = text;
        picClone->showMessage(text, 10000);
    };
    // A backup opened from the history: after the history has closed, as a file dropped on the window.
    state.openFile = [this](const QString &path) {
        QTimer::singleShot(0, this, [this, path] { OpenPath(path); });
    };
    // An editor's note is about that window's cell: it goes when another window comes to the front.
    connect(mdi, &QMdiArea::subWindowActivated, this, [this] {
        if (!editorNote.isEmpty() && picClone->currentMessage() == editorNote)
            picClone->clearMessage();
        editorNote.clear();
    });
    connect(picClone, &QStatusBar::messageChanged, this, [this](const QString &text) {
        picClone->setVisible((state.ViewFlags & kViewStatus) || !text.isEmpty());
    });
    Startup();
}

MDIForm1::~MDIForm1() {
    // The MDI area outlives this object's members: closing its windows must not reach them.
    disconnect(mdi, nullptr, this, nullptr);
    // Closing the frame hides the bars: that is no choice of the user's.
    disconnect(bandTree->toggleViewAction(), nullptr, this, nullptr);
    disconnect(toolBar->toggleViewAction(), nullptr, this, nullptr);
    // The document outlives the window; the editors closing with it may still record a change.
    disconnect(&state.document, nullptr, &history, nullptr);
    disconnect(&history.Stack(), nullptr, this, nullptr);
    state.channelInUse = nullptr;
    state.statusMessage = nullptr;
    state.settings = nullptr;
    state.openFile = nullptr;
}

void MDIForm1::Startup() {
    setWindowTitle(QStringLiteral("VELOR-T3"));
    state.CurrentLanguage = settings.ReadLanguage();
    LoadQtTexts();
    if (const QString size = settings.Read(QStringLiteral("TextSize")); !size.isEmpty())
        SetTextSize(size.toInt());
    state.ComPortNumber = 1;
    RestorePortChoice(state, settings); // where its adapter sits now follows once the ports are scanned
    state.OpenWindowFlags = kChannelWindowLoaded;
    state.ViewFlags = kViewTree | kViewToolBar | kViewStatus;
    state.ToneNames = ToneNames(state.CurrentLanguage);
    state.bandPlan = settings.ReadBandPlan();
    state.document.SetDefaultPin(settings.ReadDefaultPin());
    state.document.Start();
    RefreshAll();
    prgClone->setValue(0);
    ShowChannelWindow();
    if (!settings.IgnoredFile().isEmpty()) {
        // Said once, when the window is up to be the message's parent.
        QTimer::singleShot(0, this, [this] {
            Ask(state, this,
                Tr(state.CurrentLanguage,
                   /*% "The settings file %1 is larger than %2 bytes and was not read: the program "
                          "starts with the default settings and leaves the file as it is. Settings "
                          "changed now are not saved." */
                   QT_TRID_NOOP("the-settings-file-n-is-larger-than-m"))
                    .arg(QDir::toNativeSeparators(settings.IgnoredFile()))
                    .arg(kMaxSettingsFileSize),
                QStringLiteral("VELOR-T3"), AskIcon::Warning);
        });
    }
}

QAction *MDIForm1::Action(const QString &key) const {
    const auto it = actions.find(key);
    return it == actions.end() ? nullptr : it->second;
}

QMenu *MDIForm1::Menu(const QString &key) const {
    const auto it = menus.find(key);
    return it == menus.end() ? nullptr : it->second;
}

QDockWidget *MDIForm1::BandTree() const {
    return bandTree;
}
ChildEditor *MDIForm1::ChannelEditor() const {
    return channel;
}
ChildEditor *MDIForm1::VfoEditor() const {
    return vfo;
}

void MDIForm1::BuildBars() {
    const BarLayout layout = LoadBarLayout(ProgramFolder, state.CurrentLanguage);
    menuBar()->clear();
    toolBar->clear();
    for (auto &[key, action] : actions)
        action->deleteLater();
    actions.clear();
    menus.clear();

    const auto actionFor = [this](const BarEntry &entry) {
        auto it = actions.find(entry.key);
        if (it != actions.end())
            return it->second;
        auto *action = new QAction(entry.caption, this);
        action->setObjectName(entry.key);
        if (!entry.shortcut.isEmpty()) // alternatives separated by "; "
            action->setShortcuts(QKeySequence::listFromString(entry.shortcut, QKeySequence::PortableText));
        if (!entry.icon.isEmpty())
            action->setIcon(ShellIcon(entry.icon));
        action->setCheckable(entry.checkable);
        const QString key = entry.key;
        connect(action, &QAction::triggered, this, [this, key] { Dispatch(key); });
        actions[key] = action;
        return action;
    };
    for (const BarMenu &m : layout.menus) {
        QMenu *menu = menuBar()->addMenu(m.caption);
        menu->setObjectName(m.key);
        menu->menuAction()->setObjectName(m.key);
        menus[m.key] = menu;
        for (const BarEntry &entry : m.items) {
            if (entry.separator) {
                menu->addSeparator();
            } else if (entry.submenu) {
                QMenu *sub = menu->addMenu(entry.caption);
                sub->setObjectName(entry.key);
                sub->menuAction()->setObjectName(entry.key);
                menus[entry.key] = sub;
            } else {
                menu->addAction(actionFor(entry));
            }
        }
    }
    for (const BarEntry &entry : layout.toolBar) {
        if (entry.separator) {
            toolBar->addSeparator();
            continue;
        }
        QAction *action = actionFor(entry);
        toolBar->addAction(action);
        action->setToolTip(entry.caption);
        action->setIconText(entry.caption);
    }
}

QIcon MDIForm1::ShellIcon(const QString &name) const {
    // Undo and Redo look as the desktop draws them.
    if (name == QLatin1String("undo"))
        return QIcon::fromTheme(QStringLiteral("edit-undo"), style()->standardIcon(QStyle::SP_ArrowBack));
    if (name == QLatin1String("redo"))
        return QIcon::fromTheme(QStringLiteral("edit-redo"), style()->standardIcon(QStyle::SP_ArrowForward));
    return CommandIcon(name);
}

void MDIForm1::RefreshAll() {
    BuildBars();
    for (const Command &command : Commands())
        if (command.language >= 0)
            if (QAction *a = Action(QString::fromLatin1(command.key)))
                a->setChecked(state.CurrentLanguage == command.language);
    bandTree->setWindowTitle(Tr(state.CurrentLanguage, /*% "Navigation" */ QT_TRID_NOOP("navigation")));
    resizeDocks({bandTree}, {qMax(180, 4000 * logicalDpiX() / 1440)}, Qt::Horizontal);
    ApplyViewFlags();
    treeView->RefreshFace();
    ShowPortStatus();
    state.ToneNames[0] = NoneText(state.CurrentLanguage);
    EnsureChildEditors();
    channel->RefreshChannel();
    vfo->RefreshChannel();
    RefreshRecentMenu();
    if (QMenu *rows = Menu(QStringLiteral("miChannelRows")))
        connect(rows, &QMenu::aboutToShow, this, &MDIForm1::FillChannelRowsMenu);
    FillBandPlanMenu();
    ShowGridKeys();
    UpdateUndoActions();
    SetTitle();
}

void MDIForm1::ShowPortStatus() {
    // Until the first scan of the ports is done the strip waits for it, not the window (a --port device
    // needs no scan).
    PortInfoSource &ports = SerialPorts(state);
    if (ports.Scanning()) {
        if (!state.PortOverride.isEmpty())
            portStatus->setText(PortStatus(PortSelectionOf(state), ports).Text(state.CurrentLanguage));
        return;
    }
    if (!portFollowed) {
        FollowChosenPort(state, ports);
        portFollowed = true;
    }
    portStatus->setText(PortStatus(PortSelectionOf(state), ports).Text(state.CurrentLanguage));
}

void MDIForm1::SetTitle() {
    const QString &file = state.document.CurrentFile();
    const QString name = file.isEmpty() ? UntitledName() : QFileInfo(file).fileName();
    // A maximised child window shows its title after the frame's, and keeps the frame's title from the
    // moment it was maximised: it is restored while the title changes and maximised again, so that a
    // new name or language reaches the title bar.
    QMdiSubWindow *maximised = mdi->activeSubWindow();
    if (maximised && !maximised->isMaximized())
        maximised = nullptr;
    if (maximised)
        maximised->showNormal();
    setWindowTitle(QStringLiteral("VELOR-T3 - %1[*]").arg(name));
    if (maximised)
        maximised->showMaximized();
}

QString MDIForm1::UntitledName() const {
    return Tr(state.CurrentLanguage, /*% "Untitled" */ QT_TRID_NOOP("untitled"));
}

void MDIForm1::UpdateModifiedMark() {
    setWindowModified(!history.Stack().isClean());
}

void MDIForm1::changeEvent(QEvent *event) {
    QMainWindow::changeEvent(event);
    // A maximised child window hands its own unsaved mark to the frame whenever it comes to the front or
    // leaves the maximised state (Ctrl+1, Ctrl+2, a click in the tree, Tile...). The child editors have
    // no document of their own: the mark goes back to what the configuration says.
    if (event->type() == QEvent::ModifiedChange && isWindowModified() == history.Stack().isClean())
        UpdateModifiedMark();
    // A light or dark palette chosen while the program runs: the drawn icons take outlines for it.
    if (event->type() == QEvent::PaletteChange) {
        for (const Command &command : Commands())
            if (command.icon)
                if (QAction *a = Action(QString::fromLatin1(command.key)))
                    a->setIcon(ShellIcon(QString::fromLatin1(command.icon)));
        for (QMdiSubWindow *sub : mdi->subWindowList())
            if (auto *editor = qobject_cast<ChildEditor *>(sub->widget()))
                if (const Command *command = FindCommand(editor == channel ? QStringLiteral("miChannel")
                                                                           : QStringLiteral("miVFO")))
                    sub->setWindowIcon(CommandIcon(QString::fromLatin1(command->icon)));
    }
}

void MDIForm1::ApplyViewFlags() {
    for (const Command &command : Commands())
        if (command.viewFlag)
            if (QAction *a = Action(QString::fromLatin1(command.key)))
                a->setChecked(state.ViewFlags & command.viewFlag);
    bandTree->setVisible(state.ViewFlags & kViewTree);
    toolBar->setVisible(state.ViewFlags & kViewToolBar);
    picClone->setVisible(state.ViewFlags & kViewStatus);
}

void MDIForm1::EnsureChildEditors() {
    // Made, hidden, in an MDI child window with the command's icon. The grids store every accepted edit
    // into the image at once: each user action is one step.
    const auto make = [this](const char *key, QPointer<ChildEditor> &editor, QPointer<QMdiSubWindow> &sub) {
        const Command *command = FindCommand(QString::fromLatin1(key));
        if (!command || !command->editor)
            qFatal("The child editor of %s was not registered", key);
        editor = command->editor(state);
        sub = mdi->addSubWindow(editor);
        sub->setWindowIcon(CommandIcon(QString::fromLatin1(command->icon)));
        sub->setAttribute(Qt::WA_DeleteOnClose);
        sub->hide();
        connect(editor, &ChildEditor::configurationEdited, &state.document, &Document::RecordChange);
    };
    if (!channel) {
        make("miChannel", channel, channelSub);
        state.OpenWindowFlags |= kChannelWindowLoaded;
    }
    if (!vfo)
        make("miVFO", vfo, vfoSub);
}

void MDIForm1::SaveAll() {
    EnsureChildEditors();
    channel->SaveData();
    vfo->SaveData();
    state.document.RecordChange();
}

void MDIForm1::UndoCommand() {
    SaveAll(); // an edit still in a grid is the last change, and the one taken back
    history.Stack().undo();
}

void MDIForm1::RedoCommand() {
    SaveAll();
    history.Stack().redo();
}

void MDIForm1::ReloadEditors() {
    // Every window that shows the image reloads it; the bars and the tree show no part of it, so they
    // are not rebuilt (which also keeps a held Ctrl+Z on the same actions).
    EnsureChildEditors();
    channel->RefreshChannel();
    vfo->RefreshChannel();
}

void MDIForm1::UpdateUndoActions() {
    // The tool tips name what the step changed: "Undo: Channel 12 (REPEAT1): RX Freq".
    const int l = state.CurrentLanguage;
    const auto show = [l](QAction *action, bool enabled, const QString &what) {
        action->setEnabled(enabled);
        const QString caption = action->iconText(); // the tool bar's caption
        action->setToolTip(what.isEmpty() ? caption
                                          : caption + Tr(l, /*% ": " */ QT_TRID_NOOP("text-ceca32")) + what);
    };
    if (QAction *undo = Action(QStringLiteral("miUndo")))
        show(undo, History().canUndo(), History().undoText());
    if (QAction *redo = Action(QStringLiteral("miRedo")))
        show(redo, History().canRedo(), History().redoText());
}

void MDIForm1::MarkSaved() {
    state.document.MarkSaved();
    SetTitle();
}

bool MDIForm1::Modified() const {
    // Asked of the image alone: the editors are not touched. Values they only normalise on the way back
    // (a stored value out of its grid, a name character they show as a space) are no edit.
    return state.document.Modified();
}

bool MDIForm1::ChannelWindowShown() const {
    return channelSub && channelSub->isVisible();
}
bool MDIForm1::VfoWindowShown() const {
    return vfoSub && vfoSub->isVisible();
}

void MDIForm1::FollowView(uint8_t flag, bool shown) {
    if (exiting)
        return;
    state.ViewFlags = shown ? (state.ViewFlags | flag) : (state.ViewFlags & static_cast<uint8_t>(~flag));
    for (const Command &command : Commands())
        if (command.viewFlag == flag)
            if (QAction *a = Action(QString::fromLatin1(command.key)))
                a->setChecked(shown);
}

QMenu *MDIForm1::createPopupMenu() {
    // The right-click menu of the bars offers the View menu's own switches, which keep the flags.
    auto *menu = new QMenu(this);
    for (const Command &command : Commands())
        if (command.viewFlag)
            if (QAction *a = Action(QString::fromLatin1(command.key)))
                menu->addAction(a);
    return menu;
}

void MDIForm1::ShowChildWindow(QMdiSubWindow *sub) {
    if (sub->isMinimized()) {
        sub->showNormal();
    } else if (!sub->isVisible()) {
        // Like every MDI child: maximised when the others are (or there are none), otherwise a window of a
        // usable size among them.
        bool alone = true, othersMaximised = false;
        for (const QMdiSubWindow *other : mdi->subWindowList())
            if (other != sub && other->isVisible() && !other->isMinimized()) {
                alone = false;
                othersMaximised = othersMaximised || other->isMaximized();
            }
        if (alone || othersMaximised) {
            sub->showMaximized();
        } else {
            sub->show();
            if (sub == vfoSub) // three rows: its own size shows them all
                sub->resize(sub->sizeHint().expandedTo(vfo->sizeHint() + QSize(16, 40)));
            else
                PlaceCascaded(sub, 1, 2);
        }
    }
    // A window the user tiled or cascaded keeps its place: it only comes to the front.
    mdi->setActiveSubWindow(sub);
    sub->raise();
}

void MDIForm1::ShowChannelWindow() {
    EnsureChildEditors();
    ShowChildWindow(channelSub);
}

void MDIForm1::ShowVfoWindow() {
    EnsureChildEditors();
    ShowChildWindow(vfoSub);
}

void MDIForm1::Dispatch(const QString &key) {
    const Command *command = FindCommand(key);
    if (!command)
        return;
    qCDebug(lcUi) << "command" << key;
    // A command ends at once on an unexpected error; the state reached so far stays, and the user is
    // told, instead of wondering why nothing happened.
    try {
        if (command->kind == CommandKind::Run && command->run)
            command->run(*this);
        else if (command->kind == CommandKind::ModalWindow)
            OpenModal(key);
        else if (command->kind == CommandKind::ModelessWindow)
            OpenModeless(key);
    } catch (const std::exception &error) {
        ReportUnexpectedError(QString::fromLocal8Bit(error.what()));
    } catch (...) {
        ReportUnexpectedError(QString());
    }
}

void MDIForm1::ReportUnexpectedError(const QString &what) {
    QString text =
        Tr(state.CurrentLanguage,
           /*% "The command ended on an unexpected error; what it had done so far is kept." */ QT_TRID_NOOP(
               "the-command-ended-on-an-unexpected-error"));
    if (!what.isEmpty())
        text += QStringLiteral("\n\n") + what;
    Ask(state, this, text, QStringLiteral("VELOR-T3"), AskIcon::Error);
}

void MDIForm1::ModelCommand() {
    SaveAll(); // an edit still in a grid belongs to the configuration the backup keeps
    frmModelInfo window(state, this);
    CentreOver(&window, this);
    if (window.exec() == QDialog::Accepted && window.Changed()) {
        // Every channel and setting is about to go back to its defaults: the configuration as it was is
        // kept first, as before a write, so a change of bands made by mistake can be undone from a file.
        KeepBackup(BackupKind::Model);
        state.document.ChangeBands(window.Chosen()); // an undo step, and the new save point
        RefreshAll();
    }
}

void MDIForm1::OpenModal(const QString &key) {
    const Command *command = FindCommand(key);
    if (!command || !command->window)
        return; // a window this build does not have
    if (command->rawBytes)
        SaveAll(); // the window shows the grids' edits too
    std::unique_ptr<QDialog> window = command->window(state, this);
    if (!window)
        return; // the window's factory asked first and was cancelled (Compare With File)
    CentreOver(window.get(), this);
    const bool accepted = window->exec() == QDialog::Accepted;
    if (accepted && command->choosesPort) {
        StorePortChoice(state, settings);
        ShowPortStatus();
    }
    if (accepted && command->rawBytes) {
        // Bytes changed under the grids: reload them, or their next save would write the old values back.
        channel->RefreshChannel();
        vfo->RefreshChannel();
    }
    // Whatever the window wrote into the image is one step: its OK, or a block the tuning window read
    // from the radio before it was closed. A cancelled window wrote nothing.
    state.document.RecordChange();
}

void MDIForm1::OpenModeless(const QString &key) {
    QPointer<QDialog> &open = modeless[key];
    if (!open) {
        const Command *command = FindCommand(key);
        if (!command || !command->window)
            return; // a window this build does not have
        open = command->window(state, this).release();
        open->setAttribute(Qt::WA_DeleteOnClose);
        if (key == QLatin1String("miConnecting"))
            FollowConnectingGuide(open);
        CentreOver(open, this);
    }
    open->show();
    open->raise();
    open->activateWindow();
}

QDialog *MDIForm1::ModelessWindow(const QString &key) const {
    const auto it = modeless.find(key);
    return it == modeless.end() ? nullptr : it->second.data();
}

void MDIForm1::OnTreeNode(const QString &key) {
    SaveAll();
    if (const Command *command = FindTreeCommand(key))
        Dispatch(QString::fromLatin1(command->key));
}

void MDIForm1::OnStripPressed(Qt::MouseButton button, Qt::KeyboardModifiers modifiers) {
    const Qt::KeyboardModifiers all = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier;
    if ((modifiers & (all | Qt::MetaModifier)) != all)
        return;
    for (const Command &command : Commands())
        if (command.stripButton != Qt::NoButton && command.stripButton == button) {
            Dispatch(QString::fromLatin1(command.key));
            return;
        }
}

void MDIForm1::Tile(Qt::Orientation stacking) {
    // Horizontal tiles lie one above the other; vertical tiles stand side by side.
    QList<QMdiSubWindow *> windows;
    for (QMdiSubWindow *sub : mdi->subWindowList())
        if (sub->isVisible() && !sub->isMinimized())
            windows << sub;
    if (windows.isEmpty())
        return;
    const QRect area = mdi->viewport()->rect();
    const int n = int(windows.size());
    for (int i = 0; i < n; ++i) {
        windows[i]->showNormal();
        if (stacking == Qt::Vertical)
            windows[i]->setGeometry(0, area.height() * i / n, area.width(), area.height() / n);
        else
            windows[i]->setGeometry(area.width() * i / n, 0, area.width() / n, area.height());
    }
}

void MDIForm1::PlaceCascaded(QMdiSubWindow *sub, int position, int count) {
    // Each window one title bar down and right of the one before; all take the area that leaves, so a
    // grid shows many rows and columns instead of the few of its size hint.
    const QRect area = mdi->viewport()->rect();
    const int step = style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, mdi) + 4;
    const int last = step * (count - 1);
    const QSize size = QSize(area.width() - last, area.height() - last).expandedTo(sub->minimumSizeHint());
    sub->setGeometry(QRect(QPoint(step * position, step * position), size));
}

void MDIForm1::Cascade() {
    QList<QMdiSubWindow *> windows;
    for (QMdiSubWindow *sub : mdi->subWindowList(QMdiArea::StackingOrder))
        if (sub->isVisible() && !sub->isMinimized())
            windows << sub;
    QMdiSubWindow *active = mdi->activeSubWindow();
    for (int i = 0; i < windows.size(); ++i) {
        windows[i]->showNormal();
        PlaceCascaded(windows[i], i, int(windows.size()));
        windows[i]->raise();
    }
    if (active && windows.contains(active))
        mdi->setActiveSubWindow(active);
}

void MDIForm1::ArrangeIcons() {
    int x = 0;
    const int bottom = mdi->viewport()->height();
    for (QMdiSubWindow *sub : mdi->subWindowList()) {
        if (!sub->isMinimized())
            continue;
        sub->move(x, bottom - sub->height());
        x += sub->width();
    }
}

void MDIForm1::CloseAll() {
    if ((state.OpenWindowFlags & kChannelWindowLoaded) && channel)
        channel->SaveData();
    if (vfo)
        vfo->SaveData();
    state.document.RecordChange();
    for (QMdiSubWindow *sub : mdi->subWindowList())
        sub->close();
    state.OpenWindowFlags = 0;
}

void MDIForm1::LoadQtTexts() {
    // Qt's own buttons and dialogs (OK/Cancel, file and print dialogs) speak the program's language.
    if (qtTexts) {
        QCoreApplication::removeTranslator(qtTexts.get());
        qtTexts.reset();
    }
    if (state.CurrentLanguage != kChinese)
        return;
    auto texts = std::make_unique<QTranslator>();
    if (texts->load(QLocale(QLocale::Chinese, QLocale::China), QStringLiteral("qtbase"), QStringLiteral("_"),
                    QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
        QCoreApplication::installTranslator(texts.get()))
        qtTexts = std::move(texts);
}

void MDIForm1::SwitchLanguage(int language) {
    SaveAll();
    if (state.CurrentLanguage == language)
        return;
    state.CurrentLanguage = language;
    history.Reword();                 // the undo and redo texts
    settings.WriteLanguage(language); // remembered now, not only at a clean exit
    LoadQtTexts();
    RefreshAll();
    NameControls(this);
    // The open modeless windows (the manual) take the new language as Qt tells a widget to.
    for (const auto &[key, window] : modeless)
        if (window) {
            QEvent change(QEvent::LanguageChange);
            QCoreApplication::sendEvent(window, &change);
        }
}

void MDIForm1::PrintCommand() {
    SaveAll();
    PrintChannelReport(state, this);
}

void MDIForm1::PreviewCommand() {
    SaveAll();
    PreviewChannelReport(state, this);
}

void MDIForm1::ExportPdfCommand() {
    SaveAll();
    ExportChannelReportPdf(state, this);
}

void MDIForm1::ChangeTextSize(int steps) {
    SaveAll();
    SetTextSize(steps == 0 ? kNormalTextSize : StepTextSize(TextSize(), steps));
    settings.Write(QStringLiteral("TextSize"), QString::number(TextSize()));
    RefreshAll(); // the grids take column widths for the new size
}

void MDIForm1::FlipView(uint8_t flag) {
    state.ViewFlags ^= flag;
    ApplyViewFlags();
}

void MDIForm1::ReadCommand() {
    ShowConnectingGuideOnce();
    const QString question =
        GetText(state.CurrentLanguage, 1633) + QLatin1Char('\n') + GetText(state.CurrentLanguage, 1602);
    if (Ask(state, this, question, QStringLiteral("VELOR-T3"), AskIcon::Question,
            button::Ok | button::Cancel) != button::Ok)
        return;
    if (!TransferWindow()(state, this, TransferPlan::FullRead(), nullptr, false).readCommitted)
        return; // a failed or cancelled read leaves the image as it was
    OnRadioRead();
    // The read landed in the image itself: the document takes it as the radio's (an undo step, and the
    // new save point).
    state.document.AdoptRead(state.image());
    RefreshAll();
}

void MDIForm1::WriteCommand() {
    SaveAll();
    if (!ConfirmWriteChecks())
        return;
    ShowConnectingGuideOnce();
    const QString question =
        GetText(state.CurrentLanguage, 1603) + QLatin1Char('\n') + GetText(state.CurrentLanguage, 1602);
    if (Ask(state, this, question, QStringLiteral("VELOR-T3"), AskIcon::Question,
            button::Ok | button::Cancel) != button::Ok)
        return;
    KeepBackup(BackupKind::Write);
    const TransferOutcome outcome = TransferWindow()(state, this, TransferPlan::FullWrite(), nullptr, false);
    if (outcome.blocksSent && !outcome.complete) // the radio's memory was partly overwritten
        WarnUnfinishedWrite();
}

void MDIForm1::closeEvent(QCloseEvent *event) {
    // Unsaved edits are not lost without a word: the same question as before opening a file.
    if (!ConfirmDiscard()) {
        event->ignore();
        return;
    }
    exiting = true;
    settings.WriteLanguage(state.CurrentLanguage);
    event->accept();
}

// Edit > Channel Rows: the channel grid's row commands (clipboard, insert, delete, move, sort) for those
// who look for them in the menu bar. Each entry brings the channel window up and runs the grid's own
// command on its selection; the keys shown are the grid's, which work while the grid has the focus.
void MDIForm1::FillChannelRowsMenu() {
    QMenu *menu = Menu(QStringLiteral("miChannelRows"));
    if (!menu)
        return;
    menu->clear();
    EnsureChildEditors();
    for (QAction *rowAction : channel->RowActions()) {
        if (!rowAction) {
            menu->addSeparator();
            continue;
        }
        QAction *entry = menu->addAction(rowAction->text());
        entry->setObjectName(QStringLiteral("miRows_") + rowAction->objectName());
        entry->setShortcut(rowAction->shortcut());
        entry->setShortcutContext(Qt::WidgetShortcut); // shown here, handled by the grid
        connect(entry, &QAction::triggered, this, [this, target = QPointer<QAction>(rowAction)] {
            ShowChannelWindow();
            if (target)
                target->trigger();
        });
    }
}

} // namespace velor

namespace velor {

namespace {
// The Edit menu's entries that run a command of the channel grid: the menu entry, the grid's action.
constexpr std::pair<const char *, const char *> kGridCommands[] = {
    {"miInsertChannelSet", "actInsertChannelSet"},
    {"miChannelProperties", "actChannelProperties"},
};

QAction *GridAction(ChildEditor *channel, const char *menuKey) {
    for (const auto &[key, name] : kGridCommands)
        if (qstrcmp(key, menuKey) == 0)
            for (QAction *rowAction : channel->RowActions())
                if (rowAction && rowAction->objectName() == QLatin1String(name))
                    return rowAction;
    return nullptr;
}
} // namespace

void MDIForm1::ShowGridKeys() {
    // The grid's own action takes the key while the grid has the focus; the menu entry only shows it,
    // as in Edit > Channel Rows (two actions on one key in the same place would both be silent).
    for (const auto &command : kGridCommands)
        if (QAction *entry = Action(QString::fromLatin1(command.first)))
            entry->setShortcutContext(Qt::WidgetShortcut);
}

void MDIForm1::InsertChannelSetCommand() {
    EnsureChildEditors();
    ShowChannelWindow();
    if (QAction *rowAction = GridAction(channel, "miInsertChannelSet"))
        rowAction->trigger();
}

void MDIForm1::ChannelPropertiesCommand() {
    EnsureChildEditors();
    ShowChannelWindow();
    if (QAction *rowAction = GridAction(channel, "miChannelProperties"))
        rowAction->trigger();
}

namespace {
// A plan as the menu names it, with its access letter.
QString PlanMenuText(BandPlan plan, int language) {
    switch (plan) {
    case BandPlan::NorthAmerica:
        return Tr(language, /*% "&North America" */ QT_TRID_NOOP("band-plan-menu-north-america"));
    case BandPlan::Region1:
        return Tr(language, /*% "IARU Region &1" */ QT_TRID_NOOP("band-plan-menu-iaru-region-1"));
    case BandPlan::Region2:
        return Tr(language, /*% "IARU Region &2" */ QT_TRID_NOOP("band-plan-menu-iaru-region-2"));
    case BandPlan::Region3:
        return Tr(language, /*% "IARU Region &3" */ QT_TRID_NOOP("band-plan-menu-iaru-region-3"));
    case BandPlan::None:
        break;
    }
    return Tr(language, /*% "N&one (no offsets)" */ QT_TRID_NOOP("band-plan-menu-none"));
}
} // namespace

// The plan decides which typed receive frequencies get a repeater offset and which calling frequencies
// the calling set holds; it is the program's, not the radio's, so it is kept in the settings.
void MDIForm1::FillBandPlanMenu() {
    QMenu *menu = Menu(QStringLiteral("miBandPlan"));
    if (!menu)
        return;
    menu->clear();
    auto *group = new QActionGroup(menu);
    for (const BandPlan plan : BandPlans()) {
        QAction *entry = menu->addAction(PlanMenuText(plan, state.CurrentLanguage));
        entry->setObjectName(QStringLiteral("miBandPlan_") + PlanKey(plan));
        entry->setCheckable(true);
        entry->setChecked(plan == state.bandPlan);
        group->addAction(entry);
        connect(entry, &QAction::triggered, this, [this, plan] {
            state.bandPlan = plan;
            settings.WriteBandPlan(plan);
        });
    }
}

} // namespace velor
