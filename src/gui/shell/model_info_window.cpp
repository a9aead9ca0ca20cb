#include "gui/shell/model_info_window.h"

#include "core/config/texts.h"
#include "gui/widgets/ui_services.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

namespace velor {

namespace {
QString ModelText(int lower, int upper) {
    return QStringLiteral("%1 - %2MHz").arg(lower).arg(upper);
}

// The position in the model list of a band's limits; -1 when they are none of the four.
int ModelOf(const BandLimits &bands, int band) {
    for (size_t m = 0; m < kBandModels.size(); ++m)
        if (kBandModels[m].lower == bands.lower[size_t(band)] &&
            kBandModels[m].upper == bands.upper[size_t(band)])
            return int(m);
    return -1;
}
} // namespace

frmModelInfo::frmModelInfo(ProgramState &state, QWidget *parent) : QDialog(parent), state(state) {
    setObjectName(QStringLiteral("frmModelInfo"));
    SetFixedDialogFlags(this);
    const int lang = state.CurrentLanguage;
    setWindowTitle(GetText(lang, 1309));
    auto *frame = new QGroupBox(Tr(lang, /*% "Band A" */ QT_TRID_NOOP("band-a")), this);
    auto *grid = new QGridLayout(frame);
    for (int band = 0; band < 2; ++band) {
        lblModel[size_t(band)] = new QLabel(QString::fromLatin1(band == 0 ? "A-" : "B-") +
                                                Tr(lang, /*% "Frequency" */ QT_TRID_NOOP("frequency")),
                                            frame);
        lblModel[size_t(band)]->setObjectName(QStringLiteral("lblModel(%1)").arg(band));
        QComboBox *list = new QComboBox(frame);
        list->setObjectName(QStringLiteral("cboModel(%1)").arg(band));
        for (const BandModel &m : kBandModels)
            list->addItem(ModelText(m.lower, m.upper));
        // The band's model when its limits are one of the four, else the first.
        list->setCurrentIndex(std::max(0, ModelOf(state.bands(), band)));
        cboModel[size_t(band)] = list;
        grid->addWidget(lblModel[size_t(band)], band, 0);
        grid->addWidget(list, band, 1);
    }
    cmdOK = new QPushButton(GetText(lang, 1102), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    cmdCancel = new QPushButton(GetText(lang, 1103), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(frame);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    connect(cmdOK, &QPushButton::clicked, this, &frmModelInfo::Confirm);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
}

BandLimits frmModelInfo::Chosen() const {
    BandLimits bands;
    for (size_t band = 0; band < 2; ++band) {
        const BandModel &m = kBandModels[size_t(std::max(0, cboModel[band]->currentIndex()))];
        bands.lower[band] = static_cast<int16_t>(m.lower);
        bands.upper[band] = static_cast<int16_t>(m.upper);
    }
    return bands;
}

void frmModelInfo::Confirm() {
    const BandLimits chosen = Chosen();
    if (chosen == state.bands()) {
        accept();
        return;
    }
    const int lang = state.CurrentLanguage;
    // The question's own words, then what confirming does.
    const QString question =
        GetText(lang, 1650) + QLatin1Char('\n') +
        Tr(lang,
           /*% "All channels and settings return to their defaults; a backup of the present "
                  "configuration is kept (File > Open Backup Folder)." */
           QT_TRID_NOOP("all-channels-and-settings-return-to"));
    if (Ask(state, this, question, GetText(lang, 1642), AskIcon::Warning, button::Ok | button::Cancel) ==
        button::Ok)
        changed = true;
    accept();
}

} // namespace velor
