#include "gui/editors/channels/repeater_import_window.h"

#include "core/codeplug/channel_codec.h"
#include "core/config/settings.h"
#include "core/formats/shown_value.h"
#include "core/i18n/tr.h"
#include "gui/editors/channels/channel_editing.h"
#include "gui/widgets/ui_services.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace velor {

namespace {

// The place the preview measures from, remembered between runs.
const QString kNearSetting = QStringLiteral("RepeaterNear");
const QString kRadiusSetting = QStringLiteral("RepeaterRadius");

enum Column { Tick, Distance, Output, Offset, Encode, Decode, Callsign, City, Goes, kColumns };

// "+0.60000", "-5.00000", "" for simplex, or the input frequency itself for a split that is no offset.
QString OffsetText(const RepeaterEntry &e) {
    if (!e.input)
        return QString();
    const __int128 scale = std::max(e.output.scale, e.input->scale);
    const __int128 out = e.output.num * Pow10(scale - e.output.scale);
    const __int128 in = e.input->num * Pow10(scale - e.input->scale);
    if (in == out)
        return QString();
    const Decimal diff{in > out ? in - out : out - in, int(scale)};
    return (in > out ? QStringLiteral("+") : QStringLiteral("-")) + DecimalMHz(diff);
}

QString ToneShown(const Tone &tone, int language) {
    return tone.Kind() == ToneKind::None ? QString() : tone.Text(language);
}

} // namespace

