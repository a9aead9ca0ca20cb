#include "core/radiolink/serial_trace.h"

#include <QDateTime>
#include <QDir>

#include <algorithm>
#include <cstdio>

namespace velor {

namespace {
constexpr qsizetype kFlushBytes = 64 * 1024; // a full read's trace is about 50 KB
const char kHex[] = "0123456789ABCDEF";
} // namespace

SerialTrace::~SerialTrace() {
    Close();
}

bool SerialTrace::Open(const QString &path, const QString &what, const QString &device) {
    Close();
    file.setFileName(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    pending.clear();
    pending.reserve(kFlushBytes + 1024);
    pending += QStringLiteral("# VELOR-T3 serial trace: %1 on %2, started %3\n"
                              "# milliseconds since the start, > sent / < received, hex bytes |printable|\n")
                   .arg(what, device, QDateTime::currentDateTime().toString(Qt::ISODateWithMs))
                   .toUtf8();
    Flush();
    clock.start();
    return true;
}

QByteArray SerialTrace::ChunkText(char direction, QByteArrayView bytes) {
    QByteArray line;
    line.reserve(bytes.size() * 4 + 8);
    line += direction;
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        line += ' ';
        line += kHex[b >> 4];
        line += kHex[b & 15];
    }
    line += "  |";
    for (const char c : bytes)
        line += (c >= 0x20 && c < 0x7F) ? c : '.';
    line += '|';
    return line;
}

void SerialTrace::Stamp() {
    char stamp[24];
    const qint64 us = clock.nsecsElapsed() / 1000;
    const int n = std::snprintf(stamp, sizeof stamp, "%8lld.%03lld ", us / 1000, us % 1000);
    pending.append(stamp, n);
}

void SerialTrace::Sent(QByteArrayView bytes) {
    if (!file.isOpen() || bytes.isEmpty())
        return;
    Stamp();
    pending += ChunkText('>', bytes);
    pending += '\n';
    if (pending.size() > kFlushBytes)
        Flush();
}

void SerialTrace::Received(QByteArrayView bytes) {
    if (!file.isOpen() || bytes.isEmpty())
        return;
    Stamp();
    pending += ChunkText('<', bytes);
    pending += '\n';
    if (pending.size() > kFlushBytes)
        Flush();
}

void SerialTrace::Mark(const QString &text) {
    if (!file.isOpen())
        return;
    Stamp();
    pending += "-- ";
    pending += text.toUtf8();
    pending += '\n';
    Flush();
}

void SerialTrace::Flush() {
    if (pending.isEmpty())
        return;
    file.write(pending);
    file.flush();
    pending.clear();
}

void SerialTrace::Close() {
    if (!file.isOpen())
        return;
    Flush();
    file.close();
}

QString NewTracePath(const QString &folder, const QString &what) {
    QDir().mkpath(folder);
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss-zzz"));
    QString path = QDir(folder).filePath(QStringLiteral("trace-%1-%2.txt").arg(stamp, what));
    for (int n = 2; QFile::exists(path); ++n)
        path = QDir(folder).filePath(QStringLiteral("trace-%1-%2-%3.txt").arg(stamp, what).arg(n));
    return path;
}

QStringList TraceFiles(const QString &folder) {
    QDir dir(folder);
    // The names begin with the time they started, so the newest sorts last.
    QStringList names = dir.entryList({QStringLiteral("trace-*.txt")}, QDir::Files, QDir::Name);
    std::reverse(names.begin(), names.end());
    QStringList paths;
    for (const QString &name : names)
        paths << dir.filePath(name);
    return paths;
}

void PruneTraces(const QString &folder, int keep) {
    const QStringList traces = TraceFiles(folder);
    for (qsizetype i = std::max(0, keep); i < traces.size(); ++i)
        QFile::remove(traces.at(i));
}

} // namespace velor
