#include "gui/editors/settings/fm_radio_window.h"

#include "core/codeplug/decimal.h"
#include "core/codeplug/fm_radio.h"
#include "core/config/texts.h"
#include "gui/widgets/dialog_keys.h"
#include "gui/widgets/grid_editing.h"
#include "gui/widgets/text_size.h"
#include "gui/widgets/ui_services.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace velor {

namespace {
// "0.00": MHz with two decimals, from 10 Hz units.
QString FormatMHz(int64_t units) {
    const int64_t hundredths = static_cast<int64_t>(RoundDiv(units, 1000));
    return QStringLiteral("%1.%2").arg(hundredths / 100).arg(hundredths % 100, 2, 10, QLatin1Char('0'));
}

// The band's lower limit as a plain number: 87.5, 76 or 65.
QString PlainMHz(uint32_t units) {
    QString text = FormatMHz(units);
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    return text;
}

// The frequency field of a cell's text: empty for an empty cell.
Freq CellFreq(const QString &text) {
    if (text.isEmpty())
        return Freq{};
    const Decimal d = ReadNumber(text);
    const __int128 units = RoundDiv(d.num * 100000, Pow10(d.scale));
    return Freq::FromUnits(static_cast<uint32_t>(std::min<__int128>(units, Freq::kMaxUnits)));
}
} // namespace

