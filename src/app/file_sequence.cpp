/*
 * Runs the modules' stored-file load and save callbacks over the data folder in a fixed order.
 * runStartup restores missing files from the starting content and reads each path in turn. For a
 * file that fails to read, it records the file's size and time and sets a copy aside. runShutdown
 * later skips any file whose fingerprint still matches, so empty tables in memory do not overwrite
 * it. It hands the remaining saves to retry, which sorts each one into written, unchanged or
 * failed. Start-up must run first for that protection to apply.
 */
#include "app/file_sequence.h"

#include "gui/shell/basic_shell_context.h"
#include "storage/data_files.h"
#include "storage/file_text.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

namespace norvane::app {

namespace {

QString cannotWrite(const QString& path) {
    return QStringLiteral("Cannot write \"%1\".").arg(path);
}

} // namespace

// Built once, on the first call, and kept for the program's lifetime, so the returned reference
// stays valid.
const QStringList& startupFileOrder() {
    static const QStringList order = storage::startupReadOrder();
    return order;
}

const QStringList& shutdownFileOrder() {
    static const QStringList order = storage::shutdownWriteOrder();
    return order;
}

FileSequence::FileSequence(gui::BasicShellContext& shell, QString startingContentDir)
    : m_shell(shell), m_startingContent(std::move(startingContentDir)) {}

// Keeps the order as given, then appends each bound path it lacks, once, in allStoredFiles order.
// For example, order [a,b] with bindings b,c,c gives [a,b,c].
QStringList FileSequence::orderWithUnlisted(const QStringList& order) const {
    QStringList out = order;
    QSet<QString> seen(order.cbegin(), order.cend());
    for (const gui::StoredFile& f : m_shell.allStoredFiles()) {
        if (seen.contains(f.relativePath))
            continue;
        seen.insert(f.relativePath);
        out << f.relativePath;
    }
    return out;
}

// stopped is asked before each path, so a file already being read finishes, and the problems
// collected so far are still returned.
QStringList FileSequence::runStartup(const std::function<bool()>& stopped) {
    QStringList problems;
    for (const QString& rel : orderWithUnlisted(startupFileOrder())) {
        if (stopped && stopped())
            break;
        loadPath(rel, problems);
    }
    return problems;
}

void FileSequence::loadPath(const QString& rel, QStringList& problems) {
    const QVector<gui::StoredFile> bindings = m_shell.storedFiles(rel);
    bool anyLoad = false;
    for (const gui::StoredFile& f : bindings)
        anyLoad = anyLoad || bool(f.load);
    // A path bound only for saving is neither restored nor read.
    if (!anyLoad)
        return;
    const storage::DataFolder& folder = m_shell.dataFolder();
    const QString path = folder.path(rel);
    bool present = QFileInfo::exists(path);
    // Restoring is tried only when a starting-content folder was given, and it counts only if the
    // file then really exists.
    if (!present && !m_startingContent.isEmpty())
        present =
            bool(folder.restoreStartingFile(rel, m_startingContent)) && QFileInfo::exists(path);
    bool setAside = false;
    for (const gui::StoredFile& f : bindings) {
        if (!f.load || (!present && !f.loadWhenMissing))
            continue;
        const storage::IoResult result = f.load(path);
        if (result)
            continue;
        problems << (result.message.isEmpty() ? QStringLiteral("Cannot read \"%1\".").arg(path)
                                              : result.message);
        // Only the first failure with the file on disc sets it aside, so several failing bindings
        // make one copy and one fingerprint.
        if (!setAside && QFileInfo::exists(path)) {
            setAside = true;
            setAsideUnreadable(rel, problems);
        }
    }
}

void FileSequence::setAsideUnreadable(const QString& rel, QStringList& problems) {
    const QString path = m_shell.dataFolder().path(rel);
    const QFileInfo info(path);
    // The fingerprint is taken before copying, from the file exactly as it stood when its read
    // failed.
    m_unreadable.insert(rel, {info.size(), info.lastModified()});
    QString copy;
    const QString note = storage::keepUnreadableCopy(path, &copy);
    // An empty copy path means copying failed, and its note becomes a problem of its own.
    // Otherwise the note joins the read problem just added.
    if (copy.isEmpty()) {
        problems << note;
        return;
    }
    m_setAside << copy;
    problems.last() += QLatin1Char('\n') + note;
}

bool FileSequence::isStillUnreadable(const QString& rel) const {
    const auto it = m_unreadable.constFind(rel);
    if (it == m_unreadable.constEnd())
        return false;
    const QFileInfo info(m_shell.dataFolder().path(rel));
    // A file deleted since start-up, or changed in size or modification time, counts as rewritten,
    // so saving resumes.
    return info.exists() && info.size() == it->size && info.lastModified() == it->modified;
}

QVector<FailedWrite> FileSequence::runShutdown() {
    QVector<FailedWrite> all;
    for (const QString& rel : orderWithUnlisted(shutdownFileOrder())) {
        // A file that could not be read holds the user's data we could not show; the empty table
        // in memory must not replace it unless the module has written it since.
        if (isStillUnreadable(rel))
            continue;
        const QVector<gui::StoredFile> bindings = m_shell.storedFiles(rel);
        // One entry per binding that has a save; its index lets retry find the binding again.
        for (int i = 0; i < bindings.size(); ++i)
            if (bindings[i].save)
                all.append({rel, i, {}});
    }
    return retry(all);
}

QVector<FailedWrite> FileSequence::retry(const QVector<FailedWrite>& writes) {
    QVector<FailedWrite> failed;
    for (const FailedWrite& w : writes) {
        const QVector<gui::StoredFile> bindings = m_shell.storedFiles(w.relativePath);
        // Bindings are looked up afresh, so one removed since, or one without a save, is dropped
        // without a report.
        if (w.binding >= bindings.size() || !bindings[w.binding].save)
            continue;
        const QString path = m_shell.dataFolder().path(w.relativePath);
        // A folder the user removed (or one the starting content never had) is made again.
        QDir().mkpath(QFileInfo(path).absolutePath());
        // A save may find its file up to date, or have nothing to write at all (a locked vault):
        // only what reached the disc counts as written.
        const storage::SaveCounts before = storage::saveCounts();
        const storage::IoResult result = bindings[w.binding].save(path);
        const storage::SaveCounts after = storage::saveCounts();
        // A success that raised the written counter counts as written; one that raised only
        // unchanged counts as up to date. A success that moved neither counter is recorded
        // nowhere.
        if (result && after.written > before.written)
            m_written << w.relativePath;
        else if (result && after.unchanged > before.unchanged)
            m_unchanged << w.relativePath;
        else if (!result)
            failed.append({w.relativePath, w.binding,
                           result.message.isEmpty() ? cannotWrite(path) : result.message});
    }
    return failed;
}

} // namespace norvane::app
