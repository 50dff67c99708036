#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>

namespace norvane::tools {

// What a finished command did.
struct CommandResult {
    bool started = false;
    int exitCode = -1;
    QString output; // standard output and error, in the order written
    QString error;  // why it did not start or crashed

    bool succeeded() const { return started && error.isEmpty() && exitCode == 0; }
    // One text for the user: the result, then the output.
    QString report() const;
};

// Runs a program with arguments, never through a shell, and reports when it has finished. The
// program's own runner starts a process; tests give one that records what would run.
class CommandRunner {
public:
    using Done = std::function<void(const CommandResult&)>;
    virtual ~CommandRunner() = default;
    virtual void run(const QString& program, const QStringList& arguments, Done done) = 0;
};

// Starts the program as a process and reports from the event loop, so the caller's window stays
// responsive while, say, a password prompt waits for the user.
class ProcessCommandRunner : public QObject, public CommandRunner {
    Q_OBJECT
public:
    using QObject::QObject;
    void run(const QString& program, const QStringList& arguments, Done done) override;
};

} // namespace norvane::tools
