#pragma once

#include "collections/kit/record_collection.h"

#include <QUrl>

namespace norvane::collections {

// The books of the Book Collection page: a record collection of eleven book fields kept in
// title order, and the two web searches for a book.
class BookCollection : public RecordCollection {
public:
    enum Column {
        Number = 0,
        Title,
        Author,
        Subject,
        Publisher,
        ReleaseDate,
        Pages,
        Price,
        Binding,
        Synopsis,
        CoverPath,
        Notes,
        ColumnCount
    };

    // `bookFile` is the real path of "Books\\Books1\\Book.dat", saved after every change.
    explicit BookCollection(QString bookFile);

    static const storage::RecordDescription& fields();

    // An image search for the cover of the book titled `text`.
    static QUrl coverSearch(const QString& text);
    // The bookstore's search for `text`.
    static QUrl storeSearch(const QString& text);
};

} // namespace norvane::collections
