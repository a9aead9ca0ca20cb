#pragma once

#include "core/codeplug/memory_image.h"
#include "core/datafile/eliminator_codec.h"
#include "core/datafile/native_files.h"

#include <QByteArray>
#include <QString>

namespace velor {

constexpr int kPlainFileSize = 4112;
constexpr int kPlainHeaderSize = 16;
constexpr const char *kSignature = "VRQFEO";

// The uncompressed file: signature, ten 0xFF bytes, the image.
QByteArray PlainDataFile(const MemoryImage &image);

enum class LoadOutcome {
    Ok,
    Unreadable,     // cannot be read: the Open ends silently
    Empty,          // empty file: the Open ends silently
    InvalidType,    // not a valid encoding: "Invalid File Type!", title "Error"
    InvalidSize,    // decodes to other than 4112 bytes: "Invalid File size!"
    BadSignature,   // wrong signature: "Invalid File Type!", title "VELOR-T3"
    NotRegularFile, // a named pipe, a device, a folder: refused before it is read
};

struct LoadResult {
    LoadOutcome outcome = LoadOutcome::Unreadable;
    MemoryImage image;   // valid only when outcome is Ok
    QString systemError; // for Unreadable
};

// Checks a data file's bytes the way Open does and extracts the image.
LoadResult DecodeDataFile(QByteArray bytes);
// The most a load reads: no data file comes near it, so a huge file cannot exhaust memory, and one
// that reaches it is no data file.
constexpr qsizetype kDataFileReadLimit = kDecodeCap + 1;
// Checks what a read of at most kDataFileReadLimit bytes gave, the way Open does.
LoadResult CheckDataFileRead(const FileRead &read);
// Reads and checks a data file from disk (its name as DecodeFileName gives it); what is not a regular
// file is refused unread.
LoadResult LoadDataFile(const QString &path);

struct SaveResult {
    bool ok = false;
    QString systemError;
};

// The compressed file content for an image.
QByteArray EncodeDataFile(const MemoryImage &image);
// Writes `content` to `path` atomically: a temporary file in the same folder replaces the target only
// when the whole content was written, so a failed save leaves the old file intact.
SaveResult WriteFileAtomically(const QString &path, const QByteArray &content);
// Saves the image as a data file (atomic).
SaveResult SaveDataFile(const QString &path, const MemoryImage &image);

// The message a front end shows for a failed load, in the given language; empty for silent outcomes.
QString LoadMessage(LoadOutcome outcome, int language);
// The title of that message box: "Error" for a file that does not decode, "VELOR-T3" otherwise.
QString LoadMessageTitle(LoadOutcome outcome);

} // namespace velor
