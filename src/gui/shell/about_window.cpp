#include "gui/shell/about_window.h"

#include "core/config/texts.h"
#include "gui/widgets/ui_services.h"

#include <QDate>
#include <QGridLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>

namespace velor {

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
    grid->addWidget(cmdOK, 3, 0, 1, 2, Qt::AlignCenter);
    grid->setSizeConstraint(QLayout::SetFixedSize);
    setMinimumWidth(320); // room for the whole caption
}

} // namespace velor
