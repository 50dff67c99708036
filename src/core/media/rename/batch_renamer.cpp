/*
 * Checks and carries out a folder's rename table, and can take it back. checkRenamePlan() refuses
 * bad, duplicate or existing new names before anything is renamed. apply() renames only a fully
 * accepted table and records what was done. undo() reverses that record, newest rename first.
 */
#include "media/rename/batch_renamer.h"

#include "media/rename/no_replace_rename.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>

namespace norvane::media {

namespace {

// The first matching problem is the one reported.
QString badNameReason(const QString& name) {
    if (name.isEmpty())
        return QStringLiteral("the new name is empty");
    if (name.contains(QLatin1Char('/')))
        return QStringLiteral("the new name holds \"/\"");
    if (name.contains(QChar(0)))
        return QStringLiteral("the new name holds a zero character");
    if (name == QLatin1String(".") || name == QLatin1String(".."))
        return QStringLiteral("the new name is not a file name");
    return QString();
}

bool existsInFolder(const QDir& dir, const QString& name) {
    // A dangling link is an entry too, and renaming over it would remove it.
    const QFileInfo info(dir.filePath(name));
    // QFileInfo::exists() follows links and is false for a dangling one, so isSymLink() is needed
    // to catch it.
    return info.exists() || info.isSymLink();
}

QString refusalText(const RenameRefusal& r) {
    // Rows are counted from 0 here, as in checkRenamePlan().
    return QStringLiteral("Nothing was renamed: row %1 (\"%2\" to \"%3\"): %4")
        .arg(r.row)
        .arg(r.oldName, r.newName, r.reason);
}

} // namespace

QVector<RenameRefusal> checkRenamePlan(const QString& folder, const QVector<RenameRow>& rows) {
    QVector<RenameRefusal> refused;
    const QDir dir(folder);
    QHash<QString, int> firstRowOfName;
    for (int i = 0; i < rows.size(); ++i) {
        const RenameRow& row = rows[i];
        if (row.oldName.isEmpty() || row.newName == row.oldName)
            continue;
        QString reason = badNameReason(row.newName);
        if (reason.isEmpty()) {
            // A repeated new name is reported against the latest earlier row with that name,
            // because insert() replaces the stored row: three rows named "x" report row 0 and then
            // row 1.
            const auto seen = firstRowOfName.constFind(row.newName);
            if (seen != firstRowOfName.cend())
                reason = QStringLiteral("row %1 gets the same new name").arg(*seen);
            else if (existsInFolder(dir, row.newName))
                reason = QStringLiteral("the new name already exists");
            firstRowOfName.insert(row.newName, i);
        }
        if (!reason.isEmpty())
            refused.append({i, row.oldName, row.newName, reason});
    }
    return refused;
}

RenameOutcome BatchRenamer::apply(const QString& folder, const QVector<RenameRow>& rows) {
    RenameOutcome outcome;
    outcome.refused = checkRenamePlan(folder, rows);
    if (!outcome.refused.isEmpty()) {
        outcome.message = refusalText(outcome.refused.first());
        return outcome;
    }
    const QDir dir(folder);
    for (const RenameRow& row : rows) {
        if (row.oldName.isEmpty() || row.newName == row.oldName)
            continue;
        const QString from = dir.filePath(row.oldName);
        if (!renameWithoutReplacing(from, dir.filePath(row.newName))) {
            outcome.message = QStringLiteral("could not rename ") + from;
            break;
        }
        outcome.renamed.append({row.oldName, row.newName});
    }
    // Set even when a rename failed, so undo() can take back the part that was done. A refused
    // table returns above and keeps the earlier batch.
    m_folder = folder;
    m_last = outcome.renamed;
    return outcome;
}

RenameOutcome BatchRenamer::undo() {
    RenameOutcome outcome;
    const QDir dir(m_folder);
    while (!m_last.isEmpty()) {
        const RenameStep& step = m_last.last();
        const QString from = dir.filePath(step.newName);
        if (!renameWithoutReplacing(from, dir.filePath(step.oldName))) {
            outcome.message = QStringLiteral("could not rename ") + from;
            break;
        }
        outcome.renamed.append({step.newName, step.oldName});
        // A step is removed only after it succeeds, so a failed step stays for the next try.
        m_last.removeLast();
    }
    return outcome;
}

} // namespace norvane::media
