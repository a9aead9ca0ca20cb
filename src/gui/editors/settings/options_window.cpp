#include "gui/editors/settings/options_window.h"

#include "core/codeplug/channel_codec.h"
#include "core/codeplug/option_fields.h"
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

namespace {
QStringList Numbers(int from, int to) {
    QStringList items;
    for (int i = from; i <= to; ++i)
        items << QString::number(i);
    return items;
}

// Stored values beyond the list load as a fixed item.
std::function<int(int)> Above(int last, int substitute) {
    return [last, substitute](int v) { return v > last ? substitute : v; };
}

} // namespace

frmOptFeatures::frmOptFeatures(ProgramState &programState, QWidget *parent)
    : QDialog(parent), state(programState) {
    setObjectName(QStringLiteral("frmOptFeatures"));
    SetFixedDialogFlags(this);
    const int l = state.CurrentLanguage;
    setWindowTitle(Tr(l, "Optional Features", "可选功能"));
    const QString off = GetText(l, 1101), on = GetText(l, 1100);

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

    QStringList tot{off};
    for (int s = 30; s <= 270; s += 30)
        tot << QString::number(s) + Tr(l, "s", "秒");
    const QStringList workModes{Tr(l, "VFO", "全频"), Tr(l, "MR", "记忆信道"), Tr(l, "CH Name", "信道名称"),
                                Tr(l, "CH Freq", "信道频率")};
    const QStringList steps{QStringLiteral("2.5K"), QStringLiteral("5K"),    QStringLiteral("6.25K"),
                            QStringLiteral("10K"),  QStringLiteral("12.5K"), QStringLiteral("25K"),
                            QStringLiteral("50K"),  QStringLiteral("100K")};

    addRow(Tr(l, "Squelch Level-A", "静噪等级-A"),
           AddList(QStringLiteral("cboSqLevel"), Numbers(0, 9), opt::kSquelchA, opt::kSquelchA, Above(9, 5)));
    addRow(Tr(l, "Squelch Level-B", "静噪等级-B"), AddList(QStringLiteral("cboSqLevel2"), Numbers(0, 9),
                                                           opt::kSquelchB, opt::kSquelchB, Above(9, 5)));
    addRow(Tr(l, "Time-out Time", "超时计时器"),
           AddList(QStringLiteral("cboToT"), tot, opt::kTimeOut, opt::kTimeOut, Above(9, 0)));
    addRow(GetText(l, 1415),
           AddList(QStringLiteral("cboBattSave"), {off, on}, opt::kBatterySave, opt::kBatterySave));
    addRow(Tr(l, "Work Mode", "工作模式") + QStringLiteral("-A"),
           AddList(QStringLiteral("cboWorkModeA"), workModes, opt::kWorkModeA, opt::kWorkModeA));
    addRow(Tr(l, "Work Mode", "工作模式") + QStringLiteral("-B"),
           AddList(QStringLiteral("cboWorkModeB"), workModes, opt::kWorkModeB, opt::kWorkModeB));
    addRow(GetText(l, 1430),
           AddList(QStringLiteral("cboScanModes"), {GetText(l, 1447), GetText(l, 1226), GetText(l, 1456)},
                   opt::kScanMode, opt::kScanMode, Above(2, 0)));
    addRow(Tr(l, "VFO-VHF Step", "A段全频步进"),
           AddList(QStringLiteral("cboVFOStep"), steps, opt::kStepA, opt::kStepA, Above(7, 3)));
    addRow(Tr(l, "VFO-UHF Step", "B段全频步进"),
           AddList(QStringLiteral("cboVFOStep1"), steps, opt::kStepB, opt::kStepB, Above(7, 3)));
    addRow(GetText(l, 1409), AddList(QStringLiteral("cboLamp"), {off, GetText(l, 1105), on}, opt::kLamp,
                                     opt::kLamp, Above(2, 0)));
    addRow(Tr(l, "BackColor", "背光颜色"),
           AddList(
               QStringLiteral("cboColor"),
               {Tr(l, "Blue", "蓝色"), Tr(l, "Orange", "橙色"), Tr(l, "Purple", "紫色")}, opt::kColor,
               opt::kColor, [](int v) { return v == 0 ? 0 : v - 1; }, [](int i) { return i + 1; }));
    addRow(Tr(l, "Auto KeyLock", "自动键盘锁"),
           AddList(QStringLiteral("cboAutoLock"), {off, on}, opt::kAutoLock, opt::kAutoLock));
    addRow(Tr(l, "Voice Announce", "语音报号"),
           AddList(
               QStringLiteral("cboVoice"),
               {Tr(l, "Off", "关"), Tr(l, "Chinese", "中文"), Tr(l, "English", "英文")}, opt::kVoice,
               opt::kVoice, [](int v) { return v <= 1 ? 0 : v - 1; },
               [](int i) { return i == 0 ? 0 : i + 1; }));
    addRow(GetText(l, 1414), AddList(QStringLiteral("cboBeepTone"), {off, on}, opt::kBeep, opt::kBeep));
    addRow(Tr(l, "Main Watch", "主守侯频段"),
           AddList(QStringLiteral("cboMainWatch"), {QStringLiteral("A"), QStringLiteral("B")},
                   opt::kMainWatch, opt::kMainWatch));

    // The priority channel: "None" and every channel whose receive frequency is set in the channel grid.
    cboPri = new QComboBox(this);
    cboPri->setObjectName(QStringLiteral("cboPri"));
    cboPri->setEditable(true);
    cboPri->setMinimumWidth(110);
    cboPri->setInsertPolicy(QComboBox::NoInsert);
    cboPri->setCompleter(nullptr);
    cboPri->addItem(NoneText(l));
    for (int c = 1; c <= kChannelCount; ++c) {
        const bool used = state.channelInUse ? state.channelInUse(c) : GetChannelUsed(state.image(), c);
        if (used)
            cboPri->addItem(QString::number(c));
    }
    TextBoxKeys::Install(cboPri->lineEdit(),
                         [](QChar c, const QLineEdit &) { return c.unicode() < 0x100 ? c : QChar(); });
    addRow(Tr(l, "Priority CH.", "优先信道"), cboPri);

    cboRoger = new QComboBox(this);
    cboRoger->setObjectName(QStringLiteral("cboRoger"));
    cboRoger->setEditable(true);
    cboRoger->setMinimumWidth(110);
    cboRoger->setInsertPolicy(QComboBox::NoInsert);
    cboRoger->setCompleter(nullptr);
    cboRoger->addItems(Numbers(1, 10));
    TextBoxKeys::Install(cboRoger->lineEdit(),
                         [](QChar c, const QLineEdit &) { return c.unicode() < 0x100 ? c : QChar(); });
    addRow(Tr(l, "Roger Tone", "发射结束提示音"), cboRoger);

    addRow(Tr(l, "Save Bias", "省电比例"), AddList(QStringLiteral("cboWTime"),
                                                   {QStringLiteral("1:2"), QStringLiteral("1:4"),
                                                    QStringLiteral("1:8"), QStringLiteral("1:16")},
                                                   opt::kSaveRatioRead, opt::kSaveRatioWrite));
    addRow(QStringLiteral("Volume-A"),
           AddList(QStringLiteral("cboVolume"), Numbers(0, 15), opt::kVolumeA, opt::kVolumeA));
    addRow(QStringLiteral("Volume-B"),
           AddList(QStringLiteral("cboVolume2"), Numbers(0, 15), opt::kVolumeB, opt::kVolumeB));
    addRow(Tr(l, "TX Select", "发射选择"),
           AddList(QStringLiteral("Combo1(0)"), {Tr(l, "FIXED", "固定"), Tr(l, "CALL IN", "呼入")},
                   opt::kTxSelect, opt::kTxSelect));

    // Right column.
    auto *vox = new QGroupBox(GetText(l, 1253), this);
    auto *voxGrid = new QGridLayout(vox);
    QStringList voxLevels{off};
    voxLevels << Numbers(1, 9);
    QStringList delays;
    for (int s = 1; s <= 4; ++s)
        delays << QString::number(s) + GetText(l, 1451);
    voxGrid->addWidget(new QLabel(GetText(l, 1431), vox), 0, 0);
    voxGrid->addWidget(
        AddList(QStringLiteral("cboVoxLevel"), voxLevels, opt::kVoxLevel, opt::kVoxLevel, Above(9, 0)), 0, 1);
    voxGrid->addWidget(new QLabel(GetText(l, 1432), vox), 1, 0);
    voxGrid->addWidget(
        AddList(QStringLiteral("cboVoxDelay"), delays, opt::kVoxDelay, opt::kVoxDelay, Above(3, 1)), 1, 1);

    auto *powerOn = new QGroupBox(GetText(l, 1443), this);
    auto *powerGrid = new QGridLayout(powerOn);
    QComboBox *msgMode = AddList(QStringLiteral("cboMsgMode"), {off, GetText(l, 1454), GetText(l, 1455)},
                                 opt::kMsgMode, opt::kMsgMode, [](int v) { return v == 3 ? 1 : v; });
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
    powerGrid->addWidget(new QLabel(GetText(l, 1436), powerOn), 0, 0);
    powerGrid->addWidget(msgMode, 0, 1);
    powerGrid->addWidget(new QLabel(GetText(l, 1439), powerOn), 1, 0);
    powerGrid->addWidget(txtPoweronmsg, 1, 1);
    powerGrid->addWidget(chkPassword, 2, 0, 1, 2);
    powerGrid->addWidget(lblPassword, 3, 0);
    powerGrid->addWidget(txtPasswordpin, 3, 1);
    for (QWidget *w : {static_cast<QWidget *>(chkPassword), static_cast<QWidget *>(lblPassword),
                       static_cast<QWidget *>(txtPasswordpin)})
        w->hide();

    auto *ptt = new QGroupBox(QStringLiteral("Ptt ID"), this);
    auto *pttGrid = new QGridLayout(ptt);
    pttGrid->addWidget(AddCheck(QStringLiteral("chkDisPTT"), Tr(l, "Dis.PTT", "显示PTT"), opt::kDisplayPttId),
                       0, 0, 1, 2);
    pttGrid->addWidget(AddCheck(QStringLiteral("chkPTTCancelSQ"), Tr(l, "PTT Cancel SQ", "PTT取消编码静噪"),
                                opt::kPttCancelSq),
                       1, 0, 1, 2);
    QComboBox *pttType = AddList(QStringLiteral("cboPttID"), {QStringLiteral("MSK"), QStringLiteral("DTMF")},
                                 opt::kPttIdType, opt::kPttIdType, Above(1, 0));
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
    pttGrid->addWidget(new QLabel(Tr(l, "PttID Type", "PttID 类型"), ptt), 2, 0);
    pttGrid->addWidget(pttType, 2, 1);
    pttGrid->addWidget(new QLabel(Tr(l, "BOT", "发射开始"), ptt), 3, 0);
    pttGrid->addWidget(TxtBOT, 3, 1);
    pttGrid->addWidget(new QLabel(Tr(l, "EOT", "发射结束"), ptt), 4, 0);
    pttGrid->addWidget(TxtEOT, 4, 1);

    auto *checksBox = new QGridLayout;
    checksBox->addWidget(
        AddCheck(QStringLiteral("chkSideTone"), Tr(l, "DTMF SideTone", "DTMF 侧音"), opt::kSideTone), 0, 0);
    checksBox->addWidget(AddCheck(QStringLiteral("chkRoger"), Tr(l, "Roger Tone", "结束提示音"), opt::kRoger),
                         0, 1);
    checksBox->addWidget(
        AddCheck(QStringLiteral("chkDisName"), Tr(l, "MSK Reverse", "MSK发码反向"), opt::kMskReverse), 1, 0);
    checksBox->addWidget(AddCheck(QStringLiteral("chkRelay"), Tr(l, "Repeater", "中继功能"), opt::kRepeater),
                         1, 1);
    checksBox->addWidget(AddCheck(QStringLiteral("chkDuplex"), QStringLiteral("Duplex"), opt::kDuplex), 2, 0);
    checksBox->addWidget(AddCheck(QStringLiteral("chkManul"), Tr(l, "Manul", "手动设置"), opt::kManual), 2,
                         1);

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
    EnterMovesFocus(this);
    Load();
    setTabOrder(Combo(QStringLiteral("cboSqLevel")), Combo(QStringLiteral("cboSqLevel2")));
    Combo(QStringLiteral("cboSqLevel"))->setFocus();
}

