// Every window of the program in English, in Chinese and in the test language (every text accented,
// 40 % longer and in brackets), shown at its normal size after its layout has run: no label, button,
// check box, group box title, tab, header section, tree node or menu title is cut off, and in the test
// language every text a window shows came from the catalogue (an untranslated text has no brackets).

#include "core/codeplug/channel_codec.h"
#include "core/codeplug/image_compare.h"
#include "core/codeplug/options.h"
#include "core/config/settings.h"
#include "core/i18n/tr.h"
#include "gui/diagnostics/memory_map_window.h"
#include "gui/editors/channels/channel_properties_dialog.h"
#include "gui/editors/channels/channel_window.h"
#include "gui/editors/channels/repeater_import_window.h"
#include "gui/editors/channels/vfo_window.h"
#include "gui/editors/settings/dtmf_window.h"
#include "gui/editors/settings/five_tone_window.h"
#include "gui/editors/settings/fm_radio_window.h"
#include "gui/editors/settings/msk_window.h"
#include "gui/editors/settings/options_window.h"
#include "gui/editors/settings/small_dialogs.h"
#include "gui/radio/clone_window.h"
#include "gui/radio/compare_window.h"
#include "gui/radio/connect_guide_window.h"
#include "gui/radio/doctor_window.h"
#include "gui/radio/fleet_window.h"
#include "gui/radio/history_window.h"
#include "gui/radio/port_window.h"
#include "gui/radio/tuning_window.h"
#include "gui/radio/verify_window.h"
#include "gui/shell/about_window.h"
#include "gui/shell/main_window.h"
#include "gui/shell/manual_window.h"
#include "gui/shell/model_info_window.h"
#include "gui/shell/tree_view.h"
#include "gui/widgets/accessible_names.h"
#include "gui/widgets/grid_editing.h"
#include "gui/widgets/text_size.h"
#include "support/gui_support.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QDockWidget>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QtTest>

#include <cmath>
#include <functional>
#include <memory>

using namespace velor;

namespace {

// True when `text` came from the catalogue in the test language: once the bracketed catalogue texts
// (an English text may hold brackets of its own, "First Digit Time[ms]") and what every language
// shows alike are taken out, no letter is left.
bool FromCatalogue(const QString &text) {
    static const QRegularExpression bracketed(QStringLiteral("\\[[^\\[\\]]*\\]"));
    static const QRegularExpression alike(QStringLiteral(
        // The program's name (title bar, About, the tree's root).
        "VELOR-T3"
        // The 5-tone standards, named the same in every language.
        "|\\b(ZVEI[123]|PZVEI|DZVEI|PDZVEI|CCIR[12]|PCCIR|EEA|EURO SIGNAL|NATEL|EIA|MODAT|CCITT)\\b"
        // Units, alone or after a number.
        "|\\b(MHz|KHz|kHz|Hz|dB|db|ms)\\b"
        // Numbers, and hexadecimal addresses and values ("0x0C46", "00A", "3F").
        "|\\b0x[0-9A-Fa-f]+\\b|\\b[0-9A-F]*[0-9][0-9A-F]*\\b"
        // Single capitals: the bands (A, B) and the digits of tone and DTMF codes.
        "|\\b[A-Z]\\b"
        // File names (a compared configuration's column).
        "|\\b[\\w-]+\\.dat\\b"));
    QString rest = text;
    for (qsizetype before = -1; before != rest.size();) {
        before = rest.size();
        rest.remove(bracketed);
    }
    rest.remove(alike);
    for (QChar c : rest)
        if (c.isLetter())
            return false;
    return true;
}

QString Plain(const QString &text) {
    return Qt::mightBeRichText(text) ? QTextDocumentFragment::fromHtml(text).toPlainText() : text;
}

// Collects what is wrong with the texts of a window.
struct Inspector {
    int language;
    QStringList problems;

    void Clipped(const QString &where, const QWidget *w, const QString &text, int need, int room) {
        problems << QStringLiteral("%1: %2 \"%3\" needs %4 px, has %5")
                        .arg(where,
                             w ? w->objectName() + QLatin1Char('/') +
                                     QLatin1String(w->metaObject()->className())
                               : QString(),
                             text)
                        .arg(need)
                        .arg(room);
    }
    void Translated(const QString &where, const QString &text) {
        if (language != kPseudo)
            return;
        const QString plain = Plain(text);
        if (!FromCatalogue(plain))
            problems << QStringLiteral("%1: \"%2\" is not from the catalogue").arg(where, plain);
    }

