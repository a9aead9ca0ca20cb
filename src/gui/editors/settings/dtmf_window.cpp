#include "gui/editors/settings/dtmf_window.h"

#include "core/codeplug/dtmf_digits.h"
#include "core/config/texts.h"
#include "gui/widgets/dialog_keys.h"
#include "gui/widgets/grid_editing.h"
#include "gui/widgets/ui_services.h"
#include "gui/widgets/up_down.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace velor {

namespace {
constexpr int kTiming = 0x0D00; // five bytes
constexpr int kDKey = 0x0D05;
constexpr int kAutodialGroup = 0x0D07;
constexpr int kSignalling = 0x0D30;
constexpr int kIntermediate = 0x0D31;
constexpr int kGroupCode = 0x0D32;
constexpr int kResetTimer = 0x0D33;
constexpr int kAlert = 0x0D34;
constexpr int kAutodial = 0x0D60;   // nine rows of 16 bytes: digits 0-4, count at 8
constexpr int kAutodialLength = 10; // what the five digit bytes hold

struct CodeField {
    int digits;
    int count;
};
constexpr std::array<CodeField, 5> kCodes{
    {{0x0D35, 0x0D3D}, {0x0D40, 0x0D48}, {0x0D4A, 0x0D49}, {0x0D50, 0x0D58}, {0x0D5A, 0x0D59}}};

// Timing boxes: minimum and maximum stored units, default, milliseconds per unit.
struct Timing {
    int minimum, maximum, fallback, unitMs;
};
constexpr std::array<Timing, 5> kTimings{
    {{5, 20, 5, 10}, {5, 20, 5, 10}, {5, 20, 5, 10}, {2, 20, 2, 50}, {2, 20, 2, 50}}};
} // namespace

