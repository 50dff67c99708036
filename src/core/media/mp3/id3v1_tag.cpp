/*
 * Converts between Id3v1Tag fields and the fixed 128-byte ID3v1 layout, and maps genres and track
 * text for the editor. Each text field sits at a fixed offset with a fixed width; bytes become
 * characters through Windows-1252, and characters go back through a reverse search of the same
 * table. parse() reads a block and decides between version 1.0 and 1.1 by looking at bytes 125 and
 * 126, while toBytes() decides by the track alone. id3v1GenreNames() is the single list that
 * genreName() and the list-entry helpers index into, and an entry number in the list is always one
 * more than the genre number.
 */
#include "media/mp3/id3v1_tag.h"

#include "storage/byte_text.h"

namespace norvane::media {

namespace {

// Byte offsets inside the 128-byte block: "TAG" fills 0 to 2, title, artist and album take 30
// bytes each from 3, 33 and 63, year takes 4 from 93, and the comment takes 30 from 97, which ends
// at 126.
constexpr int kTitleAt = 3, kArtistAt = 33, kAlbumAt = 63, kYearAt = 93, kCommentAt = 97;
// These three lie in the last bytes: in version 1.1 the comment gives up its final two bytes (125
// and 126) to a zero and a track number, while the genre always sits in byte 127.
constexpr int kZeroByteAt = 125, kTrackAt = 126, kGenreAt = 127;

// Byte values below 0x80 are taken as they are; the upper half is looked up at b - 0x80, so byte
// 0xE9 reads entry 0x69 of the table.
QChar charOfByte(unsigned char b) {
    return b < 0x80 ? QChar(b) : QChar(storage::windows1252UpperHalf()[b - 0x80]);
}

// The inverse of charOfByte(): the table is searched and the index k gives byte 0x80 + k, so every
// character that charOfByte() produces comes back as the same byte.
char byteOfChar(QChar c) {
    if (c.unicode() < 0x80)
        return char(c.unicode());
    const auto& high = storage::windows1252UpperHalf();
    for (size_t k = 0; k < high.size(); ++k)
        if (high[k] == c.unicode())
            return char(0x80 + k);
    // A character that Windows-1252 cannot hold is written as "?", so it does not survive a write
    // and read back.
    return '?';
}

// A field's text ends at its first zero byte; trailing blanks are not part of it.
QString readField(const QByteArray& bytes, int at, int width) {
    QString text;
    // Reading stops at the first zero or at the field's width, so a field filled to all 30 bytes
    // has no terminator.
    for (int i = at; i < at + width && bytes[i] != '\0'; ++i)
        text.append(charOfByte(static_cast<unsigned char>(bytes[i])));
    qsizetype end = text.size();
    // Only blanks at the end are dropped: "Abba  " followed by zeros gives "Abba", and leading
    // blanks stay.
    while (end > 0 && text[end - 1] == QLatin1Char(' '))
        --end;
    text.truncate(end);
    return text;
}

// Characters past the width are dropped, and a shorter text leaves the zero bytes that toBytes()
// started with, which then end the field.
void writeField(QByteArray& bytes, int at, int width, const QString& text) {
    const qsizetype n = qMin<qsizetype>(width, text.size());
    for (qsizetype i = 0; i < n; ++i)
        bytes[at + i] = byteOfChar(text[i]);
}

} // namespace

bool Id3v1Tag::parse(const QByteArray& bytes, Id3v1Tag& tag) {
    // Anything other than exactly 128 bytes beginning with "TAG" is not a tag, and the output is
    // left untouched.
    if (bytes.size() != kSize || !bytes.startsWith("TAG"))
        return false;
    const auto byteAt = [&](int i) { return static_cast<unsigned char>(bytes[i]); };
    // Version 1.1 keeps a track in byte 126 behind a zero (or, as some writers do, a blank) in 125.
    const bool v11 = (byteAt(kZeroByteAt) == 0 && byteAt(kTrackAt) != 0) ||
                     (byteAt(kZeroByteAt) == ' ' && byteAt(kTrackAt) != ' ');
    // Example for version 1.1: byte 125 is 0 and byte 126 is 7, so the comment is read over 28
    // bytes and the track is 7.
    tag.title = readField(bytes, kTitleAt, 30);
    tag.artist = readField(bytes, kArtistAt, 30);
    tag.album = readField(bytes, kAlbumAt, 30);
    tag.year = readField(bytes, kYearAt, 4);
    tag.comment = readField(bytes, kCommentAt, v11 ? 28 : 30);
    // In version 1.0 bytes 125 and 126 belong to the comment, so no track is taken from them.
    tag.track = v11 ? byteAt(kTrackAt) : 0;
    tag.genre = byteAt(kGenreAt);
    // Kept so the caller can tell how the tag was found on disc, which may differ from how
    // toBytes() will write it.
    tag.readAsVersion11 = v11;
    return true;
}

QByteArray Id3v1Tag::toBytes() const {
    // Starting from zeros gives every field its terminator and leaves bytes 125 and 126 zero when
    // no track is set.
    QByteArray bytes(kSize, '\0');
    bytes.replace(0, 3, "TAG");
    writeField(bytes, kTitleAt, 30, title);
    writeField(bytes, kArtistAt, 30, artist);
    writeField(bytes, kAlbumAt, 30, album);
    writeField(bytes, kYearAt, 4, year);
    // The comment is written 30 wide here; when a track is set, its last two bytes are then
    // overwritten by the zero and the track.
    writeField(bytes, kCommentAt, 30, comment);
    if (track != 0) { // writing follows the track alone: no track, version 1.0
        bytes[kZeroByteAt] = '\0';
        // Only the low byte is kept; id3v1TrackFromText() already limits typed values to 1 to 255.
        bytes[kTrackAt] = char(track & 0xFF);
    }
    // The genre is also cut to its low byte, so a value outside 0 to 255 is stored modulo 256.
    bytes[kGenreAt] = char(genre & 0xFF);
    return bytes;
}

QString Id3v1Tag::versionText() const {
    return isVersion11() ? QStringLiteral("1.1") : QStringLiteral("1.0");
}

QString Id3v1Tag::genreName() const {
    const QStringList& names = id3v1GenreNames();
    // A genre outside the list, such as 255 read from a tag, has no name and gives an empty
    // string.
    return genre >= 0 && genre < names.size() ? names[genre] : QString();
}

// List entries count from 1 because entry 0 is not a genre: entry 1 gives genre 0 ("Blues"), and
// entry 0 or any number past the list gives kNoGenre.
int id3v1GenreOfListEntry(int entry) {
    return entry >= 1 && entry <= id3v1GenreNames().size() ? entry - 1 : Id3v1Tag::kNoGenre;
}

int id3v1ListEntryOfGenre(int genre) {
    // The inverse mapping: genre 0 gives entry 1, and a genre outside the list gives -1.
    return genre >= 0 && genre < id3v1GenreNames().size() ? genre + 1 : -1;
}

int id3v1TrackFromText(const QString& text) {
    bool ok = false;
    // "12" gives 12, while "0", "256", "-3", an empty text or a non-number all give 0, which
    // toBytes() writes as version 1.0 with no track.
    const int value = text.toInt(&ok);
    return ok && value > 0 && value <= 255 ? value : 0;
}

// The position of a name in this list is its genre byte, so the order must not change; the list is
// built once, on the first call.
const QStringList& id3v1GenreNames() {
    static const QStringList names = {"Blues",
                                      "Classic Rock",
                                      "Country",
                                      "Dance",
                                      "Disco",
                                      "Funk",
                                      "Grunge",
                                      "Hip-Hop",
                                      "Jazz",
                                      "Metal",
                                      "New Age",
                                      "Oldies",
                                      "Other",
                                      "Pop",
                                      "R&B",
                                      "Rap",
                                      "Reggae",
                                      "Rock",
                                      "Techno",
                                      "Industrial",
                                      "Alternative",
                                      "Ska",
                                      "Death Metal",
                                      "Pranks",
                                      "Soundtrack",
                                      "Euro-Techno",
                                      "Ambient",
                                      "Trip-Hop",
                                      "Vocal",
                                      "Jazz+Funk",
                                      "Fusion",
                                      "Trance",
                                      "Classical",
                                      "Instrumental",
                                      "Acid",
                                      "House",
                                      "Game",
                                      "Sound Clip",
                                      "Gospel",
                                      "Noise",
                                      "AlternRock",
                                      "Bass",
                                      "Soul",
                                      "Punk",
                                      "Space",
                                      "Meditative",
                                      "Instrumental Pop",
                                      "Instrumental Rock",
                                      "Ethnic",
                                      "Gothic",
                                      "Darkwave",
                                      "Techno-Industrial",
                                      "Electronic",
                                      "Pop-Folk",
                                      "Eurodance",
                                      "Dream",
                                      "Southern Rock",
                                      "Comedy",
                                      "Cult",
                                      "Gangsta",
                                      "Top 40",
                                      "Christian Rap",
                                      "Pop/Funk",
                                      "Jungle",
                                      "Native American",
                                      "Cabaret",
                                      "New Wave",
                                      "Psychadelic",
                                      "Rave",
                                      "Showtunes",
                                      "Trailer",
                                      "Lo-Fi",
                                      "Tribal",
                                      "Acid Punk",
                                      "Acid Jazz",
                                      "Polka",
                                      "Retro",
                                      "Musical",
                                      "Rock & Roll",
                                      "Hard Rock",
                                      "Folk",
                                      "Folk-Rock",
                                      "National Folk",
                                      "Swing",
                                      "Fast Fusion",
                                      "Bebob",
                                      "Latin",
                                      "Revival",
                                      "Celtic",
                                      "Bluegrass",
                                      "Avantgarde",
                                      "Gothic Rock",
                                      "Progressive Rock",
                                      "Psychedelic Rock",
                                      "Symphonic Rock",
                                      "Slow Rock",
                                      "Big Band",
                                      "Chorus",
                                      "Easy Listening",
                                      "Acoustic",
                                      "Humour",
                                      "Speech",
                                      "Chanson",
                                      "Opera",
                                      "Chamber Music",
                                      "Sonata",
                                      "Symphony",
                                      "Booty Bass",
                                      "Primus",
                                      "Porn Groove",
                                      "Satire",
                                      "Slow Jam",
                                      "Club",
                                      "Tango",
                                      "Samba",
                                      "Folklore",
                                      "Ballad",
                                      "Power Ballad",
                                      "Rhythmic Soul",
                                      "Freestyle",
                                      "Duet",
                                      "Punk Rock",
                                      "Drum Solo",
                                      "A capella",
                                      "Euro-House",
                                      "Dance Hall",
                                      "Goa",
                                      "Drum & Bass",
                                      "Club-House",
                                      "Hardcore",
                                      "Terror",
                                      "Indie",
                                      "BritPop",
                                      "Negerpunk",
                                      "Polsk Punk",
                                      "Beat",
                                      "Christian Gangsta Rap",
                                      "Heavy Metal",
                                      "Black Metal",
                                      "Crossover",
                                      "Contemporary Christian",
                                      "Christian Rock",
                                      "Merengue",
                                      "Salsa",
                                      "Thrash Metal",
                                      "Anime",
                                      "JPop",
                                      "Synthpop"};
    // A reference to the static list is returned, so callers can keep it without copying.
    return names;
}

} // namespace norvane::media