    // A field's value (a number, a code) is shown whole in the field.
    void Field(const QString &where, QLineEdit *edit) {
        const QString text = edit->text();
        if (text.isEmpty() || edit->echoMode() != QLineEdit::Normal)
            return;
        QStyleOptionFrame option;
        option.initFrom(edit);
        option.rect = edit->rect();
        option.lineWidth =
            edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit) : 0;
        const QMargins margins = edit->textMargins();
        const int room = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit).width() -
                         margins.left() - margins.right() - 4; // the field's own margin of 2 px a side
        const int need = edit->fontMetrics().horizontalAdvance(text);
        if (need > room)
            Clipped(where + QStringLiteral(" (field)"), edit, text, need, room);
    }

    void Label(const QString &where, QLabel *label) {
        const QString text = label->text();
        if (text.isEmpty())
            return;
        // About's release date is written the way the system writes dates, from no catalogue.
        if (label->objectName() != QLatin1String("lblDate(1)"))
            Translated(where, text);
        const QRect room = label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(),
                                                          -label->margin());
        QSize need;
        if (Qt::mightBeRichText(text) && label->textFormat() != Qt::PlainText) {
            QTextDocument doc;
            doc.setDefaultFont(label->font());
            doc.setDocumentMargin(0);
            doc.setHtml(text);
            if (label->wordWrap())
                doc.setTextWidth(room.width());
            need = QSize(int(doc.idealWidth()), int(doc.size().height()));
        } else {
            const QFontMetrics fm(label->fontMetrics());
            const int flags = label->wordWrap() ? Qt::TextWordWrap : 0;
            const int mnemonic = label->buddy() ? Qt::TextShowMnemonic : 0;
            need = fm.boundingRect(QRect(0, 0, label->wordWrap() ? room.width() : 0xFFFFFF, 0xFFFFFF),
                                   flags | mnemonic | Qt::TextExpandTabs, text)
                       .size();
        }
        if (need.width() > room.width())
            Clipped(where, label, text, need.width(), room.width());
        else if (need.height() > room.height())
            Clipped(where + QStringLiteral(" (height)"), label, text, need.height(), room.height());
    }

    void Button(const QString &where, QAbstractButton *button) {
        const QString text = button->text();
        if (text.isEmpty())
            return;
        if (auto *tool = qobject_cast<QToolButton *>(button))
            if (tool->toolButtonStyle() == Qt::ToolButtonIconOnly ||
                (tool->toolButtonStyle() == Qt::ToolButtonFollowStyle && !tool->icon().isNull()))
                return; // the text is only its tooltip
        Translated(where, text);
        const int need = button->fontMetrics().size(Qt::TextShowMnemonic, text).width();
        QStyle *style = button->style();
        int room = 0;
        if (qobject_cast<QPushButton *>(button)) {
            QStyleOptionButton option;
            option.initFrom(button);
            option.text = text;
            room = style->subElementRect(QStyle::SE_PushButtonContents, &option, button).width();
            if (!button->icon().isNull())
                room -= button->iconSize().width() + 4;
        } else if (qobject_cast<QCheckBox *>(button) || qobject_cast<QRadioButton *>(button)) {
            QStyleOptionButton option;
            option.initFrom(button);
            option.text = text;
            const bool box = qobject_cast<QCheckBox *>(button);
            const QRect contents = style->subElementRect(
                box ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents, &option, button);
            room = std::min(contents.right(), button->rect().right()) - contents.left() + 1;
        } else {
            room = button->width() - 2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
        }
        if (need > room)
            Clipped(where, button, text, need, room);
    }

    void GroupBox(const QString &where, QGroupBox *box) {
        if (box->title().isEmpty())
            return;
        Translated(where, box->title());
        QStyleOptionGroupBox option;
        option.initFrom(box);
        option.text = box->title();
        option.lineWidth = 1;
        option.midLineWidth = 0;
        option.textAlignment = Qt::Alignment(box->alignment());
        option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        if (box->isCheckable())
            option.subControls |= QStyle::SC_GroupBoxCheckBox;
        if (box->isFlat())
            option.features |= QStyleOptionFrame::Flat;
        const QRect label =
            box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
        const int right = box->rect().right();
        if (label.right() > right || label.left() < 0)
            Clipped(where, box, box->title(), label.width(), right - std::max(0, label.left()));
    }

    void Header(const QString &where, QHeaderView *header) {
        if (!header->isVisible() || !header->model())
            return;
        QAbstractItemModel *model = header->model();
        const Qt::Orientation o = header->orientation();
        const int count = o == Qt::Horizontal ? model->columnCount(header->rootIndex())
                                              : model->rowCount(header->rootIndex());
        const int margin = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
        for (int i = 0; i < count; ++i) {
            if (header->isSectionHidden(i))
                continue;
            const QString text = model->headerData(i, o, Qt::DisplayRole).toString();
            if (text.isEmpty())
                continue;
            Translated(where + QStringLiteral(" header %1").arg(i), text);
            QFont font = header->font();
            const QVariant f = model->headerData(i, o, Qt::FontRole);
            if (f.canConvert<QFont>())
                font = qvariant_cast<QFont>(f).resolve(font);
            const QSize size = QFontMetrics(font).size(0, text);
            const QString at = where + QStringLiteral(" header %1").arg(i);
            if (o == Qt::Horizontal) {
                if (size.width() + margin > header->sectionSize(i))
                    Clipped(at, header, text, size.width() + margin, header->sectionSize(i));
                if (size.height() > header->height())
                    Clipped(at + QStringLiteral(" (height)"), header, text, size.height(), header->height());
            } else if (size.width() + margin > header->width()) {
                Clipped(at, header, text, size.width() + margin, header->width());
            }
        }
    }

    void Tabs(const QString &where, QTabBar *bar) {
        for (int i = 0; i < bar->count(); ++i) {
            const QString text = bar->tabText(i);
            Translated(where + QStringLiteral(" tab %1").arg(i), text);
            const QRect tab = bar->tabRect(i);
            const int need = bar->fontMetrics().size(Qt::TextShowMnemonic, text).width() +
                             bar->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, bar) / 2;
            if (need > tab.width() || tab.right() > bar->rect().right())
                Clipped(where + QStringLiteral(" tab %1").arg(i), bar, text, need, tab.width());
        }
    }

    void Tree(const QString &where, QTreeWidget *tree) {
        const int viewport = tree->viewport()->width();
        const int padding = 2 * (tree->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, tree) + 1);
        for (QTreeWidgetItemIterator it(tree); *it; ++it) {
            QTreeWidgetItem *item = *it;
            if (item->isHidden() || (item->parent() && !item->parent()->isExpanded()))
                continue;
            const QString text = item->text(0);
            Translated(where + QStringLiteral(" node"), text);
            const QRect rect = tree->visualItemRect(item);
            const int icon = item->icon(0).isNull() ? 0 : tree->iconSize().width() + padding;
            const int need = rect.left() + icon + padding + tree->fontMetrics().horizontalAdvance(text);
            const int room =
                std::min(viewport, tree->header()->sectionViewportPosition(0) + tree->columnWidth(0));
            if (need > room)
                Clipped(where + QStringLiteral(" node"), tree, text, need, room);
        }
    }

    void Menu(const QString &where, QMenu *menu) {
        for (QAction *a : menu->actions()) {
            if (a->isSeparator() || !a->isVisible())
                continue;
            // File names in Recent Files are the user's own.
            if (menu->objectName() != QLatin1String("miRecent") || a->data().isNull())
                Translated(where + QStringLiteral(" menu"), a->text());
            if (a->menu())
                Menu(where + QLatin1String(" > ") + a->text(), a->menu());
        }
    }

    // Everything visible in `top` as it is shown now.
    void Window(const QString &name, QWidget *top) {
        if (!top->windowTitle().isEmpty() && top->isWindow())
            Translated(name + QStringLiteral(" title"), top->windowTitle());
        const QList<QWidget *> all = top->findChildren<QWidget *>();
        for (QWidget *w : all) {
            if (!w->isVisible() || !w->isVisibleTo(top))
                continue;
            if (qobject_cast<QAbstractItemView *>(w->parentWidget()) && !qobject_cast<QHeaderView *>(w))
                continue; // a cell editor shows data
            if (auto *label = qobject_cast<QLabel *>(w))
                Label(name, label);
            else if (auto *edit = qobject_cast<QLineEdit *>(w))
                Field(name, edit);
            else if (auto *button = qobject_cast<QAbstractButton *>(w))
                Button(name, button);
            else if (auto *box = qobject_cast<QGroupBox *>(w))
                GroupBox(name, box);
            else if (auto *header = qobject_cast<QHeaderView *>(w))
                Header(name, header);
            else if (auto *bar = qobject_cast<QTabBar *>(w))
                Tabs(name, bar);
            else if (auto *tree = qobject_cast<QTreeWidget *>(w))
                Tree(name, tree);
            else if (auto *dock = qobject_cast<QDockWidget *>(w))
                Translated(name + QStringLiteral(" dock"), dock->windowTitle());
            else if (auto *sub = qobject_cast<QMdiSubWindow *>(w))
                Translated(name + QStringLiteral(" child title"), sub->windowTitle());
            else if (auto *list = qobject_cast<QListWidget *>(w))
                for (int i = 0; i < list->count(); ++i)
                    Translated(name + QStringLiteral(" list"), list->item(i)->text());
        }
    }

    // Shows `top` at its normal size and looks at it, then at every other page of its tabs.
    void Shown(const QString &name, QWidget *top) {
        top->show();
        QVERIFY(QTest::qWaitForWindowExposed(top));
        QApplication::processEvents();
        Window(name, top);
        for (QTabWidget *tabs : top->findChildren<QTabWidget *>()) {
            if (!tabs->isVisible())
                continue;
            const int was = tabs->currentIndex();
            for (int i = 0; i < tabs->count(); ++i) {
                if (i == was)
                    continue;
                tabs->setCurrentIndex(i);
                QApplication::processEvents();
                Window(name + QStringLiteral(" page %1").arg(i), tabs->widget(i));
            }
            tabs->setCurrentIndex(was);
        }
    }

    // Every problem on a line of its own (the failure message itself is cut short), then their count.
    QString Report() const {
        for (const QString &p : problems)
            qInfo().noquote() << p;
        return QStringLiteral("%1 texts do not fit or are not from the catalogue").arg(problems.size());
    }
};

