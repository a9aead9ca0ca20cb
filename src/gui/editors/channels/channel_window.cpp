#include "gui/editors/channels/channel_window.h"

#include "core/codeplug/channel_columns.h"
#include "core/codeplug/channel_match.h"
#include "core/formats/csv_channels.h"
#include "core/i18n/tr.h"
#include "gui/editors/channels/channel_clipboard.h"
#include "gui/editors/channels/channel_filter.h"
#include "gui/editors/channels/channel_properties_dialog.h"
#include "gui/editors/channels/record_table_model.h"
#include "gui/widgets/grid_editing.h"
#include "gui/widgets/ui_services.h"

#include <QAction>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <map>

namespace velor {

namespace {
constexpr int kRows = 129;

QChar TransmitKey(QChar typed) {
    if (typed == QLatin1Char('+') || typed == QLatin1Char('-') || typed == QLatin1Char('='))
        return typed;
    return FrequencyKey(typed);
}

QChar NameOpenKey(QChar typed) {
    if (typed.unicode() >= 128)
        return QChar();
    if (typed.isDigit() || (typed >= QLatin1Char('A') && typed <= QLatin1Char('Z')))
        return typed;
    if (typed >= QLatin1Char('a') && typed <= QLatin1Char('z'))
        return typed.toUpper();
    return QChar();
}

} // namespace

frmChannel::frmChannel(ProgramState &state, QWidget *parent) : ChildEditor(parent), state(state) {
    setObjectName(QStringLiteral("frmChannel"));
    state.OpenWindowFlags |= kChannelWindowLoaded;
    FilterBar = new ChannelFilterBar(this);
    ChannelGrid = new QTableView(this);
    ChannelGrid->setObjectName(QStringLiteral("ChannelGrid"));
    // The grid shows the channels as the window holds them, each row made from its channel's values.
    model = new RecordTableModel(
        kChannelCount, ChannelColumns(), [this](int c) { return ChannelView(c); },
        [this](int c, int column, const QVariant &value) { return !EditCell(c, column, value).why.IsSet(); },
        ChannelGrid);
    ChannelGrid->setModel(model);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(FilterBar);
    layout->addWidget(ChannelGrid);
    connect(FilterBar, &ChannelFilterBar::changed, this, &frmChannel::ApplyFilter);
    connect(FilterBar, &ChannelFilterBar::escaped, this, [this] { ChannelGrid->setFocus(); });
    // A tone typed in is offered by the filter at once.
    connect(this, &ChildEditor::configurationEdited, this,
            [this] { FilterBar->OfferTones(UsedTones(channels)); });

    TxtChannel = CellTextEditor(ChannelGrid, QStringLiteral("TxtChannel"));
    for (int i = 0; i < 2; ++i) {
        CboChannel[size_t(i)] = new QComboBox(ChannelGrid->viewport());
        CboChannel[size_t(i)]->setObjectName(QStringLiteral("CboChannel(%1)").arg(i));
    }
    CboChannel[0]->setEditable(true);
    CboChannel[0]->setInsertPolicy(QComboBox::NoInsert);
    CboChannel[0]->setCompleter(nullptr); // typed tones stay as typed
    CboChannel[0]->addItems(state.ToneNames);
    CboChannel[0]->setMaxVisibleItems(16);

    Grid grid(ChannelGrid);
    editing = new GridEditing(grid, TxtChannel, CboChannel[1], CboChannel[0]);
    for (int c = 1; c < kRows; ++c)
        grid.SetTextMatrix(c, 0, QString::number(c));
    SetupColumns();
    SetupRowActions();
    grid.SetCurrent(1, 1);
    RefreshChannel();
}

frmChannel::~frmChannel() = default;

Grid &frmChannel::GetGrid() {
    return editing->GetGrid();
}

void frmChannel::SetupColumns() {
    Grid &grid = GetGrid();
    SetupColumnWidths(grid, ChannelColumns());
    const QFontMetrics metrics(ChannelGrid->horizontalHeader()->font());
    ChannelGrid->verticalHeader()->setDefaultSectionSize(metrics.height() + 8);
    ConfigureChannelEditing(*editing, ChannelColumns(), EscRule::RestoreAndClose, ChannelToneKey,
                            [this] { return state.CurrentLanguage; });

    // TX Freq also takes an offset from the RX: "+0.6", "-5", a bare "+" or "-", or "=" for simplex.
    ColumnRules transmit = editing->Column(col::Tx);
    transmit.openKey = TransmitKey;
    transmit.editKey = [](QChar typed, const KeyEdit &edit) {
        // A frequency, an offset from the RX ("+0.6", "-5", "+") or "=" alone.
        static const QRegularExpression begun(QStringLiteral("^(=|[-+]?[0-9]*\\.?[0-9]*)$"));
        const QChar c = TransmitKey(typed);
        return !c.isNull() && begun.match(edit.After(c)).hasMatch() ? c : QChar();
    };
    editing->SetColumn(col::Tx, transmit);

    ColumnRules name;
    name.kind = EditorKind::Text;
    // A stored name may hold eight characters and opens whole; what the user types stays within six.
    name.maxLength = 8;
    name.openKey = NameOpenKey;
    name.editKey = [](QChar typed, const KeyEdit &edit) {
        const QChar c = NameKey(typed);
        return !c.isNull() && edit.After(c).size() <= std::max<qsizetype>(kTypedNameLength, edit.text.size())
                   ? c
                   : QChar();
    };
    editing->SetColumn(col::Name, name);
    // Tones and lists open with the key typed on them: a tone typed in, an item by its first letters.
    for (const ChannelColumn &c : ChannelColumns())
        if (c.kind == CellKind::Tone || c.kind == CellKind::List) {
            ColumnRules rules = editing->Column(c.id);
            rules.typingOpens = true;
            editing->SetColumn(c.id, rules);
        }
    // Enter in Name goes on to the receive frequency of the next row: the next channel to type. Enter
    // never lands in a row the filter hides.
    const auto nextCell = editing->nextCell;
    editing->nextCell = [this, nextCell](int row, int column, EnterMove move) -> std::pair<int, int> {
        if (column == col::Name && move == EnterMove::NextCell) {
            const int next = row < kChannelCount ? ShownFrom(row + 1, false) : 0;
            return {next > 0 ? next : row, col::Rx};
        }
        std::pair<int, int> next = nextCell(row, column, move);
        if (next.first != row && !RowShown(next.first)) {
            const int shown = ShownFrom(next.first, true);
            next.first = shown > 0 ? shown : row;
        }
        return next;
    };
    ChannelGrid->installEventFilter(this);
    CboChannel[0]->installEventFilter(this);
    if (CboChannel[0]->lineEdit())
        CboChannel[0]->lineEdit()->installEventFilter(this);

    editing->commit = [this](int row, int column, const QString &text, const QString &) {
        Commit(row, column, text);
    };
    // A list item or tone chosen for several selected rows is set in all of them, even when the edited
    // row already shows it.
    editing->commitUnchanged = [this](int row, int column) {
        const EditorKind kind = editing->Column(column).kind;
        return (kind == EditorKind::List || kind == EditorKind::Tone) && EditRows(row, column).size() > 1;
    };
    connect(ChannelGrid->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex &now, const QModelIndex &before) {
                if (now.row() != before.row())
                    ShowOffset(now.row() + 1, true);
            });
}

