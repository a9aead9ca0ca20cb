#include "gui/editors/channels/channel_properties_dialog.h"

#include "core/codeplug/channel_columns.h"
#include "core/i18n/tr.h"
#include "gui/editors/channels/channel_entry.h"
#include "gui/widgets/dialog_keys.h"
#include "gui/widgets/grid_editing.h"
#include "gui/widgets/ui_services.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace velor {

namespace {

// The order fields are set in: a column's place, except that Opt Signal comes before PTT ID, so that a
// PTT ID chosen together with "None" for the optional signal is taken.
int ApplyRank(int column) {
    return column == col::OptSignal ? 2 * col::PttId - 1 : 2 * column;
}

// The columns the form offers: those the grid shows and edits.
bool Offered(const ChannelColumn &c) {
    return !c.hidden && c.kind != CellKind::None && Stores(c);
}

// "1-3, 7": the channel numbers, runs joined.
QString RowRuns(const std::vector<int> &rows) {
    QStringList runs;
    for (size_t i = 0; i < rows.size();) {
        size_t j = i;
        while (j + 1 < rows.size() && rows[j + 1] == rows[j] + 1)
            ++j;
        runs << (j == i ? QString::number(rows[i]) : QStringLiteral("%1-%2").arg(rows[i]).arg(rows[j]));
        i = j + 1;
    }
    return runs.join(QStringLiteral(", "));
}

// Where a character typed into a box goes: over the selection, or at the caret.
KeyEdit EditOf(const QLineEdit &box) {
    const bool selected = box.hasSelectedText();
    return KeyEdit{box.text(), selected ? box.selectionStart() : box.cursorPosition(),
                   selected ? box.selectedText().size() : 0};
}

// A field's typing: every character typed or pasted passes the key rule of the grid's cell, judged by
// the text as the key leaves it. The rule sits on the box and on the drop-down it belongs to (which gets
// the keys of a tone field); it is a child of the box, so it goes with it.
class FieldKeys : public QObject {
public:
    using Rule = std::function<QChar(QChar typed, const KeyEdit &edit)>;
    FieldKeys(QLineEdit *box, QWidget *keyOwner, Rule rule) : QObject(box), box(box), rule(std::move(rule)) {
        box->installEventFilter(this);
        if (keyOwner)
            keyOwner->installEventFilter(this);
        PasteAsTyped(
            box, [this](QChar c) { Type(c); }, keyOwner);
    }

    bool eventFilter(QObject *, QEvent *event) override {
        if (event->type() == QEvent::InputMethod)
            return true; // composed characters are no radio's characters
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        const QString text = key->text();
        if (text.size() != 1 || !text[0].isPrint() || (key->modifiers() & Qt::ControlModifier))
            return false; // editing and navigation keys, shortcuts
        Type(text[0]);
        return true;
    }

private:
    void Type(QChar typed) {
        const QChar kept = rule ? rule(typed, EditOf(*box)) : typed;
        if (!kept.isNull())
            box->insert(QString(kept));
    }

    QLineEdit *box;
    Rule rule;
};

} // namespace

QString MultipleValuesText(int language) {
    return Tr(language, /*% "(multiple values)" */ QT_TRID_NOOP("multiple-values"));
}

std::vector<RefusedProperty> ApplyProperties(ChannelList &channels, const std::vector<int> &rows,
                                             const std::vector<PropertyChange> &changes,
                                             const BandLimits &bands, BandPlan plan) {
    std::vector<PropertyChange> ordered = changes;
    std::stable_sort(ordered.begin(), ordered.end(), [](const PropertyChange &a, const PropertyChange &b) {
        return ApplyRank(a.column) < ApplyRank(b.column);
    });
    std::vector<RefusedProperty> refused;
    for (int r : rows) {
        if (r < 1 || r > kChannelCount)
            continue;
        Channel &ch = channels[size_t(r - 1)];
        if (!ch.inUse)
            continue;
        for (const PropertyChange &change : ordered) {
            Entry entry;
            if (change.value.typeId() == QMetaType::Int) {
                const int value = change.value.toInt();
                if (change.column == col::PttId && ch.optSignal != OptSignal::None &&
                    value != int(PttId::Off)) {
                    const auto &columns = ChannelColumns();
                    entry.why = {
                        /*% "%1 stays Off while %2 is set" */ QT_TRID_NOOP("n-stays-off-while-m-is-set"),
                        {ReasonArg::Term(columns[col::PttId].header.id),
                         ReasonArg::Term(columns[col::OptSignal].header.id)}};
                } else {
                    entry = EnterChannelValue(ch, change.column, value);
                }
            } else {
                entry = EnterChannelText(ch, change.column, change.value.toString(), bands,
                                         EntrySource::Typed, plan);
            }
            if (entry.why.IsSet())
                refused.push_back({r, change.column, entry.why});
        }
    }
    return refused;
}