using Factory = std::function<std::unique_ptr<QDialog>(ProgramState &)>;
template <class Window> Factory Make() {
    return [](ProgramState &state) { return std::make_unique<Window>(state); };
}

// Every dialog of the program by the name its test rows use.
const std::map<QString, Factory> &Dialogs() {
    static const std::map<QString, Factory> factories{
        {QStringLiteral("options"), Make<frmOptFeatures>()},
        {QStringLiteral("keys"), Make<frmKeyAssign>()},
        {QStringLiteral("DTMF"), Make<FrmDTMF>()},
        {QStringLiteral("MSK"), Make<frmMSK>()},
        {QStringLiteral("5-tone"), Make<frm5Tone>()},
        {QStringLiteral("FM radio"), Make<frmRadio>()},
        {QStringLiteral("radio information"), Make<frmEmbMsg>()},
        {QStringLiteral("DisStun"), Make<frmStun>()},
        {QStringLiteral("port"), Make<frmComPort>()},
        {QStringLiteral("tuning"), Make<FrmAdvance>()},
        {QStringLiteral("memory map"), Make<frmMemoryMap>()},
        {QStringLiteral("model"), Make<frmModelInfo>()},
        {QStringLiteral("About"), Make<frmAbout>()},
        {QStringLiteral("manual"), Make<ManualWindow>()},
        {QStringLiteral("connecting"), Make<ConnectingGuideWindow>()},
        {QStringLiteral("cable check"), Make<CableDoctorWindow>()},
        {QStringLiteral("several radios"), Make<FleetWindow>()},
        {QStringLiteral("history"), Make<frmHistory>()},
        {QStringLiteral("repeaters"), Make<RepeaterImportWindow>()},
        {QStringLiteral("compare"),
         [](ProgramState &state) -> std::unique_ptr<QDialog> {
             // A second configuration that differs in a channel and an option.
             MemoryImage other = state.image();
             SetChannelUsed(other, 1, true);
             SetFreq(other, 1, Side::Rx, QStringLiteral("145.50000"));
             SetFreq(other, 1, Side::Tx, QStringLiteral("145.50000"));
             Options o = Options::Load(other);
             o.squelchA = 5;
             o.Store(other);
             return std::make_unique<frmCompare>(state, other, QStringLiteral("other.dat"));
         }},
        // Two channels that differ in some fields: "(multiple values)" in the lists and the text fields.
        {QStringLiteral("channel properties"),
         [](ProgramState &state) -> std::unique_ptr<QDialog> {
             frmChannel grid(state);
             grid.TypeCell(1, col::Rx, QStringLiteral("145"));
             grid.TypeCell(2, col::Rx, QStringLiteral("145.5"));
             grid.TypeCell(2, col::Power, QStringLiteral("Low"));
             grid.TypeCell(2, col::Name, QStringLiteral("RPT"));
             ChannelList channels;
             for (int c = 1; c <= kChannelCount; ++c)
                 channels[size_t(c - 1)] = grid.ChannelAt(c);
             return std::make_unique<ChannelPropertiesDialog>(
                 channels, std::vector<int>{1, 2}, grid.Editing(), state.ToneNames, state.CurrentLanguage);
         }},
    };
    return factories;
}