RowView frmChannel::ChannelView(int c) const {
    const Channel &ch = channels[size_t(c - 1)];
    if (!ch.inUse)
        return {};
    const int l = state.CurrentLanguage;
    RowView view{CellTexts(ChannelColumns(), ch, l), ch.optSignal == OptSignal::None, {}};
    RowTexts &t = view.texts;
    if (createdRows[size_t(c - 1)]) // as a new row's defaults say: Off
        t[col::Option] = t[col::AutoResponse] = ValueText(ChannelColumns()[col::AutoResponse].values, 0, l);
    view.marks[col::Rx] = OutsideBandsMark(ch.rx, state.bands(), l);
    view.marks[col::Tx] = OutsideBandsMark(ch.tx, state.bands(), l);
    return view;
}

void frmChannel::RefreshChannel() {
    editing->CommitOpen();
    const int l = state.CurrentLanguage;
    setWindowTitle(Tr(l, /*% "Channel Information" */ QT_TRID_NOOP("channel-information")));
    Grid &grid = GetGrid();
    for (const ChannelColumn &c : ChannelColumns())
        grid.SetTextMatrix(0, c.id, ColumnHeader(c, l));
    ChannelGrid->setCornerButtonEnabled(false);
    CboChannel[0]->setItemText(0, NoneText(l));
    CaptionRowActions();
    FilterBar->Caption(l);
    createdRows.reset();
    // The working copy holds each channel as it will be written back, so that what is shown is what
    // is stored; a frequency outside the bands among them is shown as stored and marked.
    for (int c = 1; c <= kChannelCount; ++c)
        channels[size_t(c - 1)] = Channel::Load(state.image(), c).Normalized();
    model->AllChanged();
    WidenToHeaders(ChannelGrid);
    grid.SetCurrent(1, 1);
    // Reloaded channels (a file opened, an undo) are judged by the filter again.
    FilterBar->OfferTones(UsedTones(channels));
    ApplyFilter();
}

bool frmChannel::RowShown(int c) const {
    return c >= 1 && c <= kChannelCount && !ChannelGrid->isRowHidden(c - 1);
}

std::vector<int> frmChannel::ShownRows() const {
    std::vector<int> rows;
    for (int c = 1; c <= kChannelCount; ++c)
        if (RowShown(c))
            rows.push_back(c);
    return rows;
}

int frmChannel::ShownFrom(int row, bool wrap) const {
    for (int n = 0; n < kChannelCount; ++n) {
        const int c = row + n;
        if (c > kChannelCount && !wrap)
            return 0;
        if (const int r = (c - 1) % kChannelCount + 1; RowShown(r))
            return r;
    }
    return 0;
}

std::vector<int> frmChannel::Lane() const {
    return FilterBar->Filter().Active() ? ShownRows() : std::vector<int>{};
}

void frmChannel::ApplyFilter() {
    editing->CommitOpen();
    const ChannelFilter filter = FilterBar->Filter();
    const int l = state.CurrentLanguage;
    QItemSelection hidden;
    for (int c = 1; c <= kChannelCount; ++c) {
        const bool shown = Passes(channels[size_t(c - 1)], filter, state.bands(), l);
        ChannelGrid->setRowHidden(c - 1, !shown);
        if (!shown)
            hidden.select(model->index(c - 1, 0), model->index(c - 1, model->columnCount() - 1));
    }
    // A hidden row is neither selected nor current: a row operation never reaches it.
    ChannelGrid->selectionModel()->select(hidden, QItemSelectionModel::Deselect);
    const int row = GetGrid().Row();
    if (!RowShown(row))
        if (const int first = ShownFrom(std::max(1, row), true); first > 0)
            GetGrid().SetCurrent(first, std::max(1, GetGrid().Col()));
    ShowCount();
}

