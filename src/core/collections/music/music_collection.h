#pragma once

#include "collections/kit/record_collection.h"

namespace norvane::collections {

// The albums of the Music Collection page: a record collection of thirteen fields kept as a
// CSV file in the order they were added, with a cover and four photos per album.
class MusicCollection : public RecordCollection {
public:
    enum Column {
        Artist = 0,
        Title,
        Rating,
        Format,
        Released,
        Genre,
        Label,
        CoverPath,
        Photo1Path,
        Photo2Path,
        Photo3Path,
        Photo4Path,
        Notes,
        ColumnCount
    };
    static constexpr int PictureCount = Photo4Path - CoverPath + 1;

    // `musicFile` is the real path of "Music\\Music1\\Music_Collection.csv".
    explicit MusicCollection(QString musicFile);

    static const storage::RecordDescription& fields();
};

} // namespace norvane::collections
