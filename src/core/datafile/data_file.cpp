#include "core/datafile/data_file.h"

#include "core/config/log.h"
#include "core/datafile/eliminator_codec.h"
#include "core/i18n/tr.h"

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

LoadResult CheckDataFileRead(const FileRead &read) {
    LoadResult result;
    if (read.notRegular) {
        result.outcome = LoadOutcome::NotRegularFile;
        return result;
    }
    if (!read.ok) {
        result.outcome = LoadOutcome::Unreadable;
        result.systemError = read.systemError;
        return result;
    }
    if (read.bytes.size() > kDecodeCap) {
        result.outcome = LoadOutcome::InvalidType;
        return result;
    }
    return DecodeDataFile(read.bytes);
}

LoadResult LoadDataFile(const QString &path) {
    // What is not a regular file is refused unread: a named pipe would wait for a writer for ever.
    LoadResult result = CheckDataFileRead(ReadFileBytes(path, kDataFileReadLimit, true));
    qCInfo(lcFile) << "load" << path << "outcome" << static_cast<int>(result.outcome) << result.systemError;
    return result;
}

QByteArray EncodeDataFile(const MemoryImage &image) {
    QByteArray data = PlainDataFile(image);
    EncodeData(data);
    return data;
}

SaveResult WriteFileAtomically(const QString &path, const QByteArray &content) {
    SaveResult result;
    result.systemError = ReplaceFile(path, content);
    result.ok = result.systemError.isEmpty();
    return result;
}

SaveResult SaveDataFile(const QString &path, const MemoryImage &image) {
    SaveResult result = WriteFileAtomically(path, EncodeDataFile(image));
    qCInfo(lcFile) << "save" << path << (result.ok ? "done" : "failed:") << result.systemError;
    return result;
}

QString LoadMessage(LoadOutcome outcome, int language) {
    switch (outcome) {
    case LoadOutcome::InvalidType:
    case LoadOutcome::BadSignature:
        return Tr(language, /*% "Invalid File Type!" */ QT_TRID_NOOP("invalid-file-type"));
    case LoadOutcome::InvalidSize:
        return Tr(language, /*% "Invalid File size!" */ QT_TRID_NOOP("invalid-file-size"));
    case LoadOutcome::NotRegularFile:
        return Tr(language,
                  /*% "Not a regular file (a named pipe, a device or a folder): only data files can "
                         "be opened" */
                  QT_TRID_NOOP("not-a-regular-file-a-named-pipe-a-device"));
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