void frmChannel::ClearFilter() {
    FilterBar->Clear();
}

void frmChannel::ShowCount() {
    FilterBar->ShowCount(int(ShownRows().size()), kChannelCount);
}

bool frmChannel::Keep(int c, const Channel &ch) {
    const Channel kept = ch.Normalized();
    Channel &slot = channels[size_t(c - 1)];
    if (slot == kept)
        return false;
    slot = kept;
    if (kept.inUse)
        kept.Store(state.image(), c);
    else
        EraseChannel(state.image(), c); // the option row's reference to it goes too
    model->RowChanged(c);
    return true;
}

Entry frmChannel::TypeCell(int c, int column, const QString &text) {
    return EditCell(c, column, text);
}

Entry frmChannel::EditCell(int c, int column, const QVariant &value) {
    Channel ch = channels[size_t(c - 1)];
    const bool wasEmpty = !ch.inUse;
    const Entry entry = value.typeId() == QMetaType::Int
                            ? EnterChannelValue(ch, column, value.toInt())
                            : EnterChannelText(ch, column, value.toString(), state.bands(),
                                               EntrySource::Typed, state.bandPlan);
    if (entry.why.IsSet() && state.statusMessage) {
        state.statusMessage(entry.why.Text(state.CurrentLanguage));
        offsetShown = false;
    }
    createdRows[size_t(c - 1)] = ch.inUse && (wasEmpty || createdRows[size_t(c - 1)]);
    if (entry.changed && Keep(c, ch))
        emit configurationEdited();
    return entry;
}

void frmChannel::Commit(int row, int column, const QString &text) {
    Grid &grid = GetGrid();
    Channel ch = channels[size_t(row - 1)];
    const bool wasEmpty = !ch.inUse;
    if (editing->ChosenIndex() >= 0) { // a list: its item's stored value
        const auto value = OfferedValue(ChannelColumns()[size_t(column)], editing->ChosenIndex());
        if (!value)
            return;
        if (const std::vector<int> rows = EditRows(row, column); rows.size() > 1) {
            // The choice goes to every selected channel in use.
            Rearranged next = Unchanged(channels);
            for (int r : rows)
                EnterChannelValue(next.channels[size_t(r - 1)], column, *value);
            Apply(next);
        } else {
            EditCell(row, column, *value);
        }
        if (column == col::OptSignal)
            grid.SetCurrent(row, col::OptSignal);
        return;
    }
    if ((column == col::Decode || column == col::Encode) && EditRows(row, column).size() > 1) {
        ApplyTone(EditRows(row, column), column, text, false);
        return;
    }
    const QString offsetBefore = OffsetNote(ch, state.CurrentLanguage);
    const Entry entry = EditCell(row, column, text);
    if (entry.why.IsSet() || !entry.changed)
        return;
    if (column == col::Rx && text.isEmpty())
        grid.SetCurrent(row, col::PttId); // the row was cleared
    else if (column == col::Rx && wasEmpty)
        // A new channel with defaults; when the band plan gave it an offset, Enter goes on past the
        // transmit frequency to Decode.
        grid.SetCurrent(row, ChannelAt(row).tx == ChannelAt(row).rx ? col::Rx : col::Tx);
    else if (column == col::Tx ||
             (column == col::Rx && OffsetNote(ChannelAt(row), state.CurrentLanguage) != offsetBefore))
        ShowOffset(row); // a new RX of a repeater changes its offset too
}

void frmChannel::ShowOffset(int c, bool rowChanged) {
    if (c < 1 || c > kChannelCount || !state.statusMessage)
        return;
    const QString note = OffsetNote(channels[size_t(c - 1)], state.CurrentLanguage);
    if (!note.isEmpty()) {
        state.statusMessage(note);
        offsetShown = true;
    } else if (rowChanged && offsetShown) {
        state.statusMessage(QString()); // the offset shown was another row's
        offsetShown = false;
    }
}

bool frmChannel::ChannelInUse(int channel) {
    return channel >= 1 && channel <= kChannelCount && channels[size_t(channel - 1)].inUse;
}

void frmChannel::SaveData() {
    editing->CommitOpen();
    MemoryImage &image = state.image();
    for (int c = 1; c <= kChannelCount; ++c) {
        const Channel &ch = channels[size_t(c - 1)];
        if (ch.inUse)
            ch.Store(image, c);
        else
            EraseChannel(image, c);
    }
}

std::vector<int> frmChannel::SelectedRows() const {
    std::vector<int> rows;
    const QItemSelectionModel *selection = ChannelGrid->selectionModel();
    if (!selection->hasSelection())
        return rows;
    for (int r = 0; r < kChannelCount; ++r)
        if (!ChannelGrid->isRowHidden(r) && selection->isRowSelected(r, QModelIndex()))
            rows.push_back(r + 1);
    return rows;
}

std::vector<int> frmChannel::TargetRows() const {
    std::vector<int> rows = SelectedRows();
    if (rows.empty())
        if (const int row = std::clamp(ChannelGrid->currentIndex().row() + 1, 1, kChannelCount);
            RowShown(row))
            rows.push_back(row);
    return rows;
}

