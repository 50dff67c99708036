#pragma once

#include "collections/kit/record_collection.h"

#include <array>

namespace norvane::media {

// The family photo albums of the Album page: one record per album with its title, six picture
// paths and a caption for each picture, numbered in column 0 and kept as a grid file.
class PhotoAlbum : public collections::RecordCollection {
public:
    enum Column { Number = 0, Title = 1, ColumnCount = 14 };
    static constexpr int PictureCount = 6;

    // Where one picture of an album is kept, and the controls that show it.
    struct PictureSlot {
        int pathColumn;
        int captionColumn;
        const char* pathEdit; // hidden edit holding the path
        const char* image;
        const char* captionMemo;
        const char* popup;       // the image's pop-up menu
        const char* loadCaption; // its one command
    };
    static const std::array<PictureSlot, PictureCount>& pictures();

    // `albumFile` is the real path of "Album\\Album.dat"; add, edit and delete save it.
    explicit PhotoAlbum(QString albumFile);

    static const storage::RecordDescription& fields();
};

} // namespace norvane::media
