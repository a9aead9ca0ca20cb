#include "gui/radio/tuning_window.h"

#include "core/codeplug/tuning.h"
#include "core/config/texts.h"
#include "core/i18n/tr.h"
#include "gui/radio/clone_window.h"
#include "gui/widgets/dialog_keys.h"
#include "gui/widgets/text_size.h"
#include "gui/widgets/ui_services.h"
#include "gui/widgets/up_down.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace velor {

namespace {

// Cboinput(2m) and (2m + 1) are mode m's disc and mic input gains, Cbooutput(2m) and (2m + 1) its audio
// and mod output gains.
size_t InputGain(int list) {
    return TuningValues::GainIndex(list / 2, list % 2 == 0 ? TuningValues::Gain::DiscInput
                                                           : TuningValues::Gain::MicInput);
}
size_t OutputGain(int list) {
    return TuningValues::GainIndex(list / 2, list % 2 == 0 ? TuningValues::Gain::AudioOutput
                                                           : TuningValues::Gain::ModOutput);
}

// The 16-bit boxes: Text1 index of each of the seven words, in the order the values keep them.
constexpr std::array<int, 7> kWordBoxes{0, 1, 2, 3, 4, 6, 7};
constexpr int kRampUpBox = 5;
constexpr int kRampDownBox = 8;
constexpr int kFirstPowerBox = 9; // boxes 9-20: low power, then high power

QStringList InputItems() {
    QStringList items{QStringLiteral("0db")};
    for (int i = 1; i <= 7; ++i)
        items << QStringLiteral("%1db").arg(3.2 * i, 0, 'f', 1);
    return items;
}

QStringList OutputItems() {
    QStringList items{QStringLiteral("Mute")};
    for (int i = 1; i <= 6; ++i)
        items << QStringLiteral("%1db").arg(3.2 * i - 22.4, 0, 'f', 1);
    items << QStringLiteral("0db");
    return items;
}
} // namespace

int TuningMaximum(int box) {
    if (box <= 4 || box == 6 || box == 7)
        return 16383;
    if (box == 5 || box == 8)
        return 127;
    return 255;
}