std::vector<int> frmChannel::EditRows(int row, int column) const {
    if (SetsSeveral(row))
        return SelectedRows();
    std::vector<int> rows;
    for (const QModelIndex &index : ChannelGrid->selectionModel()->selectedIndexes())
        if (index.column() == column - 1 && RowShown(index.row() + 1))
            rows.push_back(index.row() + 1);
    std::sort(rows.begin(), rows.end());
    if (rows.size() > 1 && std::find(rows.begin(), rows.end(), row) != rows.end())
        return rows;
    return {row};
}

void frmChannel::ApplyTone(const std::vector<int> &rows, int column, const QString &text, bool bothWays) {
    // A tone for several rows goes to every one of them in use; a channel that cannot take it (an Encode
    // without a TX frequency) keeps its own, and the strip says why.
    Rearranged next = Unchanged(channels);
    Reason why;
    for (int r : rows) {
        Channel &target = next.channels[size_t(r - 1)];
        if (!target.inUse)
            continue;
        for (int c : {col::Decode, col::Encode}) {
            if (c != column && !bothWays)
                continue;
            // Both ways on a channel without a TX frequency: Decode only, without a word.
            if (bothWays && c == col::Encode && target.tx.IsNone())
                continue;
            const Entry e =
                EnterChannelText(target, c, text, state.bands(), EntrySource::Typed, state.bandPlan);
            if (!why.IsSet())
                why = e.why;
        }
    }
    if (why.IsSet() && state.statusMessage) {
        state.statusMessage(why.Text(state.CurrentLanguage));
        offsetShown = false;
    }
    Apply(next);
}

bool frmChannel::ToneBothWaysKey(QObject *watched) {
    Grid &grid = GetGrid();
    if (watched == ChannelGrid && !editing->EditorOpen()) {
        const int row = grid.Row(), column = grid.Col();
        if ((column != col::Decode && column != col::Encode) || row < 1)
            return false;
        // The other direction's tone, copied into this one.
        const Channel &ch = ChannelAt(row);
        if (!ch.inUse)
            return true;
        const Tone &other = column == col::Decode ? ch.txTone : ch.rxTone;
        ApplyTone(EditRows(row, column), column, other.Text(kEnglish), false);
        return true;
    }
    if (watched != ChannelGrid && editing->EditorOpen() &&
        (editing->EditCol() == col::Decode || editing->EditCol() == col::Encode)) {
        // The tone typed so far, set both ways; the editor closes without its own commit.
        const int row = editing->EditRow(), column = editing->EditCol();
        const QString text = CboChannel[0]->currentText();
        const std::vector<int> rows = EditRows(row, column);
        editing->CancelOpen();
        ApplyTone(rows, column, text, true);
        grid.SetCurrent(row, col::Name);
        ChannelGrid->setFocus();
        return true;
    }
    return false;
}

void frmChannel::GoToName() {
    editing->CommitOpen();
    GetGrid().SetCurrent(std::max(1, GetGrid().Row()), col::Name);
    ChannelGrid->setFocus();
}

bool frmChannel::SetsSeveral(int row) const {
    const std::vector<int> rows = SelectedRows();
    return rows.size() > 1 && std::find(rows.begin(), rows.end(), row) != rows.end();
}

void frmChannel::SelectRows(const std::vector<int> &rows) {
    QItemSelection selection;
    const QAbstractItemModel *model = ChannelGrid->model();
    for (int r : rows)
        if (r >= 1 && r <= kChannelCount)
            selection.select(model->index(r - 1, 0), model->index(r - 1, model->columnCount() - 1));
    ChannelGrid->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
}

bool frmChannel::Apply(const Rearranged &next) {
    MemoryImage &image = state.image();
    // The option row names one channel; while that channel is in use the name follows it.
    const int reference = image[kChannelReference];
    int followed = -1;
    if (reference < kChannelCount && channels[size_t(reference)].inUse) {
        followed = 0xFF;
        for (int i = 0; i < kChannelCount; ++i)
            if (next.from[size_t(i)] == reference + 1)
                followed = i;
    }
    std::bitset<kChannelCount> created;
    for (int i = 0; i < kChannelCount; ++i)
        created[size_t(i)] = next.from[size_t(i)] > 0 && createdRows[size_t(next.from[size_t(i)] - 1)];
    if (created != createdRows) { // a row's new-channel defaults move with its channel
        createdRows = created;
        model->AllChanged();
    }
    const int current = GetGrid().Row();
    const bool currentMoved = current >= 1 && current <= kChannelCount &&
                              next.from[size_t(current - 1)] != current &&
                              !(next.channels[size_t(current - 1)] == channels[size_t(current - 1)]);
    // A channel moved out of a row the filter shows is shown where it went (an insert pushing the last
    // one into an empty row): rows are judged again only when the filter changes.
    const std::vector<int> shown = ShownRows();
    bool revealed = false;
    for (int c = 1; c <= kChannelCount; ++c)
        if (const int from = next.from[size_t(c - 1)];
            from > 0 && !RowShown(c) && std::binary_search(shown.begin(), shown.end(), from)) {
            ChannelGrid->setRowHidden(c - 1, false);
            revealed = true;
        }
    if (revealed)
        ShowCount();
    bool changed = false;
    for (int c = 1; c <= kChannelCount; ++c)
        changed = Keep(c, next.channels[size_t(c - 1)]) || changed;
    // Another channel in the current row (an insert, a delete, a move): the strip shows its offset, or
    // no longer the offset of the channel that was there.
    if (currentMoved)
        ShowOffset(current, true);
    if (followed >= 0 && image[kChannelReference] != followed) {
        image[kChannelReference] = uint8_t(followed);
        changed = true;
    }
    if (changed)
        emit configurationEdited();
    return changed;
}

