#pragma once

#include "collections/kit/record_collection.h"

namespace norvane::collections {

// The video games of the Game Manager page: a record collection of eight fields in the order
// they were added, without a number column; the captions are the file's own.
class GameCollection : public RecordCollection {
public:
    enum Column {
        Title = 0,
        Platform,
        Genre,
        ReleaseDate,
        Publisher,
        Developer,
        CoverPath,
        Description,
        ColumnCount
    };

    // `gameFile` is the real path of "Games\\Game.dat". Every change is saved at once, so a
    // crash never costs the games added since the start.
    explicit GameCollection(QString gameFile);

    static const storage::RecordDescription& fields();
};

} // namespace norvane::collections