FrmDTMF::FrmDTMF(ProgramState &programState, QWidget *parent) : QDialog(parent), state(programState) {
    setObjectName(QStringLiteral("FrmDTMF"));
    SetFixedDialogFlags(this);
    const int l = state.CurrentLanguage;
    setWindowTitle(QStringLiteral("DTMF"));
    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    auto *setting = new QWidget;
    auto *autodial = new QWidget;
    SSTab1->addTab(setting, Tr(l, "Setting", "设置"));
    SSTab1->addTab(autodial, Tr(l, "Autodial List", "自动拨号列表"));

    auto *leftGrid = new QGridLayout;
    const std::array<QString, 5> timingLabels{GetText(l, 1532), GetText(l, 1533), GetText(l, 1503),
                                              GetText(l, 1504),
                                              Tr(l, "Delay Time[ms]", "使用QT时延迟[毫秒]")};
    for (int i = 0; i < 5; ++i) {
        auto *label = new QLabel(timingLabels[size_t(i)], setting);
        label->setObjectName(QStringLiteral("LblDTMF(%1)").arg(i));
        TxtDT[size_t(i)] = new QLineEdit(setting);
        TxtDT[size_t(i)]->setObjectName(QStringLiteral("TxtDT(%1)").arg(i));
        TxtDT[size_t(i)]->setMaxLength(i < 3 ? 3 : 4);
        TxtDT[size_t(i)]->setFixedWidth(60);
        UDDtmf[size_t(i)] = new UpDown(setting);
        UDDtmf[size_t(i)]->setObjectName(QStringLiteral("UDDtmf(%1)").arg(i));
        UDDtmf[size_t(i)]->SetRange(kTimings[size_t(i)].minimum, kTimings[size_t(i)].maximum);
        TextBoxKeys::Install(TxtDT[size_t(i)], [](QChar c, const QLineEdit &) {
            return c.unicode() >= '0' && c.unicode() <= '9' ? c : QChar();
        });
        ApplyWhenLeft(TxtDT[size_t(i)], [this, i] { ApplyTiming(i); });
        connect(UDDtmf[size_t(i)], &UpDown::valueChanged, this, [this, i](int v) {
            TxtDT[size_t(i)]->setText(QString::number(v * kTimings[size_t(i)].unitMs));
        });
        connect(UDDtmf[size_t(i)], &UpDown::aboutToStep, this, [this, i] { ApplyTiming(i); });
        auto *box = new QHBoxLayout;
        box->setSpacing(1);
        box->addWidget(TxtDT[size_t(i)]);
        box->addWidget(UDDtmf[size_t(i)]);
        box->addStretch();
        leftGrid->addWidget(label, i, 0);
        leftGrid->addLayout(box, i, 1);
        if (i == 4) { // no control of this radio's front panel
            label->hide();
            TxtDT[size_t(i)]->hide();
            UDDtmf[size_t(i)]->hide();
        }
    }
    const auto list = [&](int i, const QStringList &items) {
        cboDT[size_t(i)] = new QComboBox(setting);
        cboDT[size_t(i)]->setObjectName(QStringLiteral("cboDT(%1)").arg(i));
        cboDT[size_t(i)]->addItems(items);
        return cboDT[size_t(i)];
    };
    QStringList seconds{Tr(l, "Off", "关")};
    for (int s = 1; s <= 15; ++s)
        seconds << QString::number(s);
    QStringList dKey{Tr(l, "D Code", "D代码")};
    for (int s = 1; s <= 16; ++s)
        dKey << QString::number(s) + Tr(l, "s", "秒");
    QStringList groups;
    for (int g = 1; g <= 9; ++g)
        groups << QString::number(g);
    QStringList characters;
    for (const char *c : {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "A", "B", "C", "D", "*", "#"})
        characters << QString::fromLatin1(c);
    leftGrid->addWidget(new QLabel(Tr(l, "Auto Reset Timer[s]", "自动复位时间[秒]"), setting), 5, 0);
    leftGrid->addWidget(list(4, seconds), 5, 1);
    leftGrid->addWidget(new QLabel(Tr(l, "Group Code", "组代码"), setting), 6, 0);
    leftGrid->addWidget(
        list(3, {Tr(l, "Off", "关"), QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"),
                 QStringLiteral("D"), QStringLiteral("E"), QStringLiteral("F")}),
        6, 1);
    // Kept from the radio's layout and written back, never shown.
    list(0, dKey)->hide();
    list(6, groups)->hide();
    list(1, {Tr(l, "Code Squelch", "代码静噪"), Tr(l, "Selective Call", "选择呼叫")})->hide();
    list(2, characters)->hide();

    auto *rightGrid = new QGridLayout;
    const std::array<QString, 5> codeLabels{
        Tr(l, "ID Code", "ID代码"), Tr(l, "Tx Stun", "遥毙发射"), Tr(l, "Cancel Tx Stun", "解除遥毙发射"),
        Tr(l, "Rx/Tx Stun", "遥毙接收/发射"), Tr(l, "Cancel Rx/Tx Stun", "解除遥毙接收/发射")};
    for (int i = 0; i < 5; ++i) {
        auto *label = new QLabel(codeLabels[size_t(i)], setting);
        label->setObjectName(QStringLiteral("lblDtmf2(%1)").arg(i));
        txtDT2[size_t(i)] = new QLineEdit(setting);
        txtDT2[size_t(i)]->setObjectName(QStringLiteral("txtDT2(%1)").arg(i));
        txtDT2[size_t(i)]->setMaxLength(8);
        TextBoxKeys::Install(txtDT2[size_t(i)], [](QChar c, const QLineEdit &) { return DtmfKey(c); });
        rightGrid->addWidget(label, i, 0);
        rightGrid->addWidget(txtDT2[size_t(i)], i, 1);
    }
    rightGrid->addWidget(new QLabel(Tr(l, "Alert/Transpond", "呼叫提示/自动应答"), setting), 5, 0);
    rightGrid->addWidget(
        list(5, {Tr(l, "Off", "关"), Tr(l, "Call Alert", "呼叫提示"),
                 Tr(l, "Transpond-Alert", "自动应答-提示音"), Tr(l, "Transpond-ID Code", "自动应答-ID代码")}),
        5, 1);
    auto *settingLayout = new QHBoxLayout(setting);
    settingLayout->addLayout(leftGrid);
    settingLayout->addSpacing(16);
    settingLayout->addLayout(rightGrid);

    GridDTMF = new QTableWidget(autodial);
    GridDTMF->setObjectName(QStringLiteral("GridDTMF"));
    TxtDTMF = CellTextEditor(GridDTMF, QStringLiteral("TxtDTMF"));
    Grid grid(GridDTMF);
    grid.SetSize(10, 2);
    grid.SetTextMatrix(0, 1, Tr(l, "Autodial List", "自动拨号列表"));
    for (int r = 1; r <= 9; ++r)
        grid.SetTextMatrix(r, 0, QString::number(r));
    GridDTMF->horizontalHeader()->setStretchLastSection(true);
    GridDTMF->verticalHeader()->setFixedWidth(90);
    GridDTMF->setCornerButtonEnabled(false);
    GridDTMF->setMinimumHeight(GridDTMF->horizontalHeader()->sizeHint().height() +
                               9 * GridDTMF->verticalHeader()->defaultSectionSize() +
                               2 * GridDTMF->frameWidth() + 2);
    GridDTMF->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    editing = new GridEditing(grid, TxtDTMF, nullptr, nullptr);
    ColumnRules digits;
    digits.kind = EditorKind::Text;
    digits.maxLength = kAutodialLength;
    digits.openKey = DtmfKey;
    digits.editKey = [](QChar c, const QString &, bool) { return DtmfKey(c); };
    digits.esc = EscRule::RestoreKeepOpen;
    editing->SetColumn(1, digits);
    editing->enterOpens = false;
    editing->nextCell = [](int row, int col, EnterMove) { return std::make_pair(std::min(row + 1, 9), col); };
    auto *autodialLayout = new QVBoxLayout(autodial);
    autodialLayout->addWidget(GridDTMF);
    grid.SetTextMatrix(0, 0, GetText(l, 1048));

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(SSTab1);
    layout->addLayout(
        OkCancelRow(this, l, Command1, QStringLiteral("Command1(0)"), QStringLiteral("Command1(1)"), [this] {
            Save();
            return true;
        }));
    layout->setSizeConstraint(QLayout::SetFixedSize);
    EnterMovesFocus(setting);
    Load();
}

