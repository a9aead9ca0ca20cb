#include "gui/editors/settings/options_window.h"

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

#include <algorithm>
#include <cstring>
#include <map>
#include <string_view>

namespace velor {

namespace {

using Rows = std::vector<const Field<Options> *>;

// The PIN box: it stands below the PIN check box and is shown only to correct a PIN.
constexpr std::string_view kPinBox = "txtPasswordpin";

// Moves the row `key` to just after the row `after`.
void MoveAfter(Rows &rows, const char *key, const char *after) {
    const auto named = [](const char *k) {
        return [k](const Field<Options> *f) { return std::strcmp(f->key, k) == 0; };
    };
    const auto from = std::find_if(rows.begin(), rows.end(), named(key));
    if (from == rows.end())
        return;
    const Field<Options> *moved = *from;
    rows.erase(from);
    const auto to = std::find_if(rows.begin(), rows.end(), named(after));
    rows.insert(to == rows.end() ? to : to + 1, moved);
}

QChar SingleByteKey(QChar c, const QLineEdit &) {
    return c.unicode() < 0x100 ? c : QChar();
}

} // namespace

frmOptFeatures::frmOptFeatures(ProgramState &programState, QWidget *parent)
    : QDialog(parent), state(programState) {
    setObjectName(QStringLiteral("frmOptFeatures"));
    SetFixedDialogFlags(this);
    const int l = state.CurrentLanguage;
    setWindowTitle(Tr(l, /*% "Optional Features" */ QT_TRID_NOOP("optional-features")));

    // Every field with a control, in the frame its row names, in table order.
    std::map<Group, Rows> groups;
    for (const Field<Options> &f : Options::Table())
        if (f.control)
            groups[f.group].push_back(&f);
    // The window follows the radio's menu, which puts Save Bias below Roger Tone and the roger switch
    // after the DTMF side tone; the table keeps the order of the configuration text.
    MoveAfter(groups[Group::Main], "battery_save_ratio", "roger_tone_type");
    MoveAfter(groups[Group::Switches], "roger_tone", "dtmf_side_tone");

    // A frame's rows: a caption and its control, or a switch on a row of its own.
    std::map<QGridLayout *, int> used; // rows filled so far
    const auto fill = [&](QGridLayout *grid, QWidget *frame, const Rows &rows) {
        for (const Field<Options> *f : rows) {
            QWidget *control = MakeControl(*f, frame);
            const int row = used[grid]++;
            if (qobject_cast<QCheckBox *>(control)) {
                grid->addWidget(control, row, 0, 1, 2);
                continue;
            }
            auto *caption = new QLabel(f->caption.In(l), frame);
            caption->setBuddy(control);
            grid->addWidget(caption, row, 0);
            grid->addWidget(control, row, 1);
            if (f->hidden) {
                caption->hide();
                control->hide();
            }
            if (f->control == kPinBox)
                lblPassword = caption;
        }
    };

    auto *left = new QGridLayout;
    left->setVerticalSpacing(4);
    fill(left, this, groups[Group::Main]);

    // Right column.
    auto *vox = new QGroupBox(GetText(l, 1253), this);
    fill(new QGridLayout(vox), vox, groups[Group::Vox]);

    auto *powerOn = new QGroupBox(GetText(l, 1443), this);
    auto *powerGrid = new QGridLayout(powerOn);
    // The PIN check box shows the display-PTT-ID bit, which also stands for the PIN check; with the PIN
    // itself it is shown only to correct a PIN.
    chkPassword = new QCheckBox(Tr(l, /*% "PowerOn Password" */ QT_TRID_NOOP("poweron-password")), powerOn);
    chkPassword->setObjectName(QStringLiteral("chkPassword"));
    chkPassword->setEnabled(false);
    chkPassword->hide();
    Rows beforePin, pin;
    for (const Field<Options> *f : groups[Group::PowerOn])
        (f->control == kPinBox ? pin : beforePin).push_back(f);
    fill(powerGrid, powerOn, beforePin);
    powerGrid->addWidget(chkPassword, used[powerGrid]++, 0, 1, 2);
    fill(powerGrid, powerOn, pin);

    auto *ptt = new QGroupBox(Tr(l, /*% "Ptt ID" */ QT_TRID_NOOP("ptt-id-group")), this);
    fill(new QGridLayout(ptt), ptt, groups[Group::PttId]);

    // The switches, two to a row.
    auto *checksBox = new QGridLayout;
    int switches = 0;
    for (const Field<Options> *f : groups[Group::Switches]) {
        checksBox->addWidget(MakeControl(*f, this), switches / 2, switches % 2);
        ++switches;
    }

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

    const auto text = [this](const char *name) { return findChild<QLineEdit *>(QLatin1String(name)); };
    txtPoweronmsg = text("txtPoweronmsg");
    txtPasswordpin = text("txtPasswordpin");
    TxtBOT = text("TxtBOT");
    TxtEOT = text("TxtEOT");

    // Typing rules of the text boxes.
    TextBoxKeys::Install(txtPoweronmsg, [](QChar c, const QLineEdit &) {
        const char16_t u = c.unicode();
        if (u == ' ' || u == '*' || u == '+' || u == '-' || (u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z'))
            return c;
        return (u >= 'a' && u <= 'z') ? c.toUpper() : QChar();
    });
    TextBoxKeys::Install(txtPasswordpin, [](QChar c, const QLineEdit &) {
        return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) ? c : QChar();
    });
    for (QLineEdit *code : {TxtBOT, TxtEOT}) {
        TextBoxKeys::Install(code, [this](QChar c, const QLineEdit &box) {
            if (!DtmfType())
                return SingleByteKey(c, box); // MSK IDs: any single-byte character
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

    QComboBox *msgMode = Combo(QStringLiteral("cboMsgMode"));
    connect(msgMode, &QComboBox::currentIndexChanged, this, &frmOptFeatures::MsgModeChanged);
    connect(Combo(QStringLiteral("cboPttID")), &QComboBox::currentIndexChanged, this,
            &frmOptFeatures::PttTypeChanged);
    // The power-on display list is changed with the mouse or the arrow keys only.
    msgMode->installEventFilter(this);
    // What the terse labels mean: on each control, and on the label in front of it.
    for (const Control &c : controls) {
        QWidget *w = c.list ? static_cast<QWidget *>(c.list)
                            : (c.check ? static_cast<QWidget *>(c.check) : static_cast<QWidget *>(c.text));
        if (c.field->tip)
            w->setToolTip(QStringLiteral("<p>%1</p>").arg(Tr(l, c.field->tip).toHtmlEscaped())); // wraps
    }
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

QWidget *frmOptFeatures::MakeControl(const OptionField &f, QWidget *parent) {
    const int l = state.CurrentLanguage;
    const QString name = QLatin1String(f.control);
    Control c{&f};
    if (f.form == Form::Text) {
        c.text = new QLineEdit(parent);
        if (f.maxChars > 0)
            c.text->setMaxLength(f.maxChars);
    } else if (f.form == Form::Switch && f.group != Group::Main) {
        c.check = new QCheckBox(f.caption.In(l), parent);
    } else {
        // The lists of the left column, switches among them, and the lists of the frames.
        c.list = new QComboBox(parent);
        c.list->setMinimumWidth(110);
        if (f.form == Form::Channel) {
            // The priority channel: "None" and every channel whose receive frequency is set in the
            // channel grid.
            c.list->addItem(ValueText(f.Rule(), kErased, l));
            for (int ch = 1; ch <= kChannelCount; ++ch) {
                const bool used =
                    state.channelInUse ? state.channelInUse(ch) : Channel::Load(state.image(), ch).inUse;
                if (used)
                    c.list->addItem(QString::number(ch));
            }
        } else {
            c.list->addItems(ItemTexts(f.Rule(), l));
        }
        if (f.editable) {
            c.list->setEditable(true);
            c.list->setInsertPolicy(QComboBox::NoInsert);
            c.list->setCompleter(nullptr);
            TextBoxKeys::Install(c.list->lineEdit(), SingleByteKey);
        }
    }
    QWidget *w = c.list ? static_cast<QWidget *>(c.list)
                        : (c.check ? static_cast<QWidget *>(c.check) : static_cast<QWidget *>(c.text));
    w->setObjectName(name);
    controls.push_back(c);
    return w;
}

QComboBox *frmOptFeatures::Combo(const QString &name) const {
    for (const Control &c : controls)
        if (c.list && c.list->objectName() == name)
            return c.list;
    return nullptr;
}

QCheckBox *frmOptFeatures::Check(const QString &name) const {
    for (const Control &c : controls)
        if (c.check && c.check->objectName() == name)
            return c.check;
    return nullptr;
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
    // In table order: a list's change handling (the PTT ID type sets the codes' defaults) runs before
    // the texts that follow it are filled.
    for (const Control &c : controls) {
        const OptionField &f = *c.field;
        if (c.check) {
            c.check->setChecked(f.value.get(loaded) != 0);
        } else if (c.text) {
            c.text->setText(FieldText(f, shown));
        } else if (f.editable) {
            // An editable list shows the stored number even when no item has it.
            const int stored = f.value.get(loaded);
            if (f.form == Form::Channel) {
                c.list->setCurrentIndex(0);
                if (stored != kErased)
                    c.list->setEditText(QString::number(stored + f.range.offset));
            } else {
                c.list->setCurrentIndex(ItemIndex(f.Rule(), stored));
                c.list->setEditText(QString::number(stored * f.range.scale + f.range.offset));
            }
        } else {
            c.list->setCurrentIndex(-1); // selecting by program runs the change handling
            c.list->setCurrentIndex(
                std::clamp(ItemIndex(f.Rule(), f.value.get(shown)), 0, c.list->count() - 1));
        }
    }
    pinRequired = loaded.displayPttId;
    chkPassword->setChecked(pinRequired);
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
    // In table order: the codes are stored in the coding of the PTT ID type chosen before them.
    Options o = loaded;
    for (const Control &c : controls) {
        const OptionField &f = *c.field;
        if (c.check) {
            f.value.set(o, c.check->isChecked());
        } else if (c.text) {
            SetFieldText(f, o, c.text->text());
        } else if (f.form == Form::Channel) {
            // None, a channel 1-128, or the value it had.
            f.value.set(o, Options::PriorityFromEntry(c.list->currentText()).value_or(f.value.get(shown)));
        } else if (f.editable) {
            // One of the numbers the list offers, or the value it had when that was valid.
            const QString typed = c.list->currentText().trimmed();
            const int at = ItemTexts(f.Rule(), l).indexOf(typed);
            f.value.set(o, at >= 0 ? ValueAt(f.Rule(), at) : f.value.get(shown));
        } else {
            f.value.set(o, ValueAt(f.Rule(), std::max(0, c.list->currentIndex())));
        }
    }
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
