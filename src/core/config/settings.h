#pragma once

#include "core/codeplug/band_plan.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

#include <functional>
#include <memory>

class QSettings;

namespace velor {

// The per-user settings store: organisation "Zentar", application "VELOR-T3".
// A settings file larger than kMaxSettingsFileSize is not read: the store starts with the defaults, keeps
// what this run changes in memory only, and leaves the file as it is (IgnoredFile() names it).
class SettingsStore {
public:
    SettingsStore();
    // A store kept in an INI file (used by tests and by --settings on the command line).
    explicit SettingsStore(const QString &iniPath);
    ~SettingsStore();

    // The settings file that was too large to read; empty when the settings were read.
    QString IgnoredFile() const { return ignoredFile; }

    // The value's text: strings as they are, numbers as decimal text, anything else (or a value longer
    // than 1024 bytes) as empty; cut at the first zero character.
    QString Read(const QString &name) const;
    // Stores the text; true when the store accepted it.
    bool Write(const QString &name, const QString &text);

    // "1" starts in Chinese; absent, empty, "0" or anything else starts in English.
    int ReadLanguage() const;
    bool WriteLanguage(int language);
    // The band plan chosen; while none was, the plan of the system locale's country.
    BandPlan ReadBandPlan() const;
    bool WriteBandPlan(BandPlan plan);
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
    // Opens the settings at `file` (read by `open`) unless the file is too large.
    void OpenUnlessTooLarge(const QString &file, const std::function<QSettings *()> &open);
    QVariant Value(const QString &name) const;
    void SetValue(const QString &name, const QVariant &value);
    void Remove(const QString &name);
    bool Sync();

    std::unique_ptr<QSettings> settings; // null while the file is ignored
    QVariantMap session;                 // this run's values while the file is ignored
    QString ignoredFile;
};

// A sane settings file holds a few hundred bytes; reading one of many megabytes would hold up the start.
constexpr qint64 kMaxSettingsFileSize = 1024 * 1024;

// The file the per-user store reads, where the system keeps it in a file (empty where it does not).
QString DefaultSettingsFile();

constexpr const char *kLanguageValue = "Language";
constexpr const char *kBandPlanValue = "BandPlan";
constexpr const char *kDefaultPinValue = "DefaultPin";
constexpr const char *kFactoryPin = "000000";
constexpr const char *kRecentFilesValue = "RecentFiles";
constexpr int kRecentFilesKept = 8;

} // namespace velor
