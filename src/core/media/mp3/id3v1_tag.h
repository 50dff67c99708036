#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace norvane::media {

// The 128-byte ID3v1 tag at the end of an MP3 file, as plain values. Texts are held decoded
// (Windows-1252, so a tag written on Windows reads the same here); `track` 0 means version 1.0.
struct Id3v1Tag {
    static constexpr int kSize = 128;
    static constexpr int kNoGenre = 255;

    QString title;   // 30 bytes
    QString artist;  // 30 bytes
    QString album;   // 30 bytes
    QString year;    // 4 bytes
    QString comment; // 30 bytes, 28 in version 1.1
    int track = 0;   // 1 to 255; 0 for none
    int genre = kNoGenre;
    // Read from a version 1.1 layout. Set by parse() only: a blank in byte 125 before a zero in
    // byte 126 reads as version 1.1 without a track, and the panel shows it so.
    bool readAsVersion11 = false;

    // The tag in `bytes` (exactly 128 bytes starting "TAG"); false when they hold none.
    static bool parse(const QByteArray& bytes, Id3v1Tag& tag);
    // The 128 bytes to store: fields cut to their width and padded with zeros; with a track,
    // byte 125 is zero and byte 126 the track (version 1.1).
    QByteArray toBytes() const;

    bool isVersion11() const { return track != 0 || readAsVersion11; }
    QString versionText() const;
    // The genre's name, or empty for a number outside the list.
    QString genreName() const;

    // Same values; how the bytes were laid out when read does not count.
    bool operator==(const Id3v1Tag& other) const {
        return title == other.title && artist == other.artist && album == other.album &&
               year == other.year && comment == other.comment && track == other.track &&
               genre == other.genre;
    }
};

// The 148 names of the extended genre list; entry k is genre number k.
const QStringList& id3v1GenreNames();

// The genre list of the tag panel is an empty entry followed by the 148 names: entry k + 1 is
// genre k and the empty entry stands for no genre (255).
int id3v1GenreOfListEntry(int entry);
// The list entry showing `genre`, or -1 when the list has none for it (no entry is selected).
int id3v1ListEntryOfGenre(int genre);

// A track number as the tag panel reads its edit: a whole number from 1 to 255, else 0 (no track,
// version 1.0).
int id3v1TrackFromText(const QString& text);

} // namespace norvane::media
