#include "gui/radio/connect_guide_window.h"

#include "core/config/port_choice.h"
#include "core/i18n/tr.h"
#include "gui/widgets/text_size.h"

#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTextDocument>
#include <QVBoxLayout>

#include <cmath>

namespace velor {

ConnectingGuideWindow::ConnectingGuideWindow(ProgramState &state, QWidget *parent)
    : QDialog(parent), state(state) {
    setObjectName(QStringLiteral("ConnectingGuideWindow"));
    lblGuide = new QLabel(this);
    lblGuide->setObjectName(QStringLiteral("lblGuide"));
    lblGuide->setWordWrap(true);
    lblGuide->setTextFormat(Qt::RichText);
    lblGuide->setTextInteractionFlags(Qt::TextSelectableByMouse);
    lblGuide->setMinimumWidth(ScaledPixels(520));
    chkDoNotShow = new QCheckBox(this);
    chkDoNotShow->setObjectName(QStringLiteral("chkDoNotShow"));
    cmdOk = new QPushButton(this);
    cmdOk->setObjectName(QStringLiteral("cmdOk"));
    cmdOk->setDefault(true);
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(chkDoNotShow, 1);
    bottom->addWidget(cmdOk);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(lblGuide, 1);
    layout->addLayout(bottom);
    connect(cmdOk, &QPushButton::clicked, this, &QDialog::accept);
    ShowTexts();
}

void ConnectingGuideWindow::ShowTexts() {
    const int l = state.CurrentLanguage;
    setWindowTitle(Tr(l, /*% "Connecting the Radio" */ QT_TRID_NOOP("connecting-the-radio")));
    const QString port = PortStatus(PortSelectionOf(state), SerialPorts(state)).Text(l);
    QStringList steps{
        Tr(l,
           /*% "Plug the programming cable into the computer, and its other end into the radio's programming "
               "socket (the speaker and microphone socket), pushed in all the way." */
           QT_TRID_NOOP("guide-cable")),
        Tr(l, /*% "Switch the radio on and turn the volume up a little." */ QT_TRID_NOOP("guide-radio-on")),
        Tr(l,
           /*% "The program will use: %1. Choose another under Program > Communication Port, or find the "
               "cable's port with Program > Check Cable and Radio." */
           QT_TRID_NOOP("guide-port"), {port}),
        Tr(l,
           /*% "On Linux, when the port cannot be opened for lack of permission: sudo usermod -aG dialout "
               "$USER, then log out and in again." */
           QT_TRID_NOOP("guide-permission")),
        Tr(l,
           /*% "If the radio does not answer, Program > Check Cable and Radio tells why, and Help > Save "
               "Support Bundle gathers what a helper needs to know." */
           QT_TRID_NOOP("guide-doctor")),
    };
    QString html = QStringLiteral("<ol>");
    for (const QString &step : steps)
        html += QStringLiteral("<li style=\"margin-bottom:6px\">%1</li>").arg(step.toHtmlEscaped());
    html += QStringLiteral("</ol>");
    lblGuide->setText(html);
    FitGuide();
    chkDoNotShow->setText(Tr(l, /*% "&Do not show this again" */ QT_TRID_NOOP("do-not-show-again")));
    cmdOk->setText(Tr(l, /*% "OK" */ QT_TRID_NOOP("guide-ok")));
}

void ConnectingGuideWindow::FitGuide() {
    // A wrapped rich text gets no height of its own from the layout: keep room for every line of the
    // steps at the narrowest width the window allows, in the font the label has now.
    QTextDocument doc;
    doc.setDefaultFont(lblGuide->font());
    doc.setDocumentMargin(0);
    doc.setHtml(lblGuide->text());
    doc.setTextWidth(lblGuide->minimumWidth());
    lblGuide->setMinimumHeight(int(std::ceil(doc.size().height())));
}

void ConnectingGuideWindow::changeEvent(QEvent *event) {
    if (event->type() == QEvent::LanguageChange)
        ShowTexts();
    else if (event->type() == QEvent::FontChange)
        FitGuide();
    QDialog::changeEvent(event);
}

} // namespace velor
