#pragma once

#include "media/mp3/id3v1_tag.h"
#include "storage/io_result.h"

namespace norvane::media {

// Reads and writes the ID3v1 tag of a file on disc. Writing touches only the last 128 bytes (an
// existing tag is replaced where it stands, otherwise the tag is appended): the audio before it
// is never rewritten, and the bytes are on disc before write() returns.
class Id3v1File {
public:
    struct ReadResult {
        storage::IoResult io; // failure: the file is missing or cannot be read
        bool hasTag = false;
        Id3v1Tag tag;
    };

    static ReadResult read(const QString& path);
    // A read-only file is made writable for the write only and gets its mode back afterwards.
    // Failure message: "Can not save tag to the file: " and the path.
    static storage::IoResult write(const QString& path, const Id3v1Tag& tag);
};

} // namespace norvane::media
