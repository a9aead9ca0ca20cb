#include "core/config/log.h"
#include "core/config/port_choice.h"
#include "core/config/settings.h"
#include "core/config/support_bundle.h"
#include "core/datafile/data_file.h"
#include "core/i18n/tr.h"
#include "core/radiolink/cable_doctor.h"
#include "core/radiolink/serial_trace.h"
#include "gui/shell/main_window.h"
#include "gui/widgets/ui_services.h"

#include <QCheckBox>
#include <QDate>
#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QUrl>

namespace velor {

// When the radio does not answer: the first-transfer guide, the log folder, the last serial trace and
// the support bundle. Nothing here sends anything anywhere; files are only opened or written where the
// user says.

namespace {
// "0" once the user asked not to see the connecting guide before transfers again.
constexpr const char *kConnectingGuideValue = "ShowConnectingGuide";
} // namespace

void MDIForm1::ShowConnectingGuideOnce() {
    if (connectingGuideShown || settings.Read(QLatin1String(kConnectingGuideValue)) == QLatin1String("0"))
        return;
    connectingGuideShown = true;
    Dispatch(QStringLiteral("miConnecting"));
}

void MDIForm1::FollowConnectingGuide(QDialog *guide) {
    // The tick shows the stored choice, and what the user leaves it at is stored when the guide closes.
    auto *doNotShow = guide->findChild<QCheckBox *>(QStringLiteral("chkDoNotShow"));
    if (!doNotShow)
        return;
    doNotShow->setChecked(settings.Read(QLatin1String(kConnectingGuideValue)) == QLatin1String("0"));
    connect(doNotShow, &QCheckBox::toggled, this, [this](bool on) {
        settings.Write(QLatin1String(kConnectingGuideValue), on ? QStringLiteral("0") : QStringLiteral("1"));
    });
}

QString MDIForm1::LastTracePath() {
    const QStringList traces = TraceFiles(LogFolder());
    return traces.isEmpty() ? QString() : traces.front();
}

void MDIForm1::OpenLastTrace() {
    const QString trace = LastTracePath();
    if (trace.isEmpty()) {
        Ask(state, this,
            Tr(state.CurrentLanguage,
               /*% "No serial trace has been kept yet: every Read, Write, Verify and check of the cable keeps "
                   "one." */
               QT_TRID_NOOP("no-serial-trace-yet")),
            QStringLiteral("VELOR-T3"), AskIcon::Information);
        return;
    }
    QDesktopServices::openUrl(QUrl::fromLocalFile(trace));
}

void MDIForm1::ShowLogFolder() {
    const QString folder = LogFolder();
    QDir().mkpath(folder);
    QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
}

void MDIForm1::SaveSupportBundle() {
    const int l = state.CurrentLanguage;
    MessageRequest question;
    question.text =
        Tr(l,
           /*% "A support bundle gathers the versions of the program and the system, the serial ports, the "
               "log and the last serial traces into a zip file that you can attach to a question. Nothing is "
               "sent anywhere.\n\nPut the current configuration (channels and settings) in it too?" */
           QT_TRID_NOOP("support-bundle-question"));
    question.title = QStringLiteral("VELOR-T3");
    question.icon = AskIcon::Question;
    question.buttons = button::Yes | button::No | button::Cancel;
    question.defaultButton = button::No;
    question.captions = {
        {button::Yes, Tr(l, /*% "&With the Configuration" */ QT_TRID_NOOP("bundle-with-configuration"))},
        {button::No,
         Tr(l, /*% "With&out the Configuration" */ QT_TRID_NOOP("bundle-without-configuration"))}};
    const int answer = Ask(state, this, question);
    if (answer != button::Yes && answer != button::No)
        return;
    const QString proposed = QStringLiteral("velor-t3-support-%1.zip")
                                 .arg(QDate::currentDate().toString(QStringLiteral("yyyyMMdd")));
    const QString path =
        AskFile(state, this, true, proposed,
                Tr(l, /*% "Zip Files (*.zip)" */ QT_TRID_NOOP("zip-files-filter")), QStringLiteral("zip"));
    if (path.isEmpty())
        return;
    BundleContents contents;
    contents.logFolder = LogFolder();
    contents.portSurvey =
        LinesText(SurveyLines(SurveyPorts(SerialPorts(state), PortSelectionOf(state))), kEnglish);
    if (answer == button::Yes) {
        SaveAll(); // the grids' edits too
        contents.configurationFile = EncodeDataFile(state.image());
    }
    const BundleResult result = WriteSupportBundle(path, contents);
    if (result.ok)
        Ask(state, this,
            Tr(l, /*% "The support bundle was saved as %1." */ QT_TRID_NOOP("support-bundle-saved"), {path}),
            QStringLiteral("VELOR-T3"), AskIcon::Information);
    else
        Ask(state, this,
            Tr(l, /*% "The support bundle could not be saved: %1" */ QT_TRID_NOOP("support-bundle-failed"),
               {result.error}),
            QStringLiteral("VELOR-T3"), AskIcon::Warning);
}

} // namespace velor
