#include "core/config/settings.h"

#include "core/codeplug/memory_image.h"

#include <QFileInfo>
#include <QSettings>

namespace velor {

SettingsStore::SettingsStore()
    : settings(std::make_unique<QSettings>(QStringLiteral("Zentar"), QStringLiteral("VELOR-T3"))) {}

SettingsStore::SettingsStore(const QString &iniPath)
    : settings(std::make_unique<QSettings>(iniPath, QSettings::IniFormat)) {}

SettingsStore::~SettingsStore() = default;

QString SettingsStore::Read(const QString &name) const {
    const QVariant value = settings->value(name);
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
    settings->setValue(name, text);
    settings->sync();
    return settings->status() == QSettings::NoError;
}

int SettingsStore::ReadLanguage() const {
    return Read(QLatin1String(kLanguageValue)).trimmed() == QLatin1String("1") ? 1 : 0;
}

bool SettingsStore::WriteLanguage(int language) {
    return Write(QLatin1String(kLanguageValue), QString::number(language == 1 ? 1 : 0));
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
    for (const QString &path : settings->value(QLatin1String(kRecentFilesValue)).toStringList()) {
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
    settings->setValue(QLatin1String(kRecentFilesValue), files);
    settings->sync();
    return files;
}

QStringList SettingsStore::RemoveRecentFile(const QString &path) {
    QStringList files = ReadRecentFiles();
    files.removeAll(path);
    files.removeAll(AbsolutePath(path));
    settings->setValue(QLatin1String(kRecentFilesValue), files);
    settings->sync();
    return files;
}

void SettingsStore::ClearRecentFiles() {
    settings->remove(QLatin1String(kRecentFilesValue));
    settings->sync();
}

} // namespace velor
