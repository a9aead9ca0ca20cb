#include "core/config/log.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QMutex>
#include <QStandardPaths>

#include <cstdio>
#include <memory>

namespace velor {

Q_LOGGING_CATEGORY(lcSerial, "velor.serial", QtInfoMsg)
Q_LOGGING_CATEGORY(lcClone, "velor.clone", QtInfoMsg)
Q_LOGGING_CATEGORY(lcFile, "velor.file", QtInfoMsg)
Q_LOGGING_CATEGORY(lcFormats, "velor.formats", QtInfoMsg)
Q_LOGGING_CATEGORY(lcUi, "velor.ui", QtInfoMsg)

QString LogFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/logs");
}

namespace {

struct LogState {
    QMutex mutex;
    LogOptions options;
    std::unique_ptr<QFile> file;
    bool failed = false; // the folder or the file cannot be written: the log is left out
};

LogState &State() {
    static LogState state;
    return state;
}

bool installed = false;

QString RotatedName(const QString &folder, int n) {
    const QString base = QDir(folder).filePath(QString::fromLatin1(kLogFileName));
    return n == 0 ? base : base + QLatin1Char('.') + QString::number(n);
}

bool OpenLog(LogState &s) {
    if (s.file || s.failed)
        return !s.failed;
    if (!QDir().mkpath(s.options.folder)) {
        s.failed = true;
        return false;
    }
    s.file = std::make_unique<QFile>(RotatedName(s.options.folder, 0));
    if (!s.file->open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text)) {
        s.file.reset();
        s.failed = true;
        return false;
    }
    return true;
}

// The oldest file goes, every other moves one place up, and a new file begins.
void Rotate(LogState &s) {
    s.file.reset();
    const QString &folder = s.options.folder;
    QFile::remove(RotatedName(folder, s.options.files - 1));
    for (int n = s.options.files - 2; n >= 0; --n)
        QFile::rename(RotatedName(folder, n), RotatedName(folder, n + 1));
    OpenLog(s);
}

char Letter(QtMsgType type) {
    switch (type) {
    case QtDebugMsg:
        return 'D';
    case QtInfoMsg:
        return 'I';
    case QtWarningMsg:
        return 'W';
    case QtCriticalMsg:
        return 'C';
    case QtFatalMsg:
        return 'F';
    }
    return '?';
}

void Handler(QtMsgType type, const QMessageLogContext &context, const QString &message) {
    LogState &s = State();
    const QByteArray line =
        QStringLiteral("%1 %2 %3: %4\n")
            .arg(QDateTime::currentDateTime().toString(Qt::ISODateWithMs), QString(QLatin1Char(Letter(type))),
                 QString::fromLatin1(context.category ? context.category : "default"), message)
            .toUtf8();
    {
        const QMutexLocker lock(&s.mutex);
        if (OpenLog(s)) {
            s.file->write(line);
            s.file->flush();
            if (s.file->size() > s.options.maxBytes && s.options.files > 1)
                Rotate(s);
        }
    }
    // Warnings and worse as before; debug and information only when asked for (QtInfoMsg sorts last).
    if ((type != QtDebugMsg && type != QtInfoMsg) || s.options.verbose) {
        std::fputs(line.constData() + line.indexOf(' ') + 1, stderr); // without the date
        std::fflush(stderr);
    }
}

} // namespace

void InstallLog(const LogOptions &options) {
    LogState &s = State();
    {
        const QMutexLocker lock(&s.mutex);
        s.file.reset();
        s.failed = false;
        s.options = options;
        s.options.files = std::max(1, options.files);
    }
    if (options.verbose) // QT_LOGGING_RULES, read after these, still has the last word
        QLoggingCategory::setFilterRules(QStringLiteral("velor.*.debug=true"));
    qInstallMessageHandler(Handler);
    installed = true;
}

void UninstallLog() {
    if (!installed)
        return;
    qInstallMessageHandler(nullptr);
    installed = false;
    LogState &s = State();
    const QMutexLocker lock(&s.mutex);
    s.file.reset();
}

QStringList LogFiles(const QString &folder) {
    QStringList files;
    for (int n = 0; n < 20; ++n)
        if (const QString name = RotatedName(folder, n); QFile::exists(name))
            files << name;
    return files;
}

} // namespace velor
