/*
 * Checks the ID3v1 tag reader and writer against hand-built 128-byte blocks. parse must accept
 * only a full block that starts with "TAG", tell version 1.0 from 1.1 by bytes 125 and 126, and
 * trim text and read it as Windows-1252. toBytes must cut each field to its slot and give bytes
 * that parse back to the same track and genre. Further tests cover turning track text into a
 * number, mapping genre list entries to genre numbers and back, and the 148-name genre list.
 */
#include "media/mp3/id3v1_tag.h"

#include <gtest/gtest.h>

using norvane::media::Id3v1Tag;

namespace {

// 128 tag bytes: "TAG", the fields as given (zero padded), then bytes 125 to 127.
QByteArray tagBytes(const QByteArray& title, const QByteArray& comment30, char b125, char b126,
                    unsigned char genre) {
    // Zero fill matters because text ends at the first zero byte. The slots are title 3–32, artist
    // 33–62, album 63–92, year 93–96, comment 97–126 and genre 127.
    QByteArray bytes(128, '\0');
    bytes.replace(0, 3, "TAG");
    bytes.replace(3, title.size(), title);
    bytes.replace(33, 6, "Artist");
    bytes.replace(63, 5, "Album");
    bytes.replace(93, 4, "1999");
    // A 30-byte comment already fills bytes 125 and 126, and the next two lines overwrite them.
    // Callers that want the comment intact therefore pass its own last two bytes as b125 and b126.
    bytes.replace(97, comment30.size(), comment30);
    bytes[125] = b125;
    bytes[126] = b126;
    bytes[127] = char(genre);
    return bytes;
}

// One parse row: the raw block and what the reader must report. genreName is empty when the number
// has no name.
struct ParseCase {
    const char* name;
    QByteArray bytes;
    const char* version;
    QString title;
    QString comment;
    int track;
    int genre;
    const char* genreName;
};

class Id3v1Parse : public ::testing::TestWithParam<ParseCase> {};

TEST_P(Id3v1Parse, ReadsVersionFieldsAndGenre) {
    const ParseCase& c = GetParam();
    Id3v1Tag tag;
    ASSERT_TRUE(Id3v1Tag::parse(c.bytes, tag));
    EXPECT_EQ(tag.versionText().toStdString(), c.version);
    EXPECT_EQ(tag.title, c.title);
    EXPECT_EQ(tag.artist, "Artist");
    EXPECT_EQ(tag.album, "Album");
    EXPECT_EQ(tag.year, "1999");
    EXPECT_EQ(tag.comment, c.comment);
    EXPECT_EQ(tag.track, c.track);
    EXPECT_EQ(tag.genre, c.genre);
    EXPECT_EQ(tag.genreName().toStdString(), c.genreName);
}

// Exactly 28 characters. With "xy" appended it fills the 30-byte comment slot; on its own it
// leaves bytes 125 and 126 free for the 1.1 track.
const QByteArray k28 = "A comment of 28 characters..";

// A zero or blank in byte 125 followed by a nonzero byte 126 means 1.1 with that track, so zero
// then 7 gives track 7. Blank then zero is still 1.1, with track 0. Zero-zero and blank-blank are
// 1.0, and the blanks are trimmed from the comment. Genre 147 is the last one with a name.
INSTANTIATE_TEST_SUITE_P(
    Rows, Id3v1Parse,
    ::testing::Values(
        ParseCase{"v10_full_comment", tagBytes("Song", k28 + "xy", 'x', 'y', 17), "1.0", "Song",
                  QString(k28 + "xy"), 0, 17, "Rock"},
        ParseCase{"v11_by_zero", tagBytes("Song", k28, '\0', char(7), 0), "1.1", "Song",
                  QString(k28), 7, 0, "Blues"},
        ParseCase{"v11_by_blank", tagBytes("Song", k28, ' ', char(12), 147), "1.1", "Song",
                  QString(k28), 12, 147, "Synthpop"},
        ParseCase{"blank_then_zero_is_v11_without_track", tagBytes("Song", k28, ' ', '\0', 1),
                  "1.1", "Song", QString(k28), 0, 1, "Classic Rock"},
        ParseCase{"zero_and_zero_is_v10", tagBytes("Song", "short", '\0', '\0', 80), "1.0", "Song",
                  "short", 0, 80, "Folk"},
        ParseCase{"blank_and_blank_is_v10", tagBytes("Song", k28, ' ', ' ', 255), "1.0", "Song",
                  QString(k28), 0, 255, ""},
        ParseCase{"genre_past_list_has_no_name", tagBytes("Song", "", '\0', '\0', 148), "1.0",
                  "Song", "", 0, 148, ""},
        ParseCase{"trailing_blanks_dropped", tagBytes("Song   ", "c  ", '\0', '\0', 255), "1.0",
                  "Song", "c", 0, 255, ""},
        ParseCase{"text_ends_at_zero", tagBytes(QByteArray("Son\0gX", 6), "", '\0', '\0', 255),
                  "1.0", "Son", "", 0, 255, ""},
        ParseCase{"windows_1252_bytes", tagBytes("Caf\xE9 \x80", "", '\0', '\0', 255), "1.0",
                  QStringLiteral(u"Café €"), "", 0, 255, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// A first byte other than 'T', 127 bytes, and an empty array must each make parse return false.
TEST(Id3v1ParseRefuses, BytesWithoutTagOrOfWrongSize) {
    Id3v1Tag tag;
    QByteArray noTag = tagBytes("Song", "", 0, 0, 1);
    noTag[0] = 'X';
    EXPECT_FALSE(Id3v1Tag::parse(noTag, tag));
    EXPECT_FALSE(Id3v1Tag::parse(tagBytes("Song", "", 0, 0, 1).left(127), tag));
    EXPECT_FALSE(Id3v1Tag::parse(QByteArray(), tag));
}

struct WriteCase {
    const char* name;
    Id3v1Tag tag;
    QByteArray expected; // the 128 bytes the writer must produce
};

class Id3v1Write : public ::testing::TestWithParam<WriteCase> {};

TEST_P(Id3v1Write, WritesExactBytesAndReadsBack) {
    const WriteCase& c = GetParam();
    const QByteArray bytes = c.tag.toBytes();
    // Comparing hex text makes a failure print both blocks byte by byte.
    EXPECT_EQ(bytes.toHex().toStdString(), c.expected.toHex().toStdString());
    Id3v1Tag again;
    // Only track and genre are compared after reading back, since cut text cannot equal the longer
    // inputs.
    ASSERT_TRUE(Id3v1Tag::parse(bytes, again));
    EXPECT_EQ(again.track, c.tag.track);
    EXPECT_EQ(again.genre, c.tag.genre);
}

Id3v1Tag makeTag(QString title, QString comment, QString year, int track, int genre) {
    Id3v1Tag tag;
    tag.title = title;
    tag.artist = "Artist";
    tag.album = "Album";
    tag.year = year;
    tag.comment = comment;
    tag.track = track;
    tag.genre = genre;
    return tag;
}

// A nonzero track forces 1.1: the comment is cut to 28 bytes, and zero and the track go into bytes
// 125 and 126. Longer text is cut to its slot, so 40 Ts become 30 and "199912" becomes "1999".
// kNoGenre is written as 255.
INSTANTIATE_TEST_SUITE_P(
    Rows, Id3v1Write,
    ::testing::Values(
        WriteCase{"v10", makeTag("Song", k28 + "xy", "1999", 0, 17),
                  tagBytes("Song", k28 + "xy", 'x', 'y', 17)},
        WriteCase{"v11_cuts_comment_to_28", makeTag("Song", k28 + "xy", "1999", 9, 0),
                  tagBytes("Song", k28, 0, 9, 0)},
        WriteCase{"long_fields_cut", makeTag(QString(40, 'T'), QString(40, 'C'), "199912", 0, 1),
                  tagBytes(QByteArray(30, 'T'), QByteArray(30, 'C'), 'C', 'C', 1)},
        WriteCase{"no_genre_is_255", makeTag("Song", "", "1999", 0, Id3v1Tag::kNoGenre),
                  tagBytes("Song", "", 0, 0, 255)},
        WriteCase{"windows_1252_text", makeTag(QStringLiteral(u"Café €"), "", "1999", 0, 255),
                  tagBytes("Caf\xE9 \x80", "", 0, 0, 255)}),
    [](const auto& info) { return std::string(info.param.name); });

// Only a whole number from 1 to 255 counts as a track, and a leading blank is accepted (" 12"
// gives 12). "256", "2.5", "-3" and words all give 0.
TEST(Id3v1Track, OnlyWholeNumbersAboveZeroGiveATrack) {
    const std::pair<const char*, int> rows[] = {{"7", 7},     {"abc", 0}, {"0", 0},
                                                {"-3", 0},    {"2.5", 0}, {"", 0},
                                                {"255", 255}, {"256", 0}, {" 12", 12}};
    for (const auto& [text, track] : rows)
        EXPECT_EQ(norvane::media::id3v1TrackFromText(text), track) << text;
}

// Entry 0 is the empty choice and entry n stands for genre n-1, so entry 148 is genre 147. Entry 0
// and no selection both give 255, and genres outside 0..147 give -1.
TEST(Id3v1Genres, ListEntriesMapToGenreNumbers) {
    using norvane::media::id3v1GenreOfListEntry;
    using norvane::media::id3v1ListEntryOfGenre;
    EXPECT_EQ(id3v1GenreOfListEntry(0), 255) << "the empty entry";
    EXPECT_EQ(id3v1GenreOfListEntry(1), 0);
    EXPECT_EQ(id3v1GenreOfListEntry(148), 147);
    EXPECT_EQ(id3v1GenreOfListEntry(-1), 255) << "nothing selected";
    EXPECT_EQ(id3v1ListEntryOfGenre(0), 1);
    EXPECT_EQ(id3v1ListEntryOfGenre(147), 148);
    EXPECT_EQ(id3v1ListEntryOfGenre(148), -1);
    EXPECT_EQ(id3v1ListEntryOfGenre(255), -1);
}

// Spot checks at both ends and across the 79/80 and 125/126 boundaries catch a shifted name.
// removeDuplicates returning 0 shows that no name appears twice.
TEST(Id3v1Genres, ExtendedListOf148InNumberOrder) {
    const QStringList& names = norvane::media::id3v1GenreNames();
    ASSERT_EQ(names.size(), 148);
    EXPECT_EQ(names[0], "Blues");
    EXPECT_EQ(names[17], "Rock");
    EXPECT_EQ(names[79], "Hard Rock");
    EXPECT_EQ(names[80], "Folk");
    EXPECT_EQ(names[125], "Dance Hall");
    EXPECT_EQ(names[126], "Goa");
    EXPECT_EQ(names[147], "Synthpop");
    QStringList distinct = names;
    EXPECT_EQ(distinct.removeDuplicates(), 0);
}

} // namespace
