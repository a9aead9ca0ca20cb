#include "gui/editors/settings/options_window.h"

#include "gui/editors/settings/option_texts.h"

#include "core/codeplug/channel.h"
#include "core/config/texts.h"
#include "gui/widgets/dialog_keys.h"
#include "gui/widgets/ui_services.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace velor {

frmOptFeatures::frmOptFeatures(ProgramState &programState, QWidget *parent)
    : QDialog(parent), state(programState) {
    setObjectName(QStringLiteral("frmOptFeatures"));
    SetFixedDialogFlags(this);
    const int l = state.CurrentLanguage;
    setWindowTitle(Tr(l, /*% "Optional Features" */ QT_TRID_NOOP("optional-features")));
    const OptionTexts t(l);

    auto *left = new QGridLayout;
    left->setVerticalSpacing(4);
    int row = 0;
    const auto addRow = [&](const QString &label, QComboBox *box) {
        auto *caption = new QLabel(label, this);
        caption->setBuddy(box);
        left->addWidget(caption, row, 0);
        left->addWidget(box, row, 1);
        ++row;
    };

    addRow(t.squelchA, AddList(QStringLiteral("cboSqLevel"), t.squelchLevels, &Options::squelchA));
    addRow(t.squelchB, AddList(QStringLiteral("cboSqLevel2"), t.squelchLevels, &Options::squelchB));
    addRow(t.timeOut, AddList(QStringLiteral("cboToT"), t.timeOuts, &Options::timeOut));
    addRow(t.batterySave, AddList(QStringLiteral("cboBattSave"), t.offOn, &Options::batterySave));
    addRow(t.workModeA, AddList(QStringLiteral("cboWorkModeA"), t.workModes, &Options::workModeA));
    addRow(t.workModeB, AddList(QStringLiteral("cboWorkModeB"), t.workModes, &Options::workModeB));
    addRow(t.scanMode, AddList(QStringLiteral("cboScanModes"), t.scanModes, &Options::scanMode));
    addRow(t.stepA, AddList(QStringLiteral("cboVFOStep"), t.steps, &Options::stepA));
    addRow(t.stepB, AddList(QStringLiteral("cboVFOStep1"), t.steps, &Options::stepB));
    addRow(t.lamp, AddList(QStringLiteral("cboLamp"), t.lamps, &Options::lamp));
    addRow(t.color, AddList(
                        QStringLiteral("cboColor"), t.colors,
                        [](const Options &o) { return o.color - 1; }, // colours 1-3
                        [](Options &o, int i) { o.color = static_cast<uint8_t>(i + 1); }));
    addRow(t.autoLock, AddList(QStringLiteral("cboAutoLock"), t.offOn, &Options::autoLock));
    addRow(t.voice,
           AddList(
               QStringLiteral("cboVoice"), t.voices,
               [](const Options &o) { return o.voice == 0 ? 0 : o.voice - 1; }, // off, 2 Chinese, 3 English
               [](Options &o, int i) { o.voice = static_cast<uint8_t>(i == 0 ? 0 : i + 1); }));
    addRow(t.beep, AddList(QStringLiteral("cboBeepTone"), t.offOn, &Options::beep));
    addRow(t.mainWatch, AddList(QStringLiteral("cboMainWatch"), t.mainWatches, &Options::mainWatch));

    // The priority channel: "None" and every channel whose receive frequency is set in the channel grid.
    cboPri = new QComboBox(this);
    cboPri->setObjectName(QStringLiteral("cboPri"));
    cboPri->setEditable(true);
    cboPri->setMinimumWidth(110);
    cboPri->setInsertPolicy(QComboBox::NoInsert);
    cboPri->setCompleter(nullptr);
    cboPri->addItem(NoneText(l));
    for (int c = 1; c <= kChannelCount; ++c) {
        const bool used = state.channelInUse ? state.channelInUse(c) : Channel::Load(state.image(), c).inUse;
        if (used)
            cboPri->addItem(QString::number(c));
    }
    TextBoxKeys::Install(cboPri->lineEdit(),
                         [](QChar c, const QLineEdit &) { return c.unicode() < 0x100 ? c : QChar(); });
    addRow(t.priority, cboPri);

    cboRoger = new QComboBox(this);
    cboRoger->setObjectName(QStringLiteral("cboRoger"));
    cboRoger->setEditable(true);
    cboRoger->setMinimumWidth(110);
    cboRoger->setInsertPolicy(QComboBox::NoInsert);
    cboRoger->setCompleter(nullptr);
    cboRoger->addItems(t.rogerTypes);
    TextBoxKeys::Install(cboRoger->lineEdit(),
                         [](QChar c, const QLineEdit &) { return c.unicode() < 0x100 ? c : QChar(); });
    addRow(t.rogerType, cboRoger);

    addRow(t.saveRatio, AddList(QStringLiteral("cboWTime"), t.saveRatios, &Options::saveRatio));
    addRow(t.volumeA, AddList(QStringLiteral("cboVolume"), t.volumes, &Options::volumeA));
    addRow(t.volumeB, AddList(QStringLiteral("cboVolume2"), t.volumes, &Options::volumeB));
    addRow(t.txSelect, AddList(QStringLiteral("Combo1(0)"), t.txSelects, &Options::txSelect));

    // Right column.
    auto *vox = new QGroupBox(GetText(l, 1253), this);
    auto *voxGrid = new QGridLayout(vox);
    voxGrid->addWidget(new QLabel(t.voxLevel, vox), 0, 0);
    voxGrid->addWidget(AddList(QStringLiteral("cboVoxLevel"), t.voxLevels, &Options::voxLevel), 0, 1);
    voxGrid->addWidget(new QLabel(t.voxDelay, vox), 1, 0);
    voxGrid->addWidget(AddList(QStringLiteral("cboVoxDelay"), t.voxDelays, &Options::voxDelay), 1, 1);

    auto *powerOn = new QGroupBox(GetText(l, 1443), this);
    auto *powerGrid = new QGridLayout(powerOn);
    QComboBox *msgMode = AddList(QStringLiteral("cboMsgMode"), t.msgModes, &Options::msgMode);
    txtPoweronmsg = new QLineEdit(powerOn);
    txtPoweronmsg->setObjectName(QStringLiteral("txtPoweronmsg"));
    txtPoweronmsg->setMaxLength(7);
    TextBoxKeys::Install(txtPoweronmsg, [](QChar c, const QLineEdit &) {
        const char16_t u = c.unicode();
        if (u == ' ' || u == '*' || u == '+' || u == '-' || (u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z'))
            return c;
        return (u >= 'a' && u <= 'z') ? c.toUpper() : QChar();
    });
    chkPassword = new QCheckBox(Tr(l, /*% "PowerOn Password" */ QT_TRID_NOOP("poweron-password")), powerOn);
    chkPassword->setObjectName(QStringLiteral("chkPassword"));
    chkPassword->setEnabled(false); // follows the display-PTT-ID bit; shown only to correct a PIN
    lblPassword = new QLabel(GetText(l, 1442), powerOn);
    txtPasswordpin = new QLineEdit(powerOn);
    txtPasswordpin->setObjectName(QStringLiteral("txtPasswordpin"));
    txtPasswordpin->setMaxLength(6);
    TextBoxKeys::Install(txtPasswordpin, [](QChar c, const QLineEdit &) {
        return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) ? c : QChar();
    });
    powerGrid->addWidget(new QLabel(t.msgMode, powerOn), 0, 0);
    powerGrid->addWidget(msgMode, 0, 1);
    powerGrid->addWidget(new QLabel(t.powerOnMsg, powerOn), 1, 0);
    powerGrid->addWidget(txtPoweronmsg, 1, 1);
    powerGrid->addWidget(chkPassword, 2, 0, 1, 2);
    powerGrid->addWidget(lblPassword, 3, 0);
    powerGrid->addWidget(txtPasswordpin, 3, 1);
    for (QWidget *w : {static_cast<QWidget *>(chkPassword), static_cast<QWidget *>(lblPassword),
                       static_cast<QWidget *>(txtPasswordpin)})
        w->hide();

    auto *ptt = new QGroupBox(Tr(l, /*% "Ptt ID" */ QT_TRID_NOOP("ptt-id-group")), this);
    auto *pttGrid = new QGridLayout(ptt);
    pttGrid->addWidget(AddCheck(QStringLiteral("chkDisPTT"), t.displayPttId, &Options::displayPttId), 0, 0, 1,
                       2);
    pttGrid->addWidget(AddCheck(QStringLiteral("chkPTTCancelSQ"), t.pttCancelSq, &Options::pttCancelSq), 1, 0,
                       1, 2);
    QComboBox *pttType = AddList(QStringLiteral("cboPttID"), t.pttIdTypes, &Options::pttIdType);
    TxtBOT = new QLineEdit(ptt);
    TxtBOT->setObjectName(QStringLiteral("TxtBOT"));
    TxtEOT = new QLineEdit(ptt);
    TxtEOT->setObjectName(QStringLiteral("TxtEOT"));
    for (QLineEdit *code : {TxtBOT, TxtEOT}) {
        TextBoxKeys::Install(code, [this](QChar c, const QLineEdit &) {
            if (!DtmfType())
                return c.unicode() < 0x100 ? c : QChar(); // MSK IDs: any single-byte character
            return HexDigitKey(c);
        });
        // A DTMF code needs at least three digits, whether the box is left or OK is pressed.
        CheckWhenLeft(
            code, [this, code] { return !DtmfType() || code->text().size() >= 3; },
            [this] {
                Ask(state, this,
                    Tr(state.CurrentLanguage,
                       /*% "Input format error!" */ QT_TRID_NOOP("input-format-error")),
                    QStringLiteral("VELOR-T3"), AskIcon::Warning);
            });
    }
    pttGrid->addWidget(new QLabel(t.pttIdType, ptt), 2, 0);
    pttGrid->addWidget(pttType, 2, 1);
    pttGrid->addWidget(new QLabel(t.bot, ptt), 3, 0);
    pttGrid->addWidget(TxtBOT, 3, 1);
    pttGrid->addWidget(new QLabel(t.eot, ptt), 4, 0);
    pttGrid->addWidget(TxtEOT, 4, 1);

    auto *checksBox = new QGridLayout;
    checksBox->addWidget(AddCheck(QStringLiteral("chkSideTone"), t.sideTone, &Options::sideTone), 0, 0);
    checksBox->addWidget(AddCheck(QStringLiteral("chkRoger"), t.roger, &Options::roger), 0, 1);
    checksBox->addWidget(AddCheck(QStringLiteral("chkDisName"), t.mskReverse, &Options::mskReverse), 1, 0);
    checksBox->addWidget(AddCheck(QStringLiteral("chkRelay"), t.repeater, &Options::repeater), 1, 1);
    checksBox->addWidget(AddCheck(QStringLiteral("chkDuplex"), t.duplex, &Options::duplex), 2, 0);
    checksBox->addWidget(AddCheck(QStringLiteral("chkManul"), t.manual, &Options::manual), 2, 1);

    std::array<QPushButton *, 2> okCancel{};
    QHBoxLayout *buttons = OkCancelRow(
        this, l, okCancel, QStringLiteral("Command1"), QStringLiteral("Command2"), [this] { return Save(); },
        EscKey::Cancels);
    Command1 = okCancel[0];
    Command2 = okCancel[1];

    auto *right = new QVBoxLayout;
    right->addWidget(vox);
    right->addWidget(powerOn);
    right->addWidget(ptt);
    right->addLayout(checksBox);
    right->addStretch();
    right->addLayout(buttons);
    auto *columns = new QHBoxLayout(this);
    columns->addLayout(left);
    columns->addSpacing(12);
    columns->addLayout(right);
    columns->setSizeConstraint(QLayout::SetFixedSize);

    connect(msgMode, &QComboBox::currentIndexChanged, this, &frmOptFeatures::MsgModeChanged);
    connect(pttType, &QComboBox::currentIndexChanged, this, &frmOptFeatures::PttTypeChanged);
    // The power-on display list is changed with the mouse or the arrow keys only.
    msgMode->installEventFilter(this);
    // What the terse labels mean: on each control, and on the label in front of it.
    const auto tip = [l](QWidget *w, const char *id) {
        if (w)
            w->setToolTip(QStringLiteral("<p>%1</p>").arg(Tr(l, id).toHtmlEscaped())); // wraps
    };
    tip(Combo(QStringLiteral("cboSqLevel")),
        /*% "Squelch level of band A, 0-9: how strong a signal must be before the speaker opens. "
               "Higher levels keep weak signals and noise out; 0 lets everything through." */
        QT_TRID_NOOP("squelch-level-of-band-a-0-9-how-strong-a"));
    tip(Combo(QStringLiteral("cboSqLevel2")),
        /*% "Squelch level of band B, 0-9: how strong a signal must be before the speaker opens. "
               "Higher levels keep weak signals and noise out; 0 lets everything through." */
        QT_TRID_NOOP("squelch-level-of-band-b-0-9-how-strong-a"));
    tip(Combo(QStringLiteral("cboToT")),
        /*% "Time-out timer: a transmission stops by itself after this time, so that a stuck PTT key "
               "does not block the channel. Off: no limit." */
        QT_TRID_NOOP("time-out-timer-a-transmission-stops-by"));
    tip(Combo(QStringLiteral("cboBattSave")),
        /*% "Battery save: while nothing is received, the receiver sleeps for short periods so that "
               "the battery lasts longer. How long it sleeps is set under Save Bias." */
        QT_TRID_NOOP("battery-save-while-nothing-is-received"));
    tip(Combo(QStringLiteral("cboWorkModeA")),
        /*% "How band A works: VFO - any frequency typed on the keypad; MR - the memory channels, "
               "shown by number; CH Name - the memory channels, shown by name; CH Freq - the memory "
               "channels, shown by frequency." */
        QT_TRID_NOOP("how-band-a-works-vfo-any-frequency-typed"));
    tip(Combo(QStringLiteral("cboWorkModeB")),
        /*% "How band B works: VFO - any frequency typed on the keypad; MR - the memory channels, "
               "shown by number; CH Name - the memory channels, shown by name; CH Freq - the memory "
               "channels, shown by frequency." */
        QT_TRID_NOOP("how-band-b-works-vfo-any-frequency-typed"));
    tip(Combo(QStringLiteral("cboScanModes")),
        /*% "How scanning goes on after it stops on a busy channel: Time - after a few seconds; "
               "Carrier - when the signal ends; Seek - it stays on the first busy channel." */
        QT_TRID_NOOP("how-scanning-goes-on-after-it-stops-on-a"));
    tip(Combo(QStringLiteral("cboVFOStep")),
        /*% "Tuning step of band A (VHF) in VFO mode: how far one press of the arrow keys or one "
               "click of the knob moves the frequency." */
        QT_TRID_NOOP("tuning-step-of-band-a-vhf-in-vfo-mode"));
    tip(Combo(QStringLiteral("cboVFOStep1")),
        /*% "Tuning step of band B (UHF) in VFO mode: how far one press of the arrow keys or one "
               "click of the knob moves the frequency." */
        QT_TRID_NOOP("tuning-step-of-band-b-uhf-in-vfo-mode"));
    tip(Combo(QStringLiteral("cboLamp")),
        /*% "Backlight of the display and keys: Off; Auto - lights at a key press and goes out after "
               "a few seconds; On - always lit." */
        QT_TRID_NOOP("backlight-of-the-display-and-keys-off"));
    tip(Combo(QStringLiteral("cboColor")),
        /*% "Colour of the backlight." */ QT_TRID_NOOP("colour-of-the-backlight"));
    tip(Combo(QStringLiteral("cboAutoLock")),
        /*% "Locks the keypad by itself after a while without a key press, so that keys are not "
               "pressed by accident." */
        QT_TRID_NOOP("locks-the-keypad-by-itself-after-a-while"));
    tip(Combo(QStringLiteral("cboVoice")),
        /*% "Spoken announcements of keys and channels, in Chinese or English." */ QT_TRID_NOOP(
            "spoken-announcements-of-keys-and"));
    tip(Combo(QStringLiteral("cboBeepTone")),
        /*% "A short beep at every key press." */ QT_TRID_NOOP("a-short-beep-at-every-key-press"));
    tip(Combo(QStringLiteral("cboMainWatch")),
        /*% "The main band of the two the radio watches: A or B." */ QT_TRID_NOOP(
            "the-main-band-of-the-two-the-radio"));
    tip(cboPri,
        /*% "Priority channel: while scanning, the radio checks this memory channel regularly so "
               "that a call on it is not missed. None: no priority channel. The list offers the "
               "channels in use." */
        QT_TRID_NOOP("priority-channel-while-scanning-the"));
    tip(cboRoger,
        /*% "Which of the ten roger tones sounds at the end of a transmission. It is sent only while "
               "the Roger Tone box on the right is ticked." */
        QT_TRID_NOOP("which-of-the-ten-roger-tones-sounds-at"));
    tip(Combo(QStringLiteral("cboWTime")),
        /*% "Save bias, the battery save ratio: time listening to time sleeping while nothing is "
               "received. 1:2 sleeps least and answers fastest; 1:16 saves the most battery but may "
               "miss the first moment of a call. It applies while Battery Save is On." */
        QT_TRID_NOOP("save-bias-the-battery-save-ratio-time"));
    tip(Combo(QStringLiteral("cboVolume")),
        /*% "Volume of band A, 0-15." */ QT_TRID_NOOP("volume-of-band-a-0-15"));
    tip(Combo(QStringLiteral("cboVolume2")),
        /*% "Volume of band B, 0-15." */ QT_TRID_NOOP("volume-of-band-b-0-15"));
    tip(Combo(QStringLiteral("Combo1(0)")),
        /*% "Which band transmits: FIXED - always the main band; CALL IN - the band on which the "
               "last call came in." */
        QT_TRID_NOOP("which-band-transmits-fixed-always-the"));
    tip(Combo(QStringLiteral("cboVoxLevel")),
        /*% "VOX: the radio transmits when you speak, without PTT. Off switches it off; 1-9 set how "
               "loud you must speak to start a transmission." */
        QT_TRID_NOOP("vox-the-radio-transmits-when-you-speak"));
    tip(Combo(QStringLiteral("cboVoxDelay")),
        /*% "How long VOX goes on transmitting after you stop speaking." */ QT_TRID_NOOP(
            "how-long-vox-goes-on-transmitting-after"));
    tip(Combo(QStringLiteral("cboMsgMode")),
        /*% "What the display shows at power-on: Off - nothing; DC - the battery voltage; MSG - the "
               "power-on message below." */
        QT_TRID_NOOP("what-the-display-shows-at-power-on-off"));
    tip(txtPoweronmsg, /*% "Text shown at power-on when MsgMode is MSG, up to 7 characters." */ QT_TRID_NOOP(
            "text-shown-at-power-on-when-msgmode-is"));
    tip(Check(QStringLiteral("chkDisPTT")),
        /*% "Display PTT ID: the radio shows the PTT ID (the BOT/EOT code) of the station it "
               "receives. The same switch stands for the power-on password: while it is on, the stored "
               "password must have six digits." */
        QT_TRID_NOOP("display-ptt-id-the-radio-shows-the-ptt"));
    tip(Check(QStringLiteral("chkPTTCancelSQ")),
        /*% "PTT cancels the coded squelch: pressing PTT cancels the coded squelch (CTCSS/DCS or "
               "signalling code) that keeps the speaker closed until a call with the right code arrives." */
        QT_TRID_NOOP("ptt-cancels-the-coded-squelch-pressing"));
    tip(Combo(QStringLiteral("cboPttID")),
        /*% "How the PTT ID codes below are sent: MSK - up to 6 characters; DTMF - 3 to 8 digits "
               "(0-9, A-F)." */
        QT_TRID_NOOP("how-the-ptt-id-codes-below-are-sent-msk"));
    tip(TxtBOT,
        /*% "Code sent at the beginning of a transmission, on channels whose PTT ID is BOT or BOTH." */
        QT_TRID_NOOP("code-sent-at-the-beginning-of-a"));
    tip(TxtEOT, /*% "Code sent at the end of a transmission, on channels whose PTT ID is EOT or BOTH." */
        QT_TRID_NOOP("code-sent-at-the-end-of-a-transmission"));
    tip(Check(QStringLiteral("chkSideTone")),
        /*% "DTMF side tone: you hear the DTMF tones the radio sends." */ QT_TRID_NOOP(
            "dtmf-side-tone-you-hear-the-dtmf-tones"));
    tip(Check(QStringLiteral("chkRoger")),
        /*% "Roger tone: when you release PTT the radio sends a short tone, chosen under Roger Tone "
               "on the left, so that the other side hears that you have finished." */
        QT_TRID_NOOP("roger-tone-when-you-release-ptt-the"));
    tip(Check(QStringLiteral("chkDisName")),
        /*% "MSK reverse: MSK signalling is sent with reversed polarity, for systems that need it." */
        QT_TRID_NOOP("msk-reverse-msk-signalling-is-sent-with"));
    tip(Check(QStringLiteral("chkRelay")),
        /*% "Repeater function: the radio retransmits what it receives." */ QT_TRID_NOOP(
            "repeater-function-the-radio-retransmits"));
    tip(Check(QStringLiteral("chkManul")),
        /*% "Manual setting: the user may change frequencies and settings on the radio's own keypad "
               "and menu. Untick it to keep the radio as this program writes it." */
        QT_TRID_NOOP("manual-setting-the-user-may-change"));
    for (QGridLayout *grid : findChildren<QGridLayout *>()) {
        for (int r = 0; r < grid->rowCount(); ++r) {
            QLayoutItem *label = grid->itemAtPosition(r, 0), *control = grid->itemAtPosition(r, 1);
            if (label && control && qobject_cast<QLabel *>(label->widget()) && control->widget())
                label->widget()->setToolTip(control->widget()->toolTip());
        }
    }
    EnterMovesFocus(this);
    Load();
    setTabOrder(Combo(QStringLiteral("cboSqLevel")), Combo(QStringLiteral("cboSqLevel2")));
    Combo(QStringLiteral("cboSqLevel"))->setFocus();
}

QComboBox *frmOptFeatures::AddList(const QString &name, const QStringList &items,
                                   std::function<int(const Options &)> position,
                                   std::function<void(Options &, int)> store) {
    auto *box = new QComboBox(this);
    box->setObjectName(name);
    box->addItems(items);
    box->setMinimumWidth(110);
    lists.push_back({box, std::move(position), std::move(store)});
    return box;
}

QCheckBox *frmOptFeatures::AddCheck(const QString &name, const QString &text, bool Options::*field) {
    auto *box = new QCheckBox(text, this);
    box->setObjectName(name);
    checks[name] = {box, field};
    return box;
}

QComboBox *frmOptFeatures::Combo(const QString &name) const {
    if (name == QLatin1String("cboPri"))
        return cboPri;
    if (name == QLatin1String("cboRoger"))
        return cboRoger;
    for (const ListField &f : lists)
        if (f.box->objectName() == name)
            return f.box;
    return nullptr;
}

QCheckBox *frmOptFeatures::Check(const QString &name) const {
    const auto it = checks.find(name);
    return it == checks.end() ? nullptr : it->second.first;
}

bool frmOptFeatures::DtmfType() const {
    return Combo(QStringLiteral("cboPttID"))->currentIndex() == 1;
}

void frmOptFeatures::MsgModeChanged(int index) {
    txtPoweronmsg->setEnabled(index == 2);
}

void frmOptFeatures::PttTypeChanged(int type) {
    const bool dtmf = type == 1;
    for (QLineEdit *code : {TxtBOT, TxtEOT})
        code->setMaxLength(dtmf ? 8 : 6);
    TxtBOT->setText(dtmf ? QStringLiteral("123") : QStringLiteral("12345"));
    TxtEOT->setText(dtmf ? QStringLiteral("123") : QStringLiteral("TALVOR"));
}

void frmOptFeatures::Load() {
    loaded = Options::Load(state.image());
    shown = loaded.Normalized();
    for (ListField &f : lists) {
        f.box->setCurrentIndex(-1); // selecting by program runs the change handling
        f.box->setCurrentIndex(std::clamp(f.position(shown), 0, f.box->count() - 1));
    }
    for (auto &[name, entry] : checks)
        entry.first->setChecked(loaded.*entry.second);

    // The type change above set the defaults; now the stored codes, read in the type shown.
    TxtBOT->setText(shown.BotCode());
    TxtEOT->setText(shown.EotCode());
    pinRequired = loaded.displayPttId;
    chkPassword->setChecked(pinRequired);
    txtPasswordpin->setText(loaded.PinText());
    txtPoweronmsg->setText(loaded.PowerOnMessageText());

    // The priority channel and the roger type show the stored number even when no item has it.
    cboPri->setCurrentIndex(0);
    if (loaded.priorityChannel != kErased)
        cboPri->setEditText(QString::number(loaded.priorityChannel + 1));
    cboRoger->setCurrentIndex(loaded.rogerType < 10 ? loaded.rogerType : -1);
    cboRoger->setEditText(QString::number(loaded.rogerType + 1));
}

bool frmOptFeatures::Save() {
    const int l = state.CurrentLanguage;
    if (pinRequired && txtPasswordpin->text().size() != 6) {
        Ask(state, this, GetText(l, 1644), QStringLiteral("VELOR-T3"), AskIcon::Warning);
        // The PIN could not be corrected otherwise: show its controls.
        for (QWidget *w : {static_cast<QWidget *>(chkPassword), static_cast<QWidget *>(lblPassword),
                           static_cast<QWidget *>(txtPasswordpin)})
            w->show();
        txtPasswordpin->setFocus();
        return false;
    }
    Options o = loaded;
    for (const ListField &f : lists)
        f.store(o, std::max(0, f.box->currentIndex()));
    for (auto &[name, entry] : checks)
        o.*entry.second = entry.first->isChecked();

    // Priority channel: none, a channel 1-128, or the value it had.
    o.priorityChannel = Options::PriorityFromEntry(cboPri->currentText()).value_or(shown.priorityChannel);
    // Roger tone type: one of the numbers 1-10 the list offers, or the value it had when that was valid.
    const QString roger = cboRoger->currentText().trimmed();
    bool isNumber = false;
    const int rogerNumber = roger.toInt(&isNumber);
    const bool rogerItem =
        isNumber && rogerNumber >= 1 && rogerNumber <= 10 && roger == QString::number(rogerNumber);
    o.rogerType = rogerItem ? static_cast<uint8_t>(rogerNumber - 1) : shown.rogerType;

    o.SetPin(txtPasswordpin->text());
    o.SetPowerOnMessage(txtPoweronmsg->text());
    // In the coding of the type chosen above.
    o.SetBotCode(TxtBOT->text());
    o.SetEotCode(TxtEOT->text());
    o.Store(state.image());
    return true;
}

bool frmOptFeatures::eventFilter(QObject *watched, QEvent *event) {
    if (watched == Combo(QStringLiteral("cboMsgMode")) && event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        const QString text = key->text();
        return text.size() == 1 && text[0].isPrint(); // no selection by typing
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace velor
