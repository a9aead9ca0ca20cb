#include "gui/editors/channels/channel_filter.h"

#include "core/i18n/tr.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

#include <algorithm>

namespace velor {

namespace {
// The tone choice's fixed items carry these; a tone item carries its two bytes (0-0xFFFF).
constexpr int kAnyTone = -1, kWithTone = -2, kWithoutTone = -3;

int ToneKey(const Tone &t) {
    return t.bytes[0] << 8 | t.bytes[1];
}

Tone ToneOfKey(int key) {
    Tone t;
    t.bytes = {uint8_t(key >> 8), uint8_t(key & 0xFF)};
    return t;
}
} // namespace

ChannelFilterBar::ChannelFilterBar(QWidget *parent) : QWidget(parent) {
    setObjectName(QStringLiteral("FilterBar"));
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 3, 4, 3);
    lblFilter = new QLabel(this);
    lblFilter->setObjectName(QStringLiteral("lblFilter"));
    TxtFilter = new QLineEdit(this);
    TxtFilter->setObjectName(QStringLiteral("TxtFilter"));
    TxtFilter->setClearButtonEnabled(true);
    lblFilter->setBuddy(TxtFilter);
    lblBand = new QLabel(this);
    lblBand->setObjectName(QStringLiteral("lblBand"));
    CboBand = new QComboBox(this);
    CboBand->setObjectName(QStringLiteral("CboBand"));
    for (int band : {-1, 0, 1})
        CboBand->addItem(QString(), band);
    CboBand->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    lblBand->setBuddy(CboBand);
    lblTone = new QLabel(this);
    lblTone->setObjectName(QStringLiteral("lblTone"));
    CboTone = new QComboBox(this);
    CboTone->setObjectName(QStringLiteral("CboTone"));
    for (int choice : {kAnyTone, kWithTone, kWithoutTone})
        CboTone->addItem(QString(), choice);
    CboTone->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    CboTone->setMaxVisibleItems(16);
    lblTone->setBuddy(CboTone);
    ChkUsed = new QCheckBox(this);
    ChkUsed->setObjectName(QStringLiteral("ChkUsed"));
    CmdClear = new QPushButton(this);
    CmdClear->setObjectName(QStringLiteral("CmdClear"));
    CmdClear->setAutoDefault(false);
    LblShown = new QLabel(this);
    LblShown->setObjectName(QStringLiteral("LblShown"));
    for (QWidget *w : std::initializer_list<QWidget *>{lblFilter, TxtFilter, lblBand, CboBand, lblTone,
                                                       CboTone, ChkUsed, CmdClear})
        layout->addWidget(w);
    layout->addStretch(1);
    layout->addWidget(LblShown);
    for (QWidget *w : std::initializer_list<QWidget *>{TxtFilter, CboBand, CboTone, ChkUsed, CmdClear})
        w->installEventFilter(this);

    connect(TxtFilter, &QLineEdit::textChanged, this, &ChannelFilterBar::changed);
    connect(CboBand, &QComboBox::currentIndexChanged, this, &ChannelFilterBar::changed);
    connect(CboTone, &QComboBox::currentIndexChanged, this, &ChannelFilterBar::changed);
    connect(ChkUsed, &QCheckBox::toggled, this, &ChannelFilterBar::changed);
    // Show All only while there is something to clear.
    connect(this, &ChannelFilterBar::changed, this, [this] { CmdClear->setEnabled(Filter().Active()); });
    CmdClear->setEnabled(false);
    connect(CmdClear, &QPushButton::clicked, this, [this] {
        Clear();
        emit escaped();
    });
    Caption(language);
}

ChannelFilter ChannelFilterBar::Filter() const {
    ChannelFilter filter;
    filter.text = TxtFilter->text().trimmed();
    filter.band = CboBand->currentData().toInt();
    switch (const int key = CboTone->currentData().toInt()) {
    case kAnyTone:
        break;
    case kWithTone:
        filter.tone = ToneChoice::WithTone;
        break;
    case kWithoutTone:
        filter.tone = ToneChoice::WithoutTone;
        break;
    default:
        filter.tone = ToneChoice::Given;
        filter.given = ToneOfKey(key);
    }
    filter.usedOnly = ChkUsed->isChecked();
    return filter;
}

