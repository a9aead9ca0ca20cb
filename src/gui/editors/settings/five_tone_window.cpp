#include "gui/editors/settings/five_tone_window.h"

#include "core/config/texts.h"
#include "gui/widgets/dialog_keys.h"
#include "gui/widgets/grid_editing.h"
#include "gui/widgets/text_size.h"
#include "gui/widgets/ui_services.h"
#include "gui/widgets/up_down.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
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
QChar HexKey(QChar c) {
    return HexDigitKey(c);
}
QChar DigitKey(QChar c) {
    return c.unicode() >= '0' && c.unicode() <= '9' ? c : QChar();
}

using FiveToneField = Field<FiveToneSettings>;

// The row of a control of this window.
const FiveToneField &RowOf(const QString &control) {
    const FiveToneField *row = FieldOfControl(FiveToneSettings::Table(), control);
    Q_ASSERT_X(row, "frm5Tone", qPrintable(control));
    return *row;
}
} // namespace

frm5Tone::frm5Tone(ProgramState &programState, QWidget *parent) : QDialog(parent), state(programState) {
    setObjectName(QStringLiteral("frm5Tone"));
    SetFixedDialogFlags(this);
    const int l = state.CurrentLanguage;
    setWindowTitle(Tr(l, /*% "5-Tone" */ QT_TRID_NOOP("5-tone")));
    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    auto *standardPage = new QWidget;
    auto *settingPage = new QWidget;
    SSTab1->addTab(standardPage, Tr(l, /*% "Standard" */ QT_TRID_NOOP("standard")));
    SSTab1->addTab(settingPage, Tr(l, /*% "Setting" */ QT_TRID_NOOP("setting")));

    // Page "Standard": the grid of periods and codes, the standard list and its tones.
    GridStd = new QTableWidget(standardPage);
    GridStd->setObjectName(QStringLiteral("GridStd"));
    txtInput = CellTextEditor(GridStd, QStringLiteral("txtInput"));
    Grid std(GridStd);
    std.SetSize(17, 4);
    std.SetColWidth(0, 74);
    for (int c = 1; c <= 3; ++c)
        std.SetColWidth(c, 63);
    std.SetTextMatrix(0, 0, Tr(l, /*% "Standard" */ QT_TRID_NOOP("standard")));
    std.SetTextMatrix(0, 1, Tr(l, /*% "Period [ms]" */ QT_TRID_NOOP("period-ms")));
    std.SetTextMatrix(0, 2, Tr(l, /*% "Group Code" */ QT_TRID_NOOP("group-code")));
    std.SetTextMatrix(0, 3, Tr(l, /*% "Repeat Code" */ QT_TRID_NOOP("repeat-code")));
    for (int s = 0; s < 15; ++s)
        std.SetTextMatrix(s + 1, 0, QString::fromLatin1(kFiveToneStandards[size_t(s)].name));
    std.SetTextMatrix(16, 0, QStringLiteral("USER DEFINED"));
    GridStd->setRowHidden(15, true); // the user-defined row: not edited here
    GridStd->resizeColumnsToContents();
    int columnsWidth = 0;
    for (int c = 0; c < 3; ++c) {
        GridStd->setColumnWidth(c, std::max(GridStd->columnWidth(c), ScaledPixels(84)));
        columnsWidth += GridStd->columnWidth(c);
    }
    GridStd->verticalHeader()->setFixedWidth(
        std::max(ScaledPixels(110), GridStd->verticalHeader()->sizeHint().width()));
    GridStd->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    GridStd->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Every built-in standard at once: the header and fifteen rows.
    GridStd->setFixedSize(GridStd->verticalHeader()->width() + columnsWidth + 2 * GridStd->frameWidth(),
                          GridStd->horizontalHeader()->sizeHint().height() +
                              15 * GridStd->verticalHeader()->defaultSectionSize() +
                              2 * GridStd->frameWidth());
    stdEditing = new GridEditing(std, txtInput, nullptr, nullptr);
    for (int c = 1; c <= 3; ++c) {
        ColumnRules rules;
        rules.kind = EditorKind::Text;
        rules.maxLength = c == 1 ? 3 : 1;
        rules.esc = EscRule::RestoreKeepOpen;
        if (c == 1) {
            // A letter typed on the Period column opens the editor empty.
            rules.openKey = [](QChar ch) { return DigitKey(ch); };
            rules.openEmptyKey = [](QChar ch) { return !HexKey(ch).isNull(); };
            rules.editKey = [](QChar ch, const KeyEdit &) { return DigitKey(ch); };
        } else {
            rules.openKey = HexKey;
            rules.editKey = [](QChar ch, const KeyEdit &) { return HexKey(ch); };
        }
        stdEditing->SetColumn(c, rules);
    }
    stdEditing->nextCell = [](int row, int col, EnterMove) -> std::pair<int, int> {
        if (col < 3)
            return {row, col + 1};
        return {row + 1 > 15 ? 1 : row + 1, 1}; // the hidden user-defined row is passed over
    };
    stdEditing->commit = [this](int row, int col, const QString &text, const QString &old) {
        Grid &g = stdEditing->GetGrid();
        if (col == 1) {
            const int period = text.isEmpty() ? 0 : text.toInt();
            g.SetTextMatrix(row, col, QString::number(std::clamp(period, 20, 255)));
        } else {
            g.SetTextMatrix(row, col, text.isEmpty() ? old : text); // an emptied code keeps its digit
        }
    };

    Cbo5Tone[0] = new QComboBox(standardPage);
    Cbo5Tone[0]->setObjectName(QStringLiteral("Cbo5Tone(0)"));
    Cbo5Tone[0]->addItems(ItemTexts(RowOf(Cbo5Tone[0]->objectName()).Rule(), l));
    auto *standardLabel = new QLabel(RowOf(Cbo5Tone[0]->objectName()).caption.In(l), standardPage);
    standardLabel->setObjectName(QStringLiteral("Lbl5Tone(0)"));
    fraTone = new QGroupBox(QStringLiteral("5-Tone Standard"), standardPage);
    fraTone->setObjectName(QStringLiteral("fraTone"));
    auto *toneGrid = new QGridLayout(fraTone);
    for (int d = 0; d < 16; ++d) {
        auto *label = new QLabel(QString::number(d, 16).toUpper(), fraTone);
        label->setObjectName(QStringLiteral("lblTone(%1)").arg(d));
        txtTone[size_t(d)] = new QLineEdit(fraTone);
        txtTone[size_t(d)]->setObjectName(QStringLiteral("txtTone(%1)").arg(d));
        txtTone[size_t(d)]->setReadOnly(true);
        txtTone[size_t(d)]->setFocusPolicy(Qt::NoFocus); // display only: not a stop for Tab
        txtTone[size_t(d)]->setFixedWidth(ScaledPixels(70));
        updTone[size_t(d)] = new UpDown(fraTone);
        updTone[size_t(d)]->setObjectName(QStringLiteral("updTone(%1)").arg(d));
        updTone[size_t(d)]->SetRange(0, 32000);
        updTone[size_t(d)]->setFixedSize(updTone[size_t(d)]->sizeHint());
        connect(updTone[size_t(d)], &UpDown::valueChanged, this, [this, d] { ShowTone(d); });
        auto *cell = new QHBoxLayout;
        cell->setSpacing(1);
        cell->addWidget(label);
        cell->addWidget(txtTone[size_t(d)]);
        cell->addWidget(updTone[size_t(d)]);
        cell->addStretch(); // the arrows stay beside their box
        toneGrid->addLayout(cell, d / 2, d % 2);
    }
    // The tones only display the selected standard: read-only boxes, inactive spinners.
    for (UpDown *spinner : updTone)
        spinner->setEnabled(false);
    connect(Cbo5Tone[0], &QComboBox::currentIndexChanged, this, &frm5Tone::SelectStandard);
    auto *standardRight = new QVBoxLayout;
    auto *listRow = new QHBoxLayout;
    listRow->addWidget(standardLabel);
    listRow->addWidget(Cbo5Tone[0], 1);
    standardRight->addLayout(listRow);
    standardRight->addWidget(fraTone);
    auto *standardLayout = new QHBoxLayout(standardPage);
    standardLayout->addWidget(GridStd);
    standardLayout->addLayout(standardRight);

    // Page "Setting".
    auto *settingGrid = new QGridLayout;
    int row = 0;
    // A row of the grid for a control with its field's caption; the field's row may keep it hidden.
    const auto addRow = [&](QWidget *control, QWidget *spinner = nullptr) {
        const FiveToneField &field = RowOf(control->objectName());
        auto *caption = new QLabel(field.caption.In(l), settingPage);
        auto *cell = new QHBoxLayout;
        cell->setSpacing(1);
        cell->addWidget(control);
        if (spinner)
            cell->addWidget(spinner);
        cell->addStretch();
        settingGrid->addWidget(caption, row, 0);
        settingGrid->addLayout(cell, row, 1);
        ++row;
        if (field.hidden) {
            caption->hide();
            control->hide();
            if (spinner)
                spinner->hide();
        }
    };
    const auto box = [&](int i) {
        txt5ToneE[size_t(i)] = new QLineEdit(settingPage);
        txt5ToneE[size_t(i)]->setObjectName(QStringLiteral("txt5ToneE(%1)").arg(i));
        return txt5ToneE[size_t(i)];
    };
    // The timings (10 ms steps) and the reset timer, each with its spinner over its field's values.
    for (int i : {0, 1, 2, 3, 4, 6}) {
        QLineEdit *e = box(i);
        const std::vector<int> values = ItemValues(RowOf(e->objectName()).Rule());
        e->setMaxLength(QString::number(values.back() * RowOf(e->objectName()).range.scale).size());
        e->setFixedWidth(ScaledPixels(70));
        upd5ToneE[size_t(i)] = new UpDown(settingPage);
        upd5ToneE[size_t(i)]->setObjectName(QStringLiteral("upd5ToneE(%1)").arg(i));
        upd5ToneE[size_t(i)]->SetRange(values.front(), values.back());
        upd5ToneE[size_t(i)]->setFixedSize(upd5ToneE[size_t(i)]->sizeHint());
        connect(upd5ToneE[size_t(i)], &UpDown::valueChanged, this, [this, i] { ShowSpinner(i); });
        connect(upd5ToneE[size_t(i)], &UpDown::aboutToStep, this, [this, i] { ApplyEntry(i); });
        TextBoxKeys::Install(e, [](QChar c, const QLineEdit &) { return DigitKey(c); });
        ApplyWhenLeft(e, [this, i] { ApplyEntry(i); });
    }
    for (int i : {0, 1}) {
        cbo5ToneS[size_t(i)] = new QComboBox(settingPage);
        cbo5ToneS[size_t(i)]->setObjectName(QStringLiteral("cbo5ToneS(%1)").arg(i));
        cbo5ToneS[size_t(i)]->addItems(ItemTexts(RowOf(cbo5ToneS[size_t(i)]->objectName()).Rule(), l));
    }
    addRow(txt5ToneE[0], upd5ToneE[0]);
    addRow(cbo5ToneS[1]);
    addRow(txt5ToneE[6], upd5ToneE[6]);
    for (int i = 8; i <= 11; ++i) {
        QLineEdit *e = box(i);
        e->setMaxLength(RowOf(e->objectName()).maxChars);
        TextBoxKeys::Install(e, [](QChar c, const QLineEdit &) { return HexKey(c); });
        e->setMinimumWidth(120);
        addRow(e);
    }
    QLineEdit *id = box(7);
    id->setMaxLength(RowOf(id->objectName()).maxChars);
    TextBoxKeys::Install(id, [](QChar c, const QLineEdit &) { return HexKey(c); });
    addRow(id);
    for (int i = 1; i <= 4; ++i) // kept from the radio's layout, never shown
        addRow(txt5ToneE[size_t(i)], upd5ToneE[size_t(i)]);
    addRow(cbo5ToneS[0]);

    GridEncode = new QTableWidget(settingPage);
    GridEncode->setObjectName(QStringLiteral("GridEncode"));
    txtInput2 = CellTextEditor(GridEncode, QStringLiteral("txtInput2"));
    Grid encode(GridEncode);
    encode.SetSize(11, 2);
    encode.SetColWidth(0, 60);
    encode.SetTextMatrix(0, 0, Tr(l, /*% "Group" */ QT_TRID_NOOP("group")));
    encode.SetTextMatrix(0, 1, Tr(l, /*% "Encode" */ QT_TRID_NOOP("txt-1212")));
    for (int r = 1; r <= 10; ++r)
        encode.SetTextMatrix(r, 0, QString::number(r));
    GridEncode->setRowHidden(9, true); // encode code 10: kept, not edited here
    GridEncode->horizontalHeader()->setStretchLastSection(true);
    GridEncode->setMinimumWidth(200);
    encodeEditing = new GridEditing(encode, txtInput2, nullptr, nullptr);
    ColumnRules code;
    code.kind = EditorKind::Text;
    code.maxLength = 5;
    code.openKey = HexKey;
    code.editKey = [](QChar c, const KeyEdit &) { return HexKey(c); };
    code.esc = EscRule::RestoreKeepOpen;
    encodeEditing->SetColumn(1, code);
    encodeEditing->nextCell = [](int row, int col, EnterMove) {
        return std::make_pair(row + 1 > 9 ? 1 : row + 1, col);
    };
    auto *settingLayout = new QHBoxLayout(settingPage);
    settingLayout->addLayout(settingGrid);
    settingLayout->addWidget(GridEncode);

    // Switching pages commits an open cell editor.
    connect(SSTab1, &QTabWidget::currentChanged, this, [this] {
        stdEditing->CommitOpen();
        encodeEditing->CommitOpen();
    });

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(SSTab1);
    layout->addLayout(
        OkCancelRow(this, l, Command1, QStringLiteral("Command1(0)"), QStringLiteral("Command1(1)"), [this] {
            Save();
            return true;
        }));
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // Tab and Enter go through the controls as they are laid out, top to bottom, then OK and Cancel.
    const std::array<QWidget *, 13> focusOrder{
        GridStd,       Cbo5Tone[0],   txt5ToneE[0], cbo5ToneS[1], txt5ToneE[6], txt5ToneE[8], txt5ToneE[9],
        txt5ToneE[10], txt5ToneE[11], txt5ToneE[7], GridEncode,   Command1[0],  Command1[1]};
    for (size_t i = 1; i < focusOrder.size(); ++i)
        setTabOrder(focusOrder[i - 1], focusOrder[i]);
    EnterMovesFocus(settingPage);
    EnterMovesFocus(standardPage);
    Load();
}