// The focusable controls of `top` a screen reader finds without a name (or with only the object name
// the program knows it by), through the accessibility interface a screen reader asks.
QStringList Unnamed(const QString &where, QWidget *top) {
    QStringList problems;
    for (QWidget *w : top->findChildren<QWidget *>()) {
        if (!w->isVisibleTo(top) || !(w->focusPolicy() & Qt::TabFocus) || qobject_cast<QMenu *>(w))
            continue;
        QWidget *parent = w->parentWidget();
        if (qobject_cast<QComboBox *>(parent) || qobject_cast<QAbstractSpinBox *>(parent) ||
            (parent && qobject_cast<QAbstractItemView *>(parent->parentWidget())))
            continue; // a part of another control
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(w);
        const QString name = face ? face->text(QAccessible::Name) : QString();
        if (name.trimmed().isEmpty() || name == w->objectName())
            problems << QStringLiteral("%1: %2/%3 has no name")
                            .arg(where, w->objectName(), QLatin1String(w->metaObject()->className()));
    }
    return problems;
}

// Unnamed over `top` as shown and over every other page of its tabs.
QStringList UnnamedOnEveryPage(const QString &where, QWidget *top) {
    top->show();
    if (!QTest::qWaitForWindowExposed(top))
        return {where + QStringLiteral(": not shown")};
    QApplication::processEvents();
    QStringList problems = Unnamed(where, top);
    for (QTabWidget *tabs : top->findChildren<QTabWidget *>())
        for (int i = 0; i < tabs->count(); ++i) {
            tabs->setCurrentIndex(i);
            QApplication::processEvents();
            problems << Unnamed(where + QStringLiteral(" page %1").arg(i), tabs->widget(i));
        }
    return problems;
}

