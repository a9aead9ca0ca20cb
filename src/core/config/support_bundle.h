#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace velor {

// What goes into a support bundle: a zip file the owner may attach to a question about a radio that
// does not answer. It is only written where the owner says; nothing leaves the machine by itself.
struct BundleContents {
    QStringList portSurvey;       // the doctor's port list, in English
    QString logFolder;            // the log files and the newest serial traces come from here
    int traces = 10;              // how many of the newest traces go in
    QByteArray configurationFile; // the current configuration as a data file; empty: left out
};

struct BundleResult {
    bool ok = false;
    QString error;       // the reason when it could not be written
    QStringList entries; // the names in the zip file, in order
};

// The program, its Qt and the system in a few lines.
QString SystemReport();
// Writes the bundle to `zipPath` (replaced whole; a bundle that cannot be finished leaves no file).
BundleResult WriteSupportBundle(const QString &zipPath, const BundleContents &contents);
// The names in a zip file, for checking what a bundle holds; empty when it cannot be read.
QStringList ZipEntries(const QString &zipPath);
// The content of one entry of a zip file; empty when there is none.
QByteArray ZipEntry(const QString &zipPath, const QString &name);

} // namespace velor
