#pragma once

#include "core/codeplug/memory_image.h"

#include <QCommandLineParser>
#include <QString>
#include <QStringList>

#include <optional>

namespace velor::cli {

constexpr int kExitOk = 0;
constexpr int kExitFailure = 1;
constexpr int kExitUsage = 2;

// Prints to stderr / stdout (UTF-8, newline added).
void Err(const QString &text);
void Out(const QString &text);

// Parses a subcommand's arguments; on --help prints help and returns kExitOk, on a usage error prints
// the error and returns kExitUsage; nullopt when parsing succeeded and the command should run.
std::optional<int> Parse(QCommandLineParser &parser, const QStringList &args, const QString &usage,
                         int positionalCount);

// Loads a data file with the checks of Open; on failure prints the message and returns nullopt.
std::optional<MemoryImage> LoadImageFile(const QString &path);
// Saves the image as a data file atomically; prints the system's error on failure.
bool SaveImageFile(const QString &path, const MemoryImage &image);
// Writes raw bytes atomically; prints the system's error on failure.
bool WriteRaw(const QString &path, const QByteArray &content);

int RunNew(const QStringList &args);
int RunEncode(const QStringList &args);
int RunDecode(const QStringList &args);
int RunDump(const QStringList &args);
int RunInfo(const QStringList &args);
int RunRead(const QStringList &args);
int RunWrite(const QStringList &args);
int RunExport(const QStringList &args);
int RunImport(const QStringList &args);

} // namespace velor::cli
