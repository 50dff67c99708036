#pragma once

#include <QString>
#include <QVector>

namespace norvane::media {

// One row of the rename table: the entry's name now and the name it is to get.
struct RenameRow {
    QString oldName;
    QString newName;
};

// A row the plan will not carry out, and why.
struct RenameRefusal {
    int row = 0;
    QString oldName;
    QString newName;
    QString reason;
};

// A rename that was done.
struct RenameStep {
    QString oldName;
    QString newName;
};

struct RenameOutcome {
    QVector<RenameRefusal> refused; // when not empty, nothing was renamed
    QVector<RenameStep> renamed;    // in the order they were done
    QString message;                // empty when everything asked for was done
    bool ok() const { return message.isEmpty(); }
};

// Checks a whole rename table before anything is renamed. Rows with no old name, or whose new
// name is the old one, are left alone; every other row is refused when its new name is empty,
// "." or "..", holds "/", is also another row's new name, or already exists in the folder.
QVector<RenameRefusal> checkRenamePlan(const QString& folder, const QVector<RenameRow>& rows);

// Renames the entries of one folder as the rename table says and remembers the last batch so it
// can be taken back. Nothing is ever renamed over an existing entry.
class BatchRenamer {
public:
    // Refuses the whole table when checkRenamePlan() finds anything ("Nothing was renamed: " and
    // the first refusal); otherwise renames row by row and stops at the first failure with
    // "could not rename " and the old full path. Renames done before it stay done.
    RenameOutcome apply(const QString& folder, const QVector<RenameRow>& rows);
    // Takes the last batch back, newest rename first, stopping at the first failure. Steps not
    // yet taken back stay available for another try.
    RenameOutcome undo();
    bool canUndo() const { return !m_last.isEmpty(); }

private:
    QString m_folder;
    QVector<RenameStep> m_last;
};

} // namespace norvane::media
