#include "gui/radio/history_window.h"

#include "core/config/texts.h"
#include "core/datafile/data_file.h"
#include "gui/radio/compare_window.h"
#include "gui/widgets/ui_services.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace velor {

frmHistory::frmHistory(ProgramState &state, QWidget *parent) : QDialog(parent), state(state) {
    const int l = state.CurrentLanguage;
    setObjectName(QStringLiteral("frmHistory"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setWindowTitle(Tr(l, /*% "History" */ QT_TRID_NOOP("history-title")));

    lblFolder = new QLabel(this);
    lblFolder->setObjectName(QStringLiteral("lblFolder"));
    lblFolder->setWordWrap(true);
    lblFolder->setText(Tr(l,
                          /*% "Every configuration the radio has had, newest first, as the backups kept "
                              "in %1." */
                          QT_TRID_NOOP("history-intro"), {QDir::toNativeSeparators(BackupFolder())}));

    tvwBackups = new QTreeWidget(this);
    tvwBackups->setObjectName(QStringLiteral("tvwBackups"));
    tvwBackups->setRootIsDecorated(false);
    tvwBackups->setUniformRowHeights(true);
    tvwBackups->setAlternatingRowColors(true);
    tvwBackups->setHeaderLabels(
        {Tr(l, /*% "When" */ QT_TRID_NOOP("history-column-when")),
         Tr(l, /*% "Kept" */ QT_TRID_NOOP("history-column-kind")),
         Tr(l, /*% "Port" */ QT_TRID_NOOP("history-column-port")),
         Tr(l, /*% "Changed against the one before" */ QT_TRID_NOOP("history-column-changes"))});
    connect(tvwBackups, &QTreeWidget::itemSelectionChanged, this, &frmHistory::UpdateButtons);
    connect(tvwBackups, &QTreeWidget::itemDoubleClicked, this, &frmHistory::CompareSelected);

    const auto button = [this](const QString &name, const QString &text, void (frmHistory::*action)()) {
        auto *b = new QPushButton(text, this);
        b->setObjectName(name);
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, action);
        return b;
    };
    cmdOpen = button(QStringLiteral("cmdOpen"), Tr(l, /*% "&Open" */ QT_TRID_NOOP("history-open")),
                     &frmHistory::OpenSelected);
    cmdCompare = button(QStringLiteral("cmdCompare"),
                        Tr(l, /*% "&Compare With Current" */ QT_TRID_NOOP("history-compare")),
                        &frmHistory::CompareSelected);
    cmdRestore =
        button(QStringLiteral("cmdRestore"), Tr(l, /*% "&Restore" */ QT_TRID_NOOP("history-restore")),
               &frmHistory::RestoreSelected);
    cmdRestore->setToolTip(Tr(l,
                              /*% "Puts this backup's whole configuration into the open one, as one step "
                                  "that Undo takes back." */
                              QT_TRID_NOOP("history-restore-tip")));
    cmdDelete = button(QStringLiteral("cmdDelete"), Tr(l, /*% "&Delete" */ QT_TRID_NOOP("history-delete")),
                       &frmHistory::DeleteSelected);
    cmdClose = new QPushButton(GetText(l, 1046), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::accept);

    auto *buttons = new QHBoxLayout;
    for (QPushButton *b : {cmdOpen, cmdCompare, cmdRestore, cmdDelete})
        buttons->addWidget(b);
    buttons->addStretch(1);
    buttons->addWidget(cmdClose);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(lblFolder);
    layout->addWidget(tvwBackups, 1);
    layout->addLayout(buttons);
    resize(900, 520);
    Reload();
}

void frmHistory::Reload() {
    const int l = state.CurrentLanguage;
    entries = BackupHistory(BackupFolder());
    const QLocale locale(l == kChinese ? QLocale::Chinese : QLocale::English);
    tvwBackups->clear();
    for (const BackupEntry &e : entries) {
        auto *row =
            new QTreeWidgetItem(tvwBackups, {locale.toString(e.when, QStringLiteral("yyyy-MM-dd HH:mm:ss")),
                                             BackupKindText(e.kind, l), e.port, e.Summary(l)});
        row->setToolTip(0, QDir::toNativeSeparators(e.path));
        row->setToolTip(3, e.Summary(l));
    }
    if (tvwBackups->topLevelItemCount() > 0)
        tvwBackups->setCurrentItem(tvwBackups->topLevelItem(0));
    tvwBackups->header()->resizeSections(QHeaderView::ResizeToContents);
    UpdateButtons();
}

void frmHistory::UpdateButtons() {
    const bool chosen = Selected() != nullptr;
    for (QPushButton *b : {cmdOpen, cmdCompare, cmdRestore, cmdDelete})
        b->setEnabled(chosen);
}

const BackupEntry *frmHistory::Selected() const {
    const QTreeWidgetItem *row = tvwBackups->currentItem();
    if (!row || !row->isSelected())
        return nullptr;
    const int index = tvwBackups->indexOfTopLevelItem(const_cast<QTreeWidgetItem *>(row));
    return index >= 0 && size_t(index) < entries.size() ? &entries[size_t(index)] : nullptr;
}

std::optional<MemoryImage> frmHistory::LoadSelected() {
    const BackupEntry *e = Selected();
    if (!e)
        return std::nullopt;
    const LoadResult loaded = LoadDataFile(e->path);
    if (loaded.outcome == LoadOutcome::Ok)
        return loaded.image;
    QString text = LoadMessage(loaded.outcome, state.CurrentLanguage);
    if (text.isEmpty())
        text = loaded.systemError;
    Ask(state, this, text + QStringLiteral("\n\n") + QDir::toNativeSeparators(e->path),
        LoadMessageTitle(loaded.outcome), AskIcon::Error);
    return std::nullopt;
}

void frmHistory::OpenSelected() {
    const BackupEntry *e = Selected();
    if (!e)
        return;
    const QString path = e->path;
    accept();
    if (state.openFile)
        state.openFile(path);
}

void frmHistory::CompareSelected() {
    const BackupEntry *e = Selected();
    const std::optional<MemoryImage> image = LoadSelected();
    if (!e || !image)
        return;
    frmCompare compare(state, *image, QFileInfo(e->path).fileName(), this);
    CentreOver(&compare, this);
    compare.exec();
}

void frmHistory::RestoreSelected() {
    const std::optional<MemoryImage> image = LoadSelected();
    if (!image)
        return;
    state.document.AdoptImport(*image); // the whole configuration, one step that Undo takes back
    accept();
}

void frmHistory::DeleteSelected() {
    const BackupEntry *e = Selected();
    if (!e)
        return;
    const int l = state.CurrentLanguage;
    const QString path = e->path;
    const int answer =
        Ask(state, this,
            Tr(l, /*% "Delete the backup %1?" */ QT_TRID_NOOP("history-delete-question"),
               {QFileInfo(path).fileName()}),
            QStringLiteral("VELOR-T3"), AskIcon::Question, button::Yes | button::No, button::No);
    if (answer != button::Yes)
        return;
    if (!DeleteBackup(path))
        Ask(state, this,
            Tr(l, /*% "%1 could not be deleted." */ QT_TRID_NOOP("history-delete-failed"),
               {QDir::toNativeSeparators(path)}),
            QStringLiteral("VELOR-T3"), AskIcon::Error);
    Reload();
}

} // namespace velor
