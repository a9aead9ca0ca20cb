#pragma once

#include <QString>

#include <memory>

class QSettings;

namespace velor {

// The per-user settings store: organisation "Zentar", application "VELOR-T3".
class SettingsStore {
public:
    SettingsStore();
    // A store kept in an INI file (used by tests and by --settings on the command line).
    explicit SettingsStore(const QString &iniPath);
    ~SettingsStore();

    // The value's text: strings as they are, numbers as decimal text, anything else (or a value longer
    // than 1024 bytes) as empty; cut at the first zero character.
    QString Read(const QString &name) const;
    // Stores the text; true when the store accepted it.
    bool Write(const QString &name, const QString &text);

    // "1" starts in Chinese; absent, empty, "0" or anything else starts in English.
    int ReadLanguage() const;
    bool WriteLanguage(int language);
    // The default power-on password NewImage writes: six digits, "000000" when unset or invalid.
    QString ReadDefaultPin() const;

private:
    std::unique_ptr<QSettings> settings;
};

constexpr const char *kLanguageValue = "Language";
constexpr const char *kDefaultPinValue = "DefaultPin";
constexpr const char *kFactoryPin = "000000";

} // namespace velor
