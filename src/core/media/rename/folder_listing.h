#pragma once

#include <QDateTime>
#include <QString>
#include <QVector>

namespace norvane::media {

// One entry of a listed folder: its name and the date the rename table shows beside it.
struct ListedEntry {
    QString name;
    QDateTime modified;
    QString dateText() const; // the program's short date text
};

// The entries of `folder` matching the wildcard `mask` (case ignored; "*.*" means every entry),
// files and folders, hidden ones too, by name. Links and special files are left out: renaming
// them is not what a user of this tool means.
QVector<ListedEntry> listFolder(const QString& folder, const QString& mask);

// "Rows:" text for a listing: the count, two blanks, "Files".
QString rowsText(qsizetype count);

} // namespace norvane::media
