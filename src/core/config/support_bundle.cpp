#include "core/config/support_bundle.h"

#include "core/config/log.h"
#include "core/radiolink/serial_trace.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>

#include <list>

#include <zip.h>

namespace velor {

namespace {
QByteArray ReadAll(const QString &path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString ZipError(zip_t *archive) {
    return QString::fromLocal8Bit(zip_strerror(archive));
}
} // namespace

QString SystemReport() {
    return QStringLiteral("Program: VELOR-T3 %1\n"
                          "Qt: %2 (built with %3)\n"
                          "System: %4\n"
                          "Kernel: %5 %6\n"
                          "Processor: %7\n"
                          "Written: %8\n")
        .arg(QCoreApplication::applicationVersion().isEmpty() ? QStringLiteral("1.0.1")
                                                              : QCoreApplication::applicationVersion(),
             QString::fromLatin1(qVersion()), QStringLiteral(QT_VERSION_STR), QSysInfo::prettyProductName(),
             QSysInfo::kernelType(), QSysInfo::kernelVersion(), QSysInfo::currentCpuArchitecture(),
             QDateTime::currentDateTime().toString(Qt::ISODate));
}

BundleResult WriteSupportBundle(const QString &zipPath, const BundleContents &contents) {
    BundleResult result;
    // The entries and their bytes, which must stay in place until the archive is closed.
    std::list<std::pair<QString, QByteArray>> files;
    files.emplace_back(QStringLiteral("system.txt"), SystemReport().toUtf8());
    files.emplace_back(QStringLiteral("ports.txt"),
                       (contents.portSurvey.join(QLatin1Char('\n')) + '\n').toUtf8());
    const QStringList logs = LogFiles(contents.logFolder);
    for (const QString &log : logs)
        files.emplace_back(QStringLiteral("log/") + QFileInfo(log).fileName(), ReadAll(log));
    const QStringList traces = TraceFiles(contents.logFolder).mid(0, contents.traces);
    for (const QString &trace : traces)
        files.emplace_back(QStringLiteral("traces/") + QFileInfo(trace).fileName(), ReadAll(trace));
    if (!contents.configurationFile.isEmpty())
        files.emplace_back(QStringLiteral("configuration.dat"), contents.configurationFile);

    int error = 0;
    // libzip writes the archive to a temporary file beside it and renames it when closed: a bundle that
    // fails half way leaves the old file, or none.
    zip_t *archive = zip_open(QFile::encodeName(zipPath).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!archive) {
        zip_error_t reason;
        zip_error_init_with_code(&reason, error);
        result.error = QString::fromLocal8Bit(zip_error_strerror(&reason));
        zip_error_fini(&reason);
        return result;
    }
    for (const auto &[name, bytes] : files) {
        zip_source_t *source =
            zip_source_buffer(archive, bytes.constData(), static_cast<zip_uint64_t>(bytes.size()), 0);
        if (!source || zip_file_add(archive, name.toUtf8().constData(), source, ZIP_FL_ENC_UTF_8) < 0) {
            if (source)
                zip_source_free(source);
            result.error = ZipError(archive);
            zip_discard(archive);
            return result;
        }
        result.entries << name;
    }
    if (zip_close(archive) != 0) {
        result.error = ZipError(archive);
        zip_discard(archive);
        result.entries.clear();
        return result;
    }
    qCInfo(lcFile) << "support bundle written:" << zipPath << result.entries.size() << "entries";
    result.ok = true;
    return result;
}

QStringList ZipEntries(const QString &zipPath) {
    QStringList names;
    int error = 0;
    zip_t *archive = zip_open(QFile::encodeName(zipPath).constData(), ZIP_RDONLY, &error);
    if (!archive)
        return names;
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    for (zip_int64_t i = 0; i < count; ++i)
        if (const char *name = zip_get_name(archive, static_cast<zip_uint64_t>(i), ZIP_FL_ENC_GUESS))
            names << QString::fromUtf8(name);
    zip_discard(archive);
    return names;
}

QByteArray ZipEntry(const QString &zipPath, const QString &name) {
    QByteArray bytes;
    int error = 0;
    zip_t *archive = zip_open(QFile::encodeName(zipPath).constData(), ZIP_RDONLY, &error);
    if (!archive)
        return bytes;
    zip_stat_t info;
    if (zip_stat(archive, name.toUtf8().constData(), 0, &info) == 0 && (info.valid & ZIP_STAT_SIZE) &&
        info.size < 64 * 1024 * 1024) {
        if (zip_file_t *file = zip_fopen(archive, name.toUtf8().constData(), 0)) {
            bytes.resize(static_cast<qsizetype>(info.size));
            if (zip_fread(file, bytes.data(), info.size) != static_cast<zip_int64_t>(info.size))
                bytes.clear();
            zip_fclose(file);
        }
    }
    zip_discard(archive);
    return bytes;
}

} // namespace velor
