#include "gui/editors/settings/msk_window.h"

#include "core/codeplug/msk_settings.h"
#include "core/config/texts.h"
#include "core/i18n/tr.h"
#include "gui/widgets/dialog_keys.h"
#include "gui/widgets/grid_editing.h"
#include "gui/widgets/text_size.h"
#include "gui/widgets/ui_services.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace velor {

namespace {
QChar MskKey(QChar c) {
    return HexDigitKey(c);
}
} // namespace

frmMSK::frmMSK(ProgramState &programState, QWidget *parent) : QDialog(parent), state(programState) {
    setObjectName(QStringLiteral("frmMSK"));
    SetFixedDialogFlags(this);
    const int l = state.CurrentLanguage;
    setWindowTitle(Tr(l, /*% "MSK" */ QT_TRID_NOOP("msk")));
    LblMSK = new QLabel(Tr(l, /*% "ID %1" */ QT_TRID_NOOP("msk-id-code"), {GetText(l, 1051)}), this);
    LblMSK->setObjectName(QStringLiteral("LblMSK"));
    // The radio's own ID; the call list's ids are of the same kind.
    const Field<MskSettings> &id = MskSettings::Table().front();
    TxtMSK[0] = new QLineEdit(this);
    TxtMSK[0]->setObjectName(QLatin1String(id.control));
    TxtMSK[0]->setMaxLength(id.maxChars);
    TextBoxKeys::Install(TxtMSK[0], [](QChar c, const QLineEdit &) { return MskKey(c); });
    TxtMSK[0]->installEventFilter(this);

    FraMSK = new QGroupBox(Tr(l, /*% "Call List" */ QT_TRID_NOOP("call-list")), this);
    FraMSK->setObjectName(QStringLiteral("FraMSK"));
    GridMSK = new QTableWidget(FraMSK);
    GridMSK->setObjectName(QStringLiteral("GridMSK"));
    TxtMSK[1] = CellTextEditor(GridMSK, QStringLiteral("TxtMSK(1)"));
    Grid grid(GridMSK);
    grid.SetSize(10, 2);
    grid.SetTextMatrix(0, 0, GetText(l, 1048));
    grid.SetTextMatrix(0, 1, GetText(l, 1049));
    for (int r = 1; r <= 9; ++r)
        grid.SetTextMatrix(r, 0, QString::number(r));
    GridMSK->verticalHeader()->setFixedWidth(ScaledPixels(70));
    GridMSK->horizontalHeader()->setStretchLastSection(true);
    GridMSK->setFixedSize(ScaledPixels(300), GridMSK->horizontalHeader()->sizeHint().height() +
                                                 9 * GridMSK->verticalHeader()->defaultSectionSize() + 4);
    editing = new GridEditing(grid, TxtMSK[1], nullptr, nullptr);
    ColumnRules ids;
    ids.kind = EditorKind::Text;
    ids.maxLength = id.maxChars;
    ids.openKey = MskKey;
    ids.editKey = [](QChar c, const KeyEdit &) { return MskKey(c); };
    ids.esc = EscRule::RestoreAndClose;
    editing->SetColumn(1, ids);
    editing->enterOpens = false;
    editing->nextCell = [](int row, int col, EnterMove) { return std::make_pair(std::min(row + 1, 9), col); };
    auto *frameLayout = new QVBoxLayout(FraMSK);
    frameLayout->addWidget(GridMSK);

    auto *idRow = new QHBoxLayout;
    idRow->addWidget(LblMSK);
    idRow->addWidget(TxtMSK[0]);
    idRow->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(idRow);
    layout->addWidget(FraMSK);
    layout->addLayout(
        OkCancelRow(this, l, Command1, QStringLiteral("Command1(0)"), QStringLiteral("Command1(1)"), [this] {
            Save();
            return true;
        }));
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Slot 0 is the radio's own ID, slots 1-9 the call list.
    const MskSettings stored = MskSettings::Load(state.image());
    TxtMSK[0]->setText(FieldText(id, stored));
    for (int n = 1; n < MskSettings::kSlots; ++n)
        grid.SetTextMatrix(n, 1, stored.Text(n));
    grid.SetCurrent(1, 1);
}

bool frmMSK::eventFilter(QObject *watched, QEvent *event) {
    if (watched == TxtMSK[0] && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape)
            return true; // the ID box ignores Enter and Esc
    }
    return QDialog::eventFilter(watched, event);
}

void frmMSK::Save() {
    editing->CommitOpen();
    MskSettings ids;
    SetFieldText(MskSettings::Table().front(), ids, TxtMSK[0]->text());
    for (int n = 1; n < MskSettings::kSlots; ++n)
        ids.SetText(n, editing->GetGrid().TextMatrix(n, 1));
    ids.Store(state.image());
}

} // namespace velor
