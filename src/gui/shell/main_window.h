#pragma once

#include "core/datafile/backups.h"
#include "gui/shell/bar_layout.h"
#include "gui/shell/document_history.h"
#include "gui/widgets/program_state.h"

#include <QMainWindow>
#include <QPointer>
#include <QProgressBar>
#include <QStatusBar>

#include <functional>
#include <map>
#include <memory>

class QAction;
class QDialog;
class QIcon;
class QDragEnterEvent;
class QDropEvent;
class QDockWidget;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QToolBar;
class QTranslator;
class QUrl;

namespace velor {

class ChildEditor;
class SettingsStore;
class frmTreeView;

// The status strip's progress bar; reports mouse presses with button and modifier keys.
class ProgressStrip : public QProgressBar {
    Q_OBJECT
public:
    using QProgressBar::QProgressBar;
signals:
    void pressed(Qt::MouseButton button, Qt::KeyboardModifiers modifiers);

protected:
    void mousePressEvent(QMouseEvent *event) override;
};

// The status strip: a message longer than the room left of the port label is cut short with "…"
// (never drawn over the label) and shown whole as the strip's tool tip.
class StatusStrip : public QStatusBar {
    Q_OBJECT
public:
    explicit StatusStrip(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};

// The main window: the MDI frame with the bars, the navigation band and the status strip.
class MDIForm1 : public QMainWindow {
    Q_OBJECT
public:
    MDIForm1(ProgramState &state, SettingsStore &settings, QWidget *parent = nullptr);
    ~MDIForm1() override;

    // Pushes the image and the language into the bars, the tree and the two child editors.
    void RefreshAll();
    // Commits the two child editors into the image (an undo step when that changed it).
    void SaveAll();
    // Runs the command of a bar entry; unknown keys do nothing.
    void Dispatch(const QString &key);
    // The image now counts as saved or loaded as a whole: the document's new save point.
    void MarkSaved();
    // True when the configuration differs from how it was last saved or loaded (compared as the editors
    // write it back); asks the image only, the editors are left alone.
    bool Modified() const;

    // Opens a data file through the dialog (the Open command); true when an image was loaded.
    bool Open();
    // Opens the data file at `path` (command line, dropped file, Recent Files), after the question
    // about unsaved edits; true when an image was loaded.
    bool OpenPath(const QString &path);
    // Writes the current file, or asks for a name when there is none (the Save command).
    bool Save();
    // Asks for a name and saves there (the Save As command); true when the file was written.
    bool SaveAs();
    // The data file the image was opened from or saved to last; empty for a new image or one read
    // from the radio.
    QString CurrentFile() const { return state.document.CurrentFile(); }
    // The changes Edit > Undo and Redo take back and make again.
    const QUndoStack &History() const { return history.Stack(); }

    // Parts tests and the tree reach.
    QAction *Action(const QString &key) const;
    QMenu *Menu(const QString &key) const;
    QToolBar *ToolBar() const { return toolBar; }
    QDockWidget *BandTree() const;
    frmTreeView *TreeView() const { return treeView; }
    QStatusBar *PicClone() const { return picClone; }
    ProgressStrip *PrgClone() const { return prgClone; }
    QMdiArea *MdiArea() const { return mdi; }
    // The two child editors (made through the command table's editor slots of miChannel and miVFO).
    ChildEditor *ChannelEditor() const;
    ChildEditor *VfoEditor() const;
    // The open modeless window of a command key ("miManual"); null when it is not open.
    QDialog *ModelessWindow(const QString &key) const;
    bool ChannelWindowShown() const;
    bool VfoWindowShown() const;
    ProgramState &State() { return state; }

    // The program folder the bar layout files are read from (the executable's folder by default).
    QString ProgramFolder;
    // The commands of the bars and the tree (the command table runs them).
    void NewCommand();
    void OpenBackupFolder();
    void ImportTextCommand(); // the whole configuration from YAML text
    void ExportTextCommand();
    void ImportCsvCommand(); // the channel list from CSV
    void ExportCsvCommand();
    void PrintCommand();
    void PreviewCommand();
    void ExportPdfCommand();
    void UndoCommand();
    void RedoCommand();
    void ModelCommand();
    void ShowChannelWindow();
    // Edit > Insert Channel Set... and Edit > Channel Properties...: the channel window's own commands,
    // with that window brought up.
    void InsertChannelSetCommand();
    void ChannelPropertiesCommand();
    void ShowVfoWindow();
    void ReadCommand();
    void WriteCommand();
    // Help: the newest serial trace opened in the system's viewer (a message when there is none), the log
    // folder in the file manager, and the support bundle saved where the user says.
    void OpenLastTrace();
    void ShowLogFolder();
    void SaveSupportBundle();
    // The newest serial trace in the log folder; empty when none was kept.
    static QString LastTracePath();
    void VerifyCommand();
    void FlipView(uint8_t flag); // a bit of ViewFlags
    // View > Text Size: one size larger (1), smaller (-1) or back to normal (0); remembered.
    void ChangeTextSize(int steps);
    void Cascade();
    void Tile(Qt::Orientation stacking);
    void ArrangeIcons();
    void CloseAll();
    void SwitchLanguage(int language);

