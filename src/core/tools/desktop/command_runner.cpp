/*
 * Runs a program as a child process owned by the runner and reports back through the callback. A
 * start failure arrives through errorOccurred and an exit through finished; each path schedules
 * the process for deletion before calling done. CommandResult::report turns a result into one
 * message for the user.
 */
#include "tools/desktop/command_runner.h"

#include <QProcess>

namespace norvane::tools {

QString CommandResult::report() const {
    QString head;
    // A start failure is checked first, then an error text, then the exit code, so a crash's
    // message is shown instead of its exit code.
    if (!started)
        head = QStringLiteral("The command could not be started: %1").arg(error);
    else if (!error.isEmpty())
        head = QStringLiteral("The command failed: %1").arg(error);
    else if (exitCode != 0)
        head = QStringLiteral("The command failed with exit code %1.").arg(exitCode);
    else
        head = QStringLiteral("The command finished successfully.");
    const QString out = output.trimmed();
    return out.isEmpty() ? head : head + QStringLiteral("\n\n") + out;
}

void ProcessCommandRunner::run(const QString& program, const QStringList& arguments, Done done) {
    auto* process = new QProcess(this);
    process->setProcessChannelMode(QProcess::MergedChannels);
    // Standard input is the null device, so a program that reads input gets end of file instead of
    // waiting.
    process->setStandardInputFile(QProcess::nullDevice());
    connect(process, &QProcess::errorOccurred, this, [process, done](QProcess::ProcessError e) {
        // Other errors are left to the finished handler, which reports the process's end itself.
        if (e != QProcess::FailedToStart)
            return;
        CommandResult r;
        r.error = process->errorString();
        process->deleteLater();
        done(r);
    });
    connect(process, &QProcess::finished, this,
            [process, done](int exitCode, QProcess::ExitStatus status) {
                CommandResult r;
                r.started = true;
                r.exitCode = exitCode;
                // With merged channels, readAll returns standard output and error together.
                r.output = QString::fromLocal8Bit(process->readAll());
                if (status == QProcess::CrashExit)
                    r.error = process->errorString();
                process->deleteLater();
                done(r);
            });
    process->start(program, arguments);
}

} // namespace norvane::tools
