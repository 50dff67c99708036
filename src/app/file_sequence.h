#pragma once

#include <QDateTime>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>

namespace norvane::gui {
class BasicShellContext;
}

namespace norvane::app {

// The data-folder files read at start-up, in the order the modules depend on (relative paths as
// the file catalogue writes them).
const QStringList& startupFileOrder();
// The files written when the main window closes, in order.
const QStringList& shutdownFileOrder();

// One write that failed at shutdown, kept so that it can be tried again.
struct FailedWrite {
    QString relativePath;
    int binding = 0; // which of the path's stored files, in registration order
    QString message;
};

// Walks the start-up and shutdown orders over the files the modules handed to the shell. A path
// bound by several modules runs its bindings in registration order; a path nobody bound is
// skipped; files bound under a path outside the order run after it, so nothing is left out.
//
// Start-up never stops early: a missing file is restored from the starting content first; a file
// that exists but cannot be read is copied aside ("<name>.unreadable-<time>") and its problem is
// collected, and the shutdown leaves it alone as long as nobody rewrote it since.
class FileSequence {
public:
    FileSequence(gui::BasicShellContext& shell, QString startingContentDir);

    // Every problem of the start, one message each. `stopped` is asked before each file; once it
    // says so, the remaining files are not read.
    QStringList runStartup(const std::function<bool()>& stopped = {});
    // Attempts every write; returns those that failed.
    QVector<FailedWrite> runShutdown();
    // Attempts the given writes again; returns those that still fail.
    QVector<FailedWrite> retry(const QVector<FailedWrite>& failed);

    // Copies of unreadable files made during start-up (real paths).
    const QStringList& setAside() const { return m_setAside; }
    // The files the shutdown really wrote so far (relative paths, one per write).
    const QStringList& written() const { return m_written; }
    // The files whose save found them up to date, so nothing was written.
    const QStringList& unchanged() const { return m_unchanged; }

private:
    struct Fingerprint {
        qint64 size = -1;
        QDateTime modified;
    };
    QStringList orderWithUnlisted(const QStringList& order) const;
    void loadPath(const QString& relativePath, QStringList& problems);
    bool isStillUnreadable(const QString& relativePath) const;
    void setAsideUnreadable(const QString& relativePath, QStringList& problems);

    gui::BasicShellContext& m_shell;
    QString m_startingContent;
    QHash<QString, Fingerprint> m_unreadable;
    QStringList m_setAside;
    QStringList m_written;
    QStringList m_unchanged;
};

} // namespace norvane::app
