#include "gui/editors/channels/vfo_window.h"

#include "core/codeplug/bilingual.h"
#include "core/config/texts.h"
#include "gui/widgets/grid_editing.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollBar>
#include <QTableWidget>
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
        return Tr(l, "Offset Freq", "频差");
    if (g == 0 && column == col::Duplex)
        return Tr(l, "Duplex", "异频");
    return ColumnHeader(column, l);
}

// The keys that select items in the VFO's tone list (handled by ToneListTyping).
bool SelectsTone(QChar typed) {
    return (typed.unicode() >= '0' && typed.unicode() <= '9') || typed == QLatin1Char('.') ||
           typed.toUpper() == QLatin1Char('D') || typed == QChar(u'\b');
}
} // namespace

frmVFO::frmVFO(ProgramState &state, QWidget *parent) : QWidget(parent), state(state) {
    setObjectName(QStringLiteral("frmVFO"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    for (int g = 0; g < 2; ++g) {
        GridCH[size_t(g)] = new QTableWidget(this);
        GridCH[size_t(g)]->setObjectName(QStringLiteral("GridCH(%1)").arg(g));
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

int frmVFO::RecordOf(int g, int row) const {
    if (g == 1)
        return kRecordCall;
    return row == 1 ? kRecordVfoA : kRecordVfoB;
}

void frmVFO::SetupGrid(int g) {
    QTableWidget *table = GridCH[size_t(g)];
    Grid grid(table);
    grid.SetSize(g == 0 ? 3 : 2, col::Count);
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
    const auto toneKey = [](QChar, const QString &) { return QChar(); };
    ConfigureChannelEditing(*edit, EscRule::RestoreKeepOpen, toneKey, [this](int c) {
        const int l = state.CurrentLanguage;
        return c == col::Duplex ? flag::Direction(l).mid(0, 3) : ColumnItems(c, l);
    });
    edit->commit = [this, g](int row, int column, const QString &text, const QString &) {
        Commit(g, row, column, text);
    };
}

void frmVFO::RefreshChannel() {
    for (GridEditing *e : editing)
        e->CommitOpen();
    const int l = state.CurrentLanguage;
    setWindowTitle(Tr(l, "VFO", "全频信道") + QStringLiteral("| Call"));
    CboChannel[0]->setItemText(0, NoneText(l));
    for (int g = 0; g < 2; ++g) {
        Grid &grid = editing[size_t(g)]->GetGrid();
        grid.SetRedraw(false);
        for (int c = 0; c < col::Count; ++c)
            grid.SetTextMatrix(0, c, Header(g, c, l));
        const int rows = g == 0 ? 2 : 1;
        for (int row = 1; row <= rows; ++row) {
            const int n = RecordOf(g, row);
            grid.SetTextMatrix(row, 0,
                               g == 1 ? QStringLiteral("Call")
                                      : Tr(l, "VFO", "全频信道") +
                                            (row == 1 ? QStringLiteral("-A") : QStringLiteral("-B")));
            RowTexts t = RecordTexts(state.image(), state.plug.bands, n, l);
            if (g == 0)
                t[col::Duplex] = flag::Direction(l)[GetRecordBits(state.image(), n, rec::kDirection)];
            for (int c = 1; c < col::Count; ++c)
                grid.SetTextMatrix(row, c, t[size_t(c)]);
            SetPttAvailability(grid, row, t[col::OptSignal] == NoneText(l), l);
        }
        grid.SetCurrent(1, 1);
        grid.SetRedraw(true);
    }
}

void frmVFO::Commit(int g, int row, int column, const QString &text) {
    Grid &grid = editing[size_t(g)]->GetGrid();
    const int l = state.CurrentLanguage;
    switch (column) {
    case col::Rx:
    case col::Tx:
        if (text.isEmpty()) // an emptied frequency or offset keeps the old value
            return;
        if (g == 0 && column == col::Tx)
            grid.SetTextMatrix(row, column,
                               NormalizeFreq(text, FreqMode::Offset, state.plug.bands, row == 1 ? 0 : 1,
                                             grid.TextMatrix(row, col::Rx)));
        else if (const auto frequency = TypedFrequency(text, state))
            grid.SetTextMatrix(row, column, *frequency); // outside both bands the old value stays
        return;
    default:
        CommitChoice(grid, row, column, text, l);
        return;
    }
}

void frmVFO::SaveData() {
    for (GridEditing *e : editing)
        e->CommitOpen();
    MemoryImage &image = state.image();
    const int l = state.CurrentLanguage;
    for (int g = 0; g < 2; ++g) {
        Grid &grid = editing[size_t(g)]->GetGrid();
        const int rows = g == 0 ? 2 : 1;
        for (int row = 1; row <= rows; ++row) {
            const int n = RecordOf(g, row);
            RowTexts t;
            for (int c = 1; c < col::Count; ++c)
                t[size_t(c)] = grid.TextMatrix(row, c);
            SetFreq(image, n, Side::Rx, t[col::Rx]);
            SetFreq(image, n, Side::Tx, t[col::Tx]);
            SetTone(image, n, Side::Rx, t[col::Decode], l);
            SetTone(image, n, Side::Tx, t[col::Encode], l);
            WriteRecordFlags(image, n, t, l);
            if (g == 0) {
                const QString &d = t[col::Duplex];
                SetRecordBits(image, n, rec::kDirection,
                              d == Tr(l, "Off", "关")    ? 0
                              : d == Tr(l, "Plus", "加") ? 1
                                                         : 2);
            }
        }
    }
}

void frmVFO::FitGridHeights() {
    // Fixed heights: the header and the data rows, plus the scroll bar only when the columns need it.
    for (QTableWidget *table : GridCH) {
        int contentWidth = table->verticalHeader()->width() + 2 * table->frameWidth();
        for (int c = 0; c < table->columnCount(); ++c)
            if (!table->isColumnHidden(c))
                contentWidth += table->columnWidth(c);
        const bool scroll = contentWidth > table->width();
        int height = table->horizontalHeader()->height() + 2 * table->frameWidth();
        for (int r = 0; r < table->rowCount(); ++r)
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
    QTableWidget *table = GridCH[0];
    width = table->verticalHeader()->width() + 6;
    for (int c = 0; c < table->columnCount(); ++c)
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
