#include "core/config/settings.h"

#include "core/codeplug/memory_image.h"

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

} // namespace velor