void ChannelFilterBar::Caption(int l) {
    language = l;
    lblFilter->setText(Tr(l, /*% "Fil&ter:" */ QT_TRID_NOOP("channel-filter-label")));
    TxtFilter->setPlaceholderText(
        Tr(l, /*% "Name, frequency or tone" */ QT_TRID_NOOP("channel-filter-placeholder")));
    // Room for the placeholder beside the clear button, and for a name or frequency typed in.
    const QFontMetrics metrics(TxtFilter->font());
    TxtFilter->setMinimumWidth(std::max(metrics.horizontalAdvance(TxtFilter->placeholderText()),
                                        metrics.horizontalAdvance(QLatin1Char('M')) * 10) +
                               metrics.height() * 2 + 8);
    TxtFilter->setToolTip(Tr(l,
                             /*% "Shows only the channels whose name holds the text or whose frequency or "
                                 "tone begins with it (Ctrl+Shift+F). Esc shows every channel again." */
                             QT_TRID_NOOP("channel-filter-tip")));
    lblBand->setText(Tr(l, /*% "&Band:" */ QT_TRID_NOOP("channel-filter-band")));
    CboBand->setItemText(0, Tr(l, /*% "Both bands" */ QT_TRID_NOOP("channel-filter-both-bands")));
    CboBand->setItemText(1, Tr(l, /*% "Band A" */ QT_TRID_NOOP("band-a")));
    CboBand->setItemText(2, Tr(l, /*% "Band B" */ QT_TRID_NOOP("band-b")));
    lblTone->setText(Tr(l, /*% "T&one:" */ QT_TRID_NOOP("channel-filter-tone")));
    CboTone->setItemText(0, Tr(l, /*% "Any" */ QT_TRID_NOOP("channel-filter-any-tone")));
    CboTone->setItemText(1, Tr(l, /*% "With a tone" */ QT_TRID_NOOP("channel-filter-with-tone")));
    CboTone->setItemText(2, Tr(l, /*% "Without a tone" */ QT_TRID_NOOP("channel-filter-without-tone")));
    CboTone->setToolTip(Tr(l,
                           /*% "A tone in either direction (Decode or Encode); the list holds the tones "
                               "the channels use." */
                           QT_TRID_NOOP("channel-filter-tone-tip")));
    ChkUsed->setText(Tr(l, /*% "&Used rows only" */ QT_TRID_NOOP("channel-filter-used-only")));
    CmdClear->setText(Tr(l, /*% "&Show All" */ QT_TRID_NOOP("channel-filter-show-all")));
    CmdClear->setToolTip(Tr(l, /*% "Clears the filter (Esc)." */ QT_TRID_NOOP("channel-filter-clear-tip")));
}

void ChannelFilterBar::OfferTones(const std::vector<Tone> &tones) {
    const QSignalBlocker blocker(CboTone);
    const int chosen = CboTone->currentData().toInt();
    std::vector<Tone> items = tones;
    if (chosen >= 0 && std::find(items.begin(), items.end(), ToneOfKey(chosen)) == items.end())
        items.push_back(ToneOfKey(chosen)); // no longer used, still the filter's
    if (items == offered)
        return;
    offered = items;
    while (CboTone->count() > 3)
        CboTone->removeItem(3);
    for (const Tone &t : items)
        CboTone->addItem(t.Text(language), ToneKey(t));
    CboTone->setCurrentIndex(std::max(0, CboTone->findData(chosen)));
}

void ChannelFilterBar::ShowCount(int shown, int total) {
    LblShown->setText(shown == total ? QString()
                                     : Tr(language, /*% "%1 of %2 rows shown" */
                                          QT_TRID_NOOP("channel-filter-shown"))
                                           .arg(shown)
                                           .arg(total));
}

void ChannelFilterBar::Clear() {
    if (!Filter().Active())
        return;
    {
        const QSignalBlocker a(TxtFilter), b(CboBand), c(CboTone), d(ChkUsed);
        TxtFilter->clear();
        CboBand->setCurrentIndex(0);
        CboTone->setCurrentIndex(0);
        ChkUsed->setChecked(false);
    }
    emit changed();
}

bool ChannelFilterBar::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape &&
        static_cast<QKeyEvent *>(event)->modifiers() == Qt::NoModifier) {
        Clear();
        emit escaped();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace velor
