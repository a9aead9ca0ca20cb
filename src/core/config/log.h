#pragma once

#include <QLoggingCategory>
#include <QString>
#include <QStringList>

namespace velor {

// The program's message categories. Their debug messages are off unless asked for (--verbose, or
// QT_LOGGING_RULES="velor.serial.debug=true" as with any Qt program); information and above are on.
Q_DECLARE_LOGGING_CATEGORY(lcSerial)  // velor.serial: ports opened, closed, lost
Q_DECLARE_LOGGING_CATEGORY(lcClone)   // velor.clone: transfers, time-outs, retries, outcomes
Q_DECLARE_LOGGING_CATEGORY(lcFile)    // velor.file: data files loaded and saved
Q_DECLARE_LOGGING_CATEGORY(lcFormats) // velor.formats: configuration texts and channel lists
Q_DECLARE_LOGGING_CATEGORY(lcUi)      // velor.ui: windows and commands

// The folder of the log and the serial traces: the application's data folder + "/logs".
QString LogFolder();

constexpr const char *kLogFileName = "velor-t3.log";

// Where the log goes and how much of it is kept.
struct LogOptions {
    QString folder = LogFolder();
    qint64 maxBytes = 512 * 1024; // a file is rotated once it has grown past this
    int files = 4;                // velor-t3.log and velor-t3.log.1 .. .3
    // Debug and information messages go to standard error as well (warnings always do).
    bool verbose = false;
};

// From now on every message of the program (and of Qt) goes to the rotating log file, and warnings and
// worse to standard error as before. With `verbose` the program's debug messages are turned on and
// printed to standard error too. A log that cannot be written is left out quietly: it never stops
// the program.
void InstallLog(const LogOptions &options = {});
// Back to Qt's own message handling; the log file is closed.
void UninstallLog();
// The log files in `folder`, newest first.
QStringList LogFiles(const QString &folder = LogFolder());

} // namespace velor
