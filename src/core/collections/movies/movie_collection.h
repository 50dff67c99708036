#pragma once

#include "collections/kit/record_collection.h"

#include <QStringList>

namespace norvane::collections {

// The movie list of the Movie Manager page: a record collection of twelve movie fields, sorted on
// the title, plus the few commands only movies have.
class MovieCollection : public RecordCollection {
public:
    enum Column {
        Number = 0,
        Title,
        Country,
        ReleaseDate,
        Genre,
        Director,
        Cast,
        Rating,
        Duration,
        Synopsis,
        CoverPath,
        Studio,
        TrailerLink,
        ColumnCount
    };

    // `movieFile` is the real path of "photo\\photo1\\Movie.dat", saved after every change.
    explicit MovieCollection(QString movieFile);

    static const storage::RecordDescription& fields();
    static const QStringList& genres();
    static const QStringList& ratings();

    int movieCount() const { return recordCount(); }
    storage::RecordOutcome addMovie(const QStringList& values) { return addRecord(values); }
    storage::RecordOutcome editMovie(int row, const QStringList& values) {
        return editRecord(row, values);
    }
    storage::RecordOutcome deleteMovie(int row, CommandForm form) {
        return deleteRecord(row, form);
    }
    storage::RecordOutcome sortList(CommandForm form) { return sortRecords(form); }
    storage::RecordOutcome clearAll() { return clearRecords(); }
    storage::RecordOutcome
    importList(const QString& path, const storage::TableImportOptions& options, CommandForm form) {
        return importFile(path, options, form);
    }
    // Empties every cell, captions included, then writes the menu-form captions; saves nothing.
    void clearAllMovieData();

    // The "Movie Description Print" text of one movie's twelve values and its format.
    static QString descriptionText(const QStringList& values, const QString& format);
};

} // namespace norvane::collections
