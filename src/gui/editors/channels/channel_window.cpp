#include "gui/editors/channels/channel_window.h"

#include "core/codeplug/bilingual.h"
#include "core/config/texts.h"
#include "gui/widgets/grid_editing.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QTableWidget>
#include <QVBoxLayout>

namespace velor {

namespace {
constexpr int kRows = 129;

// Column widths in points; hidden columns get 0.
constexpr std::array<int, col::Count> kWidths{25, 50, 50, 50, 50, 50, 50, 50, 50,
                                              50, 54, 65, 50, 55, 50, 50, 50, 50};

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

frmChannel::frmChannel(ProgramState &state, QWidget *parent) : QWidget(parent), state(state) {
    setObjectName(QStringLiteral("frmChannel"));
    state.OpenWindowFlags |= kChannelWindowLoaded;
    ChannelGrid = new QTableWidget(this);
    ChannelGrid->setObjectName(QStringLiteral("ChannelGrid"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(ChannelGrid);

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
    grid.SetSize(kRows, col::Count);
    editing = new GridEditing(grid, TxtChannel, CboChannel[1], CboChannel[0]);
    for (int c = 1; c < kRows; ++c)
        grid.SetTextMatrix(c, 0, QString::number(c));
    SetupColumns();
    grid.SetCurrent(1, 1);
    RefreshChannel();
}

frmChannel::~frmChannel() = default;

Grid &frmChannel::GetGrid() {
    return editing->GetGrid();
}

void frmChannel::SetupColumns() {
    Grid &grid = GetGrid();
    const auto visible = ColumnVisibility();
    const QFontMetrics metrics(ChannelGrid->horizontalHeader()->font());
    for (int c = 0; c < col::Count; ++c)
        grid.SetColWidth(c,
                         FittedWidth(visible[size_t(c)] ? kWidths[size_t(c)] : 0, ChannelGrid,
                                     {ColumnHeader(c, 0), ColumnHeader(c, 1)}, c == col::Rx || c == col::Tx));
    ChannelGrid->verticalHeader()->setDefaultSectionSize(metrics.height() + 8);
    ConfigureChannelEditing(*editing, EscRule::RestoreAndClose, ChannelToneKey,
                            [this](int column) { return ColumnItems(column, state.CurrentLanguage); });

    ColumnRules name;
    name.kind = EditorKind::Text;
    // A stored name may hold eight characters and opens whole; what the user types stays within six.
    name.maxLength = 8;
    name.openKey = NameOpenKey;
    name.editKey = [this](QChar typed, const QString &text, bool) {
        const qsizetype after = text.size() - TxtChannel->selectedText().size() + 1;
        return after <= std::max<qsizetype>(kTypedNameLength, text.size()) ? NameKey(typed) : QChar();
    };
    editing->SetColumn(col::Name, name);

    editing->commit = [this](int row, int column, const QString &text, const QString &) {
        Commit(row, column, text);
    };
    connect(ChannelGrid, &QTableWidget::currentCellChanged, this, [this](int row, int, int previous, int) {
        if (row != previous)
            ShowOffset(row + 1);
    });
}

void frmChannel::ShowChannel(int c) {
    const Channel &ch = channels[size_t(c - 1)];
    Grid &grid = GetGrid();
    if (!ch.inUse) {
        ShowRow(grid, c, RowTexts{}, true);
        return;
    }
    const int l = state.CurrentLanguage;
    RowTexts t = RecordTexts(ch, l);
    t[col::ScanAdd] = flag::YesNo(l)[ch.scanAdd ? 1 : 0];
    t[col::Name] = ch.NameText();
    if (createdRows[size_t(c - 1)])
        t[col::Option] = t[col::AutoResponse] = flag::OnOff(l)[0];
    ShowRow(grid, c, t, ch.optSignal == OptSignal::None);
}

void frmChannel::RefreshChannel() {
    editing->CommitOpen();
    const int l = state.CurrentLanguage;
    setWindowTitle(Tr(l, "Channel Information", "信道信息"));
    Grid &grid = GetGrid();
    for (int c = 0; c < col::Count; ++c)
        grid.SetTextMatrix(0, c, ColumnHeader(c, l));
    ChannelGrid->setCornerButtonEnabled(false);
    CboChannel[0]->setItemText(0, NoneText(l));
    grid.SetRedraw(false);
    ChannelGrid->blockSignals(true);
    createdRows.reset();
    // The working copy holds each channel as it will be written back, so that what is shown is what
    // is stored.
    for (int c = 1; c <= kChannelCount; ++c) {
        channels[size_t(c - 1)] = Channel::Load(state.image(), c).Normalized(state.plug.bands);
        ShowChannel(c);
    }
    ChannelGrid->blockSignals(false);
    grid.SetCurrent(1, 1);
    grid.SetRedraw(true);
}

bool frmChannel::Keep(int c, const Channel &ch) {
    const Channel kept = ch.Normalized(state.plug.bands);
    Channel &slot = channels[size_t(c - 1)];
    if (slot == kept)
        return false;
    slot = kept;
    if (kept.inUse)
        kept.Store(state.image(), c);
    else
        EraseChannel(state.image(), c); // the option row's reference to it goes too
    ShowChannel(c);
    return true;
}

Entry frmChannel::TypeCell(int c, int column, const QString &text) {
    Channel ch = channels[size_t(c - 1)];
    const bool wasEmpty = !ch.inUse;
    Entry entry =
        EnterChannelText(ch, column, text, state.plug.bands, state.CurrentLanguage, EntrySource::Typed);
    if (!entry.why.isEmpty() && state.statusMessage)
        state.statusMessage(entry.why);
    createdRows[size_t(c - 1)] = ch.inUse && (wasEmpty || createdRows[size_t(c - 1)]);
    if (entry.changed && Keep(c, ch))
        emit configurationEdited();
    return entry;
}

void frmChannel::Commit(int row, int column, const QString &text) {
    Grid &grid = GetGrid();
    Channel ch = channels[size_t(row - 1)];
    const bool wasEmpty = !ch.inUse;
    if (editing->ChosenIndex() >= 0) { // a list: its item by index
        const int index = editing->ChosenIndex();
        const bool set = column == col::ScanAdd ? (ch.scanAdd = index == 1, true)
                                                : SetListValue(ch, column, ItemValue(column, index));
        if (set && Keep(row, ch))
            emit configurationEdited();
        if (column == col::OptSignal)
            grid.SetCurrent(row, col::OptSignal);
        return;
    }
    const Entry entry = TypeCell(row, column, text);
    if (!entry.why.isEmpty() || !entry.changed)
        return;
    if (column == col::Rx && text.isEmpty())
        grid.SetCurrent(row, col::PttId); // the row was cleared
    else if (column == col::Rx && wasEmpty)
        grid.SetCurrent(row, col::Rx); // a new channel with defaults
    else if (column == col::Tx)
        ShowOffset(row);
}

void frmChannel::ShowOffset(int c) {
    if (c < 1 || c > kChannelCount || !state.statusMessage)
        return;
    const QString note = OffsetNote(channels[size_t(c - 1)], state.CurrentLanguage);
    if (!note.isEmpty())
        state.statusMessage(note);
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

void frmChannel::closeEvent(QCloseEvent *event) {
    SaveData();
    event->accept();
}

} // namespace velor