QComboBox *frmOptFeatures::AddList(const QString &name, const QStringList &items, Bits read, Bits write,
                                   std::function<int(int)> load, std::function<int(int)> store) {
    auto *box = new QComboBox(this);
    box->setObjectName(name);
    box->addItems(items);
    box->setMinimumWidth(110);
    lists.push_back(
        {box, read, write, load ? load : [](int v) { return v; }, store ? store : [](int i) { return i; }});
    return box;
}

QCheckBox *frmOptFeatures::AddCheck(const QString &name, const QString &text, Bits field) {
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
    const MemoryImage &image = state.image();
    for (ListField &f : lists) {
        const int index = f.load(f.read.Get(image));
        f.box->setCurrentIndex(-1); // selecting by program runs the change handling
        f.box->setCurrentIndex(std::clamp(index, 0, f.box->count() - 1));
    }
    for (auto &[name, entry] : checks)
        entry.first->setChecked(entry.second.Get(image) == 1);

    // The type change above set the defaults; now the stored codes.
    if (DtmfType()) {
        TxtBOT->setText(opt::ReadDtmfCode(image, opt::kBotCode, opt::kBotLength));
        TxtEOT->setText(opt::ReadDtmfCode(image, opt::kEotCode, opt::kEotLength));
    } else {
        TxtBOT->setText(opt::ReadText(image, opt::kBotCode, 6));
        TxtEOT->setText(opt::ReadText(image, opt::kEotCode, 6));
    }
    pinRequired = opt::kDisplayPttId.Get(image) == 1;
    chkPassword->setChecked(pinRequired);
    txtPasswordpin->setText(opt::ReadText(image, opt::kPin, 6));
    txtPoweronmsg->setText(opt::ReadText(image, opt::kPowerOnMsg, 7));

    loadedPri = image[opt::kPriorityChannel];
    cboPri->setCurrentIndex(0);
    if (loadedPri != 0xFF)
        cboPri->setEditText(QString::number(loadedPri + 1));
    loadedRoger = opt::kRogerType.Get(image);
    cboRoger->setCurrentIndex(loadedRoger < 10 ? loadedRoger : -1);
    cboRoger->setEditText(QString::number(loadedRoger + 1));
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
    MemoryImage &image = state.image();
    for (const ListField &f : lists)
        f.write.Set(image, f.store(std::max(0, f.box->currentIndex())));
    for (auto &[name, entry] : checks)
        entry.second.Set(image, entry.first->isChecked() ? 1 : 0);

    // Priority channel: "None" in either language, a channel 1-128, or the value it had.
    const QString pri = cboPri->currentText().trimmed();
    if (pri == QLatin1String("None") || pri == QStringLiteral("无")) {
        image[opt::kPriorityChannel] = 0xFF;
    } else {
        bool ok = false;
        const int channel = pri.toInt(&ok);
        if (ok && channel >= 1 && channel <= kChannelCount)
            image[opt::kPriorityChannel] = static_cast<uint8_t>(channel - 1);
        else
            image[opt::kPriorityChannel] = static_cast<uint8_t>(loadedPri <= 127 ? loadedPri : 0xFF);
    }
    // Roger tone type: an item "1".."10", or the value it had when that was valid.
    const int rogerItem = cboRoger->findText(cboRoger->currentText().trimmed());
    opt::kRogerType.Set(image, rogerItem >= 0 ? rogerItem : (loadedRoger <= 9 ? loadedRoger : 0));

    // The whole PIN and message row: each text with the unused bytes after it erased.
    opt::WriteText(image, opt::kPin, txtPasswordpin->text(), opt::kPowerOnMsg - opt::kPin);
    opt::WriteText(image, opt::kPowerOnMsg, txtPoweronmsg->text(), opt::kPin + kRowSize - opt::kPowerOnMsg);

    if (DtmfType()) {
        opt::WriteDtmfCode(image, opt::kBotCode, opt::kBotLength, TxtBOT->text());
        opt::WriteDtmfCode(image, opt::kEotCode, opt::kEotLength, TxtEOT->text());
    } else {
        opt::WriteText(image, opt::kBotCode, TxtBOT->text(), 6);
        opt::WriteText(image, opt::kEotCode, TxtEOT->text(), 6);
    }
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
