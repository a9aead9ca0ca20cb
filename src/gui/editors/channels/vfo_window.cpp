#include "gui/editors/channels/vfo_window.h"

#include "core/i18n/tr.h"
#include "gui/editors/channels/record_table_model.h"
#include "gui/widgets/grid_editing.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollBar>
#include <QTableView>
#include <QVBoxLayout>

namespace velor {

namespace {
// The columns of a grid: VFO A and B, or the call channel.
std::span<const ChannelColumn> ColumnsOf(int g) {
    return g == 0 ? VfoColumns() : CallColumns();
}

// The keys that select items in the VFO's tone list (handled by ToneListTyping).
bool SelectsTone(QChar typed) {
    return (typed.unicode() >= '0' && typed.unicode() <= '9') || typed == QLatin1Char('.') ||
           typed.toUpper() == QLatin1Char('D') || typed == QChar(u'\b');
}
} // namespace

frmVFO::frmVFO(ProgramState &state, QWidget *parent) : ChildEditor(parent), state(state) {
    setObjectName(QStringLiteral("frmVFO"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    for (int g = 0; g < 2; ++g) {
        GridCH[size_t(g)] = new QTableView(this);
        GridCH[size_t(g)]->setObjectName(QStringLiteral("GridCH(%1)").arg(g));
        // VFO A and B in the first grid, the call channel in the second; rows made from their values.
        models[size_t(g)] = new RecordTableModel(
            g == 0 ? 2 : 1, ColumnsOf(g), [this, g](int row) { return RecordView(g, row); },
            [this, g](int row, int column, const QVariant &value) { return EditCell(g, row, column, value); },
            GridCH[size_t(g)]);
        GridCH[size_t(g)]->setModel(models[size_t(g)]);
        GridCH[size_t(g)]->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        layout->addWidget(GridCH[size_t(g)]);
    }
    layout->addStretch();
    TxtChannel = new QLineEdit(this);
    TxtChannel->setObjectName(QStringLiteral("TxtChannel"));
    TxtChannel->setFrame(false);
    TxtChannel->setAlignment(Qt::AlignCenter);
    for (int i = 0; i < 2; ++i) {
        CboChannel[size_t(i)] = new QComboBox(this);
        CboChannel[size_t(i)]->setObjectName(QStringLiteral("CboChannel(%1)").arg(i));
    }
    // The tone editor is a drop-down list: typing selects its items, nothing else can be entered.
    CboChannel[0]->addItems(state.ToneNames);
    CboChannel[0]->setMaxVisibleItems(16);
    for (int g = 0; g < 2; ++g)
        SetupGrid(g);
    CboChannel[0]->installEventFilter(this); // after the grids' editing, so it sees the keys first
    RefreshChannel();
    FitGridHeights();
}

frmVFO::~frmVFO() = default;

ChannelRecord &frmVFO::RecordAt(int g, int row) {
    if (g == 1)
        return call;
    return vfos[row == 1 ? 0 : 1];
}

void frmVFO::SetupGrid(int g) {
    QTableView *table = GridCH[size_t(g)];
    Grid grid(table);
    auto *edit = new GridEditing(grid, TxtChannel, CboChannel[1], CboChannel[0]);
    editing[size_t(g)] = edit;

    SetupColumnWidths(grid, ColumnsOf(g));
    const QFontMetrics metrics(table->horizontalHeader()->font());
    table->verticalHeader()->setDefaultSectionSize(metrics.height() + 8);
    // Keys that select tones never reach the editing rules; every other character is dropped.
    const auto toneKey = [](QChar, const KeyEdit &) { return QChar(); };
    ConfigureChannelEditing(*edit, ColumnsOf(g), EscRule::RestoreKeepOpen, toneKey,
                            [this] { return state.CurrentLanguage; });
    edit->commit = [this, g](int row, int column, const QString &text, const QString &) {
        Commit(g, row, column, text);
    };
}

RowView frmVFO::RecordView(int g, int row) const {
    const int l = state.CurrentLanguage;
    const ChannelRecord &r = g == 1 ? static_cast<const ChannelRecord &>(call) : vfos[row == 1 ? 0 : 1];
    const Channel shown = AsChannel(r);
    RowView view{CellTexts(ColumnsOf(g), shown, l), r.optSignal == OptSignal::None, {}};
    // Frequencies stored outside the bands are marked; the VFOs' column 2 is an offset.
    for (const ChannelColumn &c : ColumnsOf(g))
        if (c.kind == CellKind::Frequency)
            view.marks[size_t(c.id)] = OutsideBandsMark(c.id == col::Rx ? r.rx : r.tx, state.bands(), l);
    return view;
}

void frmVFO::RefreshChannel() {
    for (GridEditing *e : editing)
        e->CommitOpen();
    const int l = state.CurrentLanguage;
    setWindowTitle(Tr(l, /*% "VFO" */ QT_TRID_NOOP("vfo")) +
                   Tr(l, /*% "| Call" */ QT_TRID_NOOP("vfo-call-suffix")));
    CboChannel[0]->setItemText(0, NoneText(l));
    // The working copy holds the records as they will be written back; their frequencies as stored.
    for (int band = 0; band < 2; ++band)
        vfos[size_t(band)] = VfoRecord::Load(state.image(), band).Normalized();
    call = CallChannel::Load(state.image()).Normalized();
    for (int g = 0; g < 2; ++g) {
        Grid &grid = editing[size_t(g)]->GetGrid();
        for (const ChannelColumn &c : ColumnsOf(g))
            grid.SetTextMatrix(0, c.id, ColumnHeader(c, l));
        const int rows = g == 0 ? 2 : 1;
        for (int row = 1; row <= rows; ++row) {
            grid.SetTextMatrix(row, 0,
                               g == 1 ? Tr(l, /*% "Call" */ QT_TRID_NOOP("call-row"))
                                      : Tr(l, /*% "VFO" */ QT_TRID_NOOP("vfo")) +
                                            (row == 1 ? QStringLiteral("-A") : QStringLiteral("-B")));
        }
        models[size_t(g)]->AllChanged();
        WidenToHeaders(grid.Table());
        grid.SetCurrent(1, 1);
    }
}

void frmVFO::Commit(int g, int row, int column, const QString &text) {
    const int index = editing[size_t(g)]->ChosenIndex();
    if (index >= 0) { // a list: its item's stored value
        if (const auto value = OfferedValue(ColumnsOf(g)[size_t(column)], index))
            EditCell(g, row, column, *value);
        if (column == col::OptSignal)
            editing[size_t(g)]->GetGrid().SetCurrent(row, col::OptSignal);
        return;
    }
    EditCell(g, row, column, text);
}

bool frmVFO::EditCell(int g, int row, int column, const QVariant &value) {
    ChannelRecord &r = RecordAt(g, row);
    Channel ch = AsChannel(r);
    const ChannelColumn &c = ColumnsOf(g)[size_t(column)];
    const int band = row == 1 ? 0 : 1;
    if (value.typeId() == QMetaType::Int) {
        if (!SetValue(c, ch, value.toInt()))
            return false;
    } else {
        const QString text = value.toString();
        switch (c.kind) {
        case CellKind::Frequency:
        case CellKind::Offset: {
            if (text.isEmpty()) // an emptied frequency or offset keeps the old value
                return false;
            if (c.kind == CellKind::Offset) {
                // An offset is fitted to the band's width and grid, never refused.
                ch.tx =
                    Freq::FromUnits(uint32_t(NormalizeUnits(ReadNumber(text), FreqMode::Offset, state.bands(),
                                                            band, Decimal{ch.rx.LeadingUnits(), 5})));
                break;
            }
            const FrequencyEntry f = TypedFrequencyUnits(text, state.bands());
            if (!f.units) { // outside both bands the old value stays
                if (state.statusMessage)
                    state.statusMessage(f.why.Text(state.CurrentLanguage));
                return false;
            }
            (column == col::Rx ? ch.rx : ch.tx) = Freq::FromUnits(*f.units);
            break;
        }
        case CellKind::Tone: {
            const ToneEntry tone = EnterTone(text);
            if (!tone.tone)
                return false;
            (column == col::Decode ? ch.rxTone : ch.txTone) = *tone.tone;
            break;
        }
        default: {
            const auto chosen = ValueOfText(c, text);
            if (!chosen || !SetValue(c, ch, *chosen))
                return false;
            break;
        }
        }
    }
    const ChannelRecord before = r;
    ChannelRecordOf(ch, r);
    if (r == before)
        return true;
    StoreAll();
    models[size_t(g)]->RowChanged(row);
    emit configurationEdited();
    return true;
}

bool frmVFO::StoreAll() {
    // The records were normalised when loaded and every edit applies its own typing rule (an offset
    // fitted to the band is stored as shown), so they are stored as they are.
    const MemoryImage before = state.image();
    for (int band = 0; band < 2; ++band)
        vfos[size_t(band)].Store(state.image(), band);
    call.Store(state.image());
    return !(state.image() == before);
}

void frmVFO::SaveData() {
    for (GridEditing *e : editing)
        e->CommitOpen();
    StoreAll();
}

void frmVFO::FitGridHeights() {
    // Fixed heights: the header and the data rows, plus the scroll bar only when the columns need it.
    for (QTableView *table : GridCH) {
        int contentWidth = table->verticalHeader()->width() + 2 * table->frameWidth();
        for (int c = 0; c < table->model()->columnCount(); ++c)
            if (!table->isColumnHidden(c))
                contentWidth += table->columnWidth(c);
        const bool scroll = contentWidth > table->width();
        int height = table->horizontalHeader()->height() + 2 * table->frameWidth();
        for (int r = 0; r < table->model()->rowCount(); ++r)
            height += table->rowHeight(r);
        if (scroll)
            height += table->horizontalScrollBar()->sizeHint().height();
        table->setFixedHeight(height);
    }
}

void frmVFO::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    FitGridHeights();
}

QSize frmVFO::sizeHint() const {
    int width = 0;
    QTableView *table = GridCH[0];
    width = table->verticalHeader()->width() + 6;
    for (int c = 0; c < table->model()->columnCount(); ++c)
        if (!table->isColumnHidden(c))
            width += table->columnWidth(c);
    return QSize(width + 24, GridCH[0]->height() + GridCH[1]->height() + 24);
}

bool frmVFO::eventFilter(QObject *watched, QEvent *event) {
    QComboBox *tones = CboChannel[0];
    if (watched != tones)
        return QWidget::eventFilter(watched, event);
    if (event->type() == QEvent::Show)
        toneTyping.Start(tones->currentIndex());
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    if (key->key() == Qt::Key_Escape)
        toneTyping.Forget();
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    const QChar typed = key->key() == Qt::Key_Backspace ? QChar(u'\b')
                        : key->text().size() == 1       ? key->text()[0]
                                                        : QChar();
    if (typed.isNull() || !SelectsTone(typed))
        return false;
    QStringList items;
    for (int i = 0; i < tones->count(); ++i)
        items << tones->itemText(i);
    if (const auto index = toneTyping.Key(items, tones->currentIndex(), typed))
        tones->setCurrentIndex(*index);
    return true;
}

void frmVFO::closeEvent(QCloseEvent *event) {
    SaveData();
    event->accept();
}

} // namespace velor
