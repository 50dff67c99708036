#pragma once

#include "collections/pattern/collection_field.h"
#include "collections/pattern/table_import.h"
#include "storage/html_export.h"
#include "storage/io_result.h"
#include "storage/record_table.h"

#include <QFileInfo>
#include <QStringList>

namespace norvane::collections {

// What a collection command did, for the page to show: a confirmation (shown first), an error
// (the save or file failure), and the tool-bar pager caption when the command sets one.
struct CollectionOutcome {
    QString confirmation;
    QString error;
    QString pagerCaption;
    int row = -1; // the record the command left current, or -1
    bool ok() const { return error.isEmpty(); }
};

// Two commands come in a toolbar form and a menu form that differ in the captions they write.
enum class CommandForm { Toolbar, Menu };

// The movie list: the movie table and every operation of the Movie Manager page on it.
// Column 0 is the running number, columns 1 to 12 the fields of one movie.
class MovieCollection {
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

    static const CollectionDescription& description();
    static const QStringList& genres();
    static const QStringList& ratings();

    storage::RecordTable& table() { return m_table; }
    const storage::RecordTable& table() const { return m_table; }
    int movieCount() const;

    // Start-up: reads one grid file into the table (Movie_Edit.dat, then Movie.dat replaces it),
    // then sets the count caption and the compact layout.
    storage::IoResult loadFile(const QString& path);
    // Shutdown and every change: the whole table as a grid file. A Movie.dat that exists but
    // could not be read at start-up is not overwritten.
    storage::IoResult saveFile(const QString& path) const;
    // Movie.dat exists but its last read failed: automatic saves leave it alone.
    bool movieFileUnreadable() const {
        return m_movieFileUnreadable && QFileInfo::exists(m_movieFile);
    }
    const QString& movieFile() const { return m_movieFile; }

    // The twelve values are columns 1 to 12 in order.
    CollectionOutcome addMovie(const QStringList& values);
    CollectionOutcome editMovie(int row, const QStringList& values);
    CollectionOutcome deleteMovie(int row, CommandForm form);
    CollectionOutcome sortList(CommandForm form);
    CollectionOutcome clearAll();
    void clearAllMovieData();
    CollectionOutcome importList(const QString& path, const TableImportOptions& options,
                                 CommandForm form);
    CollectionOutcome exportCsv(const QString& path) const;
    CollectionOutcome exportHtml(const QString& path, const storage::HtmlSettings& settings) const;
    void search(const QString& text);

    // The description memo's text for the twelve field values and the format field.
    static QString descriptionText(const QStringList& values, const QString& format);
    QString countCaption() const;
    QString pagerCaption() const;

private:
    void writeCaptions(CommandForm form);
    bool sortedOnTitle() const;
    CollectionOutcome saveWith(const QString& confirmation, int row);

    storage::RecordTable m_table;
    QString m_movieFile;
    bool m_movieFileUnreadable = false;
    // The list is known to be in title order: set by the commands that keep it so, cleared by
    // any other change of the table (a load, an import, a replace in the find dialog).
    bool m_knownSorted = false;
};

} // namespace norvane::collections
