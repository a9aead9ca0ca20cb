#pragma once

// Runs the command-line tool (its path comes from the VELOR_CLI environment variable that CTest sets)
// with its settings in a folder of the test's own, and collects what it printed.

#include <QProcess>
#include <QString>
#include <QStringList>

namespace velor::test {

struct CliRun {
    int exit = -1; // -1 when it did not finish in time, -2 when it crashed
    QByteArray out;
    QString err;
};

struct CliOptions {
    QString configHome;       // XDG_CONFIG_HOME of the run (empty: the caller's)
    QString stdoutFile;       // standard output goes to this file (appending) instead of a pipe
    QString workingDirectory; // empty: the caller's
    int timeoutMs = 30000;
    QString dataHome; // XDG_DATA_HOME of the run (empty: the caller's), where backups go
};

inline CliRun RunCli(const QStringList &args, const CliOptions &options = {}) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (!options.configHome.isEmpty())
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), options.configHome);
    if (!options.dataHome.isEmpty())
        env.insert(QStringLiteral("XDG_DATA_HOME"), options.dataHome);
    p.setProcessEnvironment(env);
    if (!options.workingDirectory.isEmpty())
        p.setWorkingDirectory(options.workingDirectory);
    if (!options.stdoutFile.isEmpty())
        p.setStandardOutputFile(options.stdoutFile, QIODevice::Append);
    p.start(qEnvironmentVariable("VELOR_CLI"), args);
    if (!p.waitForFinished(options.timeoutMs)) {
        p.kill();
        p.waitForFinished();
        return {};
    }
    const int exit = p.exitStatus() == QProcess::CrashExit ? -2 : p.exitCode();
    return {exit, p.readAllStandardOutput(), QString::fromUtf8(p.readAllStandardError())};
}

// A run whose standard output is text.
struct CliText {
    int exit = -1;
    QString out;
    QString err;
};

inline CliText RunCliText(const QStringList &args, const CliOptions &options = {}) {
    CliRun run = RunCli(args, options);
    return {run.exit, QString::fromUtf8(run.out), run.err};
}

} // namespace velor::test