// Contrast of two colours as the accessibility guidelines reckon it (1 to 21).
double Contrast(QColor a, QColor b) {
    const auto luminance = [](QColor c) {
        const auto channel = [](float v) {
            return v <= 0.03928f ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
    };
    double la = luminance(a), lb = luminance(b);
    if (la < lb)
        std::swap(la, lb);
    return (la + 0.05) / (lb + 0.05);
}

// The contrast of the text of a cell as drawn: its background (inside its border) against the pixel of
// its text that differs most from it.
double CellContrast(QTableView *table, const QModelIndex &index) {
    const QImage image = table->viewport()->grab().toImage();
    const QRect cell = table->visualRect(index).adjusted(2, 2, -2, -2);
    const QColor background = image.pixelColor(cell.topLeft());
    double best = 1;
    for (int y = cell.top(); y <= cell.bottom(); ++y)
        for (int x = cell.left(); x <= cell.right(); ++x)
            best = std::max(best, Contrast(background, image.pixelColor(x, y)));
    return best;
}

// A palette of light text on dark windows and cells, as a dark desktop theme gives.
QPalette DarkPalette() {
    QPalette dark;
    const QColor window(0x2B, 0x2B, 0x2B), base(0x1E, 0x1E, 0x1E), text(0xE0, 0xE0, 0xE0);
    for (const auto &[role, colour] : {std::pair{QPalette::Window, window},
                                       {QPalette::WindowText, text},
                                       {QPalette::Base, base},
                                       {QPalette::AlternateBase, window},
                                       {QPalette::Text, text},
                                       {QPalette::Button, window},
                                       {QPalette::ButtonText, text},
                                       {QPalette::Mid, QColor(0x50, 0x50, 0x50)},
                                       {QPalette::Highlight, QColor(0x2A, 0x5A, 0x9A)},
                                       {QPalette::HighlightedText, text}})
        dark.setColor(role, colour);
    dark.setColor(QPalette::Disabled, QPalette::Text, QColor(0x80, 0x80, 0x80));
    dark.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x80, 0x80, 0x80));
    return dark;
}

