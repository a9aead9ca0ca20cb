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
} // namespace

frmModelInfo::frmModelInfo(ProgramState &state, QWidget *parent) : QDialog(parent), state(state) {
    setObjectName(QStringLiteral("frmModelInfo"));
    SetFixedDialogFlags(this);
    const int lang = state.CurrentLanguage;
    setWindowTitle(GetText(lang, 1309));
    auto *frame = new QGroupBox(QStringLiteral("Band A"), this);
    auto *grid = new QGridLayout(frame);
    for (int band = 0; band < 2; ++band) {
        lblModel[size_t(band)] =
            new QLabel(QString::fromLatin1(band == 0 ? "A-" : "B-") + Tr(lang, "Frequency", "频段"), frame);
        lblModel[size_t(band)]->setObjectName(QStringLiteral("lblModel(%1)").arg(band));
        QComboBox *list = new QComboBox(frame);
        list->setObjectName(QStringLiteral("cboModel(%1)").arg(band));
        for (const BandModel &m : kBandModels)
            list->addItem(ModelText(m.lower, m.upper));
        list->setCurrentIndex(0);
        const int match = list->findText(CurrentText(band));
        if (match >= 0)
            list->setCurrentIndex(match);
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

QString frmModelInfo::CurrentText(int band) const {
    return ModelText(state.plug.bands.lower[size_t(band)], state.plug.bands.upper[size_t(band)]);
}

void frmModelInfo::Confirm() {
    const bool differs =
        cboModel[0]->currentText() != CurrentText(0) || cboModel[1]->currentText() != CurrentText(1);
    if (!differs) {
        accept();
        return;
    }
    const int lang = state.CurrentLanguage;
    if (Ask(state, this, GetText(lang, 1650), GetText(lang, 1642), AskIcon::Warning,
            button::Ok | button::Cancel) == button::Ok) {
        for (int band = 0; band < 2; ++band) {
            const BandModel &m = kBandModels[size_t(std::max(0, cboModel[size_t(band)]->currentIndex()))];
            state.plug.bands.lower[size_t(band)] = static_cast<int16_t>(m.lower);
            state.plug.bands.upper[size_t(band)] = static_cast<int16_t>(m.upper);
        }
        changed = true;
    }
    accept();
}

} // namespace velor