void frmChannel::InsertChannel() {
    editing->CommitOpen();
    const std::vector<int> target = TargetRows();
    if (target.empty())
        return;
    // Under a filter the channels shown from here move down along the rows shown as far as the first
    // empty row (shown or not), which takes the last of them; a hidden channel stays where it is.
    const int at = target.front();
    std::vector<int> lane;
    if (FilterBar->Filter().Active())
        for (int c = 1; c <= kChannelCount; ++c) {
            const bool empty = !channels[size_t(c - 1)].inUse;
            if (RowShown(c) || empty)
                lane.push_back(c);
            if (empty && c > at)
                break;
        }
    const auto next = InsertEmpty(channels, at, lane);
    if (!next) {
        const int l = state.CurrentLanguage;
        const int last = lane.empty() ? kChannelCount : lane.back();
        Ask(state, this,
            last == kChannelCount
                ? Tr(l, /*% "Channel 128 is in use: delete or move it before inserting a channel." */
                     QT_TRID_NOOP("channel-128-is-in-use-delete-or-move-it"))
                : Tr(l, /*% "Channel %1 is in use: delete or move it before inserting a channel." */
                     QT_TRID_NOOP("channel-n-is-in-use-delete-or-move-it"))
                      .arg(last),
            QStringLiteral("VELOR-T3"), AskIcon::Warning);
        return;
    }
    Apply(*next);
}

namespace {
// Asks before several channels go; true to go on.
bool ConfirmDeleting(ProgramState &state, QWidget *parent, const ChannelList &channels,
                     const std::vector<int> &rows) {
    int used = 0;
    for (int r : rows)
        used += channels[size_t(r - 1)].inUse ? 1 : 0;
    if (rows.size() < 2 || used == 0)
        return true;
    const int l = state.CurrentLanguage;
    const QString question =
        used == 1 ? Tr(l, /*% "Delete 1 channel?" */ QT_TRID_NOOP("delete-1-channel"))
                  : Tr(l, /*% "Delete %1 channels?" */ QT_TRID_NOOP("delete-n-channels")).arg(used);
    return Ask(state, parent, question, QStringLiteral("VELOR-T3"), AskIcon::Question,
               button::Yes | button::No, button::No) == button::Yes;
}
} // namespace

void frmChannel::DeleteChannels() {
    editing->CommitOpen();
    const std::vector<int> rows = TargetRows();
    if (ConfirmDeleting(state, this, channels, rows))
        Apply(velor::DeleteChannels(channels, rows));
}

void frmChannel::DeleteAndMoveUp() {
    editing->CommitOpen();
    const std::vector<int> rows = TargetRows();
    if (ConfirmDeleting(state, this, channels, rows))
        Apply(velor::DeleteAndMoveUp(channels, rows, Lane())); // the rows shown close up
}

void frmChannel::MoveChannels(int step) {
    editing->CommitOpen();
    const bool selected = !SelectedRows().empty();
    const std::vector<int> rows = TargetRows();
    // Under a filter a channel swaps with the next row shown, not with a hidden neighbour: what moves is
    // what the user sees move, and a hidden channel stays where it is.
    const std::vector<int> lane = ShownRows();
    const auto next = MoveRows(channels, rows, step, lane);
    if (!next)
        return;
    Apply(*next);
    std::vector<int> moved;
    for (int r : rows)
        moved.push_back(lane[size_t(std::find(lane.begin(), lane.end(), r) - lane.begin() + step)]);
    const int column = std::max(1, GetGrid().Col());
    if (selected) {
        SelectRows(moved);
        ChannelGrid->selectionModel()->setCurrentIndex(
            ChannelGrid->model()->index(moved.back() - 1, column - 1), QItemSelectionModel::NoUpdate);
    } else {
        GetGrid().SetCurrent(moved.front(), column);
    }
}

void frmChannel::SortChannels(SortKey key) {
    editing->CommitOpen();
    std::vector<int> rows = SelectedRows();
    if (rows.size() < 2)
        rows = ShownRows(); // the channels shown sort among their rows; hidden ones stay
    Apply(SortRows(channels, rows, key));
}

void frmChannel::CopyRows() {
    editing->CommitOpen();
    QGuiApplication::clipboard()->setText(RowsToText(channels, TargetRows()));
}

void frmChannel::CutRows() {
    editing->CommitOpen();
    const std::vector<int> rows = TargetRows();
    QGuiApplication::clipboard()->setText(RowsToText(channels, rows));
    Apply(velor::DeleteChannels(channels, rows));
}

void frmChannel::PasteRows() {
    PasteFrom(QGuiApplication::clipboard()->text());
}