// The first cell with text of every grid shown in `top`, as it is and greyed, with too little contrast.
QStringList PoorContrast(const QString &where, QWidget *top) {
    QStringList problems;
    for (QTableView *table : top->findChildren<QTableView *>()) {
        if (!table->isVisibleTo(top) || !table->model())
            continue;
        QAbstractItemModel *model = table->model();
        QModelIndex sample;
        for (int r = 0; r < std::min(model->rowCount(), 8) && !sample.isValid(); ++r)
            for (int c = 0; c < model->columnCount() && !sample.isValid(); ++c)
                if (!table->isColumnHidden(c) && !model->index(r, c).data().toString().trimmed().isEmpty())
                    sample = model->index(r, c);
        if (!sample.isValid())
            continue;
        table->clearSelection();
        table->setCurrentIndex({});
        const auto check = [&](const QString &what) {
            if (const double contrast = CellContrast(table, sample); contrast < 4.5)
                problems << QStringLiteral("%1: %2 %3 cell contrast %4")
                                .arg(where, table->objectName(), what)
                                .arg(contrast, 0, 'f', 1);
        };
        check(QStringLiteral("plain"));
        if (qobject_cast<QTableWidget *>(table)) {
            Grid(table).SetCellDisabled(sample.row() + 1, sample.column() + 1, true);
            check(QStringLiteral("disabled"));
        }
    }
    return problems;
}

void TwoLanguageRows() {
    QTest::addColumn<int>("language");
    QTest::newRow("English") << kEnglish;
    QTest::newRow("Chinese") << kChinese;
}

void LanguageRows() {
    QTest::addColumn<int>("language");
    QTest::newRow("test language") << kPseudo;
    QTest::newRow("English") << kEnglish;
    QTest::newRow("Chinese") << kChinese;
}

} // namespace

class TestTextFit : public QObject {
    Q_OBJECT

    QTemporaryDir dir;

private slots:
    void mainWindow_data() { LanguageRows(); }
    void mainWindow() {
        QFETCH(int, language);
        ProgramState state;
        SettingsStore settings(dir.filePath(QStringLiteral("main.ini")));
        test::Answers answers;
        answers.Install(state);
        state.fileDialogHook = [](bool, const QString &) { return QString(); };
        MDIForm1 window(state, settings);
        window.resize(1200, 800);
        window.SwitchLanguage(language);
        Inspector inspect{language, {}};
        window.Dispatch(QStringLiteral("miChannel"));
        window.Dispatch(QStringLiteral("miVFO"));
        window.Dispatch(QStringLiteral("miCascade"));
        // The port label takes its text when the port scan ends: judge it after that has been laid out.
        window.show();
        const auto *port = window.findChild<QLabel *>(QStringLiteral("lblPort"));
        QTRY_VERIFY(!port->text().isEmpty());
        QTRY_VERIFY(port->width() >= port->sizeHint().width() && port->height() >= port->sizeHint().height());
        inspect.Shown(QStringLiteral("main window"), &window);
        // Every menu title on the bar, none pushed into the bar's overflow.
        QMenuBar *bar = window.menuBar();
        for (QAction *a : bar->actions()) {
            inspect.Translated(QStringLiteral("menu bar"), a->text());
            const QRect r = bar->actionGeometry(a);
            if (r.isEmpty() || r.right() > bar->width())
                inspect.Clipped(QStringLiteral("menu bar"), bar, a->text(), r.right(), bar->width());
            if (a->menu())
                inspect.Menu(a->text(), a->menu());
        }
        // The grid's and the VFO editor's own windows, each at the size it opens with.
        for (QMdiSubWindow *sub : window.MdiArea()->subWindowList()) {
            sub->showNormal();
            QApplication::processEvents();
            inspect.Window(QStringLiteral("child ") + sub->widget()->objectName(), sub);
        }
        QVERIFY2(inspect.problems.isEmpty(), qPrintable(inspect.Report()));
    }

