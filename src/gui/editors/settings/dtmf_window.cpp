#include "gui/editors/settings/dtmf_window.h"

#include "core/codeplug/dtmf_digits.h"
#include "core/codeplug/dtmf_settings.h"
#include "core/config/texts.h"
#include "gui/widgets/dialog_keys.h"
#include "gui/widgets/grid_editing.h"
#include "gui/widgets/text_size.h"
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
using DtmfField = Field<DtmfSettings>;

// The row of a control of this window.
const DtmfField &RowOf(const QString &control) {
    const DtmfField *row = FieldOfControl(DtmfSettings::Table(), control);
    Q_ASSERT_X(row, "FrmDTMF", qPrintable(control));
    return *row;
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
    for (int i = 0; i < 5; ++i) {
        const DtmfField &row = RowOf(QStringLiteral("TxtDT(%1)").arg(i));
        auto *label = new QLabel(row.caption.In(l), setting);
        label->setObjectName(QStringLiteral("LblDTMF(%1)").arg(i));
        TxtDT[size_t(i)] = new QLineEdit(setting);
        TxtDT[size_t(i)]->setObjectName(QStringLiteral("TxtDT(%1)").arg(i));
        TxtDT[size_t(i)]->setMaxLength(QString::number(row.range.max * row.range.scale).size());
        TxtDT[size_t(i)]->setFixedWidth(ScaledPixels(60));
        UDDtmf[size_t(i)] = new UpDown(setting);
        UDDtmf[size_t(i)]->setObjectName(QStringLiteral("UDDtmf(%1)").arg(i));
        UDDtmf[size_t(i)]->SetRange(row.range.min, row.range.max);
        TextBoxKeys::Install(TxtDT[size_t(i)], [](QChar c, const QLineEdit &) {
            return c.unicode() >= '0' && c.unicode() <= '9' ? c : QChar();
        });
        ApplyWhenLeft(TxtDT[size_t(i)], [this, i] { ApplyTiming(i); });
        connect(UDDtmf[size_t(i)], &UpDown::valueChanged, this,
                [this, i, &row](int v) { TxtDT[size_t(i)]->setText(QString::number(v * row.range.scale)); });
        connect(UDDtmf[size_t(i)], &UpDown::aboutToStep, this, [this, i] { ApplyTiming(i); });
        auto *box = new QHBoxLayout;
        box->setSpacing(1);
        box->addWidget(TxtDT[size_t(i)]);
        box->addWidget(UDDtmf[size_t(i)]);
        box->addStretch();
        leftGrid->addWidget(label, i, 0);
        leftGrid->addLayout(box, i, 1);
        if (row.hidden) { // no control of this radio's front panel
            label->hide();
            TxtDT[size_t(i)]->hide();
            UDDtmf[size_t(i)]->hide();
        }
    }
    // The lists, each with its row's items; those of no front-panel control are kept and written back,
    // never shown.
    const auto list = [&](int i) {
        const DtmfField &row = RowOf(QStringLiteral("cboDT(%1)").arg(i));
        cboDT[size_t(i)] = new QComboBox(setting);
        cboDT[size_t(i)]->setObjectName(QStringLiteral("cboDT(%1)").arg(i));
        cboDT[size_t(i)]->addItems(ItemTexts(row.Rule(), l));
        cboDT[size_t(i)]->setHidden(row.hidden);
        return cboDT[size_t(i)];
    };
    const auto caption = [&](int i) {
        return new QLabel(RowOf(QStringLiteral("cboDT(%1)").arg(i)).caption.In(l), setting);
    };
    leftGrid->addWidget(caption(4), 5, 0);
    leftGrid->addWidget(list(4), 5, 1);
    leftGrid->addWidget(caption(3), 6, 0);
    leftGrid->addWidget(list(3), 6, 1);
    for (int i : {0, 6, 1, 2})
        list(i);

    auto *rightGrid = new QGridLayout;
    for (int i = 0; i < 5; ++i) {
        const DtmfField &row = RowOf(QStringLiteral("txtDT2(%1)").arg(i));
        auto *label = new QLabel(row.caption.In(l), setting);
        label->setObjectName(QStringLiteral("lblDtmf2(%1)").arg(i));
        txtDT2[size_t(i)] = new QLineEdit(setting);
        txtDT2[size_t(i)]->setObjectName(QStringLiteral("txtDT2(%1)").arg(i));
        txtDT2[size_t(i)]->setMaxLength(row.maxChars);
        TextBoxKeys::Install(txtDT2[size_t(i)], [](QChar c, const QLineEdit &) { return DtmfKey(c); });
        rightGrid->addWidget(label, i, 0);
        rightGrid->addWidget(txtDT2[size_t(i)], i, 1);
    }
    rightGrid->addWidget(caption(5), 5, 0);
    rightGrid->addWidget(list(5), 5, 1);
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
    GridDTMF->verticalHeader()->setFixedWidth(ScaledPixels(90));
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
    const NumberRange &range = RowOf(TxtDT[size_t(i)]->objectName()).range;
    bool ok = false;
    int ms = TxtDT[size_t(i)]->text().toInt(&ok);
    if (!ok)
        ms = 0;
    ms = std::clamp(ms, range.min * range.scale, range.max * range.scale);
    UDDtmf[size_t(i)]->SetValue(ms / range.scale);
    TxtDT[size_t(i)]->setText(QString::number(UDDtmf[size_t(i)]->Value() * range.scale));
}

void FrmDTMF::Load() {
    loaded = DtmfSettings::Load(state.image());
    // Values without an item or outside their range show as the window's choice.
    for (int i = 0; i < 5; ++i) {
        const DtmfField &row = RowOf(TxtDT[size_t(i)]->objectName());
        const int v = Shown(row.Rule(), row.value.get(loaded));
        UDDtmf[size_t(i)]->SetValue(v);
        TxtDT[size_t(i)]->setText(QString::number(v * row.range.scale));
    }
    for (QComboBox *box : cboDT) {
        const DtmfField &row = RowOf(box->objectName());
        box->setCurrentIndex(ItemIndex(row.Rule(), Shown(row.Rule(), row.value.get(loaded))));
    }
    for (QLineEdit *code : txtDT2)
        code->setText(FieldText(RowOf(code->objectName()), loaded));
    Grid &grid = editing->GetGrid();
    for (int n = 1; n <= 9; ++n)
        grid.SetTextMatrix(n, 1, DtmfSettings::AutodialText(loaded.autodial[size_t(n - 1)]));
    grid.SetCurrent(1, 1);
}

void FrmDTMF::Save() {
    editing->CommitOpen();
    DtmfSettings d = loaded;
    for (int i = 0; i < 5; ++i)
        RowOf(TxtDT[size_t(i)]->objectName()).value.set(d, UDDtmf[size_t(i)]->Value());
    for (QComboBox *box : cboDT) {
        const DtmfField &row = RowOf(box->objectName());
        row.value.set(d, ValueAt(row.Rule(), std::max(0, box->currentIndex())));
    }
    for (QLineEdit *code : txtDT2)
        SetFieldText(RowOf(code->objectName()), d, code->text());
    Grid &grid = editing->GetGrid();
    for (int n = 1; n <= 9; ++n)
        d.autodial[size_t(n - 1)] = CountedCode::FromDtmf(grid.TextMatrix(n, 1));
    d.Store(state.image());
}

} // namespace velor