    // Shows a folder in the desktop's file manager (File > Open Backup Folder); tests replace it.
    std::function<bool(const QUrl &)> OpenUrl;

    // The bars' right-click menu: the View menu's switches.
    QMenu *createPopupMenu() override;

protected:
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    // Beside the first Read or Write of a session: the connecting guide, unless the user asked not to
    // see it again.
    void ShowConnectingGuideOnce();
    // The guide's "do not show again" tick shows and stores the remembered choice.
    void FollowConnectingGuide(QDialog *guide);
    void Startup();
    void BuildBars();
    void ApplyViewFlags();
    void LoadQtTexts();
    void ShowChildWindow(QMdiSubWindow *sub);
    void FollowView(uint8_t flag, bool shown);
    void PlaceCascaded(QMdiSubWindow *sub, int position, int count);
    void EnsureChildEditors();
    void OnTreeNode(const QString &key);
    void OnStripPressed(Qt::MouseButton button, Qt::KeyboardModifiers modifiers);
    void OpenModal(const QString &key);
    // Opens the modeless window of `key`, or brings the open one to the front.
    void OpenModeless(const QString &key);
    void ReportUnexpectedError(const QString &what);
    bool ConfirmDiscard();
    bool LoadFile(const QString &path, bool explainUnreadable);
    bool WriteFile(const QString &path);
    // Before Save writes over the current file: when something else wrote it since it was opened or
    // saved here, asks whether to overwrite it, save under another name or cancel (button::Yes, No, Cancel).
    int AskAboutChangedFile();
    QString ProposedName() const;
    void RefreshRecentMenu();
    void FillChannelRowsMenu();
    // Edit > Band Plan: one checkable entry per plan; the choice is kept in the settings.
    void FillBandPlanMenu();
    // Edit menu entries of the channel grid's commands show the grid's keys.
    void ShowGridKeys();
    void OpenRecent(const QString &path);
    // The port a transfer would use, in the status strip.
    void ShowPortStatus();
    // The caption: program name, file name and the unsaved mark.
    void SetTitle();
    // The name of a configuration without a file, in the window's language.
    QString UntitledName() const;
    // The unsaved mark: set while the undo stack is not clean (the configuration differs from its save
    // point).
    void UpdateModifiedMark();
    // Backups and checks around transfers.
    void KeepBackup(BackupKind kind);
    void OnRadioRead();
    bool ConfirmWriteChecks();
    void WarnUnfinishedWrite();
    QString ProposedTextName(const QString &suffix) const;
    // Reads a text file of at most `limit` bytes; says why when it cannot.
    bool ReadTextFile(const QString &path, qsizetype limit, QByteArray &text);
    bool WriteTextFile(const QString &path, const QByteArray &text);
    // Undo and Redo. Every change of the configuration ends in the document's RecordChange, which makes
    // it one step (a change the editors would only normalise away is none) and one command of the undo
    // stack; New and Open start the history anew. After an undo or redo the child editors reload.
    void ReloadEditors();
    void UpdateUndoActions();
    // The icon of a bar entry: drawn by the program, or the desktop's own for Undo and Redo.
    QIcon ShellIcon(const QString &name) const;

    ProgramState &state;
    SettingsStore &settings;
    QMdiArea *mdi;
    QToolBar *toolBar;
    QDockWidget *bandTree;
    frmTreeView *treeView;
    QStatusBar *picClone;
    ProgressStrip *prgClone;
    QLabel *portStatus;
    std::map<QString, QAction *> actions;
    std::map<QString, QMenu *> menus;
    QPointer<ChildEditor> channel;
    QPointer<ChildEditor> vfo;
    QPointer<QMdiSubWindow> channelSub;
    QPointer<QMdiSubWindow> vfoSub;
    std::map<QString, QPointer<QDialog>> modeless; // the modeless windows made so far, by command key
    bool connectingGuideShown = false;             // shown before a transfer in this session
    QString editorNote; // the status strip's note from an editor, while it is shown
    DocumentHistory history{state};
    std::unique_ptr<QTranslator> qtTexts; // Qt's own texts in Chinese, installed while Chinese is on
    bool exiting = false;
    bool portFollowed = false; // the chosen port's number has followed its adapter's position
};

} // namespace velor
