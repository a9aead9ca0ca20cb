#include "gui/editors/settings/dtmf_window.h"

#include "core/codeplug/dtmf_digits.h"
#include "core/codeplug/dtmf_settings.h"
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
// Milliseconds per stored unit of each timing box.
constexpr std::array<int, 5> kUnitMs{10, 10, 10, 50, 50};

// List positions of the lists whose first item is off: the values follow from `first`.
int OffOrValue(uint8_t value, int first) {
    return value == kErased ? 0 : value - first + 1;
}
uint8_t OffOrValueAt(int position, int first) {
    return position == 0 ? kErased : static_cast<uint8_t>(position + first - 1);
}
} // namespace

FrmDTMF::FrmDTMF(ProgramState &programState, QWidget *parent) : QDialog(parent), state(programState) {
    setObjectName(QStringLiteral("FrmDTMF"));
    SetFixedDialogFlags(this);
    const int l = state.CurrentLanguage;
    setWindowTitle(Tr(l, /*% "DTMF" */ QT_TRID_NOOP("dtmf")));
    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    auto *setting = new QWidget;
    auto *autodial = new QWidget;
    SSTab1->addTab(setting, Tr(l, /*% "Setting" */ QT_TRID_NOOP("setting")));
    SSTab1->addTab(autodial, Tr(l, /*% "Autodial List" */ QT_TRID_NOOP("autodial-list")));

    auto *leftGrid = new QGridLayout;
    const std::array<QString, 5> timingLabels{GetText(l, 1532), GetText(l, 1533), GetText(l, 1503),
                                              GetText(l, 1504),
                                              Tr(l, /*% "Delay Time[ms]" */ QT_TRID_NOOP("delay-time-ms"))};
    for (int i = 0; i < 5; ++i) {
        auto *label = new QLabel(timingLabels[size_t(i)], setting);
        label->setObjectName(QStringLiteral("LblDTMF(%1)").arg(i));
        TxtDT[size_t(i)] = new QLineEdit(setting);
        TxtDT[size_t(i)]->setObjectName(QStringLiteral("TxtDT(%1)").arg(i));
        TxtDT[size_t(i)]->setMaxLength(i < 3 ? 3 : 4);
        TxtDT[size_t(i)]->setFixedWidth(60);
        UDDtmf[size_t(i)] = new UpDown(setting);
        UDDtmf[size_t(i)]->setObjectName(QStringLiteral("UDDtmf(%1)").arg(i));
        UDDtmf[size_t(i)]->SetRange(DtmfSettings::kTimingRanges[size_t(i)].min,
                                    DtmfSettings::kTimingRanges[size_t(i)].max);
        TextBoxKeys::Install(TxtDT[size_t(i)], [](QChar c, const QLineEdit &) {
            return c.unicode() >= '0' && c.unicode() <= '9' ? c : QChar();
        });
        ApplyWhenLeft(TxtDT[size_t(i)], [this, i] { ApplyTiming(i); });
        connect(UDDtmf[size_t(i)], &UpDown::valueChanged, this,
                [this, i](int v) { TxtDT[size_t(i)]->setText(QString::number(v * kUnitMs[size_t(i)])); });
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
    QStringList seconds{Tr(l, /*% "Off" */ QT_TRID_NOOP("txt-1101"))};
    for (int s = 1; s <= 15; ++s)
        seconds << QString::number(s);
    QStringList dKey{Tr(l, /*% "D Code" */ QT_TRID_NOOP("d-code"))};
    for (int s = 1; s <= 16; ++s)
        dKey << QString::number(s) + Tr(l, /*% "s" */ QT_TRID_NOOP("s"));
    QStringList groups;
    for (int g = 1; g <= 9; ++g)
        groups << QString::number(g);
    QStringList characters;
    for (const char *c : {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "A", "B", "C", "D", "*", "#"})
        characters << QString::fromLatin1(c);
    leftGrid->addWidget(
        new QLabel(Tr(l, /*% "Auto Reset Timer[s]" */ QT_TRID_NOOP("auto-reset-timer-s-dtmf-window")),
                   setting),
        5, 0);
    leftGrid->addWidget(list(4, seconds), 5, 1);
    leftGrid->addWidget(
        new QLabel(Tr(l, /*% "Group Code" */ QT_TRID_NOOP("group-code-dtmf-window")), setting), 6, 0);
    leftGrid->addWidget(
        list(3, {Tr(l, /*% "Off" */ QT_TRID_NOOP("txt-1101")), QStringLiteral("A"), QStringLiteral("B"),
                 QStringLiteral("C"), QStringLiteral("D"), QStringLiteral("E"), QStringLiteral("F")}),
        6, 1);
    // Kept from the radio's layout and written back, never shown.
    list(0, dKey)->hide();
    list(6, groups)->hide();
    list(1, {Tr(l, /*% "Code Squelch" */ QT_TRID_NOOP("code-squelch")),
             Tr(l, /*% "Selective Call" */ QT_TRID_NOOP("selective-call"))})
        ->hide();
    list(2, characters)->hide();

    auto *rightGrid = new QGridLayout;
    const std::array<QString, 5> codeLabels{
        Tr(l, /*% "ID Code" */ QT_TRID_NOOP("id-code")), Tr(l, /*% "Tx Stun" */ QT_TRID_NOOP("tx-stun")),
        Tr(l, /*% "Cancel Tx Stun" */ QT_TRID_NOOP("cancel-tx-stun-dtmf-window")),
        Tr(l, /*% "Rx/Tx Stun" */ QT_TRID_NOOP("rx-tx-stun")),
        Tr(l, /*% "Cancel Rx/Tx Stun" */ QT_TRID_NOOP("cancel-rx-tx-stun-dtmf-window"))};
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
    rightGrid->addWidget(new QLabel(Tr(l, /*% "Alert/Transpond" */ QT_TRID_NOOP("alert-transpond")), setting),
                         5, 0);
    rightGrid->addWidget(list(5, {Tr(l, /*% "Off" */ QT_TRID_NOOP("txt-1101")),
                                  Tr(l, /*% "Call Alert" */ QT_TRID_NOOP("call-alert")),
                                  Tr(l, /*% "Transpond-Alert" */ QT_TRID_NOOP("transpond-alert")),
                                  Tr(l, /*% "Transpond-ID Code" */ QT_TRID_NOOP("transpond-id-code"))}),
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
    grid.SetTextMatrix(0, 1, Tr(l, /*% "Autodial List" */ QT_TRID_NOOP("autodial-list")));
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
    digits.maxLength = CountedCode::kMaxDigits;
    digits.openKey = DtmfKey;
    digits.editKey = [](QChar c, const KeyEdit &) { return DtmfKey(c); };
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
    const DtmfSettings::TimingRange &range = DtmfSettings::kTimingRanges[size_t(i)];
    const int unitMs = kUnitMs[size_t(i)];
    bool ok = false;
    int ms = TxtDT[size_t(i)]->text().toInt(&ok);
    if (!ok)
        ms = 0;
    ms = std::clamp(ms, range.min * unitMs, range.max * unitMs);
    UDDtmf[size_t(i)]->SetValue(ms / unitMs);
    TxtDT[size_t(i)]->setText(QString::number(UDDtmf[size_t(i)]->Value() * unitMs));
}

void FrmDTMF::Load() {
    loaded = DtmfSettings::Load(state.image());
    // Values without an item or outside their range show as the window's choice.
    const DtmfSettings shown = loaded.Normalized();
    for (int i = 0; i < 5; ++i) {
        const int v = shown.timing[size_t(i)];
        UDDtmf[size_t(i)]->SetValue(v);
        TxtDT[size_t(i)]->setText(QString::number(v * kUnitMs[size_t(i)]));
    }
    cboDT[0]->setCurrentIndex(shown.dKey);
    cboDT[6]->setCurrentIndex(shown.autodialGroup);
    cboDT[1]->setCurrentIndex(shown.signalling);
    cboDT[2]->setCurrentIndex(shown.intermediateCode);
    cboDT[3]->setCurrentIndex(OffOrValue(shown.groupCode, 0x0A));
    cboDT[4]->setCurrentIndex(OffOrValue(shown.resetTimer, 1));
    cboDT[5]->setCurrentIndex(OffOrValue(shown.alert, 1));
    const auto codes = loaded.Codes();
    for (int i = 0; i < 5; ++i)
        txtDT2[size_t(i)]->setText(DtmfSettings::CodeText(*codes[size_t(i)]));
    Grid &grid = editing->GetGrid();
    for (int n = 1; n <= 9; ++n)
        grid.SetTextMatrix(n, 1, DtmfSettings::AutodialText(loaded.autodial[size_t(n - 1)]));
    grid.SetCurrent(1, 1);
}

void FrmDTMF::Save() {
    editing->CommitOpen();
    DtmfSettings d = loaded;
    for (int i = 0; i < 5; ++i)
        d.timing[size_t(i)] = static_cast<uint8_t>(UDDtmf[size_t(i)]->Value());
    const auto position = [&](int i) { return std::max(0, cboDT[size_t(i)]->currentIndex()); };
    d.dKey = static_cast<uint8_t>(position(0));
    d.autodialGroup = static_cast<uint8_t>(position(6));
    d.signalling = static_cast<uint8_t>(position(1));
    d.intermediateCode = static_cast<uint8_t>(position(2));
    d.groupCode = OffOrValueAt(position(3), 0x0A);
    d.resetTimer = OffOrValueAt(position(4), 1);
    d.alert = OffOrValueAt(position(5), 1);
    const auto codes = d.Codes();
    for (int i = 0; i < 5; ++i)
        *codes[size_t(i)] = CountedCode::FromDtmf(txtDT2[size_t(i)]->text());
    Grid &grid = editing->GetGrid();
    for (int n = 1; n <= 9; ++n)
        d.autodial[size_t(n - 1)] = CountedCode::FromDtmf(grid.TextMatrix(n, 1));
    d.Store(state.image());
}

} // namespace velor
