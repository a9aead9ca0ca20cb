#pragma once

#include <QString>
#include <QStringList>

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

    // The data files opened or saved last, newest first (at most kRecentFilesKept).
    QStringList ReadRecentFiles() const;
    // Puts `path` first in the recent files (once, as an absolute path) and drops the oldest beyond the
    // limit; returns the new list.
    QStringList AddRecentFile(const QString &path);
    QStringList RemoveRecentFile(const QString &path);
    void ClearRecentFiles();

private:
    std::unique_ptr<QSettings> settings;
};

constexpr const char *kLanguageValue = "Language";
constexpr const char *kDefaultPinValue = "DefaultPin";
constexpr const char *kFactoryPin = "000000";
constexpr const char *kRecentFilesValue = "RecentFiles";
constexpr int kRecentFilesKept = 8;

} // namespace velor
