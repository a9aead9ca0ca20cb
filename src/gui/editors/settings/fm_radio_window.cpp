#include "gui/editors/settings/fm_radio_window.h"

#include "core/codeplug/decimal.h"
#include "core/config/texts.h"
#include "gui/widgets/dialog_keys.h"
#include "gui/widgets/grid_editing.h"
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
constexpr int kCurrentChannel = 0x0C90;
constexpr Bits kWorkMode{0x0C91, 0, 1};
constexpr Bits kBand{0x0C91, 1, 2};
constexpr Bits kStep{0x0C91, 4, 1};
constexpr int kVfoRecord = 0x0C94;
constexpr int kPresets = 0x0C98; // 10 records of 4 bytes

// Band limits in 10 Hz units.
constexpr std::array<std::pair<int, int>, 4> kFmBands{
    {{8750000, 10800000}, {7600000, 9100000}, {7600000, 10800000}, {6500000, 7600000}}};

// Four bytes of eight BCD digits in 10 Hz units; -1 when any digit is not decimal (an empty record).
int64_t ReadRecord(const MemoryImage &image, int address) {
    int64_t value = 0;
    for (int i = 0; i < 4; ++i) {
        const uint8_t b = image[address + i];
        if ((b >> 4) > 9 || (b & 0x0F) > 9)
            return -1;
        value = value * 100 + (b >> 4) * 10 + (b & 0x0F);
    }
    return value;
}

void WriteRecord(MemoryImage &image, int address, int64_t units) {
    if (units < 0) {
        image.Write(address, {0xFF, 0xFF, 0xFF, 0xFF});
        return;
    }
    units = std::min<int64_t>(units, 99999999);
    for (int i = 3; i >= 0; --i) {
        const int two = int(units % 100);
        image[address + i] = static_cast<uint8_t>((two / 10) * 16 + two % 10);
        units /= 100;
    }
}

// "0.00": MHz with two decimals, from 10 Hz units.
QString FormatMHz(int64_t units) {
    const int64_t hundredths = static_cast<int64_t>(RoundDiv(units, 1000));
    return QStringLiteral("%1.%2").arg(hundredths / 100).arg(hundredths % 100, 2, 10, QLatin1Char('0'));
}

// The band's lower limit as a plain number: 87.5, 76 or 65.
QString PlainMHz(int units) {
    QString text = FormatMHz(units);
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    return text;
}

int64_t CellUnits(const QString &text) {
    if (text.isEmpty())
        return -1;
    const Decimal d = ReadNumber(text);
    return static_cast<int64_t>(RoundDiv(d.num * 100000, Pow10(d.scale)));
}
} // namespace

frmRadio::frmRadio(ProgramState &programState, QWidget *parent) : QDialog(parent), state(programState) {
    setObjectName(QStringLiteral("frmRadio"));
    SetFixedDialogFlags(this);
    const int l = state.CurrentLanguage;
    setWindowTitle(Tr(l, "Radio", "收音机"));

    auto *gridFrame = new QGroupBox(Tr(l, "Radio CH", "收音机信道"), this);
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
    MSRadioGrid->setFixedSize(MSRadioGrid->verticalHeader()->width() + 260,
                              MSRadioGrid->horizontalHeader()->sizeHint().height() +
                                  11 * MSRadioGrid->verticalHeader()->defaultSectionSize() +
                                  2 * MSRadioGrid->frameWidth());
    grid.SetTextMatrix(0, 1, GetText(l, 1206) + QStringLiteral("(MHz)"));
    grid.SetTextMatrix(1, 0, GetText(l, 1245));
    for (int c = 0; c < 10; ++c)
        grid.SetTextMatrix(c + 2, 0, QString::number(c));
    MSRadioGrid->setCornerButtonEnabled(false);
    auto *gridLayout = new QVBoxLayout(gridFrame);
    gridLayout->addWidget(MSRadioGrid);

    ColumnRules frequency;
    frequency.kind = EditorKind::Text;
    frequency.openKey = [](QChar c) { return c.isDigit() && c.unicode() < 128 ? c : QChar(); };
    frequency.editKey = [](QChar c, const QString &, bool) {
        return (c.isDigit() && c.unicode() < 128) || c == QLatin1Char('.') ? c : QChar();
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

    auto *setup = new QGroupBox(Tr(l, "Radio Setup", "收音机设置"), this);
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
    QStringList channels;
    for (int c = 1; c <= 10; ++c)
        channels << QString::number(c);
    addList(0, Tr(l, "Work Mode", "工作模式"), {Tr(l, "VFO", "全频"), Tr(l, "MR", "信道")});
    addList(1, Tr(l, "Current CH.", "当前信道"), channels);
    addList(2, GetText(l, 1656), {GetText(l, 1101), GetText(l, 1100)});
    addList(3, Tr(l, "Band", "频段"),
            {QStringLiteral("87.5~108.0MHz"), QStringLiteral("76.0~91.0MHz"), QStringLiteral("76.0~108.0MHz"),
             QStringLiteral("65.0~76.0MHz")});
    addList(4, Tr(l, "Step", "步进"), {QStringLiteral("100K"), QStringLiteral("50K")});
    for (int i : {0, 1, 2}) { // kept from the radio's layout, never shown
        lblRadio[size_t(i)]->hide();
        CboRadio[size_t(i)]->hide();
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
    const MemoryImage &image = state.image();
    CboRadio[0]->setCurrentIndex(kWorkMode.Get(image));
    loadedCurrentChannel = image[kCurrentChannel];
    // Channels 1-10 are the values 0-9; a stored 10 has no item and is kept as it is.
    CboRadio[1]->setCurrentIndex(loadedCurrentChannel <= 9 ? loadedCurrentChannel
                                                           : (loadedCurrentChannel == 10 ? -1 : 0));
    CboRadio[3]->setCurrentIndex(kBand.Get(image));
    CboRadio[4]->setCurrentIndex(kStep.Get(image));

    Grid &grid = editing->GetGrid();
    const int64_t vfo = ReadRecord(image, kVfoRecord);
    grid.SetTextMatrix(
        1, 1, vfo >= 0 ? FormatMHz(vfo) : PlainMHz(kFmBands[size_t(CboRadio[3]->currentIndex())].first));
    for (int c = 0; c < 10; ++c) {
        const int64_t preset = ReadRecord(image, kPresets + 4 * c);
        grid.SetTextMatrix(c + 2, 1, preset >= 0 ? FormatMHz(preset) : QString());
    }
    grid.SetCurrent(1, 1);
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
    MemoryImage &image = state.image();
    kWorkMode.Set(image, std::max(0, CboRadio[0]->currentIndex()));
    kBand.Set(image, std::max(0, CboRadio[3]->currentIndex()));
    kStep.Set(image, std::max(0, CboRadio[4]->currentIndex()));
    image[kCurrentChannel] = static_cast<uint8_t>(
        CboRadio[1]->currentIndex() >= 0 ? CboRadio[1]->currentIndex() : loadedCurrentChannel);
    Grid &grid = editing->GetGrid();
    WriteRecord(image, kVfoRecord, CellUnits(grid.TextMatrix(1, 1)));
    for (int c = 0; c < 10; ++c)
        WriteRecord(image, kPresets + 4 * c, CellUnits(grid.TextMatrix(c + 2, 1)));
}

} // namespace velor
