#include "gui/diagnostics/memory_map_window.h"

#include "core/config/texts.h"
#include "core/i18n/tr.h"
#include "gui/widgets/dialog_keys.h"
#include "gui/widgets/grid_editing.h"
#include "gui/widgets/ui_services.h"

#include <QFocusEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace velor {

namespace {
constexpr int kRows = kImageSize / kRowSize;

QChar HexKey(QChar c) {
    return HexDigitKey(c);
}

QString Hex(int value, int digits) {
    return QStringLiteral("%1").arg(value, digits, 16, QLatin1Char('0')).toUpper();
}

// A hexadecimal digit as the map reads it back: above "9" its code - 55, otherwise its code - 48.
int DigitValue(QChar c) {
    const int code = c.unicode();
    return code > '9' ? code - 55 : code - 48;
}
} // namespace

frmMemoryMap::frmMemoryMap(ProgramState &programState, QWidget *parent)
    : QDialog(parent), state(programState) {
    setObjectName(QStringLiteral("frmMemoryMap"));
    SetFixedDialogFlags(this);
    setWindowTitle(Tr(state.CurrentLanguage, /*% "Memory Map" */ QT_TRID_NOOP("memory-map")));
    msgMemory = new QTableWidget(this);
    msgMemory->setObjectName(QStringLiteral("msgMemory"));
    txtMemory = CellTextEditor(msgMemory, QStringLiteral("txtMemory"));
    txtMemory->setMaxLength(2);

    Grid grid(msgMemory);
    grid.SetSize(kRows + 1, kRowSize + 1);
    const QFontMetrics metrics(msgMemory->font());
    const int column = metrics.horizontalAdvance(QStringLiteral("WW")) + 12;
    for (int c = 1; c <= kRowSize; ++c) {
        grid.SetTextMatrix(0, c, Hex(c - 1, 1));
        msgMemory->setColumnWidth(c - 1, column);
    }
    msgMemory->verticalHeader()->setFixedWidth(2 * column);
    msgMemory->verticalHeader()->setDefaultSectionSize(metrics.height() + 6);
    msgMemory->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    msgMemory->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Wide enough for every column, high enough for the header and sixteen rows.
    msgMemory->setFixedSize(2 * column + kRowSize * column +
                                msgMemory->verticalScrollBar()->sizeHint().width() + 4,
                            msgMemory->horizontalHeader()->sizeHint().height() +
                                16 * msgMemory->verticalHeader()->defaultSectionSize() + 7);
    const MemoryImage &image = state.image();
    msgMemory->setUpdatesEnabled(false);
    for (int r = 0; r < kRows; ++r) {
        grid.SetTextMatrix(r + 1, 0, Hex(r, 3));
        for (int c = 0; c < kRowSize; ++c)
            grid.SetTextMatrix(r + 1, c + 1, Hex(image[r * kRowSize + c], 2));
    }
    msgMemory->setUpdatesEnabled(true);

    editing = new GridEditing(grid, txtMemory, nullptr, nullptr);
    ColumnRules byte;
    byte.kind = EditorKind::Text;
    byte.maxLength = 2;
    byte.openKey = HexKey;
    byte.editKey = [](QChar c, const KeyEdit &) { return HexKey(c); };
    byte.esc = EscRule::RestoreAndClose;
    for (int c = 1; c <= kRowSize; ++c)
        editing->SetColumn(c, byte);
    editing->scrollCommits = false; // scrolling cancels the cell being edited
    editing->commit = [this](int row, int col, const QString &text, const QString &) {
        QString value = text;
        if (value.isEmpty())
            value = QStringLiteral("FF");
        else if (value.size() == 1)
            value.prepend(QLatin1Char('0'));
        editing->GetGrid().SetTextMatrix(row, col, value);
    };
    editing->nextCell = [](int row, int col, EnterMove) -> std::pair<int, int> {
        if (col < kRowSize)
            return {row, col + 1};
        return row < kRows ? std::make_pair(row + 1, 1) : std::make_pair(row, col); // the last byte stays
    };

    TxtAddr = new QLineEdit(this);
    TxtAddr->setObjectName(QStringLiteral("TxtAddr"));
    TxtAddr->setMaxLength(4);
    TxtAddr->setFixedWidth(metrics.horizontalAdvance(QStringLiteral("WWWW")) + 16);
    TxtAddr->installEventFilter(this);
    TextBoxKeys::Install(TxtAddr, [](QChar c, const QLineEdit &) { return HexKey(c); });
    LblValue = new QLabel(this);
    LblValue->setObjectName(QStringLiteral("LblValue"));
    LblValue->setMinimumWidth(metrics.horizontalAdvance(QStringLiteral("0000")));
    connect(txtMemory, &QLineEdit::textChanged, this, [this](const QString &text) {
        bool ok = false;
        const int value = text.toInt(&ok, 16);
        LblValue->setText(ok ? QString::number(value) : QString()); // nothing to show while empty
    });
    connect(msgMemory, &QTableWidget::currentCellChanged, this, [this](int row, int col) {
        if (row >= 0 && col >= 0)
            TxtAddr->setText(Hex(row, 3) + Hex(col, 1));
    });

    cmdOK = new QPushButton(GetText(state.CurrentLanguage, 1102), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdCancel = new QPushButton(GetText(state.CurrentLanguage, 1103), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdOK->setAutoDefault(false);
    cmdCancel->setAutoDefault(false);
    auto *row = new QHBoxLayout;
    row->addWidget(
        new QLabel(Tr(state.CurrentLanguage, /*% "Address" */ QT_TRID_NOOP("memory-map-address")), this));
    row->addWidget(TxtAddr);
    row->addWidget(new QLabel(QStringLiteral("="), this));
    row->addWidget(LblValue);
    row->addStretch();
    row->addWidget(cmdOK);
    row->addWidget(cmdCancel);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(msgMemory);
    layout->addLayout(row);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    connect(cmdOK, &QPushButton::clicked, this, [this] {
        Save();
        accept();
    });
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    // cmdCancel is the window's cancel button: Esc presses it, unless the cell editor or the address
    // box has something of its own to put back first.
    DialogButtonKeys(this, cmdCancel);
    grid.SetCurrent(1, 1);
    TxtAddr->setText(QStringLiteral("0000"));
}

bool frmMemoryMap::eventFilter(QObject *watched, QEvent *event) {
    if (watched == TxtAddr) {
        if (event->type() == QEvent::FocusIn) {
            rememberedAddress = TxtAddr->text();
        } else if (event->type() == QEvent::FocusOut) {
            ApplyAddress();
        } else if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                ApplyAddress();
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frmMemoryMap::ApplyAddress() {
    QString address = TxtAddr->text().rightJustified(4, QLatin1Char('0'));
    bool ok = false;
    if (int(address.toUInt(&ok, 16)) > kImageSize - 1 || !ok)
        address = Hex(kImageSize - 1, 4);
    TxtAddr->setText(address);
    if (address == rememberedAddress)
        return;
    rememberedAddress = address;
    const int value = int(address.toUInt(nullptr, 16));
    const int row = value / kRowSize + 1, col = value % kRowSize + 1;
    Grid &grid = editing->GetGrid();
    grid.SetCurrent(row, col);
    msgMemory->scrollToItem(msgMemory->item(row - 1, col - 1), QAbstractItemView::PositionAtTop);
    editing->Open();
    TxtAddr->setText(address);
}

void frmMemoryMap::Save() {
    editing->CommitOpen();
    MemoryImage &image = state.image();
    Grid &grid = editing->GetGrid();
    for (int r = 0; r < kRows; ++r) {
        for (int c = 0; c < kRowSize; ++c) {
            const QString cell = grid.TextMatrix(r + 1, c + 1).rightJustified(2, QLatin1Char('F'));
            image[r * kRowSize + c] =
                static_cast<uint8_t>((DigitValue(cell[0]) * 16 + DigitValue(cell[1])) & 0xFF);
        }
    }
}

} // namespace velor