void frm5Tone::ShowSpinner(int i) {
    const FiveToneField &row = RowOf(txt5ToneE[size_t(i)]->objectName());
    txt5ToneE[size_t(i)]->setText(
        ValueText(row.Rule(), upd5ToneE[size_t(i)]->Value(), state.CurrentLanguage));
}

void frm5Tone::ApplyEntry(int i) {
    const FiveToneField &row = RowOf(txt5ToneE[size_t(i)]->objectName());
    bool ok = false;
    int v = txt5ToneE[size_t(i)]->text().toInt(&ok);
    if (!ok)
        v = 0;
    upd5ToneE[size_t(i)]->SetValue(
        std::clamp(v / row.range.scale, upd5ToneE[size_t(i)]->Minimum(), upd5ToneE[size_t(i)]->Maximum()));
    ShowSpinner(i);
}

void frm5Tone::ShowTone(int d) {
    const int v = updTone[size_t(d)]->Value();
    txtTone[size_t(d)]->setText(QStringLiteral("%1.%2").arg(v / 10).arg(v % 10));
}

void frm5Tone::SelectStandard(int position) {
    const bool builtIn = position >= 0 && position < int(kFiveToneStandards.size());
    fraTone->setTitle(builtIn ? QString::fromLatin1(kFiveToneStandards[size_t(position)].name)
                              : QStringLiteral("5-Tone Standard"));
    for (int d = 0; d < 16; ++d) {
        updTone[size_t(d)]->SetValue(builtIn ? kFiveToneStandards[size_t(position)].tones[size_t(d)]
                                             : loaded.tones[size_t(d)]);
        ShowTone(d); // also when the value did not change (a first 0 shows "0.0")
    }
}