frmRadio::frmRadio(ProgramState &programState, QWidget *parent) : QDialog(parent), state(programState) {
    setObjectName(QStringLiteral("frmRadio"));
    SetFixedDialogFlags(this);
    const int l = state.CurrentLanguage;
    setWindowTitle(Tr(l, /*% "Radio" */ QT_TRID_NOOP("radio")));

    auto *gridFrame = new QGroupBox(Tr(l, /*% "Radio CH" */ QT_TRID_NOOP("radio-ch")), this);
    MSRadioGrid = new QTableWidget(gridFrame);
    MSRadioGrid->setObjectName(QStringLiteral("MSRadioGrid"));
    txtRadio = CellTextEditor(MSRadioGrid, QStringLiteral("txtRadio"));
    Grid grid(MSRadioGrid);
    grid.SetSize(12, 2);
    editing = new GridEditing(grid, txtRadio, nullptr, nullptr);
    grid.SetColWidth(0, 40);
    grid.SetColWidth(1, 140);
    MSRadioGrid->horizontalHeader()->setStretchLastSection(true);
    MSRadioGrid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    MSRadioGrid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    MSRadioGrid->setFixedSize(MSRadioGrid->verticalHeader()->width() + ScaledPixels(260),
                              MSRadioGrid->horizontalHeader()->sizeHint().height() +
                                  11 * MSRadioGrid->verticalHeader()->defaultSectionSize() +
                                  2 * MSRadioGrid->frameWidth());
    grid.SetTextMatrix(0, 0, GetText(l, 1239));
    grid.SetTextMatrix(0, 1, GetText(l, 1206) + QStringLiteral("(MHz)"));
    grid.SetTextMatrix(1, 0, GetText(l, 1245));
    for (int c = 0; c < 10; ++c)
        grid.SetTextMatrix(c + 2, 0, QString::number(c));
    // The row captions widen their column when a translation needs more room; the grid grows with it.
    QHeaderView *captions = MSRadioGrid->verticalHeader();
    if (captions->sizeHint().width() > captions->width()) {
        const int wider = captions->sizeHint().width() - captions->width();
        captions->setFixedWidth(captions->sizeHint().width());
        MSRadioGrid->setFixedWidth(MSRadioGrid->width() + wider);
    }
    MSRadioGrid->setCornerButtonEnabled(false);
    auto *gridLayout = new QVBoxLayout(gridFrame);
    gridLayout->addWidget(MSRadioGrid);

    ColumnRules frequency;
    frequency.kind = EditorKind::Text;
    frequency.openKey = [](QChar c) { return c.isDigit() && c.unicode() < 128 ? c : QChar(); };
    frequency.editKey = [](QChar c, const KeyEdit &edit) {
        // Digits and one point at most: a second point would leave a value other than the one typed.
        const bool key = (c.isDigit() && c.unicode() < 128) || c == QLatin1Char('.');
        return key && edit.After(c).count(QLatin1Char('.')) <= 1 ? c : QChar();
    };
    frequency.esc = EscRule::RestoreKeepOpen;
    editing->SetColumn(1, frequency);
    editing->enterOpens = false;
    editing->nextCell = [](int row, int col, EnterMove) {
        return std::make_pair(std::min(row + 1, 11), col);
    };
    editing->commit = [this](int row, int col, const QString &text, const QString &) {
        editing->GetGrid().SetTextMatrix(row, col, NormalizeEntry(text));
    };

    auto *setup = new QGroupBox(Tr(l, /*% "Radio Setup" */ QT_TRID_NOOP("radio-setup")), this);
    auto *setupGrid = new QGridLayout(setup);
    const auto addList = [&](int i, const QString &label, const QStringList &items) {
        lblRadio[size_t(i)] = new QLabel(label, setup);
        lblRadio[size_t(i)]->setObjectName(QStringLiteral("lblRadio(%1)").arg(i));
        CboRadio[size_t(i)] = new QComboBox(setup);
        CboRadio[size_t(i)]->setObjectName(QStringLiteral("CboRadio(%1)").arg(i));
        CboRadio[size_t(i)]->addItems(items);
        setupGrid->addWidget(lblRadio[size_t(i)], i, 0);
        setupGrid->addWidget(CboRadio[size_t(i)], i, 1);
    };
    // Lists 0, 1, 3 and 4 edit the fields of their rows; list 2 (long tone) is kept from the radio's
    // layout without a field.
    for (int i : {0, 1, 2, 3, 4}) {
        const auto *row = FieldOfControl(FmRadio::Table(), QStringLiteral("CboRadio(%1)").arg(i));
        if (row)
            addList(i, row->caption.In(l), ItemTexts(row->Rule(), l));
        else
            addList(i, GetText(l, 1656), {GetText(l, 1101), GetText(l, 1100)});
        if (!row || row->hidden) { // never shown
            lblRadio[size_t(i)]->hide();
            CboRadio[size_t(i)]->hide();
        }
    }
    auto *longTone = new QGroupBox(GetText(l, 1656), setup);
    auto *toneLayout = new QHBoxLayout(longTone);
    toneLayout->addWidget(new QRadioButton(GetText(l, 1101), longTone));
    toneLayout->addWidget(new QRadioButton(GetText(l, 1100), longTone));
    longTone->hide();

    cmdOK = new QPushButton(GetText(l, 1102), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdCancel = new QPushButton(GetText(l, 1103), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdOK->setAutoDefault(false);
    cmdCancel->setAutoDefault(false);
    auto *buttons = new QVBoxLayout;
    buttons->addWidget(setup);
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    auto *layout = new QHBoxLayout(this);
    layout->addWidget(gridFrame);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    EnterMovesFocus(setup);
    connect(cmdOK, &QPushButton::clicked, this, [this] {
        Save();
        accept();
    });
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    DialogButtonKeys(this, nullptr); // Esc is no Cancel here
    Load();
}

void frmRadio::Load() {
    loaded = FmRadio::Load(state.image());
    for (const Field<FmRadio> &row : FmRadio::Table())
        Combo(row).setCurrentIndex(ItemIndex(row.Rule(), row.value.get(loaded)));
    // The current channel: a stored 10 has no item and is kept as it is, a larger value shows channel 1.
    if (loaded.currentChannel > 10)
        CboRadio[1]->setCurrentIndex(0);

    Grid &grid = editing->GetGrid();
    const auto vfo = loaded.vfo.Units();
    grid.SetTextMatrix(1, 1, vfo ? FormatMHz(*vfo) : PlainMHz(kFmBands[loaded.band].lower));
    for (int c = 0; c < fm::kPresetCount; ++c) {
        const auto preset = loaded.presets[size_t(c)].Units();
        grid.SetTextMatrix(c + 2, 1, preset ? FormatMHz(*preset) : QString());
    }
    grid.SetCurrent(1, 1);
}

QComboBox &frmRadio::Combo(const Field<FmRadio> &row) const {
    return *findChild<QComboBox *>(QLatin1String(row.control));
}

QString frmRadio::NormalizeEntry(const QString &text) const {
    if (text.isEmpty())
        return QString();
    const auto [lower, upper] = kFmBands[size_t(std::max(0, CboRadio[3]->currentIndex()))];
    const Decimal f = ReadNumber(text);
    const __int128 scaled = f.num * 100000; // units * 10^scale
    const __int128 unit = Pow10(f.scale);
    int64_t units;
    if (scaled > __int128(upper) * unit)
        units = upper;
    else if (scaled < __int128(lower) * unit)
        units = lower;
    else // to the nearest 10 Hz, then down to a multiple of 0.05 MHz
        units = static_cast<int64_t>(RoundDiv(scaled, unit)) / 5000 * 5000;
    return FormatMHz(units);
}

void frmRadio::Save() {
    editing->CommitOpen();
    FmRadio f = loaded;
    // A list without a selection keeps its value.
    for (const Field<FmRadio> &row : FmRadio::Table())
        if (Combo(row).currentIndex() >= 0)
            row.value.set(f, ValueAt(row.Rule(), Combo(row).currentIndex()));
    Grid &grid = editing->GetGrid();
    f.vfo = CellFreq(grid.TextMatrix(1, 1));
    for (int c = 0; c < fm::kPresetCount; ++c)
        f.presets[size_t(c)] = CellFreq(grid.TextMatrix(c + 2, 1));
    f.Store(state.image());
}

} // namespace velor