FrmAdvance::FrmAdvance(ProgramState &programState, QWidget *parent) : QDialog(parent), state(programState) {
    setObjectName(QStringLiteral("FrmAdvance"));
    SetFixedDialogFlags(this);
    const int l = state.CurrentLanguage;
    setWindowTitle(Tr(l, /*% "Analog Set" */ QT_TRID_NOOP("analog-set")));
    auto *layout = new QVBoxLayout(this);

    const QStringList inputs = InputItems(), outputs = OutputItems();
    const char *modes[] = {/*% "Wide" */ QT_TRID_NOOP("tuning-wide"),
                           /*% "Narrow" */ QT_TRID_NOOP("tuning-narrow"),
                           /*% "Compand|Wide" */ QT_TRID_NOOP("tuning-compand-wide"),
                           /*% "Compand|Narrow" */ QT_TRID_NOOP("tuning-compand-narrow")};
    for (int m = 0; m < 4; ++m) {
        auto *frame = new QGroupBox(Tr(l, modes[m]), this);
        auto *grid = new QGridLayout(frame);
        grid->setVerticalSpacing(2);
        // Left to right: disc input, audio output, mic input, mod output.
        const std::array<std::pair<const char *, QComboBox **>, 4> lists{{
            {/*% "Disc input gain" */ QT_TRID_NOOP("tuning-disc-input-gain"), &Cboinput[size_t(2 * m)]},
            {/*% "Audio output gain" */ QT_TRID_NOOP("tuning-audio-output-gain"), &Cbooutput[size_t(2 * m)]},
            {/*% "Mic input gain" */ QT_TRID_NOOP("tuning-mic-input-gain"), &Cboinput[size_t(2 * m + 1)]},
            {/*% "Mod output Gain" */ QT_TRID_NOOP("tuning-mod-output-gain"), &Cbooutput[size_t(2 * m + 1)]},
        }};
        for (int i = 0; i < 4; ++i) {
            auto *box = new QComboBox(frame);
            const bool input = i == 0 || i == 2;
            box->addItems(input ? inputs : outputs);
            const int index = input ? 2 * m + (i == 2 ? 1 : 0) : 2 * m + (i == 3 ? 1 : 0);
            box->setObjectName(QStringLiteral("%1(%2)")
                                   .arg(input ? QStringLiteral("Cboinput") : QStringLiteral("Cbooutput"))
                                   .arg(index));
            *lists[size_t(i)].second = box;
            grid->addWidget(new QLabel(Tr(l, lists[size_t(i)].first), frame), 0, i);
            grid->addWidget(box, 1, i);
        }
        layout->addWidget(frame);
    }

    auto *analogue = new QGroupBox(
        Tr(l, /*% "Analogue Setting Gain" */ QT_TRID_NOOP("tuning-analogue-setting-gain")), this);
    auto *grid = new QGridLayout(analogue);
    const char *labels[21] = {/*% "Fine Input Gain" */ QT_TRID_NOOP("tuning-fine-input-gain"),
                              /*% "Fine Audio Output Gain" */ QT_TRID_NOOP("tuning-fine-audio-output-gain"),
                              /*% "Fine mod Output Gain" */ QT_TRID_NOOP("tuning-fine-mod-output-gain"),
                              /*% "Audio Offset Gain" */ QT_TRID_NOOP("tuning-audio-offset-gain"),
                              /*% "Mod Offset Gain" */ QT_TRID_NOOP("tuning-mod-offset-gain"),
                              /*% "Ramp Rate Up" */ QT_TRID_NOOP("tuning-ramp-rate-up"),
                              /*% "Limit Setting" */ QT_TRID_NOOP("tuning-limit-setting"),
                              /*% "Tone Tx Level" */ QT_TRID_NOOP("tuning-tone-tx-level"),
                              /*% "Ramp Rate Down" */ QT_TRID_NOOP("tuning-ramp-rate-down"),
                              /*% "Low Power(134-140)" */ QT_TRID_NOOP("tuning-low-power-134-140"),
                              /*% "Low Power(140-150)" */ QT_TRID_NOOP("tuning-low-power-140-150"),
                              /*% "Low Power(150-176)" */ QT_TRID_NOOP("tuning-low-power-150-176"),
                              /*% "Low Power(400-430)" */ QT_TRID_NOOP("tuning-low-power-400-430"),
                              /*% "Low Power(430-450)" */ QT_TRID_NOOP("tuning-low-power-430-450"),
                              /*% "Low Power(450-480)" */ QT_TRID_NOOP("tuning-low-power-450-480"),
                              /*% "High Power(134-140)" */ QT_TRID_NOOP("tuning-high-power-134-140"),
                              /*% "High Power(140-150)" */ QT_TRID_NOOP("tuning-high-power-140-150"),
                              /*% "High Power(150-176)" */ QT_TRID_NOOP("tuning-high-power-150-176"),
                              /*% "High Power(400-430)" */ QT_TRID_NOOP("tuning-high-power-400-430"),
                              /*% "High Power(430-450)" */ QT_TRID_NOOP("tuning-high-power-430-450"),
                              /*% "High Power(450-480)" */ QT_TRID_NOOP("tuning-high-power-450-480")};
    // Boxes 0-3 in one row, then 4, 6, 7, then 5, 8, then low power in the first two columns and high
    // power in the last two.
    const std::array<std::pair<int, int>, 21> place{{{0, 0}, {0, 1}, {0, 2}, {0, 3}, {1, 0}, {2, 0}, {1, 1},
                                                     {1, 2}, {2, 1}, {3, 0}, {3, 1}, {4, 0}, {4, 1}, {5, 0},
                                                     {5, 1}, {3, 2}, {3, 3}, {4, 2}, {4, 3}, {5, 2}, {5, 3}}};
    for (int i = 0; i < 21; ++i) {
        Text1[size_t(i)] = new QLineEdit(analogue);
        Text1[size_t(i)]->setObjectName(QStringLiteral("Text1(%1)").arg(i));
        Text1[size_t(i)]->setFixedWidth(ScaledPixels(64));
        UpDown1[size_t(i)] = new UpDown(analogue);
        UpDown1[size_t(i)]->setObjectName(QStringLiteral("UpDown1(%1)").arg(i));
        UpDown1[size_t(i)]->SetRange(0, TuningMaximum(i));
        UpDown1[size_t(i)]->SetWrap(true);
        connect(UpDown1[size_t(i)], &UpDown::valueChanged, this,
                [this, i](int v) { Text1[size_t(i)]->setText(QString::number(v)); });
        connect(UpDown1[size_t(i)], &UpDown::aboutToStep, this, [this, i] { ApplyBox(i); });
        Text1[size_t(i)]->setMaxLength(5);
        TextBoxKeys::Install(Text1[size_t(i)], [](QChar c, const QLineEdit &) {
            return c >= QLatin1Char('0') && c <= QLatin1Char('9') ? c : QChar();
        });
        ApplyWhenLeft(Text1[size_t(i)], [this, i] { ApplyBox(i); });
        Text1[size_t(i)]->installEventFilter(this);
        auto *cell = new QHBoxLayout;
        cell->setSpacing(1);
        cell->addWidget(new QLabel(Tr(l, labels[i]), analogue), 1);
        cell->addWidget(Text1[size_t(i)]);
        cell->addWidget(UpDown1[size_t(i)]);
        grid->addLayout(cell, place[size_t(i)].first, place[size_t(i)].second);
    }
    grid->setHorizontalSpacing(18);
    layout->addWidget(analogue);

    const int captions[3] = {1031, 1032, 1046};
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    for (int i = 0; i < 3; ++i) {
        CmdAnalog[size_t(i)] = new QPushButton(GetText(l, captions[i]), this);
        CmdAnalog[size_t(i)]->setObjectName(QStringLiteral("CmdAnalog(%1)").arg(i));
        CmdAnalog[size_t(i)]->setAutoDefault(false);
        buttons->addWidget(CmdAnalog[size_t(i)]);
    }
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    connect(CmdAnalog[0], &QPushButton::clicked, this, &FrmAdvance::ReadBlock);
    connect(CmdAnalog[1], &QPushButton::clicked, this, &FrmAdvance::WriteBlock);
    connect(CmdAnalog[2], &QPushButton::clicked, this, [this] {
        StoreFields();
        accept();
    });
    EnterMovesFocus(this);
    DialogButtonKeys(this, nullptr); // Esc is no Cancel here
    LoadFields();
}