RepeaterImportWindow::RepeaterImportWindow(ProgramState &programState, QWidget *parent)
    : QDialog(parent), state(programState) {
    setObjectName(QStringLiteral("frmRepeaterImport"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    setSizeGripEnabled(true);

    txtNear = new QLineEdit(this);
    txtNear->setObjectName(QStringLiteral("txtNear"));
    spnRadius = new QSpinBox(this);
    spnRadius->setObjectName(QStringLiteral("spnRadius"));
    spnRadius->setRange(0, 20000);
    chkOnAir = new QCheckBox(this);
    chkOnAir->setObjectName(QStringLiteral("chkOnAir"));
    chkOnAir->setChecked(true);
    chkOpen = new QCheckBox(this);
    chkOpen->setObjectName(QStringLiteral("chkOpen"));
    txtFind = new QLineEdit(this);
    txtFind->setObjectName(QStringLiteral("txtFind"));
    txtFind->setClearButtonEnabled(true);
    lblCounts = new QLabel(this);
    lblCounts->setObjectName(QStringLiteral("lblCounts"));
    lblCounts->setWordWrap(true);
    grdEntries = new QTableWidget(0, kColumns, this);
    grdEntries->setObjectName(QStringLiteral("grdEntries"));
    grdEntries->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdEntries->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdEntries->verticalHeader()->hide();
    grdEntries->horizontalHeader()->setStretchLastSection(true);
    lblPlacement = new QLabel(this);
    lblPlacement->setObjectName(QStringLiteral("lblPlacement"));
    lblPlacement->setWordWrap(true);
    buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);

    lblNear = new QLabel(this);
    lblNear->setBuddy(txtNear);
    lblFind = new QLabel(this);
    lblFind->setBuddy(txtFind);
    auto *filters = new QFormLayout;
    auto *nearRow = new QHBoxLayout;
    nearRow->addWidget(txtNear, 1);
    nearRow->addWidget(spnRadius);
    filters->addRow(lblNear, nearRow);
    auto *checks = new QHBoxLayout;
    checks->addWidget(chkOnAir);
    checks->addWidget(chkOpen);
    checks->addStretch();
    filters->addRow(nullptr, checks);
    filters->addRow(lblFind, txtFind);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(filters);
    layout->addWidget(lblCounts);
    layout->addWidget(grdEntries, 1);
    layout->addWidget(lblPlacement);
    layout->addWidget(buttons);

    if (state.settings) {
        txtNear->setText(state.settings->Read(kNearSetting));
        spnRadius->setValue(state.settings->Read(kRadiusSetting).toInt());
    }
    Retranslate();

    connect(txtNear, &QLineEdit::textChanged, this, &RepeaterImportWindow::Refilter);
    connect(spnRadius, &QSpinBox::valueChanged, this, &RepeaterImportWindow::Refilter);
    connect(chkOnAir, &QCheckBox::toggled, this, &RepeaterImportWindow::Refilter);
    connect(chkOpen, &QCheckBox::toggled, this, &RepeaterImportWindow::Refilter);
    connect(txtFind, &QLineEdit::textChanged, this, &RepeaterImportWindow::Refilter);
    connect(grdEntries, &QTableWidget::itemChanged, this, [this](QTableWidgetItem *item) {
        if (!filling && item->column() == Tick)
            ShowPlacement();
    });
    connect(buttons, &QDialogButtonBox::accepted, this, &RepeaterImportWindow::Import);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    resize(sizeHint().expandedTo(QSize(fontMetrics().averageCharWidth() * 110, fontMetrics().height() * 30)));
}

void RepeaterImportWindow::Retranslate() {
    const int l = state.CurrentLanguage;
    setWindowTitle(Tr(l, /*% "Import Repeaters" */ QT_TRID_NOOP("repeaters-title")));
    lblNear->setText(Tr(l, /*% "&Near (locator or latitude, longitude):" */ QT_TRID_NOOP("repeaters-near")));
    lblFind->setText(Tr(l, /*% "&Find:" */ QT_TRID_NOOP("repeaters-find")));
    txtNear->setPlaceholderText(
        Tr(l, /*% "FN31pr or 41.71, -72.73" */ QT_TRID_NOOP("repeaters-near-example")));
    spnRadius->setSpecialValueText(Tr(l, /*% "any distance" */ QT_TRID_NOOP("repeaters-any-distance")));
    spnRadius->setSuffix(Tr(l, /*% " km" */ QT_TRID_NOOP("repeaters-km-suffix")));
    chkOnAir->setText(Tr(l, /*% "On the air only" */ QT_TRID_NOOP("repeaters-on-air-only")));
    chkOpen->setText(Tr(l, /*% "Open repeaters only" */ QT_TRID_NOOP("repeaters-open-only")));
    txtFind->setPlaceholderText(
        Tr(l, /*% "callsign, city, landmark or notes" */ QT_TRID_NOOP("repeaters-find-placeholder")));
    grdEntries->setHorizontalHeaderLabels({
        Tr(l, /*% "Import" */ QT_TRID_NOOP("repeaters-col-import")),
        Tr(l, /*% "km" */ QT_TRID_NOOP("repeaters-col-km")),
        Tr(l, /*% "Output MHz" */ QT_TRID_NOOP("repeaters-col-output")),
        Tr(l, /*% "Offset" */ QT_TRID_NOOP("repeaters-col-offset")),
        Tr(l, /*% "Encode" */ QT_TRID_NOOP("repeaters-col-encode")),
        Tr(l, /*% "Decode" */ QT_TRID_NOOP("repeaters-col-decode")),
        Tr(l, /*% "Callsign" */ QT_TRID_NOOP("repeaters-col-callsign")),
        Tr(l, /*% "City" */ QT_TRID_NOOP("repeaters-col-city")),
        Tr(l, /*% "Channel" */ QT_TRID_NOOP("repeaters-col-channel")),
    });
    WidenToHeaders(grdEntries); // a translated caption may need more room than the column has
    buttons->button(QDialogButtonBox::Ok)->setText(Tr(l, /*% "&Import" */ QT_TRID_NOOP("repeaters-import")));
    buttons->button(QDialogButtonBox::Cancel)->setText(Tr(l, /*% "&Cancel" */ QT_TRID_NOOP("txt-1103")));
}

int RepeaterImportWindow::exec() {
    const int l = state.CurrentLanguage;
    const QString path = AskFile(
        state, parentWidget(), false, QString(),
        Tr(l,
           /*% "Repeater directories (*.json *.csv);;All files (*)" */ QT_TRID_NOOP("repeaters-file-filter")),
        QStringLiteral("json"));
    if (path.isEmpty())
        return Rejected;
    QFile file(path);
    QByteArray bytes;
    if (file.size() > kMaxDirectoryBytes || !file.open(QIODevice::ReadOnly)) {
        Ask(state, parentWidget(),
            Tr(l, /*% "%1 could not be read." */ QT_TRID_NOOP("repeaters-file-unreadable"))
                .arg(QDir::toNativeSeparators(path)),
            QStringLiteral("VELOR-T3"), AskIcon::Error);
        return Rejected;
    }
    bytes = file.readAll();
    if (!LoadDirectory(bytes, QDir::toNativeSeparators(path)))
        return Rejected;
    return QDialog::exec();
}

bool RepeaterImportWindow::LoadDirectory(const QByteArray &bytes, const QString &shownPath) {
    const int l = state.CurrentLanguage;
    directory = ReadRepeaterDirectory(bytes, l);
    if (!directory.ok()) {
        QString why;
        switch (directory.error) {
        case DirectoryError::TooLarge:
        case DirectoryError::Empty:
        case DirectoryError::Binary:
        case DirectoryError::NotDirectory:
            why =
                Tr(l, /*% "It is not a repeater directory (the directory's JSON export or a channel CSV)." */
                   QT_TRID_NOOP("repeaters-not-a-directory"));
            break;
        case DirectoryError::JsonSyntax:
            why = Tr(
                l,
                /*% "Its JSON breaks off at line %1, column %2: %3" */ QT_TRID_NOOP("repeaters-json-error"),
                {QString::number(directory.errorLine), QString::number(directory.errorColumn),
                 directory.detail});
            break;
        case DirectoryError::NotChannelCsv:
            why =
                Tr(l, /*% "It is not a repeater directory (the directory's JSON export or a channel CSV)." */
                   QT_TRID_NOOP("repeaters-not-a-directory")) +
                QStringLiteral("\n") + directory.detail;
            break;
        case DirectoryError::None:
            break;
        }
        Ask(state, parentWidget(),
            Tr(l, /*% "%1 was not imported; nothing was changed." */ QT_TRID_NOOP(
                   "n-was-not-imported-nothing-was-changed"))
                    .arg(shownPath) +
                QStringLiteral("\n\n") + why,
            QStringLiteral("VELOR-T3"), AskIcon::Error);
        return false;
    }
    Refilter();
    return true;
}

QList<int> RepeaterImportWindow::FreeChannels() const {
    QList<int> free;
    for (int c = 1; c <= kChannelCount; ++c)
        if (!GetChannelUsed(state.image(), c))
            free << c;
    return free;
}

void RepeaterImportWindow::Refilter() {
    const int l = state.CurrentLanguage;
    RepeaterFilter filter;
    const QString near = txtNear->text().trimmed();
    nearValid = near.isEmpty();
    if (!near.isEmpty()) {
        filter.near = ParseGeoPoint(near);
        nearValid = filter.near.has_value();
    }
    if (filter.near && spnRadius->value() > 0)
        filter.radiusKm = double(spnRadius->value());
    filter.onAirOnly = chkOnAir->isChecked();
    filter.openOnly = chkOpen->isChecked();
    filter.text = txtFind->text();
    selection = SelectRepeaters(directory, filter, state.bands());

    // The first entries that fit the free channels are ticked; the owner changes the ticks.
    const qsizetype freeCount = FreeChannels().size();
    filling = true;
    grdEntries->setRowCount(int(selection.matches.size()));
    for (int r = 0; r < int(selection.matches.size()); ++r) {
        const RepeaterMatch &m = selection.matches[r];
        const RepeaterEntry &e = directory.entries[m.entry];
        const auto cell = [&](int column, const QString &text) {
            auto *item = new QTableWidgetItem(text);
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            grdEntries->setItem(r, column, item);
        };
        auto *tick = new QTableWidgetItem;
        tick->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        tick->setCheckState(r < freeCount ? Qt::Checked : Qt::Unchecked);
        tick->setData(Qt::UserRole, m.entry);
        grdEntries->setItem(r, Tick, tick);
        cell(Distance,
             m.distanceKm ? QString::number(*m.distanceKm, 'f', *m.distanceKm < 10 ? 1 : 0) : QString());
        cell(Output, DecimalMHz(e.output));
        cell(Offset, OffsetText(e));
        cell(Encode, ToneShown(e.pl, l));
        cell(Decode, ToneShown(e.tsq, l));
        cell(Callsign, ShownValue(e.callsign, kShownValue));
        cell(City, ShownValue(e.city, kShownValue));
        cell(Goes, QString());
    }
    filling = false;
    grdEntries->resizeColumnsToContents();

    QStringList counts;
    counts << Tr(l, /*% "%1 of %2 entries match." */ QT_TRID_NOOP("repeaters-n-of-m-match"),
                 {QString::number(selection.matches.size()),
                  QString::number(directory.entries.size() + directory.notEntries)});
    if (!nearValid)
        counts << Tr(l, /*% "The place is neither a locator nor a latitude, longitude: no distances." */
                     QT_TRID_NOOP("repeaters-place-not-understood"));
    const int outside = selection.LeftOutFor(LeftOut::OutsideBands);
    if (outside > 0)
        counts << Tr(l, /*% "%1 outside the radio's bands %2." */ QT_TRID_NOOP("repeaters-n-outside-bands"),
                     {QString::number(outside), BandsText(state.bands())});
    if (const int unusable = selection.LeftOutFor(LeftOut::Unusable); unusable > 0)
        counts << Tr(l, /*% "%1 cannot be stored (a frequency or tone the radio does not take)." */
                     QT_TRID_NOOP("repeaters-n-unusable"), {QString::number(unusable)});
    lblCounts->setText(counts.join(QLatin1Char(' ')));
    ShowPlacement();
}

QList<int> RepeaterImportWindow::TickedEntries() const {
    QList<int> ticked;
    for (int r = 0; r < grdEntries->rowCount(); ++r)
        if (const QTableWidgetItem *tick = grdEntries->item(r, Tick);
            tick && tick->checkState() == Qt::Checked)
            ticked << tick->data(Qt::UserRole).toInt();
    return ticked;
}

QString RepeaterImportWindow::PlacementText() const {
    return lblPlacement->text();
}

void RepeaterImportWindow::ShowPlacement() {
    const int l = state.CurrentLanguage;
    const RepeaterPlacement placement =
        PlaceRepeaters(state.image(), state.bands(), directory, TickedEntries());
    QHash<int, QString> goes;
    for (const PlacedRepeater &p : placement.placed)
        goes.insert(p.entry, QString::number(p.channel));
    for (const PlacedRepeater &p : placement.same)
        goes.insert(p.entry, Tr(l, /*% "same as %1" */ QT_TRID_NOOP("repeaters-same-as-n"),
                                {QString::number(p.channel)}));
    for (int entry : placement.notFitted)
        goes.insert(entry, Tr(l, /*% "no room" */ QT_TRID_NOOP("repeaters-no-room")));
    filling = true;
    for (int r = 0; r < grdEntries->rowCount(); ++r) {
        const int entry = grdEntries->item(r, Tick)->data(Qt::UserRole).toInt();
        grdEntries->item(r, Goes)->setText(goes.value(entry));
    }
    filling = false;

    QStringList lines;
    if (placement.placed.isEmpty()) {
        lines << Tr(l, /*% "Nothing is ticked to go in." */ QT_TRID_NOOP("repeaters-nothing-ticked"));
    } else {
        const auto [first, last] = std::minmax_element(
            placement.placed.begin(), placement.placed.end(),
            [](const PlacedRepeater &a, const PlacedRepeater &b) { return a.channel < b.channel; });
        lines << (first->channel == last->channel
                      ? Tr(l, /*% "%1 repeater goes into channel %2." */ QT_TRID_NOOP("repeaters-one-goes"),
                           {QString::number(placement.placed.size()), QString::number(first->channel)})
                      : Tr(l, /*% "%1 repeaters go into the free channels %2–%3." */
                           QT_TRID_NOOP("repeaters-n-go"),
                           {QString::number(placement.placed.size()), QString::number(first->channel),
                            QString::number(last->channel)}));
    }
    if (!placement.same.isEmpty())
        lines << Tr(l, /*% "%1 already in the configuration, skipped." */ QT_TRID_NOOP("repeaters-n-same"),
                    {QString::number(placement.same.size())});
    if (!placement.notFitted.isEmpty())
        lines << Tr(l, /*% "%1 do not fit: no free channel left." */ QT_TRID_NOOP("repeaters-n-no-room"),
                    {QString::number(placement.notFitted.size())});
    lblPlacement->setText(lines.join(QLatin1Char(' ')));
    buttons->button(QDialogButtonBox::Ok)->setEnabled(!placement.placed.isEmpty());
}

void RepeaterImportWindow::Import() {
    const int l = state.CurrentLanguage;
    const QList<int> ticked = TickedEntries();
    const RepeaterPlacement placement = PlaceRepeaters(state.image(), state.bands(), directory, ticked);
    if (placement.placed.isEmpty())
        return;
    if (state.settings) {
        state.settings->Write(kNearSetting, txtNear->text().trimmed());
        state.settings->Write(kRadiusSetting, QString::number(spnRadius->value()));
    }
    state.image() = placement.image; // the shell records the change as one step and reloads the grids
    const qsizetype leftOut = placement.same.size() + placement.notFitted.size() + placement.unusable.size() +
                              (selection.matches.size() - ticked.size()) +
                              selection.LeftOutFor(LeftOut::OutsideBands) +
                              selection.LeftOutFor(LeftOut::Unusable);
    if (state.statusMessage)
        state.statusMessage(Tr(
            l, /*% "%1 repeaters imported, %2 left out." */ QT_TRID_NOOP("repeaters-n-imported-m-left-out"),
            {QString::number(placement.placed.size()), QString::number(leftOut)}));
    accept();
}

} // namespace velor
