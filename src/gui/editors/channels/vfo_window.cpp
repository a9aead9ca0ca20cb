#include "gui/editors/channels/vfo_window.h"

#include "core/config/texts.h"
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
// Column widths in 1/1440 inch.
int WidthTwips(int column) {
    switch (column) {
    case 0:
        return 1200;
    case col::Tx:
        return 1100;
    case col::Name:
        return 1080;
    case col::ScramblerNo:
        return 1300;
    case col::Compander:
        return 1100;
    default:
        return 1000;
    }
}

// The VFO grid calls column 2 the offset and column 6 the offset direction; the rest as the channels.
QString Header(int g, int column, int l) {
    if (g == 0 && column == col::Tx)
        return Tr(l, /*% "Offset Freq" */ QT_TRID_NOOP("offset-freq"));
    if (g == 0 && column == col::Duplex)
        return Tr(l, /*% "Duplex" */ QT_TRID_NOOP("duplex"));
    return ColumnHeader(column, l);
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
            g == 0 ? 2 : 1, [this, g](int row) { return RecordView(g, row); }, GridCH[size_t(g)]);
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

    const auto visible = ColumnVisibility();
    const QFontMetrics metrics(table->horizontalHeader()->font());
    for (int c = 0; c < col::Count; ++c) {
        const bool shown = visible[size_t(c)] && c != col::Name && !(g == 1 && c == col::Duplex);
        grid.SetColWidth(c, FittedWidth(shown ? WidthTwips(c) / 20 : 0, table,
                                        {Header(g, c, 0), Header(g, c, 1)}, c <= col::Tx));
    }
    table->verticalHeader()->setDefaultSectionSize(metrics.height() + 8);
    // Keys that select tones never reach the editing rules; every other character is dropped.
    const auto toneKey = [](QChar, const KeyEdit &) { return QChar(); };
    ConfigureChannelEditing(*edit, EscRule::RestoreKeepOpen, toneKey, [this](int c) {
        const int l = state.CurrentLanguage;
        return c == col::Duplex ? flag::Direction(l).mid(0, 3) : ColumnItems(c, l);
    });
    edit->commit = [this, g](int row, int column, const QString &text, const QString &) {
        Commit(g, row, column, text);
    };
}

RowView frmVFO::RecordView(int g, int row) const {
    const int l = state.CurrentLanguage;
    const ChannelRecord &r = g == 1 ? static_cast<const ChannelRecord &>(call) : vfos[row == 1 ? 0 : 1];
    RowView view{RecordTexts(r, l), r.optSignal == OptSignal::None, {}};
    RowTexts &t = view.texts;
    t[col::Encode] = r.txTone.Text(l); // the offset column is no transmit frequency: Encode always shows
    if (g == 0)
        t[col::Duplex] = flag::Direction(l)[int(r.direction) & 3];
    view.marks[col::Rx] = OutsideBandsMark(r.rx, state.bands(), l);
    if (g == 1) // the VFOs' column 2 is an offset, the call channel's a frequency
        view.marks[col::Tx] = OutsideBandsMark(r.tx, state.bands(), l);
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
        for (int c = 0; c < col::Count; ++c)
            grid.SetTextMatrix(0, c, Header(g, c, l));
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
    ChannelRecord &r = RecordAt(g, row);
    const ChannelRecord before = r;
    const int l = state.CurrentLanguage;
    const int band = row == 1 ? 0 : 1;
    const int index = editing[size_t(g)]->ChosenIndex();
    switch (column) {
    case col::Rx:
    case col::Tx:
        if (text.isEmpty()) // an emptied frequency or offset keeps the old value
            return;
        if (g == 0 && column == col::Tx) {
            // An offset is fitted to the band's width and grid, never refused.
            r.tx = Freq::FromUnits(uint32_t(NormalizeUnits(ReadNumber(text), FreqMode::Offset, state.bands(),
                                                           band, Decimal{r.rx.LeadingUnits(), 5})));
        } else {
            const FrequencyEntry f = TypedFrequencyUnits(text, state.bands(), l);
            if (!f.units) { // outside both bands the old value stays
                if (state.statusMessage)
                    state.statusMessage(f.why);
                return;
            }
            (column == col::Rx ? r.rx : r.tx) = Freq::FromUnits(*f.units);
        }
        break;
    case col::Decode:
    case col::Encode:
        if (const auto tone = TypedTone(text, l))
            (column == col::Decode ? r.rxTone : r.txTone) = *tone;
        break;
    default:
        if (index < 0)
            return;
        if (g == 0 && column == col::Duplex)
            r.direction = Direction(index);
        else
            SetListValue(r, column, ItemValue(column, index));
        if (column == col::OptSignal)
            editing[size_t(g)]->GetGrid().SetCurrent(row, col::OptSignal);
        break;
    }
    if (r == before)
        return;
    StoreAll();
    models[size_t(g)]->RowChanged(row);
    emit configurationEdited();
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
