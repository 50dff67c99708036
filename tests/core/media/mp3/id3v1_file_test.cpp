/*
 * Tests Id3v1File::write and read on files in temporary folders. write either replaces a trailing
 * ID3v1 tag or appends one. It leaves the audio bytes before the tag and the file's permission
 * bits unchanged, even for read-only modes. read reports io for whether the file could be read and
 * hasTag for whether a tag was found. The error tests check the message and that no file is
 * created, and an interop test checks that ffprobe reads the same fields from a real encoded MP3.
 */
#include "media/mp3/id3v1_file.h"
#include "mp3_test_audio.h"
#include "support/test_files.h"

#include <QCryptographicHash>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

using norvane::media::Id3v1File;
using norvane::media::Id3v1Tag;
using norvane::test::fileBytes;

namespace {

QByteArray sha256(const QByteArray& bytes) {
    // Hex text lets EXPECT_EQ print short, readable values on a mismatch instead of whole byte
    // arrays.
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

// Stand-in audio: bytes no tag writer may touch, including a "TAG" that is not at the end.
QByteArray audioBytes(int size) {
    QByteArray bytes(size, '\0');
    // The pattern depends only on the index, so every run gets the same bytes.
    for (int i = 0; i < size; ++i)
        bytes[i] = char((i * 131 + 7) & 0xFF);
    // Files of 300 bytes or fewer get no marker, so the 50- and 0-byte rows hold only the pattern.
    if (size > 300)
        bytes.replace(100, 3, "TAG");
    return bytes;
}

Id3v1Tag sampleTag() {
    // Every field is set, the numeric track and genre included, so a round trip compares them all.
    Id3v1Tag tag;
    tag.title = "New Title";
    tag.artist = "New Artist";
    tag.album = "New Album";
    tag.year = "2024";
    tag.comment = "Written here";
    tag.track = 3;
    tag.genre = 17;
    return tag;
}

struct WriteCase {
    const char* name;
    int audioSize;
    bool taggedBefore;
    // Permission bits set with chmod before write and expected unchanged afterwards.
    mode_t mode;
};

class Id3v1FileWrite : public ::testing::TestWithParam<WriteCase> {};

TEST_P(Id3v1FileWrite, ReplacesOrAppendsAndLeavesTheAudioAlone) {
    const WriteCase& c = GetParam();
    QTemporaryDir dir;
    const QString path = dir.filePath("song.mp3");
    const QByteArray audio = audioBytes(c.audioSize);
    Id3v1Tag old;
    old.title = "Old";
    // For taggedBefore rows, an existing tag with only the title set is appended, giving write a
    // tag to replace.
    ASSERT_TRUE(norvane::test::writeFile(path, c.taggedBefore ? audio + old.toBytes() : audio));
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), c.mode), 0);

    ASSERT_TRUE(Id3v1File::write(path, sampleTag()));

    const QByteArray after = fileBytes(path);
    // An ID3v1 tag is 128 bytes, so 5000 audio bytes become 5128 whether the old tag was replaced
    // or a new one appended.
    ASSERT_EQ(after.size(), audio.size() + 128) << "one tag, replaced or appended";
    // The first audio.size() bytes, including the "TAG" at offset 100, must be untouched.
    EXPECT_EQ(sha256(after.left(audio.size())), sha256(audio));
    EXPECT_EQ(after.right(128), sampleTag().toBytes());
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0);
    // Masking with 07777 keeps the permission, setuid, setgid and sticky bits and drops the
    // file-type bits of st_mode.
    EXPECT_EQ(st.st_mode & 07777, c.mode) << "the file keeps its mode";

    const Id3v1File::ReadResult read = Id3v1File::read(path);
    ASSERT_TRUE(read.io);
    ASSERT_TRUE(read.hasTag);
    EXPECT_EQ(read.tag, sampleTag());
}

// The rows cover append and replace, tiny and empty files, and read-only modes 0444 and 0400.
INSTANTIATE_TEST_SUITE_P(Rows, Id3v1FileWrite,
                         ::testing::Values(WriteCase{"append", 5000, false, 0644},
                                           WriteCase{"replace", 5000, true, 0644},
                                           WriteCase{"append_to_tiny_file", 50, false, 0644},
                                           WriteCase{"append_to_empty_file", 0, false, 0600},
                                           WriteCase{"read_only_replace", 5000, true, 0444},
                                           WriteCase{"read_only_append", 5000, false, 0400}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Id3v1FileErrors, MissingFileOrFolderIsReportedWithThePath) {
    QTemporaryDir dir;
    const QString missing = dir.filePath("gone.mp3");
    const auto written = Id3v1File::write(missing, sampleTag());
    EXPECT_FALSE(written);
    // The result converts to false on failure, and its message ends with the path that failed.
    EXPECT_EQ(written.message, "Can not save tag to the file: " + missing);
    EXPECT_FALSE(QFile::exists(missing)) << "writing a tag never creates a file";
    // A folder path is refused as well.
    EXPECT_FALSE(Id3v1File::write(dir.path(), sampleTag()));
    // A missing file gives io false, unlike a readable file without a tag, which gives io true and
    // hasTag false.
    EXPECT_FALSE(Id3v1File::read(missing).io);
}

TEST(Id3v1FileRead, FileWithoutTagHasNone) {
    QTemporaryDir dir;
    const QString path = dir.filePath("plain.mp3");
    ASSERT_TRUE(norvane::test::writeFile(path, audioBytes(1000)));
    const Id3v1File::ReadResult read = Id3v1File::read(path);
    EXPECT_TRUE(read.io);
    EXPECT_FALSE(read.hasTag);
}

// Another program's reader sees what we wrote, on a real MP3 file.
TEST(Id3v1FileInterop, FfprobeReadsTheWrittenTag) {
    if (!norvane::test::haveTool("lame") || !norvane::test::haveTool("ffprobe"))
        GTEST_SKIP() << "lame and ffprobe are not installed (scripts/install-deps)";
    QTemporaryDir dir;
    const QByteArray mp3 =
        norvane::test::lameEncode(dir.path(), norvane::test::toneWav(0.5), {"-b", "64"});
    ASSERT_FALSE(mp3.isEmpty());
    const QString path = dir.filePath("song.mp3");
    ASSERT_TRUE(norvane::test::writeFile(path, mp3));
    ASSERT_TRUE(Id3v1File::write(path, sampleTag()));
    // The encoded stream must be unchanged up to its own length, so the tag went after it.
    EXPECT_EQ(sha256(fileBytes(path).left(mp3.size())), sha256(mp3));

    const norvane::test::ProbeResult probe = norvane::test::ffprobe(path);
    ASSERT_TRUE(probe.ok);
    // ffprobe reports the tag under its JSON format section. The year appears as "date", and the
    // genre number set in sampleTag appears as the name "Rock".
    const QJsonObject tags = probe.format["tags"].toObject();
    EXPECT_EQ(tags["title"].toString(), "New Title");
    EXPECT_EQ(tags["artist"].toString(), "New Artist");
    EXPECT_EQ(tags["album"].toString(), "New Album");
    EXPECT_EQ(tags["date"].toString(), "2024");
    EXPECT_EQ(tags["comment"].toString(), "Written here");
    EXPECT_EQ(tags["track"].toString(), "3");
    EXPECT_EQ(tags["genre"].toString(), "Rock");
}

} // namespace
