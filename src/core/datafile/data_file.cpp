#include "core/datafile/data_file.h"

#include "core/datafile/eliminator_codec.h"
#include "core/i18n/tr.h"

#include <QFile>
#include <QSaveFile>

namespace velor {

QByteArray PlainDataFile(const MemoryImage &image) {
    QByteArray plain(kSignature);
    plain.append(10, static_cast<char>(0xFF));
    plain.append(image.ToByteArray());
    return plain;
}

LoadResult DecodeDataFile(QByteArray bytes) {
    LoadResult result;
    if (bytes.isEmpty()) {
        result.outcome = LoadOutcome::Empty;
        return result;
    }
    if (!DecodeData(bytes)) {
        result.outcome = LoadOutcome::InvalidType;
        return result;
    }
    if (bytes.size() != kPlainFileSize) {
        result.outcome = LoadOutcome::InvalidSize;
        return result;
    }
    if (!bytes.startsWith(kSignature)) {
        result.outcome = LoadOutcome::BadSignature;
        return result;
    }
    result.image.Assign(bytes.mid(kPlainHeaderSize));
    result.outcome = LoadOutcome::Ok;
    return result;
}

LoadResult LoadDataFile(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        LoadResult result;
        result.outcome = LoadOutcome::Unreadable;
        result.systemError = file.errorString();
        return result;
    }
    // No data file comes near this size; reading stops there so a huge file cannot exhaust memory.
    const QByteArray bytes = file.read(kDecodeCap + 1);
    if (file.error() != QFileDevice::NoError) {
        LoadResult result;
        result.outcome = LoadOutcome::Unreadable;
        result.systemError = file.errorString();
        return result;
    }
    if (bytes.size() > kDecodeCap) {
        LoadResult result;
        result.outcome = LoadOutcome::InvalidType;
        return result;
    }
    return DecodeDataFile(bytes);
}

QByteArray EncodeDataFile(const MemoryImage &image) {
    QByteArray data = PlainDataFile(image);
    EncodeData(data);
    return data;
}

SaveResult WriteFileAtomically(const QString &path, const QByteArray &content) {
    SaveResult result;
    QSaveFile file(path);
    // Never fall back to writing the target in place: a failed save must leave the old file whole.
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly)) {
        result.systemError = file.errorString();
        return result;
    }
    // The content is buffered: a full disk shows only when it is flushed, and commit() does not
    // notice a failed flush of its own (it would rename the short file over the old one).
    if (file.write(content) != content.size() || !file.flush()) {
        result.systemError = file.errorString();
        file.cancelWriting();
        return result;
    }
    if (!file.commit()) {
        result.systemError = file.errorString();
        return result;
    }
    result.ok = true;
    return result;
}

SaveResult SaveDataFile(const QString &path, const MemoryImage &image) {
    return WriteFileAtomically(path, EncodeDataFile(image));
}

QString LoadMessage(LoadOutcome outcome, int language) {
    switch (outcome) {
    case LoadOutcome::InvalidType:
    case LoadOutcome::BadSignature:
        return Tr(language, /*% "Invalid File Type!" */ QT_TRID_NOOP("invalid-file-type"));
    case LoadOutcome::InvalidSize:
        return Tr(language, /*% "Invalid File size!" */ QT_TRID_NOOP("invalid-file-size"));
    case LoadOutcome::Ok:
    case LoadOutcome::Unreadable:
    case LoadOutcome::Empty:
        break;
    }
    return QString();
}

QString LoadMessageTitle(LoadOutcome outcome) {
    return outcome == LoadOutcome::InvalidType ? QStringLiteral("Error") : QStringLiteral("VELOR-T3");
}

} // namespace velor
