#include "core/config/settings.h"

#include "core/codeplug/memory_image.h"

#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace velor {

QString DefaultSettingsFile() {
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    // Where QSettings keeps a user's settings in its native format on these systems.
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/Zentar/VELOR-T3.conf");
#else
    return QString(); // the registry or a property list, not a text file read whole
#endif
}

SettingsStore::SettingsStore() {
    OpenUnlessTooLarge(DefaultSettingsFile(),
                       [] { return new QSettings(QStringLiteral("Zentar"), QStringLiteral("VELOR-T3")); });
}

SettingsStore::SettingsStore(const QString &iniPath) {
    OpenUnlessTooLarge(iniPath, [&iniPath] { return new QSettings(iniPath, QSettings::IniFormat); });
}

SettingsStore::~SettingsStore() = default;

void SettingsStore::OpenUnlessTooLarge(const QString &file, const std::function<QSettings *()> &open) {
    // QSettings reads the whole file as it is opened; a file grown huge (by hand, by a fault elsewhere)
    // is left alone, unread and unwritten.
    const QFileInfo info(file);
    if (!file.isEmpty() && info.isFile() && info.size() > kMaxSettingsFileSize) {
        ignoredFile = info.absoluteFilePath();
        return;
    }
    settings.reset(open());
}

QVariant SettingsStore::Value(const QString &name) const {
    return settings ? settings->value(name) : session.value(name);
}

void SettingsStore::SetValue(const QString &name, const QVariant &value) {
    if (settings)
        settings->setValue(name, value);
    else
        session.insert(name, value);
}

void SettingsStore::Remove(const QString &name) {
    if (settings)
        settings->remove(name);
    else
        session.remove(name);
}

bool SettingsStore::Sync() {
    if (!settings)
        return true;
    settings->sync();
    return settings->status() == QSettings::NoError;
}

QString SettingsStore::Read(const QString &name) const {
    const QVariant value = Value(name);
    QString text;
    switch (value.typeId()) {
    case QMetaType::QString:
    case QMetaType::QByteArray:
        text = value.toString();
        break;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        text = QString::number(value.toLongLong());
        break;
    default:
        return QString();
    }
    if (text.toUtf8().size() > 1024)
        return QString();
    const qsizetype zero = text.indexOf(QChar(0));
    return zero >= 0 ? text.left(zero) : text;
}

bool SettingsStore::Write(const QString &name, const QString &text) {
    SetValue(name, text);
    return Sync();
}

int SettingsStore::ReadLanguage() const {
    return Read(QLatin1String(kLanguageValue)).trimmed() == QLatin1String("1") ? 1 : 0;
}

bool SettingsStore::WriteLanguage(int language) {
    return Write(QLatin1String(kLanguageValue), QString::number(language == 1 ? 1 : 0));
}

BandPlan SettingsStore::ReadBandPlan() const {
    const auto plan = PlanFromKey(Read(QLatin1String(kBandPlanValue)).trimmed());
    return plan ? *plan : SystemBandPlan();
}

bool SettingsStore::WriteBandPlan(BandPlan plan) {
    return Write(QLatin1String(kBandPlanValue), PlanKey(plan));
}

QString SettingsStore::ReadDefaultPin() const {
    const QString pin = Read(QLatin1String(kDefaultPinValue)).trimmed();
    return IsValidPin(pin) ? pin : QLatin1String(kFactoryPin);
}

namespace {
QString AbsolutePath(const QString &path) {
    return QFileInfo(path).absoluteFilePath();
}
} // namespace

QStringList SettingsStore::ReadRecentFiles() const {
    QStringList files;
    // The list is the user's own file, but a hand-edited one may hold anything: keep it short and plain.
    for (const QString &path : Value(QLatin1String(kRecentFilesValue)).toStringList()) {
        if (!path.isEmpty() && !files.contains(path))
            files << path;
        if (files.size() == kRecentFilesKept)
            break;
    }
    return files;
}

QStringList SettingsStore::AddRecentFile(const QString &path) {
    const QString absolute = AbsolutePath(path);
    QStringList files = ReadRecentFiles();
    files.removeAll(absolute);
    files.prepend(absolute);
    while (files.size() > kRecentFilesKept)
        files.removeLast();
    SetValue(QLatin1String(kRecentFilesValue), files);
    Sync();
    return files;
}

QStringList SettingsStore::RemoveRecentFile(const QString &path) {
    QStringList files = ReadRecentFiles();
    files.removeAll(path);
    files.removeAll(AbsolutePath(path));
    SetValue(QLatin1String(kRecentFilesValue), files);
    Sync();
    return files;
}

void SettingsStore::ClearRecentFiles() {
    Remove(QLatin1String(kRecentFilesValue));
    Sync();
}

} // namespace velor