void frm5Tone::Load() {
    loaded = FiveToneSettings::Load(state.image());
    Grid &std = stdEditing->GetGrid();
    for (int s = 0; s < fivetone::kStandardCount; ++s) {
        std.SetTextMatrix(s + 1, 1, QString::number(loaded.periods[size_t(s)]));
        std.SetTextMatrix(s + 1, 2, QString::number(loaded.groupCodes[size_t(s)], 16).toUpper());
        std.SetTextMatrix(s + 1, 3, QString::number(loaded.repeatCodes[size_t(s)], 16).toUpper());
    }
    std.SetCurrent(1, 1);
    for (int i : {0, 1, 2, 3, 4, 6}) {
        upd5ToneE[size_t(i)]->SetValue(RowOf(txt5ToneE[size_t(i)]->objectName()).value.get(loaded));
        ShowSpinner(i);
    }
    // Stored selections outside the lists leave them without a selection; OK keeps those values.
    for (QComboBox *list : cbo5ToneS) {
        const FiveToneField &row = RowOf(list->objectName());
        list->setCurrentIndex(ItemIndex(row.Rule(), row.value.get(loaded)));
    }
    const FiveToneField &standardRow = RowOf(Cbo5Tone[0]->objectName());
    const int standard = ItemIndex(standardRow.Rule(), standardRow.value.get(loaded));
    Cbo5Tone[0]->setCurrentIndex(-1);
    Cbo5Tone[0]->setCurrentIndex(standard);
    if (standard < 0)
        SelectStandard(-1);

    for (int i = 7; i <= 11; ++i)
        txt5ToneE[size_t(i)]->setText(FieldText(RowOf(txt5ToneE[size_t(i)]->objectName()), loaded));
    Grid &encode = encodeEditing->GetGrid();
    for (int n = 1; n <= fivetone::kEncodeCount; ++n)
        encode.SetTextMatrix(n, 1, loaded.encodeCodes[size_t(n - 1)].Text());
    encode.SetCurrent(1, 1);
}