void FrmAdvance::LoadFields() {
    // Values the boxes cannot hold show as the window's choice (a gain without an item as the first).
    const TuningValues t = TuningValues::Load(state.image()).Normalized();
    for (int i = 0; i < 8; ++i) {
        Cboinput[size_t(i)]->setCurrentIndex(t.gains[InputGain(i)]);
        Cbooutput[size_t(i)]->setCurrentIndex(t.gains[OutputGain(i)]);
    }
    std::array<int, 21> boxes{};
    for (size_t w = 0; w < kWordBoxes.size(); ++w)
        boxes[size_t(kWordBoxes[w])] = t.words[w];
    boxes[kRampUpBox] = t.RampUp();
    boxes[kRampDownBox] = t.rampDown;
    for (size_t p = 0; p < t.powers.size(); ++p)
        boxes[kFirstPowerBox + p] = t.powers[p];
    for (int i = 0; i < 21; ++i) {
        UpDown1[size_t(i)]->SetValue(boxes[size_t(i)]);
        Text1[size_t(i)]->setText(QString::number(boxes[size_t(i)]));
    }
}

void FrmAdvance::StoreFields() {
    TuningValues t = TuningValues::Load(state.image());
    for (int i = 0; i < 8; ++i) {
        t.gains[InputGain(i)] = static_cast<uint8_t>(std::max(0, Cboinput[size_t(i)]->currentIndex()));
        t.gains[OutputGain(i)] = static_cast<uint8_t>(std::max(0, Cbooutput[size_t(i)]->currentIndex()));
    }
    const auto box = [this](int i) {
        bool ok = false;
        const int typed = Text1[size_t(i)]->text().toInt(&ok);
        return std::clamp(ok ? typed : UpDown1[size_t(i)]->Value(), 0, TuningMaximum(i));
    };
    for (size_t w = 0; w < kWordBoxes.size(); ++w)
        t.words[w] = static_cast<uint16_t>(box(kWordBoxes[w]));
    t.SetRampUp(box(kRampUpBox));
    t.rampDown = static_cast<uint8_t>(box(kRampDownBox));
    for (size_t p = 0; p < t.powers.size(); ++p)
        t.powers[p] = static_cast<uint8_t>(box(kFirstPowerBox + int(p)));
    t.Store(state.image());
}

void FrmAdvance::ApplyBox(int i) {
    bool ok = false;
    int v = Text1[size_t(i)]->text().toInt(&ok);
    if (!ok)
        v = 0;
    v = std::min(v, TuningMaximum(i));
    Text1[size_t(i)]->setText(QString::number(v));
    UpDown1[size_t(i)]->SetValue(v);
}

bool FrmAdvance::eventFilter(QObject *watched, QEvent *event) {
    // Up and down arrows step the box's spinner: first the typed number is applied, then the step wraps
    // at the ends; after a step that did not wrap the whole text is selected again.
    if (event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent *>(event)->key();
    for (int i = 0; i < 21; ++i) {
        if (watched != Text1[size_t(i)] || (key != Qt::Key_Up && key != Qt::Key_Down))
            continue;
        ApplyBox(i);
        UpDown *spin = UpDown1[size_t(i)];
        const bool wraps =
            key == Qt::Key_Up ? spin->Value() >= spin->Maximum() : spin->Value() <= spin->Minimum();
        if (key == Qt::Key_Up)
            spin->StepUp();
        else
            spin->StepDown();
        if (!wraps)
            Text1[size_t(i)]->selectAll();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void FrmAdvance::ReadBlock() {
    frmClone clone(state, this, TransferPlan::TuningRead());
    clone.Run();
    // A failed or cancelled read left the block as it was; the fields show the image either way.
    LoadFields();
}

void FrmAdvance::WriteBlock() {
    StoreFields();
    frmClone clone(state, this, TransferPlan::TuningWrite());
    clone.Run();
}

} // namespace velor
