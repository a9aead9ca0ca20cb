#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QElapsedTimer>
#include <QFile>
#include <QString>
#include <QStringList>

namespace velor {

// A record of what went over the serial line during one transfer, for whoever has to find out why the
// radio did not answer: one line per chunk sent or received with the milliseconds since the start, the
// direction ("> " sent, "< " received), the bytes in hexadecimal and their printable characters, and
// marker lines ("-- ") for time-outs, retries and the outcome. Lines are gathered in memory and reach
// the file at each marker and at the end, so the line's pace is never held up by the disk.
class SerialTrace {
public:
    SerialTrace() = default;
    ~SerialTrace();
    SerialTrace(const SerialTrace &) = delete;
    SerialTrace &operator=(const SerialTrace &) = delete;

    // Starts a trace of `what` ("read", "write", "verify", "tuning", "doctor") on `device` in the file
    // `path` (replaced); false with ErrorString() when the file cannot be written.
    bool Open(const QString &path, const QString &what, const QString &device);
    bool IsOpen() const { return file.isOpen(); }
    QString ErrorString() const { return file.errorString(); }
    QString Path() const { return file.fileName(); }

    void Sent(QByteArrayView bytes);
    void Received(QByteArrayView bytes);
    // A line of its own: "-- timeout: no reply within 2000 ms".
    void Mark(const QString &text);
    // Writes what is gathered and closes the file.
    void Close();

    // The text of one chunk line, without its time: "> 47 4F 4E  |GON|".
    static QByteArray ChunkText(char direction, QByteArrayView bytes);

private:
    void Stamp();
    void Flush();

    QFile file;
    QElapsedTimer clock;
    QByteArray pending;
};

// A new trace's file in `folder`: "trace-20250102-153012-345-read.txt" (the time it starts, then what).
QString NewTracePath(const QString &folder, const QString &what);
// The trace files in `folder`, newest first.
QStringList TraceFiles(const QString &folder);
// Deletes all but the newest `keep` trace files of `folder`.
void PruneTraces(const QString &folder, int keep);

} // namespace velor