void frmChannel::PasteFrom(const QString &text) {
    editing->CommitOpen();
    // No channel list is larger than a CSV file the import takes: a larger text is refused before it
    // is read as rows (UTF-8 takes at least one byte per UTF-16 unit, so the length decides first).
    if (text.size() > kMaxChannelsCsvBytes || text.toUtf8().size() > kMaxChannelsCsvBytes) {
        if (state.statusMessage) {
            state.statusMessage(Tr(state.CurrentLanguage,
                                   /*% "Nothing pasted: the clipboard holds more than %1 MiB of "
                                          "text, more than any channel list." */
                                   QT_TRID_NOOP("nothing-pasted-the-clipboard-holds-more"))
                                    .arg(kMaxChannelsCsvBytes / (1024 * 1024)));
            offsetShown = false;
        }
        return;
    }
    Rearranged next = Unchanged(channels);
    const PasteTarget target{std::max(1, GetGrid().Row()), std::max(1, GetGrid().Col()), SelectedRows(),
                             Lane()};
    const PasteReport report = PasteText(next.channels, text, target, state.bands());
    // A pasted channel is a new one: its hidden columns show its own bits.
    for (int c = 1; c <= kChannelCount; ++c)
        if (!(next.channels[size_t(c - 1)] == channels[size_t(c - 1)]))
            createdRows[size_t(c - 1)] = false;
    Apply(next);
    if (state.statusMessage) {
        state.statusMessage(PasteSummary(report, state.CurrentLanguage));
        offsetShown = false;
    }
}

void frmChannel::SetupRowActions() {
    const auto add = [this](const char *name, QKeySequence key, auto slot) {
        auto *action = new QAction(this);
        action->setObjectName(QString::fromLatin1(name));
        if (!key.isEmpty())
            action->setShortcut(key);
        // Only while the grid itself has the focus: an open cell editor keeps its own keys.
        action->setShortcutContext(Qt::WidgetShortcut);
        connect(action, &QAction::triggered, this, slot);
        ChannelGrid->addAction(action);
        rowActions.push_back(action);
    };
    add("actCut", QKeySequence(QKeySequence::Cut), [this] { CutRows(); });
    add("actCopy", QKeySequence(QKeySequence::Copy), [this] { CopyRows(); });
    add("actPaste", QKeySequence(QKeySequence::Paste), [this] { PasteRows(); });
    rowActions.push_back(nullptr);
    add("actInsertChannel", QKeySequence(Qt::Key_Insert), [this] { InsertChannel(); });
    add("actDeleteChannels", QKeySequence(QKeySequence::Delete), [this] { DeleteChannels(); });
    add("actDeleteMoveUp", QKeySequence(Qt::CTRL | Qt::Key_Delete), [this] { DeleteAndMoveUp(); });
    rowActions.push_back(nullptr);
    add("actMoveUp", QKeySequence(Qt::ALT | Qt::Key_Up), [this] { MoveChannels(-1); });
    add("actMoveDown", QKeySequence(Qt::ALT | Qt::Key_Down), [this] { MoveChannels(1); });
    rowActions.push_back(nullptr);
    add("actSortFrequency", QKeySequence(), [this] { SortChannels(SortKey::Frequency); });
    add("actSortName", QKeySequence(), [this] { SortChannels(SortKey::Name); });
    rowActions.push_back(nullptr);
    add("actGoToName", QKeySequence(Qt::Key_F2), [this] { GoToName(); });
    add("actFind", QKeySequence(QKeySequence::Find), [this] { Find(); });
    add("actFindNext", QKeySequence(Qt::Key_F3), [this] { FindAgain(1); });
    add("actFindPrevious", QKeySequence(Qt::SHIFT | Qt::Key_F3), [this] { FindAgain(-1); });
    add("actFilter", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F), [this] {
        editing->CommitOpen();
        FilterBar->TxtFilter->setFocus(Qt::ShortcutFocusReason);
        FilterBar->TxtFilter->selectAll();
    });
    rowActions.push_back(nullptr);
    add("actInsertChannelSet", QKeySequence(), [this] { InsertChannelSet(); });
    rowActions.push_back(nullptr);
    add("actChannelProperties", QKeySequence(Qt::CTRL | Qt::Key_E), [this] { EditProperties(); });

    // Whole rows are selected by their headers (click, Shift, Ctrl) or all with Ctrl+A.
    ChannelGrid->setSelectionMode(QAbstractItemView::ExtendedSelection);
    ChannelGrid->verticalHeader()->setSectionsClickable(true);
    ChannelGrid->verticalHeader()->setHighlightSections(true);
    ChannelGrid->viewport()->installEventFilter(this);
    for (QWidget *w :
         {static_cast<QWidget *>(ChannelGrid), static_cast<QWidget *>(ChannelGrid->verticalHeader())})
        w->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ChannelGrid, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &pos) { ShowRowMenu(ChannelGrid->viewport()->mapToGlobal(pos)); });
    connect(ChannelGrid->verticalHeader(), &QWidget::customContextMenuRequested, this,
            [this](const QPoint &pos) {
                const int row = ChannelGrid->verticalHeader()->logicalIndexAt(pos) + 1;
                const std::vector<int> rows = SelectedRows();
                if (row >= 1 && std::find(rows.begin(), rows.end(), row) == rows.end())
                    ChannelGrid->selectRow(row - 1);
                ShowRowMenu(ChannelGrid->verticalHeader()->mapToGlobal(pos));
            });
}

