#include "gui/radio/compare_window.h"

#include "core/config/texts.h"
#include "core/datafile/backups.h"
#include "core/datafile/data_file.h"
#include "gui/widgets/ui_services.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSaveFile>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <set>

namespace velor {

namespace {
constexpr int kIndexRole = Qt::UserRole;       // an item row: its place in the list; a group row: -1
constexpr int kHeadingRole = Qt::UserRole + 1; // a group row: its heading without the count

// The heading a difference is listed under: its group, or for settings the part (the settings window).
QString Heading(const ItemDifference &d, int language) {
    return d.group == ItemGroup::Settings ? d.Part(language) : GroupName(d.group, language);
}

// What the first column shows under the heading.
QString RowName(const ItemDifference &d, int language) {
    if (d.group == ItemGroup::Settings)
        return d.Item(language);
    const QString item = d.Item(language);
    return item.isEmpty() ? d.Part(language)
                          : d.Part(language) + Tr(language, /*% ": " */ QT_TRID_NOOP("text-ceca32")) + item;
}
} // namespace

frmCompare::frmCompare(ProgramState &state, const MemoryImage &other, const QString &otherName,
                       QWidget *parent)
    : QDialog(parent), state(state), other(other), otherName(otherName) {
    const int l = state.CurrentLanguage;
    setObjectName(QStringLiteral("frmCompare"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setWindowTitle(Tr(l, /*% "Compare: %1" */ QT_TRID_NOOP("compare-window-title"), {otherName}));

    lblSummary = new QLabel(this);
    lblSummary->setObjectName(QStringLiteral("lblSummary"));
    lblSummary->setWordWrap(true);
    txtFilter = new QLineEdit(this);
    txtFilter->setObjectName(QStringLiteral("txtFilter"));
    txtFilter->setClearButtonEnabled(true);
    txtFilter->setPlaceholderText(
        Tr(l, /*% "Filter: channel, setting or value" */ QT_TRID_NOOP("compare-filter-placeholder")));
    connect(txtFilter, &QLineEdit::textChanged, this, &frmCompare::ApplyFilter);

    tvwDifferences = new QTreeWidget(this);
    tvwDifferences->setObjectName(QStringLiteral("tvwDifferences"));
    tvwDifferences->setColumnCount(3);
    tvwDifferences->setHeaderLabels({Tr(l, /*% "Item" */ QT_TRID_NOOP("compare-column-item")),
                                     Tr(l, /*% "This configuration" */ QT_TRID_NOOP("compare-column-this")),
                                     otherName});
    tvwDifferences->setSelectionMode(QAbstractItemView::ExtendedSelection);
    tvwDifferences->setAlternatingRowColors(true);
    tvwDifferences->setUniformRowHeights(true);
    connect(tvwDifferences, &QTreeWidget::itemSelectionChanged, this, &frmCompare::UpdateButtons);
    connect(tvwDifferences, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem *row) {
        if (row && row->data(0, kIndexRole).toInt() >= 0)
            TakeSelected();
    });

    cmdTake = new QPushButton(Tr(l, /*% "&Take the Other Value" */ QT_TRID_NOOP("compare-take")), this);
    cmdTake->setObjectName(QStringLiteral("cmdTake"));
    cmdTake->setToolTip(Tr(l,
                           /*% "Puts the other configuration's value of the selected items (or of every "
                               "item of a selected group) into this configuration; Undo takes it back." */
                           QT_TRID_NOOP("compare-take-tip")));
    connect(cmdTake, &QPushButton::clicked, this, &frmCompare::TakeSelected);
    cmdExport = new QPushButton(Tr(l, /*% "&Export as Text..." */ QT_TRID_NOOP("compare-export")), this);
    cmdExport->setObjectName(QStringLiteral("cmdExport"));
    connect(cmdExport, &QPushButton::clicked, this, [this] {
        const QString proposed =
            QFileInfo(this->otherName).completeBaseName() + QStringLiteral("-compare.txt");
        const QString path =
            AskFile(this->state, this, true, proposed, QStringLiteral("Text (*.txt)"), QStringLiteral("txt"));
        if (!path.isEmpty() && !ExportText(path))
            Ask(this->state, this,
                Tr(this->state.CurrentLanguage,
                   /*% "%1 could not be written." */ QT_TRID_NOOP("compare-export-failed"))
                    .arg(QDir::toNativeSeparators(path)),
                QStringLiteral("VELOR-T3"), AskIcon::Error);
    });
    cmdClose = new QPushButton(GetText(l, 1046), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::accept);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(cmdTake);
    buttons->addWidget(cmdExport);
    buttons->addStretch(1);
    buttons->addWidget(cmdClose);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(lblSummary);
    layout->addWidget(txtFilter);
    layout->addWidget(tvwDifferences, 1);
    layout->addLayout(buttons);
    resize(860, 560);

    Reload();
}

void frmCompare::Reload() {
    const int l = state.CurrentLanguage;
    items = CompareItems(state.image(), other);
    // The groups that were folded stay folded.
    std::set<QString> folded;
    for (int i = 0; i < tvwDifferences->topLevelItemCount(); ++i)
        if (!tvwDifferences->topLevelItem(i)->isExpanded())
            folded.insert(tvwDifferences->topLevelItem(i)->data(0, kHeadingRole).toString());
    tvwDifferences->clear();
    QTreeWidgetItem *group = nullptr;
    for (size_t i = 0; i < items.size(); ++i) {
        const ItemDifference &d = items[i];
        const QString heading = Heading(d, l);
        if (!group || group->data(0, kHeadingRole).toString() != heading) {
            group = new QTreeWidgetItem(tvwDifferences, {heading});
            group->setData(0, kIndexRole, -1);
            group->setData(0, kHeadingRole, heading);
            QFont bold = group->font(0);
            bold.setBold(true);
            group->setFont(0, bold);
            group->setFirstColumnSpanned(true);
        }
        auto *row = new QTreeWidgetItem(
            group, {RowName(d, l), d.Value(CompareSide::Left, l), d.Value(CompareSide::Right, l)});
        row->setData(0, kIndexRole, int(i));
        row->setToolTip(0, ItemLine(d, l));
    }
    for (int i = 0; i < tvwDifferences->topLevelItemCount(); ++i) {
        QTreeWidgetItem *g = tvwDifferences->topLevelItem(i);
        g->setExpanded(!folded.count(g->data(0, kHeadingRole).toString()));
    }
    tvwDifferences->header()->resizeSections(QHeaderView::ResizeToContents);
    tvwDifferences->setColumnWidth(0, std::max(tvwDifferences->columnWidth(0), 260));
    lblSummary->setText(
        items.empty()
            ? Tr(l, /*% "This configuration and %1 are the same." */ QT_TRID_NOOP("compare-same"),
                 {otherName})
            : Tr(l,
                 /*% "%1 items differ between this configuration and %2." */ QT_TRID_NOOP("compare-n-differ"),
                 {QString::number(items.size()), otherName}));
    ApplyFilter();
}

void frmCompare::ApplyFilter() {
    const QString filter = txtFilter->text().trimmed();
    for (int i = 0; i < tvwDifferences->topLevelItemCount(); ++i) {
        QTreeWidgetItem *group = tvwDifferences->topLevelItem(i);
        const QString heading = group->data(0, kHeadingRole).toString();
        const bool groupMatches = !filter.isEmpty() && heading.contains(filter, Qt::CaseInsensitive);
        int shown = 0;
        for (int c = 0; c < group->childCount(); ++c) {
            QTreeWidgetItem *row = group->child(c);
            const bool match = filter.isEmpty() || groupMatches ||
                               row->text(0).contains(filter, Qt::CaseInsensitive) ||
                               row->text(1).contains(filter, Qt::CaseInsensitive) ||
                               row->text(2).contains(filter, Qt::CaseInsensitive);
            row->setHidden(!match);
            shown += match ? 1 : 0;
        }
        group->setHidden(shown == 0);
        // The heading counts the items it lists: those the filter lets through, of all of them.
        const int all = group->childCount();
        const QString count =
            shown == all ? QString::number(all)
                         : Tr(state.CurrentLanguage, /*% "%1 of %2" */ QT_TRID_NOOP("compare-shown-of-all"),
                              {QString::number(shown), QString::number(all)});
        group->setText(0, QStringLiteral("%1 (%2)").arg(heading, count));
    }
    UpdateButtons();
}

void frmCompare::UpdateButtons() {
    cmdTake->setEnabled(!tvwDifferences->selectedItems().isEmpty());
    cmdExport->setEnabled(!items.empty());
}

void frmCompare::TakeSelected() {
    // The selected rows, and every shown row of a selected group, each once and in list order.
    std::set<int> chosen;
    for (QTreeWidgetItem *row : tvwDifferences->selectedItems()) {
        if (row->isHidden())
            continue;
        const int index = row->data(0, kIndexRole).toInt();
        if (index >= 0) {
            chosen.insert(index);
            continue;
        }
        for (int c = 0; c < row->childCount(); ++c)
            if (!row->child(c)->isHidden())
                chosen.insert(row->child(c)->data(0, kIndexRole).toInt());
    }
    if (chosen.empty())
        return;
    std::vector<ItemDifference> taken;
    for (int index : chosen)
        taken.push_back(items[size_t(index)]);
    TakeItems(taken, state.image(), other);
    state.document.RecordChange(); // one step, however many items
    Reload();
}

bool frmCompare::ExportText(const QString &path) {
    const int l = state.CurrentLanguage;
    QStringList lines{
        Tr(l, /*% "This configuration (%1) compared with %2" */ QT_TRID_NOOP("compare-export-heading"),
           {QDir::toNativeSeparators(state.document.CurrentFileName()), otherName}),
        QString()};
    for (const ItemDifference &d : items)
        lines << ItemLine(d, l);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    file.write((lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
    return file.commit();
}

namespace {
std::unique_ptr<QDialog> CompareWith(ProgramState &state, QWidget *parent, const QString &path) {
    if (path.isEmpty())
        return nullptr;
    const LoadResult loaded = LoadDataFile(path);
    if (loaded.outcome != LoadOutcome::Ok) {
        QString text = LoadMessage(loaded.outcome, state.CurrentLanguage);
        if (text.isEmpty())
            text = loaded.systemError;
        Ask(state, parent, text + QStringLiteral("\n\n") + QDir::toNativeSeparators(path),
            LoadMessageTitle(loaded.outcome), AskIcon::Error);
        return nullptr;
    }
    return std::make_unique<frmCompare>(state, loaded.image, QFileInfo(path).fileName(), parent);
}
} // namespace

std::unique_ptr<QDialog> CompareWithFile(ProgramState &state, QWidget *parent) {
    return CompareWith(state, parent, AskDataFile(state, parent, false, QString()));
}

std::unique_ptr<QDialog> CompareWithBackup(ProgramState &state, QWidget *parent) {
    QString path;
    if (state.fileDialogHook) {
        path = state.fileDialogHook(false, BackupFolder());
    } else {
        QDir().mkpath(BackupFolder());
        path = QFileDialog::getOpenFileName(parent, QString(), BackupFolder(),
                                            QStringLiteral("FPU Data Files (*.dat)"));
    }
    return CompareWith(state, parent, path);
}

} // namespace velor
