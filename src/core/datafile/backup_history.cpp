#include "core/datafile/backup_history.h"

#include "core/codeplug/channel.h"
#include "core/datafile/data_file.h"
#include "core/i18n/tr.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

#include <map>

namespace velor {

namespace {

constexpr int kChangesKept = 3; // what a one-line summary names at most
constexpr qint64 kMaxIndexSize = 1 << 20;

QString IndexPath(const QString &folder) {
    return QDir(folder).filePath(QStringLiteral("index.json"));
}

// What the index remembers of one backup.
struct Noted {
    QString port;
    QString previous; // the file name the changes were found against; empty for the oldest
    bool summarized = false;
    bool readable = true;
    int count = 0;
    std::vector<ImageDifference> changes;
};

QJsonObject ToJson(const ImageDifference &d) {
    QJsonObject o;
    if (d.channel > 0) {
        o[QStringLiteral("channel")] = d.channel;
        o[QStringLiteral("channelName")] = d.channelName;
    }
    if (d.name)
        o[QStringLiteral("name")] = QString::fromLatin1(d.name);
    o[QStringLiteral("first")] = d.firstAddress;
    o[QStringLiteral("last")] = d.lastAddress;
    QJsonArray detail;
    for (const char *id : d.detail)
        detail.append(QString::fromLatin1(id));
    if (!detail.isEmpty())
        o[QStringLiteral("detail")] = detail;
    return o;
}

// A difference as the index keeps it; nullopt when it names something this program does not know (an
// index written by another version), so that the backup is compared again.
std::optional<ImageDifference> FromJson(const QJsonObject &o) {
    ImageDifference d;
    d.channel = o.value(QStringLiteral("channel")).toInt(0);
    if (d.channel < 0 || d.channel > kChannelCount)
        return std::nullopt;
    d.channelName = o.value(QStringLiteral("channelName")).toString();
    const auto id = [](const QJsonValue &v) { return DifferenceId(v.toString().toLatin1()); };
    if (o.contains(QStringLiteral("name")) && !(d.name = id(o.value(QStringLiteral("name")))))
        return std::nullopt;
    d.firstAddress = std::clamp(o.value(QStringLiteral("first")).toInt(0), 0, kImageSize - 1);
    d.lastAddress = std::clamp(o.value(QStringLiteral("last")).toInt(0), 0, kImageSize - 1);
    for (const QJsonValue &v : o.value(QStringLiteral("detail")).toArray()) {
        const char *word = id(v);
        if (!word)
            return std::nullopt;
        d.detail << word;
    }
    return d;
}

std::map<QString, Noted> ReadIndex(const QString &folder) {
    std::map<QString, Noted> index;
    QFile file(IndexPath(folder));
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxIndexSize)
        return index;
    const QJsonObject backups =
        QJsonDocument::fromJson(file.readAll()).object().value(QStringLiteral("backups")).toObject();
    for (auto it = backups.begin(); it != backups.end(); ++it) {
        const QJsonObject o = it.value().toObject();
        Noted n;
        n.port = o.value(QStringLiteral("port")).toString();
        n.summarized = o.contains(QStringLiteral("count"));
        n.previous = o.value(QStringLiteral("previous")).toString();
        n.readable = o.value(QStringLiteral("readable")).toBool(true);
        n.count = std::max(0, o.value(QStringLiteral("count")).toInt(0));
        for (const QJsonValue &v : o.value(QStringLiteral("changes")).toArray()) {
            const std::optional<ImageDifference> d = FromJson(v.toObject());
            if (!d) {
                n.summarized = false;
                break;
            }
            n.changes.push_back(*d);
        }
        index[it.key()] = n;
    }
    return index;
}

void WriteIndex(const QString &folder, const std::map<QString, Noted> &index) {
    QJsonObject backups;
    for (const auto &[name, n] : index) {
        QJsonObject o;
        if (!n.port.isEmpty())
            o[QStringLiteral("port")] = n.port;
        if (n.summarized) {
            o[QStringLiteral("previous")] = n.previous;
            o[QStringLiteral("count")] = n.count;
            if (!n.readable)
                o[QStringLiteral("readable")] = false;
            QJsonArray changes;
            for (const ImageDifference &d : n.changes)
                changes.append(ToJson(d));
            o[QStringLiteral("changes")] = changes;
        }
        backups[name] = o;
    }
    QJsonObject root;
    root[QStringLiteral("backups")] = backups;
    // Written whole or not at all: a history read at the same moment sees the old index or the new one.
    QSaveFile file(IndexPath(folder));
    if (file.open(QIODevice::WriteOnly)) {
        file.write(QJsonDocument(root).toJson(QJsonDocument::Indented));
        file.commit();
    }
}

// The entries of `folder` oldest first, the index brought up to date (and `port` noted for `noted`).
std::vector<BackupEntry> Refresh(const QString &folder, const QString &noted = QString(),
                                 const QString &port = QString()) {
    const QStringList files = ListBackups(folder);
    const std::map<QString, Noted> old = ReadIndex(folder);
    std::map<QString, Noted> index;
    bool changed = false;
    std::optional<MemoryImage> previousImage; // the image of files[i - 1], once read
    std::vector<BackupEntry> entries;
    for (qsizetype i = 0; i < files.size(); ++i) {
        const QString name = QFileInfo(files[i]).fileName();
        const QString previous = i > 0 ? QFileInfo(files[i - 1]).fileName() : QString();
        const auto found = old.find(name);
        Noted n = found != old.end() ? found->second : Noted{};
        if (!noted.isEmpty() && QFileInfo(noted).fileName() == name && n.port != port) {
            n.port = port;
            changed = true;
        }
        std::optional<MemoryImage> image;
        if (!n.summarized || n.previous != previous) {
            // Compared with the backup before it: both files are read.
            const LoadResult loaded = LoadDataFile(files[i]);
            if (loaded.outcome == LoadOutcome::Ok)
                image = loaded.image;
            if (i > 0 && !previousImage) {
                const LoadResult before = LoadDataFile(files[i - 1]);
                if (before.outcome == LoadOutcome::Ok)
                    previousImage = before.image;
            }
            n.summarized = true;
            n.previous = previous;
            n.changes.clear();
            n.count = 0;
            n.readable = image.has_value() && (i == 0 || previousImage.has_value());
            if (n.readable && i > 0) {
                std::vector<ImageDifference> all = ChangeDifferences(*previousImage, *image);
                n.count = int(all.size());
                all.resize(std::min<size_t>(all.size(), kChangesKept));
                n.changes = all;
            }
            changed = true;
        }
        previousImage = image; // the next backup reads this one again only when it has to
        const auto parts = BackupNameParts(files[i]);
        BackupEntry e;
        e.path = files[i];
        e.kind = parts ? parts->first : BackupKind::Read;
        e.when = parts ? parts->second : QFileInfo(files[i]).lastModified();
        e.port = n.port;
        e.first = i == 0;
        e.readable = n.readable;
        e.changeCount = n.count;
        e.changes = n.changes;
        entries.push_back(e);
        index[name] = n;
    }
    if (changed || index.size() != old.size())
        WriteIndex(folder, index);
    return entries;
}

} // namespace