void frmChannel::CaptionRowActions() {
    const int l = state.CurrentLanguage;
    const std::map<QString, QString> texts{
        {QStringLiteral("actCut"), Tr(l, /*% "Cut" */ QT_TRID_NOOP("cut"))},
        {QStringLiteral("actCopy"), Tr(l, /*% "Copy" */ QT_TRID_NOOP("copy"))},
        {QStringLiteral("actPaste"), Tr(l, /*% "Paste" */ QT_TRID_NOOP("paste"))},
        {QStringLiteral("actInsertChannel"),
         Tr(l, /*% "Insert empty channel here" */ QT_TRID_NOOP("insert-empty-channel-here"))},
        {QStringLiteral("actDeleteChannels"),
         Tr(l, /*% "Delete channel(s)" */ QT_TRID_NOOP("delete-channel-s"))},
        {QStringLiteral("actDeleteMoveUp"),
         Tr(l, /*% "Delete and move up" */ QT_TRID_NOOP("delete-and-move-up"))},
        {QStringLiteral("actMoveUp"), Tr(l, /*% "Move up" */ QT_TRID_NOOP("move-up"))},
        {QStringLiteral("actMoveDown"), Tr(l, /*% "Move down" */ QT_TRID_NOOP("move-down"))},
        {QStringLiteral("actSortFrequency"),
         Tr(l, /*% "Sort by frequency" */ QT_TRID_NOOP("sort-by-frequency"))},
        {QStringLiteral("actSortName"), Tr(l, /*% "Sort by name" */ QT_TRID_NOOP("sort-by-name"))},
        {QStringLiteral("actGoToName"), Tr(l, /*% "Go to Name" */ QT_TRID_NOOP("go-to-name"))},
        {QStringLiteral("actFind"), Tr(l, /*% "Find..." */ QT_TRID_NOOP("find-channel"))},
        {QStringLiteral("actFindNext"), Tr(l, /*% "Find next" */ QT_TRID_NOOP("find-next-channel"))},
        {QStringLiteral("actFindPrevious"),
         Tr(l, /*% "Find previous" */ QT_TRID_NOOP("find-previous-channel"))},
        {QStringLiteral("actFilter"), Tr(l, /*% "Filter rows..." */ QT_TRID_NOOP("filter-channel-rows"))},
        {QStringLiteral("actInsertChannelSet"),
         Tr(l, /*% "Insert Channel Set..." */ QT_TRID_NOOP("insert-channel-set"))},
        {QStringLiteral("actChannelProperties"),
         Tr(l, /*% "Channel Properties..." */ QT_TRID_NOOP("channel-properties"))},
    };
    for (QAction *a : rowActions)
        if (a)
            if (const auto it = texts.find(a->objectName()); it != texts.end())
                a->setText(it->second);
}

void frmChannel::Find() {
    editing->CommitOpen();
    const int l = state.CurrentLanguage;
    QDialog dialog(this);
    dialog.setObjectName(QStringLiteral("FindDialog"));
    dialog.setWindowTitle(Tr(l, /*% "Find Channel" */ QT_TRID_NOOP("find-channel-title")));
    auto *layout = new QVBoxLayout(&dialog);
    layout->addWidget(new QLabel(
        Tr(l, /*% "Name, frequency or tone:" */ QT_TRID_NOOP("find-name-frequency-or-tone")), &dialog));
    auto *text = new QLineEdit(findText, &dialog);
    text->setObjectName(QStringLiteral("FindText"));
    text->selectAll();
    layout->addWidget(text);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    buttons->button(QDialogButtonBox::Ok)->setText(Tr(l, /*% "Find" */ QT_TRID_NOOP("find-button")));
    buttons->button(QDialogButtonBox::Cancel)->setText(Tr(l, /*% "Cancel" */ QT_TRID_NOOP("cancel-button")));
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    if (dialog.exec() != QDialog::Accepted || text->text().trimmed().isEmpty())
        return;
    findText = text->text().trimmed();
    FindAgain(1);
}

bool frmChannel::FindAgain(int step) {
    editing->CommitOpen();
    if (findText.isEmpty()) {
        Find();
        return GetGrid().Row() >= 1;
    }
    // The filter's rule; only the rows shown are searched.
    const auto matches = [this](int c) {
        return RowShown(c) ? MatchedColumn(channels[size_t(c - 1)], findText, state.CurrentLanguage) : -1;
    };
    const int from = std::clamp(GetGrid().Row(), 1, kChannelCount);
    for (int n = 1; n <= kChannelCount; ++n) {
        const int c = (from - 1 + step * n + 2 * kChannelCount) % kChannelCount + 1;
        if (const int column = matches(c); column >= 0) {
            ChannelGrid->clearSelection();
            GetGrid().SetCurrent(c, column);
            ChannelGrid->setFocus();
            return true;
        }
    }
    if (state.statusMessage) {
        state.statusMessage(Tr(state.CurrentLanguage, /*% "No channel matches “%1”." */
                               QT_TRID_NOOP("no-channel-matches"))
                                .arg(findText));
        offsetShown = false;
    }
    return false;
}