QString RefusedText(const RefusedProperty &refused, int language) {
    return Tr(language, /*% "Channel %1, %2: %3" */ QT_TRID_NOOP("channel-n-column-m-reason"),
              {QString::number(refused.channel),
               ColumnHeader(ChannelColumns()[size_t(refused.column)], language), refused.why.Text(language)});
}

MessageRequest RefusedMessage(const std::vector<RefusedProperty> &refused, int language) {
    constexpr size_t kShown = 12; // lines in the message itself; the box stays on the screen
    QStringList lines;
    for (const RefusedProperty &r : refused)
        lines << RefusedText(r, language);
    MessageRequest request;
    request.title = QStringLiteral("VELOR-T3");
    request.icon = AskIcon::Warning;
    request.text = Tr(language,
                      /*% "The changes are set, except these values the channels did not take:" */
                      QT_TRID_NOOP("channel-properties-refused")) +
                   QLatin1Char('\n') + lines.mid(0, qsizetype(kShown)).join(QLatin1Char('\n'));
    if (lines.size() > qsizetype(kShown)) {
        request.text +=
            QLatin1Char('\n') +
            Tr(language, /*% "… and %1 more (Show Details)" */ QT_TRID_NOOP("and-n-more-show-details"),
               {QString::number(lines.size() - qsizetype(kShown))});
        request.details = lines.join(QLatin1Char('\n'));
    }
    return request;
}