void FrmDTMF::ApplyTiming(int i) {
    const Timing &t = kTimings[size_t(i)];
    bool ok = false;
    int ms = TxtDT[size_t(i)]->text().toInt(&ok);
    if (!ok)
        ms = 0;
    ms = std::clamp(ms, t.minimum * t.unitMs, t.maximum * t.unitMs);
    UDDtmf[size_t(i)]->SetValue(ms / t.unitMs);
    TxtDT[size_t(i)]->setText(QString::number(UDDtmf[size_t(i)]->Value() * t.unitMs));
}

void FrmDTMF::Load() {
    const MemoryImage &image = state.image();
    for (int i = 0; i < 5; ++i) {
        const Timing &t = kTimings[size_t(i)];
        int v = image[kTiming + i];
        if (v < t.minimum || v > t.maximum)
            v = t.fallback;
        UDDtmf[size_t(i)]->SetValue(v);
        TxtDT[size_t(i)]->setText(QString::number(v * t.unitMs));
    }
    const auto at = [&](int address) { return int(image[address]); };
    cboDT[0]->setCurrentIndex(at(kDKey) > 16 ? 0 : at(kDKey));
    cboDT[6]->setCurrentIndex(at(kAutodialGroup) > 8 ? 0 : at(kAutodialGroup));
    cboDT[1]->setCurrentIndex(at(kSignalling) > 1 ? 0 : at(kSignalling));
    cboDT[2]->setCurrentIndex(std::min(at(kIntermediate), 15));
    cboDT[3]->setCurrentIndex(at(kGroupCode) >= 0x0A && at(kGroupCode) <= 0x0F ? at(kGroupCode) - 9 : 0);
    cboDT[4]->setCurrentIndex(at(kResetTimer) >= 1 && at(kResetTimer) <= 15 ? at(kResetTimer) : 0);
    cboDT[5]->setCurrentIndex(at(kAlert) >= 1 && at(kAlert) <= 3 ? at(kAlert) : 0);
    for (int i = 0; i < 5; ++i)
        txtDT2[size_t(i)]->setText(
            ReadDtmfDigits(image, kCodes[size_t(i)].digits, kCodes[size_t(i)].count, 3, 8));
    Grid &grid = editing->GetGrid();
    for (int n = 1; n <= 9; ++n) {
        const int row = kAutodial + (n - 1) * 16;
        grid.SetTextMatrix(n, 1, ReadDtmfDigits(image, row, row + 8, 0, 16));
    }
    grid.SetCurrent(1, 1);
}

void FrmDTMF::Save() {
    editing->CommitOpen();
    MemoryImage &image = state.image();
    for (int i = 0; i < 5; ++i)
        image[kTiming + i] = static_cast<uint8_t>(UDDtmf[size_t(i)]->Value());
    const auto position = [&](int i) {
        return static_cast<uint8_t>(std::max(0, cboDT[size_t(i)]->currentIndex()));
    };
    image[kDKey] = position(0);
    image[kAutodialGroup] = position(6);
    image[kSignalling] = position(1);
    image[kIntermediate] = position(2);
    image[kGroupCode] = position(3) == 0 ? 0xFF : static_cast<uint8_t>(position(3) + 9);
    image[kResetTimer] = position(4) == 0 ? 0xFF : position(4);
    image[kAlert] = position(5) == 0 ? 0xFF : position(5);
    for (int i = 0; i < 5; ++i)
        WriteDtmfDigits(image, kCodes[size_t(i)].digits, kCodes[size_t(i)].count, txtDT2[size_t(i)]->text());
    Grid &grid = editing->GetGrid();
    for (int n = 1; n <= 9; ++n) {
        const int row = kAutodial + (n - 1) * 16;
        WriteDtmfDigits(image, row, row + 8, grid.TextMatrix(n, 1));
    }
}

} // namespace velor