void frmChannel::InsertChannelSet() {
    editing->CommitOpen();
    const int l = state.CurrentLanguage;
    QDialog dialog(this);
    dialog.setObjectName(QStringLiteral("ChannelSetDialog"));
    dialog.setWindowTitle(Tr(l, /*% "Insert Channel Set" */ QT_TRID_NOOP("insert-channel-set-title")));
    auto *layout = new QVBoxLayout(&dialog);
    auto *list = new QListWidget(&dialog);
    list->setObjectName(QStringLiteral("SetList"));
    for (const ChannelSet &set : ChannelSets()) {
        const auto count = int(SetChannels(set, state.bandPlan).size());
        auto *item = new QListWidgetItem(Tr(l, /*% "%1 (%2 channels)" */ QT_TRID_NOOP("channel-set-item"))
                                             .arg(set.description.In(l))
                                             .arg(count),
                                         list);
        item->setData(Qt::UserRole, QString::fromLatin1(set.key));
        // The calling frequencies follow the band plan: without one the set is empty.
        if (count == 0)
            item->setFlags(item->flags() & ~Qt::ItemIsEnabled);
    }
    list->setCurrentRow(0);
    list->setMinimumWidth(list->sizeHintForColumn(0) + 40);
    layout->addWidget(list);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    buttons->button(QDialogButtonBox::Ok)->setText(Tr(l, /*% "Insert" */ QT_TRID_NOOP("insert-button")));
    buttons->button(QDialogButtonBox::Cancel)->setText(Tr(l, /*% "Cancel" */ QT_TRID_NOOP("cancel-button")));
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    connect(list, &QListWidget::itemActivated, &dialog, &QDialog::accept);
    if (dialog.exec() != QDialog::Accepted || !list->currentItem() ||
        !(list->currentItem()->flags() & Qt::ItemIsEnabled))
        return;
    if (const ChannelSet *set = FindChannelSet(list->currentItem()->data(Qt::UserRole).toString()))
        InsertChannelSet(*set);
}

std::vector<int> frmChannel::InsertChannelSet(const ChannelSet &set) {
    editing->CommitOpen();
    const int l = state.CurrentLanguage;
    const std::vector<StockChannel> stock = SetChannels(set, state.bandPlan);
    const SetPlacement placement = PlaceSet(channels, stock, std::max(1, GetGrid().Row()), state.bands());
    Rearranged next = Unchanged(channels);
    next.channels = placement.channels;
    for (int c : placement.placed)
        createdRows[size_t(c - 1)] = false;
    Apply(next);
    // The set's channels are shown even where the filter hid the free rows they went into.
    for (int c : placement.placed)
        ChannelGrid->setRowHidden(c - 1, false);
    ShowCount();
    if (!placement.placed.empty()) {
        SelectRows(placement.placed);
        if (state.statusMessage) {
            state.statusMessage(Tr(l, /*% "%1 of %2 channels put in (channels %3-%4)." */
                                   QT_TRID_NOOP("set-channels-put-in"))
                                    .arg(placement.placed.size())
                                    .arg(stock.size())
                                    .arg(placement.placed.front())
                                    .arg(placement.placed.back()));
            offsetShown = false;
        }
    }
    if (!placement.leftOut.empty()) {
        QStringList lines;
        for (const SetPlacement::LeftOut &left : placement.leftOut)
            lines << left.why.Text(l);
        MessageRequest request;
        request.text =
            Tr(l, /*% "%1 of %2 channels put in; left out:" */ QT_TRID_NOOP("set-channels-left-out"))
                .arg(placement.placed.size())
                .arg(stock.size()) +
            QLatin1Char('\n') + lines.join(QLatin1Char('\n'));
        request.title = QStringLiteral("VELOR-T3");
        request.icon = AskIcon::Warning;
        Ask(state, this, request);
    }
    return placement.placed;
}

void frmChannel::EditProperties() {
    editing->CommitOpen();
    const int l = state.CurrentLanguage;
    std::vector<int> rows;
    for (int r : TargetRows())
        if (channels[size_t(r - 1)].inUse)
            rows.push_back(r);
    if (rows.empty()) {
        Ask(state, this,
            Tr(l, /*% "The selected rows hold no channel: type a receive frequency to make one." */
               QT_TRID_NOOP("channel-properties-no-channel")),
            QStringLiteral("VELOR-T3"), AskIcon::Information);
        return;
    }
    ChannelPropertiesDialog dialog(channels, rows, *editing, state.ToneNames, l, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    Rearranged next = Unchanged(channels);
    const std::vector<RefusedProperty> refused =
        ApplyProperties(next.channels, rows, dialog.Changes(), state.bands(), state.bandPlan);
    Apply(next); // one step
    if (!refused.empty())
        Ask(state, this, RefusedMessage(refused, l));
}

void frmChannel::ShowRowMenu(const QPoint &globalPos) {
    editing->CommitOpen();
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("RowMenu"));
    for (QAction *a : rowActions) {
        if (a)
            menu.addAction(a);
        else
            menu.addSeparator();
    }
    menu.exec(globalPos);
}

bool frmChannel::eventFilter(QObject *watched, QEvent *event) {
    // Esc in the grid (no cell open) clears a filter.
    if (watched == ChannelGrid && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape &&
        static_cast<QKeyEvent *>(event)->modifiers() == Qt::NoModifier && !editing->EditorOpen() &&
        FilterBar->Filter().Active()) {
        ClearFilter();
        return true;
    }
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->text() == QLatin1String("=") &&
        (watched == ChannelGrid || watched == CboChannel[0] || watched == CboChannel[0]->lineEdit()))
        return ToneBothWaysKey(watched);
    // A plain click on a cell of several selected rows keeps them selected, so that the list chosen
    // there goes to all of them.
    if (watched == ChannelGrid->viewport() && event->type() == QEvent::MouseButtonPress) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::LeftButton && mouse->modifiers() == Qt::NoModifier &&
            !editing->EditorOpen()) {
            const QModelIndex index = ChannelGrid->indexAt(mouse->position().toPoint());
            if (index.isValid() && SetsSeveral(index.row() + 1)) {
                ChannelGrid->selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
                ChannelGrid->setFocus(Qt::MouseFocusReason);
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

void frmChannel::closeEvent(QCloseEvent *event) {
    SaveData();
    event->accept();
}

} // namespace velor