void frm5Tone::Save() {
    stdEditing->CommitOpen();
    encodeEditing->CommitOpen();
    FiveToneSettings f = loaded;
    Grid &std = stdEditing->GetGrid();
    for (int s = 0; s < fivetone::kStandardCount; ++s) {
        f.periods[size_t(s)] = static_cast<uint8_t>(std::clamp(std.TextMatrix(s + 1, 1).toInt(), 0, 255));
        bool ok = false;
        const uint codes = (std.TextMatrix(s + 1, 2) + std.TextMatrix(s + 1, 3)).toUInt(&ok, 16);
        if (ok) { // the two digits as one number: group code high, repeat code low
            f.groupCodes[size_t(s)] = static_cast<uint8_t>((codes >> 4) & 0x0F);
            f.repeatCodes[size_t(s)] = static_cast<uint8_t>(codes & 0x0F);
        }
    }
    const int standard = Cbo5Tone[0]->currentIndex();
    if (standard >= 0) { // with no standard selected the radio keeps its tone set
        for (int d = 0; d < 16; ++d)
            f.tones[size_t(d)] = static_cast<uint16_t>(updTone[size_t(d)]->Value());
        f.standard = static_cast<uint8_t>(standard);
    }
    for (int i : {0, 1, 2, 3, 4, 6})
        RowOf(txt5ToneE[size_t(i)]->objectName()).value.set(f, upd5ToneE[size_t(i)]->Value());
    for (QComboBox *list : cbo5ToneS) {
        const FiveToneField &row = RowOf(list->objectName());
        if (list->currentIndex() >= 0)
            row.value.set(f, ValueAt(row.Rule(), list->currentIndex()));
    }
    for (int i = 7; i <= 11; ++i)
        SetFieldText(RowOf(txt5ToneE[size_t(i)]->objectName()), f, txt5ToneE[size_t(i)]->text());
    Grid &encode = encodeEditing->GetGrid();
    for (int n = 1; n <= fivetone::kEncodeCount; ++n)
        f.encodeCodes[size_t(n - 1)] = FiveDigitCode::FromText(encode.TextMatrix(n, 1));
    f.Store(state.image());
}

} // namespace velor
