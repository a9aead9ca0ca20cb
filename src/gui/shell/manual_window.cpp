#include "gui/shell/manual_window.h"

#include "core/i18n/tr.h"

#include <QEvent>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace velor {

ManualWindow::ManualWindow(ProgramState &state, QWidget *parent) : QDialog(parent), state(state) {
    setObjectName(QStringLiteral("frmManual"));
    // A reading window: it can be made larger, maximised and minimised like any other.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                   Qt::WindowCloseButtonHint);
    setSizeGripEnabled(true);
    txtManual = new QTextBrowser(this);
    txtManual->setObjectName(QStringLiteral("txtManual"));
    txtManual->setOpenExternalLinks(true);
    // Some room between the text and the window's edges.
    txtManual->document()->setDocumentMargin(txtManual->fontMetrics().averageCharWidth() * 2);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(txtManual);
    ShowManual(state.CurrentLanguage);
}

QString ManualWindow::ManualText(int language) {
    QFile file(language == kChinese ? QStringLiteral(":/manual/manual.zh_CN.md")
                                    : QStringLiteral(":/manual/manual.md"));
    if (!file.open(QIODevice::ReadOnly))
        return QString(); // not compiled in: a build fault the tests catch
    return QString::fromUtf8(file.readAll());
}

QSize ManualWindow::sizeHint() const {
    // Lines of about 80 characters, and most of the screen's height.
    const QFontMetrics metrics(txtManual->font());
    QSize size(metrics.averageCharWidth() * 90, metrics.lineSpacing() * 40);
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        size = size.boundedTo(screen->availableSize() * 9 / 10);
    return size;
}

void ManualWindow::changeEvent(QEvent *event) {
    QDialog::changeEvent(event);
    if (event->type() == QEvent::LanguageChange && state.CurrentLanguage != shown)
        ShowManual(state.CurrentLanguage);
}

void ManualWindow::ShowManual(int language) {
    shown = language;
    setWindowTitle(Tr(language, /*% "VELOR-T3 Manual" */ QT_TRID_NOOP("manual-title")));
    txtManual->setMarkdown(ManualText(language));
}

} // namespace velor
