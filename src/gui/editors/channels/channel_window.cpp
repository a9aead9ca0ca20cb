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
constexpr int kTypedNameLength = 6; // a name is typed with at most six characters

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

// Space and 0x29-0x7B without the comma, point, slash and 0x3A-0x40; lower case made upper case.
QChar NameKey(QChar typed) {
    const char16_t u = typed.unicode();
    if (u == ' ')
        return typed;
    if (u < 0x29 || u > 0x7B || u == 0x2C || u == 0x2E || u == 0x2F || (u >= 0x3A && u <= 0x40))
        return QChar();
    return (u >= 'a' && u <= 'z') ? typed.toUpper() : typed;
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

    editing->commit = [this](int row, int column, const QString &text, const QString &old) {
        Commit(row, column, text, old);
    };
}

void frmChannel::ClearRow(int c) {
    Grid &grid = GetGrid();
    grid.SetCellDisabled(c, col::PttId, false);
    for (int column = 1; column < col::Count; ++column)
        grid.SetTextMatrix(c, column, QString());
}

void frmChannel::LoadRow(int c) {
    const MemoryImage &image = state.image();
    if (!GetChannelUsed(image, c)) {
        ClearRow(c);
        return;
    }
    const int l = state.CurrentLanguage;
    RowTexts t = RecordTexts(image, state.plug.bands, c, l);
    t[col::ScanAdd] = flag::YesNo(l)[GetScanAdd(image, c) ? 1 : 0];
    t[col::Name] = GetChannelName(image, c);
    Grid &grid = GetGrid();
    for (int column = 1; column < col::Count; ++column)
        grid.SetTextMatrix(c, column, t[size_t(column)]);
    SetPttAvailability(GetGrid(), c, t[col::OptSignal] == NoneText(l), l);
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
    for (int c = 1; c < kRows; ++c)
        LoadRow(c);
    ChannelGrid->blockSignals(false);
    grid.SetCurrent(1, 1);
    grid.SetRedraw(true);
}

void frmChannel::FillDefaults(int c, const QString &frequency) {
    const int l = state.CurrentLanguage;
    Grid &grid = GetGrid();
    grid.SetRedraw(false);
    grid.SetTextMatrix(c, col::Tx, frequency);
    grid.SetTextMatrix(c, col::Decode, NoneText(l));
    grid.SetTextMatrix(c, col::Encode, NoneText(l));
    grid.SetTextMatrix(c, col::Power, Tr(l, "High", "高"));
    grid.SetTextMatrix(c, col::ScanAdd, Tr(l, "Yes", "是"));
    grid.SetTextMatrix(c, col::Bandwidth, Tr(l, "Wide", "宽带"));
    for (int column :
         {col::Bcl, col::PttId, col::Vox, col::Compander, col::Option, col::Scrambler, col::AutoResponse})
        grid.SetTextMatrix(c, column, Tr(l, "Off", "关"));
    grid.SetTextMatrix(c, col::Name, QString());
    grid.SetTextMatrix(c, col::ScramblerNo, QStringLiteral("1"));
    grid.SetTextMatrix(c, col::OptSignal, NoneText(l));
    grid.SetCellDisabled(c, col::PttId, false);
    grid.SetRedraw(true);
}

void frmChannel::Commit(int row, int column, const QString &text, const QString &) {
    Grid &grid = GetGrid();
    const int l = state.CurrentLanguage;
    switch (column) {
    case col::Rx: {
        if (text.isEmpty()) { // the channel is deleted
            grid.SetRedraw(false);
            ClearRow(row);
            grid.SetRedraw(true);
            grid.SetCurrent(row, col::PttId);
            return;
        }
        const auto frequency = TypedFrequency(text, state);
        if (!frequency) // outside both bands: the cell keeps its old value
            return;
        grid.SetTextMatrix(row, col::Rx, *frequency);
        if (!grid.TextMatrix(row, col::Decode).isEmpty())
            return;
        FillDefaults(row, *frequency);
        grid.SetCurrent(row, col::Rx);
        return;
    }
    case col::Tx:
        if (text.isEmpty()) {
            grid.SetTextMatrix(row, col::Tx, QString());
            grid.SetTextMatrix(row, col::Encode, QString());
            return;
        }
        if (const auto frequency = TypedFrequency(text, state)) {
            grid.SetTextMatrix(row, col::Tx, *frequency);
            if (grid.TextMatrix(row, col::Encode).isEmpty())
                grid.SetTextMatrix(row, col::Encode, NoneText(l));
        } // outside both bands: the cell keeps its old value
        return;
    case col::Name:
        grid.SetTextMatrix(row, col::Name, text.leftJustified(kTypedNameLength, QLatin1Char(' ')));
        return;
    default:
        CommitChoice(grid, row, column, text, l);
        return;
    }
}

bool frmChannel::ChannelInUse(int channel) {
    return !GetGrid().TextMatrix(channel, col::Rx).isEmpty();
}

void frmChannel::SaveData() {
    editing->CommitOpen();
    MemoryImage &image = state.image();
    const int l = state.CurrentLanguage;
    Grid &grid = GetGrid();
    for (int c = 1; c < kRows; ++c) {
        RowTexts t;
        for (int column = 1; column < col::Count; ++column)
            t[size_t(column)] = grid.TextMatrix(c, column);
        const Decimal rx = ReadNumber(t[col::Rx]);
        const int address = RecordAddress(c);
        if (rx.num != 0) {
            SetChannelUsed(image, c, true);
            SetFreq(image, c, Side::Rx, t[col::Rx]);
            SetFreq(image, c, Side::Tx, t[col::Tx]);
            SetTone(image, c, Side::Rx, t[col::Decode], l);
            SetTone(image, c, Side::Tx, t[col::Encode], l);
            WriteRecordFlags(image, c, t, l);
            SetRecordBits(image, c, rec::kDirection, 0);
            SetScanAdd(image, c, t[col::ScanAdd] == Tr(l, "Yes", "是"));
            SetChannelName(image, c, t[col::Name].left(8));
        } else {
            for (int i = 0; i < kRowSize; ++i)
                image[address + i] = 0xFF;
            SetChannelUsed(image, c, false);
            SetScanAdd(image, c, false);
            SetChannelName(image, c, QString());
            // The option row keeps a reference to one channel; it goes when that channel goes.
            if (image[kChannelReference] == c - 1)
                image[kChannelReference] = 0xFF;
        }
    }
}

void frmChannel::closeEvent(QCloseEvent *event) {
    SaveData();
    event->accept();
}

} // namespace velor
