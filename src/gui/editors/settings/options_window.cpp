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
    setWindowTitle(Tr(l, "Optional Features", "可选功能"));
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
    chkPassword = new QCheckBox(Tr(l, "PowerOn Password", "开机密码"), powerOn);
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

    auto *ptt = new QGroupBox(QStringLiteral("Ptt ID"), this);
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
                Ask(state, this, Tr(state.CurrentLanguage, "Input format error!", "输入格式错误！"),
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
    const auto tip = [l](QWidget *w, const char *english, const char *chinese) {
        if (w)
            w->setToolTip(QStringLiteral("<p>%1</p>").arg(Tr(l, english, chinese).toHtmlEscaped())); // wraps
    };
    tip(Combo(QStringLiteral("cboSqLevel")),
        "Squelch level of band A, 0-9: how strong a signal must be before the speaker opens. Higher levels "
        "keep weak signals and noise out; 0 lets everything through.",
        "A段静噪等级（0-9）：信号要多强才打开喇叭。等级越高，越能挡住弱信号和噪声；0 则全部放行。");
    tip(Combo(QStringLiteral("cboSqLevel2")),
        "Squelch level of band B, 0-9: how strong a signal must be before the speaker opens. Higher levels "
        "keep weak signals and noise out; 0 lets everything through.",
        "B段静噪等级（0-9）：信号要多强才打开喇叭。等级越高，越能挡住弱信号和噪声；0 则全部放行。");
    tip(Combo(QStringLiteral("cboToT")),
        "Time-out timer: a transmission stops by itself after this time, so that a stuck PTT key does not "
        "block the channel. Off: no limit.",
        "超时计时器：连续发射到此时间后自动停止，以免PTT卡住而占用信道。关：不限时。");
    tip(Combo(QStringLiteral("cboBattSave")),
        "Battery save: while nothing is received, the receiver sleeps for short periods so that the battery "
        "lasts longer. How long it sleeps is set under Save Bias.",
        "省电模式：无信号时接收机间歇休眠，延长电池使用时间。休眠多久在“省电比例”中设置。");
    tip(Combo(QStringLiteral("cboWorkModeA")),
        "How band A works: VFO - any frequency typed on the keypad; MR - the memory channels, shown by "
        "number; CH Name - the memory channels, shown by name; CH Freq - the memory channels, shown by "
        "frequency.",
        "A段工作模式：全频——用键盘输入任意频率；记忆信道——使用记忆信道，显示编号；信道名称——使用记忆信道，"
        "显示名称；信道频率——使用记忆信道，显示频率。");
    tip(Combo(QStringLiteral("cboWorkModeB")),
        "How band B works: VFO - any frequency typed on the keypad; MR - the memory channels, shown by "
        "number; CH Name - the memory channels, shown by name; CH Freq - the memory channels, shown by "
        "frequency.",
        "B段工作模式：全频——用键盘输入任意频率；记忆信道——使用记忆信道，显示编号；信道名称——使用记忆信道，"
        "显示名称；信道频率——使用记忆信道，显示频率。");
    tip(Combo(QStringLiteral("cboScanModes")),
        "How scanning goes on after it stops on a busy channel: Time - after a few seconds; Carrier - when "
        "the signal ends; Seek - it stays on the first busy channel.",
        "扫描停在有信号的信道后如何继续：时间——几秒后继续；载波——信号消失后继续；搜索——停在第一个有信号的"
        "信道上。");
    tip(Combo(QStringLiteral("cboVFOStep")),
        "Tuning step of band A (VHF) in VFO mode: how far one press of the arrow keys or one click of the "
        "knob moves the frequency.",
        "A段（VHF）全频模式的步进：每按一次上下键或旋钮转一格，频率改变多少。");
    tip(Combo(QStringLiteral("cboVFOStep1")),
        "Tuning step of band B (UHF) in VFO mode: how far one press of the arrow keys or one click of the "
        "knob moves the frequency.",
        "B段（UHF）全频模式的步进：每按一次上下键或旋钮转一格，频率改变多少。");
    tip(Combo(QStringLiteral("cboLamp")),
        "Backlight of the display and keys: Off; Auto - lights at a key press and goes out after a few "
        "seconds; On - always lit.",
        "显示屏和按键的背光：关；自动——按键时点亮，几秒后熄灭；开——常亮。");
    tip(Combo(QStringLiteral("cboColor")), "Colour of the backlight.", "背光的颜色。");
    tip(Combo(QStringLiteral("cboAutoLock")),
        "Locks the keypad by itself after a while without a key press, so that keys are not pressed by "
        "accident.",
        "一段时间不按键后自动锁定键盘，防止误按。");
    tip(Combo(QStringLiteral("cboVoice")),
        "Spoken announcements of keys and channels, in Chinese or English.",
        "按键和信道的语音播报，中文或英文。");
    tip(Combo(QStringLiteral("cboBeepTone")), "A short beep at every key press.", "每次按键时发出提示音。");
    tip(Combo(QStringLiteral("cboMainWatch")), "The main band of the two the radio watches: A or B.",
        "对讲机守候的两个频段中的主频段：A 或 B。");
    tip(cboPri,
        "Priority channel: while scanning, the radio checks this memory channel regularly so that a call on "
        "it is not missed. None: no priority channel. The list offers the channels in use.",
        "优先信道：扫描时对讲机定时查看这个记忆信道，以免漏掉它上面的呼叫。无：不设优先信道。列表中是已使用的"
        "信道。");
    tip(cboRoger,
        "Which of the ten roger tones sounds at the end of a transmission. It is sent only while the Roger "
        "Tone box on the right is ticked.",
        "发射结束时发出十种结束提示音中的哪一种。只有勾选右边的“结束提示音”时才会发出。");
    tip(Combo(QStringLiteral("cboWTime")),
        "Save bias, the battery save ratio: time listening to time sleeping while nothing is received. 1:2 "
        "sleeps least and answers fastest; 1:16 saves the most battery but may miss the first moment of a "
        "call. It applies while Battery Save is On.",
        "省电比例：无信号时接收与休眠的时间之比。1:2 休眠最少、反应最快；1:16 最省电，但可能漏掉呼叫的开头。"
        "仅在“省电模式”为开时有效。");
    tip(Combo(QStringLiteral("cboVolume")), "Volume of band A, 0-15.", "A段音量，0-15。");
    tip(Combo(QStringLiteral("cboVolume2")), "Volume of band B, 0-15.", "B段音量，0-15。");
    tip(Combo(QStringLiteral("Combo1(0)")),
        "Which band transmits: FIXED - always the main band; CALL IN - the band on which the last call came "
        "in.",
        "发射哪个频段：固定——总是主频段；呼入——最近收到呼叫的频段。");
    tip(Combo(QStringLiteral("cboVoxLevel")),
        "VOX: the radio transmits when you speak, without PTT. Off switches it off; 1-9 set how loud you "
        "must speak to start a transmission.",
        "声控：讲话即发射，无需按PTT。关：关闭声控；1-9：设定声音多大才开始发射。");
    tip(Combo(QStringLiteral("cboVoxDelay")), "How long VOX goes on transmitting after you stop speaking.",
        "停止讲话后，声控还继续发射多久。");
    tip(Combo(QStringLiteral("cboMsgMode")),
        "What the display shows at power-on: Off - nothing; DC - the battery voltage; MSG - the power-on "
        "message below.",
        "开机时显示的内容：关——不显示；电压——电池电压；信息——下面的开机信息。");
    tip(txtPoweronmsg, "Text shown at power-on when MsgMode is MSG, up to 7 characters.",
        "信息显示模式为“信息”时开机显示的文字，最多7个字符。");
    tip(Check(QStringLiteral("chkDisPTT")),
        "Display PTT ID: the radio shows the PTT ID (the BOT/EOT code) of the station it receives. The same "
        "switch stands for the power-on password: while it is on, the stored password must have six digits.",
        "显示PTT：对讲机显示所收到电台的PTT ID（发射开始/结束码）。此开关同时代表开机密码：开启时，所存的密码"
        "必须是六位数字。");
    tip(Check(QStringLiteral("chkPTTCancelSQ")),
        "PTT cancels the coded squelch: pressing PTT cancels the coded squelch (CTCSS/DCS or signalling "
        "code) that keeps the speaker closed until a call with the right code arrives.",
        "PTT取消编码静噪：按下PTT即取消编码静噪（亚音或信令码静噪，在收到正确编码的呼叫前保持喇叭关闭）。");
    tip(Combo(QStringLiteral("cboPttID")),
        "How the PTT ID codes below are sent: MSK - up to 6 characters; DTMF - 3 to 8 digits (0-9, A-F).",
        "下面PTT ID码的发送方式：MSK——最多6个字符；DTMF——3至8位（0-9、A-F）。");
    tip(TxtBOT, "Code sent at the beginning of a transmission, on channels whose PTT ID is BOT or BOTH.",
        "发射开始时发送的码，用于PTT ID为“发射开始”或“两者”的信道。");
    tip(TxtEOT, "Code sent at the end of a transmission, on channels whose PTT ID is EOT or BOTH.",
        "发射结束时发送的码，用于PTT ID为“发射结束”或“两者”的信道。");
    tip(Check(QStringLiteral("chkSideTone")), "DTMF side tone: you hear the DTMF tones the radio sends.",
        "DTMF侧音：对讲机发送DTMF时，您能听到这些音。");
    tip(Check(QStringLiteral("chkRoger")),
        "Roger tone: when you release PTT the radio sends a short tone, chosen under Roger Tone on the left, "
        "so that the other side hears that you have finished.",
        "结束提示音：松开PTT时发出一声短音（种类在左边的“发射结束提示音”中选择），让对方知道您已讲完。");
    tip(Check(QStringLiteral("chkDisName")),
        "MSK reverse: MSK signalling is sent with reversed polarity, for systems that need it.",
        "MSK发码反向：以反向极性发送MSK信令，用于需要反向的系统。");
    tip(Check(QStringLiteral("chkRelay")), "Repeater function: the radio retransmits what it receives.",
        "中继功能：对讲机转发所收到的信号。");
    tip(Check(QStringLiteral("chkManul")),
        "Manual setting: the user may change frequencies and settings on the radio's own keypad and menu. "
        "Untick it to keep the radio as this program writes it.",
        "手动设置：允许在对讲机上用键盘和菜单修改频率和设置。不勾选时，对讲机保持本软件写入的设置。");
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
