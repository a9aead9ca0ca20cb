#include "gui/radio/verify_window.h"

#include "core/config/texts.h"
#include "gui/widgets/ui_services.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace velor {

frmVerify::frmVerify(const std::vector<ImageDifference> &differences, int language, QWidget *parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("frmVerify"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setWindowTitle(Tr(language, /*% "Verify Radio" */ QT_TRID_NOOP("verify-radio-radio-verify")));

    lblSummary =
        new QLabel(VerifySummary(differences, language) + QLatin1Char('\n') +
                       Tr(language, /*% "Writing to the radio would change these parts:" */ QT_TRID_NOOP(
                              "writing-to-the-radio-would-change-these")),
                   this);
    lblSummary->setObjectName(QStringLiteral("lblSummary"));
    lblSummary->setWordWrap(true);

    lstDifferences = new QListWidget(this);
    lstDifferences->setObjectName(QStringLiteral("lstDifferences"));
    lstDifferences->setSelectionMode(QAbstractItemView::ExtendedSelection);
    for (const ImageDifference &d : differences) {
        auto *item = new QListWidgetItem(DifferenceLine(d, language), lstDifferences);
        item->setToolTip(
            Tr(language, /*% "First differing byte: 0x%1" */ QT_TRID_NOOP("first-differing-byte-0xn"))
                .arg(QString::number(d.firstAddress, 16).toUpper().rightJustified(4, QLatin1Char('0'))));
    }

    cmdClose = new QPushButton(GetText(language, 1046), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    cmdClose->setDefault(true);
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::accept);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdClose);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(lblSummary);
    layout->addWidget(lstDifferences, 1);
    layout->addLayout(buttons);

    // Wide enough for the longest line, tall enough for up to a dozen lines; longer lists scroll.
    const QFontMetrics metrics = lstDifferences->fontMetrics();
    int widest = metrics.horizontalAdvance(lblSummary->text().section(QLatin1Char('\n'), 0, 0));
    for (int i = 0; i < lstDifferences->count(); ++i)
        widest = std::max(widest, metrics.horizontalAdvance(lstDifferences->item(i)->text()));
    const int lines = std::clamp(lstDifferences->count(), 4, 12);
    lstDifferences->setMinimumSize(std::clamp(widest + 40, 340, 760),
                                   lines * metrics.lineSpacing() + 2 * lstDifferences->frameWidth() + 8);
    CentreOver(this, parent);
}

} // namespace velor