QString BackupEntry::Summary(int language) const {
    if (!readable)
        return Tr(language, /*% "the file cannot be read" */ QT_TRID_NOOP("history-unreadable"));
    if (first)
        return Tr(language, /*% "the oldest backup kept" */ QT_TRID_NOOP("history-oldest"));
    if (changeCount == 0)
        return Tr(language, /*% "no change" */ QT_TRID_NOOP("history-no-change"));
    return SummaryOf(changes, changeCount, language);
}

QString BackupKindText(BackupKind kind, int language) {
    switch (kind) {
    case BackupKind::Read:
        return Tr(language, /*% "after a read" */ QT_TRID_NOOP("backup-after-a-read"));
    case BackupKind::Write:
        return Tr(language, /*% "before a write" */ QT_TRID_NOOP("backup-before-a-write"));
    case BackupKind::Model:
        return Tr(language, /*% "before a band change" */ QT_TRID_NOOP("backup-before-a-band-change"));
    case BackupKind::Import:
        return Tr(language, /*% "before an import" */ QT_TRID_NOOP("backup-before-an-import"));
    }
    return QString();
}

QString BackupKindKey(BackupKind kind) {
    switch (kind) {
    case BackupKind::Read:
        return QStringLiteral("read");
    case BackupKind::Write:
        return QStringLiteral("write");
    case BackupKind::Model:
        return QStringLiteral("model");
    case BackupKind::Import:
        return QStringLiteral("import");
    }
    return QString();
}

std::optional<std::pair<BackupKind, QDateTime>> BackupNameParts(const QString &path) {
    const QString name = QFileInfo(path).completeBaseName(); // "2024-05-17_14-03-09-512_read"
    const QDateTime when = QDateTime::fromString(name.left(23), QStringLiteral("yyyy-MM-dd_HH-mm-ss-zzz"));
    if (!when.isValid() || name.size() < 25 || name.at(23) != QLatin1Char('_'))
        return std::nullopt;
    const QString key = name.mid(24);
    for (BackupKind kind : {BackupKind::Read, BackupKind::Write, BackupKind::Model, BackupKind::Import})
        if (key == BackupKindKey(kind))
            return std::pair{kind, when};
    return std::nullopt;
}

std::vector<BackupEntry> BackupHistory(const QString &folder) {
    std::vector<BackupEntry> entries = Refresh(folder);
    std::reverse(entries.begin(), entries.end());
    return entries;
}

void NoteBackup(const QString &folder, const QString &path, const QString &port) {
    Refresh(folder, path, port);
}

bool DeleteBackup(const QString &path) {
    if (!QFile::remove(path))
        return false;
    Refresh(QFileInfo(path).absolutePath());
    return true;
}

} // namespace velor