    void dialogs_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("window");
        const std::pair<const char *, int> languages[] = {
            {"test language", kPseudo}, {"English", kEnglish}, {"Chinese", kChinese}};
        for (const auto &[name, make] : Dialogs()) {
            const QByteArray w = name.toLatin1();
            for (const auto &[language, l] : languages)
                QTest::addRow("%s, %s", w.constData(), language) << l << name;
        }
    }
    void dialogs() {
        QFETCH(int, language);
        QFETCH(QString, window);
        test::DialogState s(language);
        std::unique_ptr<QDialog> dialog = Dialogs().at(window)(s.state);
        Inspector inspect{language, {}};
        inspect.Shown(window, dialog.get());
        QVERIFY2(inspect.problems.isEmpty(), qPrintable(inspect.Report()));
    }

    // The clone window as a read starts, and the verify result listing what differs.
    void radioWindows_data() { LanguageRows(); }
    void radioWindows() {
        QFETCH(int, language);
        test::DialogState s(language);
        Inspector inspect{language, {}};
        {
            frmClone clone(s.state, nullptr, TransferPlan::FullRead());
            inspect.Shown(QStringLiteral("clone"), &clone);
        }
        MemoryImage radio = s.image();
        radio[0x0C46] ^= 0x01;
        radio[0x0000] ^= 0x10;
        frmVerify verify(CompareWritten(s.image(), radio), language);
        inspect.Shown(QStringLiteral("verify"), &verify);
        QVERIFY2(inspect.problems.isEmpty(), qPrintable(inspect.Report()));
    }

    // Message boxes a user meets without a radio: their texts, titles and button captions.
    void messages() {
        ProgramState state;
        SettingsStore settings(dir.filePath(QStringLiteral("messages.ini")));
        test::Answers answers;
        answers.Install(state);
        state.fileDialogHook = [this](bool, const QString &) {
            return dir.filePath(QStringLiteral("missing.dat"));
        };
        MDIForm1 window(state, settings);
        window.SwitchLanguage(kPseudo);
        window.show();
        answers.replies = {button::Cancel};
        window.Dispatch(QStringLiteral("miOpen")); // a file that is not there
        state.image()[0x0C46] ^= 0x01;
        window.MarkSaved();
        window.Dispatch(QStringLiteral("miImportCsv"));
        window.Dispatch(QStringLiteral("miImportText"));
        QVERIFY(!answers.asked.isEmpty());
        Inspector inspect{kPseudo, {}};
        for (const MessageRequest &r : answers.asked) {
            inspect.Translated(QStringLiteral("message"), r.text);
            inspect.Translated(QStringLiteral("message title"), r.title);
            if (!r.details.isEmpty())
                inspect.Translated(QStringLiteral("message details"), r.details);
            for (const auto &[bit, caption] : r.captions)
                inspect.Translated(QStringLiteral("message button"), caption);
        }
        QVERIFY2(inspect.problems.isEmpty(), qPrintable(inspect.Report()));
    }
    // Every focusable control of every window has a name in the language shown; grid cells say their
    // column, row and value.
    void accessibleNames_data() { TwoLanguageRows(); }
    void accessibleNames() {
        QFETCH(int, language);
        InstallAccessibility();
        QStringList problems;
        {
            ProgramState state;
            SettingsStore settings(dir.filePath(QStringLiteral("names.ini")));
            test::Answers answers;
            answers.Install(state);
            MDIForm1 window(state, settings);
            window.resize(1200, 800);
            window.SwitchLanguage(language);
            window.Dispatch(QStringLiteral("miChannel"));
            window.Dispatch(QStringLiteral("miVFO"));
            problems << UnnamedOnEveryPage(QStringLiteral("main window"), &window);
            auto *grid = window.findChild<QTableView *>(QStringLiteral("ChannelGrid"));
            QVERIFY(grid);
            const QModelIndex cell = grid->model()->index(4, 1);
            const QString column = grid->model()->headerData(1, Qt::Horizontal).toString();
            QVERIFY(!column.isEmpty());
            QAccessibleInterface *table = QAccessible::queryAccessibleInterface(grid);
            QVERIFY(table && table->tableInterface());
            QAccessibleInterface *c = table->tableInterface()->cellAt(4, 1);
            QVERIFY(c);
            const QString said = c->text(QAccessible::Name);
            QVERIFY2(said.startsWith(column + QStringLiteral(", ") +
                                     grid->model()->headerData(4, Qt::Vertical).toString()),
                     qPrintable(said));
            QVERIFY2(said.endsWith(cell.data().toString()), qPrintable(said));
        }
        for (const auto &[name, make] : Dialogs()) {
            test::DialogState s(language);
            std::unique_ptr<QDialog> dialog = make(s.state);
            problems << UnnamedOnEveryPage(name, dialog.get());
        }
        for (const QString &p : problems)
            qInfo().noquote() << p;
        QVERIFY2(problems.isEmpty(),
                 qPrintable(QStringLiteral("%1 controls without a name").arg(problems.size())));
    }

    // The row menu of the channel grid opens from the keyboard: the Menu key and Shift+F10.
    void rowMenuByKeyboard_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Menu") << int(Qt::Key_Menu) << int(Qt::NoModifier);
        QTest::newRow("Shift+F10") << int(Qt::Key_F10) << int(Qt::ShiftModifier);
    }
    void rowMenuByKeyboard() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        InstallAccessibility();
        ProgramState state;
        SettingsStore settings(dir.filePath(QStringLiteral("menu.ini")));
        test::Answers answers;
        answers.Install(state);
        MDIForm1 window(state, settings);
        window.Dispatch(QStringLiteral("miChannel"));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto *grid = window.findChild<QTableView *>(QStringLiteral("ChannelGrid"));
        grid->setFocus();
        QTRY_VERIFY(grid->hasFocus());
        QString opened;
        QTimer::singleShot(0, &window, [&] {
            if (QWidget *popup = QApplication::activePopupWidget()) {
                opened = popup->objectName();
                popup->close();
            }
        });
        QTest::keyClick(grid, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(opened, QStringLiteral("RowMenu"));
    }
    // One size larger text (View > Text Size > Larger), and the largest, still fit in every dialog.
    void largerText_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("size");
        for (const int size : {StepTextSize(kNormalTextSize, 1), kTextSizes[std::size(kTextSizes) - 1]})
            for (const auto &[window, make] : Dialogs())
                for (const auto &[name, l] : {std::pair{"English", kEnglish}, std::pair{"Chinese", kChinese}})
                    QTest::addRow("%s, %s, %d %%", qPrintable(window), name, size) << l << window << size;
    }
    void largerText() {
        QFETCH(int, language);
        QFETCH(QString, window);
        QFETCH(int, size);
        const int normalPixels = QFontInfo(QApplication::font()).pixelSize();
        SetTextSize(size);
        QVERIFY(QFontInfo(QApplication::font()).pixelSize() > normalPixels);
        const auto normal = qScopeGuard([] { SetTextSize(kNormalTextSize); });
        test::DialogState s(language);
        std::unique_ptr<QDialog> dialog = Dialogs().at(window)(s.state);
        Inspector inspect{language, {}};
        inspect.Shown(window, dialog.get());
        QVERIFY2(inspect.problems.isEmpty(), qPrintable(inspect.Report()));
    }
    // With a dark palette the text of every grid, plain and greyed, stands out from its cells.
    void darkPalette() {
        const QPalette was = QApplication::palette();
        QApplication::setPalette(DarkPalette());
        const auto restore = qScopeGuard([&] { QApplication::setPalette(was); });
        QStringList problems;
        {
            ProgramState state;
            SettingsStore settings(dir.filePath(QStringLiteral("dark.ini")));
            test::Answers answers;
            answers.Install(state);
            MDIForm1 window(state, settings);
            window.resize(1200, 800);
            window.Dispatch(QStringLiteral("miChannel"));
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            auto *grid = window.findChild<QTableView *>(QStringLiteral("ChannelGrid"));
            QVERIFY(grid->model()->setData(grid->model()->index(0, 0), QStringLiteral("145.5")));
            QApplication::processEvents();
            problems << PoorContrast(QStringLiteral("main window"), &window);
        }
        for (const auto &[name, make] : Dialogs()) {
            test::DialogState s(kEnglish);
            std::unique_ptr<QDialog> dialog = make(s.state);
            dialog->show();
            QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
            problems << PoorContrast(name, dialog.get());
        }
        for (const QString &p : problems)
            qInfo().noquote() << p;
        QVERIFY2(problems.isEmpty(),
                 qPrintable(QStringLiteral("%1 cells hard to read").arg(problems.size())));
    }
};

QTEST_MAIN(TestTextFit)
#include "test_text_fit.moc"
