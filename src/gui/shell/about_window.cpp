#include "gui/shell/about_window.h"

#include "core/config/texts.h"
#include "gui/widgets/ui_services.h"

#include <QDate>
#include <QGridLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTextBoundaryFinder>
#include <QTextDocument>

#include <algorithm>

namespace velor {

namespace {
// The width of the longest piece of a rich text that a line cannot be broken in: a label breaks lines
// only where the language allows (between words, between Chinese characters).
int WidestUnbreakable(const QString &richText, const QFontMetrics &metrics) {
    QTextDocument document;
    document.setHtml(richText);
    const QString plain = document.toPlainText();
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, plain);
    int widest = 0;
    for (qsizetype from = 0, to = breaks.toNextBoundary(); to > 0; from = to, to = breaks.toNextBoundary())
        widest = std::max(widest, metrics.horizontalAdvance(plain.mid(from, to - from).trimmed()));
    return widest;
}
} // namespace

frmAbout::frmAbout(ProgramState &state, QWidget *parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmAbout"));
    SetFixedDialogFlags(this);
    setWindowIcon(QIcon());
    const int lang = state.CurrentLanguage;
    setWindowTitle(GetText(lang, 1334) + QStringLiteral(" VELOR-T3"));

    lblSoft = new QLabel(QStringLiteral("VELOR-T3"), this);
    lblSoft->setObjectName(QStringLiteral("lblSoft"));
    QFont big = lblSoft->font();
    big.setBold(true);
    big.setPointSizeF(big.pointSizeF() * 2);
    lblSoft->setFont(big);
    lblSoft->setAlignment(Qt::AlignCenter);

    const auto label = [this](const QString &name, const QString &text) {
        auto *l = new QLabel(text, this);
        l->setObjectName(name);
        return l;
    };
    lblVer[0] = label(QStringLiteral("lblVer(0)"), Tr(lang, /*% "Version :" */ QT_TRID_NOOP("version")));
    lblVer[1] = label(QStringLiteral("lblVer(1)"), QStringLiteral("1.0.1"));
    lblDate[0] = label(QStringLiteral("lblDate(0)"), Tr(lang, /*% "Released :" */ QT_TRID_NOOP("released")));
    lblDate[1] = label(QStringLiteral("lblDate(1)"),
                       QLocale::system().toString(QDate(2013, 2, 1), QLocale::ShortFormat));
    // The licence: who holds the copyright, the terms and that there is no warranty, with a link to the
    // licence's text.
    const QString licence =
        Tr(lang, /*% "Copyright © 2026 VELOR-T3 developers<br>This program is free software: you "
                     "can redistribute it and/or modify it under the terms of the "
                     "<a href=\"https://www.gnu.org/licenses/gpl-3.0.html\">"
                     "GNU General Public License</a>, version 3 or (at your option) any later "
                     "version. It comes with ABSOLUTELY NO WARRANTY." */
           QT_TRID_NOOP("about-licence"));
    lblLicence = label(QStringLiteral("lblLicence"), licence);
    lblLicence->setTextFormat(Qt::RichText);
    lblLicence->setWordWrap(true);
    lblLicence->setOpenExternalLinks(true);
    lblLicence->setTextInteractionFlags(Qt::TextBrowserInteraction);
    // Lines of about 52 characters, never narrower than its longest unbreakable piece, and the height
    // they take at that width: the window's fixed-size layout goes by size hints, which do not follow the
    // height of a wrapped text.
    const QFontMetrics metrics = lblLicence->fontMetrics();
    const int width = std::max(metrics.averageCharWidth() * 52, WidestUnbreakable(licence, metrics));
    lblLicence->setFixedWidth(width);
    lblLicence->setMinimumHeight(lblLicence->heightForWidth(width));
    lblLicence->setAlignment(Qt::AlignCenter);
    cmdOK = new QPushButton(GetText(lang, 1102), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);

    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(40, 20, 40, 16);
    grid->setColumnMinimumWidth(1, 120);
    grid->setVerticalSpacing(10);
    grid->addWidget(lblSoft, 0, 0, 1, 2);
    grid->addWidget(lblVer[0], 1, 0, Qt::AlignRight);
    grid->addWidget(lblVer[1], 1, 1);
    grid->addWidget(lblDate[0], 2, 0, Qt::AlignRight);
    grid->addWidget(lblDate[1], 2, 1);
    grid->addWidget(lblLicence, 3, 0, 1, 2, Qt::AlignCenter);
    grid->addWidget(cmdOK, 4, 0, 1, 2, Qt::AlignCenter);
    grid->setSizeConstraint(QLayout::SetFixedSize);
    setMinimumWidth(320); // room for the whole caption
}

} // namespace velor