ChannelPropertiesDialog::ChannelPropertiesDialog(const ChannelList &channels, const std::vector<int> &rows,
                                                 const GridEditing &rules, const QStringList &toneNames,
                                                 int language, QWidget *parent)
    : QDialog(parent) {
    const int l = language;
    setObjectName(QStringLiteral("ChannelPropertiesDialog"));
    SetFixedDialogFlags(this);
    setWindowTitle(Tr(l, /*% "Channel Properties" */ QT_TRID_NOOP("channel-properties-title")));
    std::vector<const Channel *> chosen;
    for (int r : rows)
        if (r >= 1 && r <= kChannelCount)
            chosen.push_back(&channels[size_t(r - 1)]);

    auto *layout = new QVBoxLayout(this);
    auto *heading =
        new QLabel(chosen.size() == 1
                       ? Tr(l, /*% "Channel %1" */ QT_TRID_NOOP("channel-properties-one"), {RowRuns(rows)})
                       : Tr(l, /*% "%1 channels: %2" */ QT_TRID_NOOP("channel-properties-several"),
                            {QString::number(chosen.size()), RowRuns(rows)}),
                   this);
    heading->setObjectName(QStringLiteral("LblChannels"));
    heading->setWordWrap(true);
    layout->addWidget(heading);

    // Frequencies, tones and the name on the left, the lists on the right.
    auto *columnsRow = new QHBoxLayout;
    auto *textForm = new QFormLayout;
    auto *listForm = new QFormLayout;
    columnsRow->addLayout(textForm);
    columnsRow->addSpacing(16);
    columnsRow->addLayout(listForm);
    layout->addLayout(columnsRow);

    const QString multiple = MultipleValuesText(l);
    for (const ChannelColumn &c : ChannelColumns()) {
        if (!Offered(c) || chosen.empty())
            continue;
        const QString name = QStringLiteral("Property(%1)").arg(c.id);
        const QString shown = CellText(c, *chosen.front(), l);
        const bool differ = std::any_of(chosen.begin() + 1, chosen.end(),
                                        [&](const Channel *ch) { return CellText(c, *ch, l) != shown; });
        auto *caption =
            new QLabel(Tr(l, /*% "%1:" */ QT_TRID_NOOP("field-caption"), {ColumnHeader(c, l)}), this);
        if (c.kind == CellKind::List) {
            ListField field;
            field.box = new QComboBox(this);
            field.box->setObjectName(name);
            if (differ) {
                field.box->addItem(multiple);
                field.first = 1;
            }
            const QStringList offered = OfferedItems(c, l);
            field.box->addItems(offered);
            if (!differ) {
                // A value shown but not offered (a stored 5-Tone) is listed after the offered ones.
                const int index = ItemIndex(c.values, Shown(c.values, c.get(*chosen.front())));
                if (index < 0 || index >= int(offered.size()))
                    field.box->addItem(shown);
                field.box->setCurrentIndex(
                    index >= 0 && index < int(offered.size()) ? index : field.box->count() - 1);
            }
            field.initial = field.box->currentIndex();
            caption->setBuddy(field.box);
            listForm->addRow(caption, field.box);
            lists[c.id] = field;
            continue;
        }
        TextField field;
        field.multiple = differ;
        field.initial = differ ? QString() : shown;
        const ColumnRules &keys = rules.Column(c.id);
        QWidget *widget = nullptr;
        if (c.kind == CellKind::Tone) {
            // As in the grid: a tone typed in or chosen from the list.
            field.tones = new QComboBox(this);
            field.tones->setObjectName(name);
            field.tones->setEditable(true);
            field.tones->setInsertPolicy(QComboBox::NoInsert);
            field.tones->setCompleter(nullptr); // typed tones stay as typed
            field.tones->addItems(toneNames);
            field.tones->setMaxVisibleItems(16);
            field.box = field.tones->lineEdit();
            widget = field.tones;
        } else {
            field.box = new QLineEdit(this);
            field.box->setObjectName(name);
            widget = field.box;
        }
        if (keys.maxLength > 0)
            field.box->setMaxLength(keys.maxLength);
        if (field.tones && !field.initial.isEmpty())
            field.tones->setCurrentIndex(field.tones->findText(field.initial)); // where the list opens
        field.box->setText(field.initial);
        if (differ)
            field.box->setPlaceholderText(multiple);
        new FieldKeys(field.box, field.tones, keys.editKey);
        caption->setBuddy(widget);
        textForm->addRow(caption, widget);
        texts[c.id] = field;
    }

    // Every field as wide as the widest, with room for "(multiple values)" beside a drop-down's arrow
    // (the glyphs of some languages are drawn wider than they are measured).
    QComboBox probe;
    probe.addItem(multiple);
    int width = probe.sizeHint().width();
    std::vector<QWidget *> fields;
    for (const auto &[column, field] : texts)
        fields.push_back(Field(column));
    for (const auto &[column, field] : lists)
        fields.push_back(field.box);
    for (QWidget *w : fields)
        width = std::max(width, w->sizeHint().width());
    width += QFontMetrics(font()).horizontalAdvance(QStringLiteral("MM"));
    for (QWidget *w : fields)
        w->setMinimumWidth(width);
    // Tab goes down the left column, then down the right one.
    for (size_t i = 1; i < fields.size(); ++i)
        setTabOrder(fields[i - 1], fields[i]);

    auto *note = new QLabel(Tr(l,
                               /*% "Only the fields you change are set, in every channel listed; the "
                                      "others keep each channel's own value." */
                               QT_TRID_NOOP("channel-properties-note")),
                            this);
    note->setObjectName(QStringLiteral("LblNote"));
    note->setWordWrap(true);
    layout->addWidget(note);
    std::array<QPushButton *, 2> buttons{};
    layout->addLayout(OkCancelRow(this, l, buttons, QStringLiteral("cmdOK"), QStringLiteral("cmdCancel"), {},
                                  EscKey::Cancels));
    // Enter in a field sets the values at once.
    buttons[0]->setDefault(true);
}

std::vector<PropertyChange> ChannelPropertiesDialog::Changes() const {
    std::vector<PropertyChange> changes;
    for (const ChannelColumn &c : ChannelColumns()) {
        if (const auto t = texts.find(c.id); t != texts.end()) {
            const QString now = t->second.box->text();
            // A field that showed "(multiple values)" and is left empty changes nothing; nor does an
            // emptied RX Freq, which would delete the channels (Delete does that, after asking).
            const bool nothing = now.isEmpty() && (t->second.multiple || c.id == col::Rx);
            if (now != t->second.initial && !nothing)
                changes.push_back({c.id, now});
        } else if (const auto li = lists.find(c.id); li != lists.end()) {
            const int index = li->second.box->currentIndex();
            if (index != li->second.initial)
                if (const auto value = OfferedValue(c, index - li->second.first))
                    changes.push_back({c.id, *value});
        }
    }
    return changes;
}

QWidget *ChannelPropertiesDialog::Field(int column) const {
    if (const auto t = texts.find(column); t != texts.end())
        return t->second.tones ? static_cast<QWidget *>(t->second.tones) : t->second.box;
    if (const auto li = lists.find(column); li != lists.end())
        return li->second.box;
    return nullptr;
}

} // namespace velor
