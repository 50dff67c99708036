/*
 * Runs the built organizer-cli binary as a child process against files in a temporary folder and
 * checks its exit status, standard output and standard error for the mp3, rename and thumbs
 * commands. runCli starts the program named by ORGANIZER_CLI, waits for it and gathers everything
 * into a CliRun, whose json() parses standard output for the commands that print JSON. Each test
 * builds its inputs under the fixture's QTemporaryDir through path(), so tests share no files.
 * Across these tests status 0 means success, 1 a failure while running, and 2 a rejected command
 * line.
 */
#include "support/test_files.h"

#include <QDir>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using norvane::test::fileBytes;
using norvane::test::writeFile;

namespace {

struct CliRun {
    int exitCode = -1;
    QByteArray out;
    QString errors;
    // Parses the captured standard output on each call; output that is not JSON gives a null
    // document, so lookups on it yield undefined values and the comparisons simply fail.
    QJsonDocument json() const { return QJsonDocument::fromJson(out); }
};

CliRun runCli(const QStringList& args) {
    QProcess process;
    process.start(QStringLiteral(ORGANIZER_CLI), args);
    CliRun run;
    // If the program has not finished within 60 seconds the run comes back untouched, with
    // exitCode still -1 and no output, so any test expecting 0, 1 or 2 fails.
    if (!process.waitForFinished(60000))
        return run;
    run.exitCode = process.exitCode();
    run.out = process.readAllStandardOutput();
    run.errors = QString::fromUtf8(process.readAllStandardError());
    return run;
}

// Three MPEG 1 Layer III frames of 128 kbit/s at 44.1 kHz, stereo, silent.
QByteArray threeFrames() {
    QByteArray frame(417, '\0');
    frame.replace(0, 4, QByteArray("\xFF\xFB\x90\x04", 4));
    // The three frames are identical copies, and each call builds the same bytes afresh, so tests
    // can compare a file against a new call to prove the audio part is unchanged.
    return frame + frame + frame;
}

class CliMedia : public ::testing::Test {
protected:
    // Every file a test creates lives under m_dir, which QTemporaryDir removes when the fixture is
    // destroyed.
    QString path(const QString& name) const { return m_dir.filePath(name); }
    QTemporaryDir m_dir;
};

TEST_F(CliMedia, Mp3SetTagKeepsOptionsNotGivenAndTagReadsIt) {
    const QString song = path("song.mp3");
    ASSERT_TRUE(writeFile(song, threeFrames()));
    // A file with no tag yet is not an error: it reads with status 0 and exists false.
    CliRun run = runCli({"mp3", "tag", song});
    ASSERT_EQ(run.exitCode, 0) << qPrintable(run.errors);
    EXPECT_FALSE(run.json()["exists"].toBool());

    run = runCli({"mp3", "settag", song, "--title", "Title", "--artist", "Artist", "--track", "4",
                  "--genre", "13"});
    ASSERT_EQ(run.exitCode, 0) << qPrintable(run.errors);
    // This second settag names only album and year; the later read must still show title, artist,
    // track and genre, so options left out keep their stored values.
    run = runCli({"mp3", "settag", song, "--album", "Album", "--year", "2001"});
    ASSERT_EQ(run.exitCode, 0) << qPrintable(run.errors);

    run = runCli({"mp3", "tag", song});
    const QJsonObject expected{{"exists", true},     {"version", "1.1"}, {"title", "Title"},
                               {"artist", "Artist"}, {"album", "Album"}, {"year", "2001"},
                               {"comment", ""},      {"track", 4},       {"genre", 13},
                               {"genreName", "Pop"}};
    EXPECT_EQ(run.json().object(), expected) << run.out.toStdString();
    // The tag adds exactly 128 bytes after the audio, and the leading bytes must still equal the
    // three frames, so writing a tag leaves the frames untouched.
    EXPECT_EQ(fileBytes(song).size(), threeFrames().size() + 128);
    EXPECT_EQ(fileBytes(song).left(threeFrames().size()), threeFrames());

    // settag itself prints the resulting tag as JSON; setting track 0 turns the reported version
    // from 1.1 into 1.0.
    run = runCli({"mp3", "settag", song, "--track", "0"});
    EXPECT_EQ(run.json()["version"].toString(), "1.0");
}

TEST_F(CliMedia, Mp3SetTagRefusesBadValuesAndMissingFiles) {
    const QString song = path("song.mp3");
    ASSERT_TRUE(writeFile(song, threeFrames()));
    // Each set is one bad input: a non-numeric track, genre 256, an unknown option, and an option
    // with no value; every one must be refused with status 2.
    for (const QStringList& args : {QStringList{"--track", "abc"}, QStringList{"--genre", "256"},
                                    QStringList{"--colour", "red"}, QStringList{"--title"}}) {
        const CliRun run = runCli(QStringList{"mp3", "settag", song} + args);
        EXPECT_EQ(run.exitCode, 2) << qPrintable(args.join(' '));
    }
    // None of the refused runs may have written anything to the file.
    EXPECT_EQ(fileBytes(song), threeFrames());
    const CliRun missing = runCli({"mp3", "settag", path("gone.mp3"), "--title", "x"});
    EXPECT_EQ(missing.exitCode, 1);
    // A missing file is a failure while running (status 1), not a usage error, and the message
    // names the path.
    EXPECT_TRUE(missing.errors.contains("Can not save tag to the file: " + path("gone.mp3")));
}

TEST_F(CliMedia, Mp3InfoPrintsTheFourteenTexts) {
    ASSERT_TRUE(writeFile(path("song.mp3"), threeFrames()));
    CliRun run = runCli({"mp3", "info", path("song.mp3")});
    ASSERT_EQ(run.exitCode, 0) << qPrintable(run.errors);
    const QJsonObject info = run.json().object();
    // The info object must hold exactly fourteen entries; only some of them are checked by value.
    EXPECT_EQ(info.size(), 14);
    EXPECT_EQ(info["Valid MPEG"].toString(), "Yes");
    EXPECT_EQ(info["Bit rate"].toString(), "CBR 128 kbit/s");
    EXPECT_EQ(info["Sample rate"].toString(), "44100 hz");
    EXPECT_EQ(info["Total frames"].toString(), "3");
    EXPECT_EQ(info["Duration"].toString(), ".1 sec.");
    EXPECT_EQ(info["Original"].toString(), "Yes");

    // A file with no frame data is still read and reported as not valid MPEG; only a missing file
    // fails with status 1.
    ASSERT_TRUE(writeFile(path("text.mp3"), "no sound here"));
    run = runCli({"mp3", "info", path("text.mp3")});
    EXPECT_EQ(run.json()["Valid MPEG"].toString(), "No");
    run = runCli({"mp3", "info", path("gone.mp3")});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.errors.contains("The file does not exist: "));
}

TEST_F(CliMedia, Mp3RenamePrintsTheOutcome) {
    ASSERT_TRUE(writeFile(path("a.mp3"), "a"));
    ASSERT_TRUE(writeFile(path("b.mp3"), "b"));
    // The * stands for each old base name, so a.mp3 becomes a (live).mp3 and b.mp3 becomes b
    // (live).mp3, as the next call relies on.
    CliRun run = runCli({"mp3", "rename", "* (live)", path("a.mp3"), path("b.mp3")});
    EXPECT_EQ(run.out, "all files were renamed\n");
    // Both files asked to become Same: the first is renamed, the second would collide and keeps
    // its name, so the outcome line reports partial failure and the status is 1.
    run = runCli({"mp3", "rename", "Same", path("a (live).mp3"), path("b (live).mp3")});
    EXPECT_EQ(run.out, "some files count not be renamed\n");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files, QDir::Name),
              QStringList({"Same.mp3", "b (live).mp3"}));
}

TEST_F(CliMedia, RenameListAndApplyWithRefusals) {
    for (const char* name : {"img_01.jpg", "IMG_02.jpg", "notes.txt"})
        ASSERT_TRUE(writeFile(path(name), name));
    // The mask matches img_01.jpg and IMG_02.jpg despite their different case and leaves notes.txt
    // out.
    CliRun run = runCli({"rename", "list", m_dir.path(), "--mask", "*.jpg"});
    ASSERT_EQ(run.exitCode, 0) << qPrintable(run.errors);
    EXPECT_EQ(run.json().array(), QJsonArray({"img_01.jpg", "IMG_02.jpg"}));

    // Renaming img_01.jpg to IMG_02.jpg would land on an existing file, so that row is refused
    // with its reason, the renamed list stays empty and the status is 1.
    run = runCli({"rename", "apply", m_dir.path(), "--replace", "img_01", "--by", "IMG_02",
                  "--mask", "*.jpg"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.json()["renamed"].toArray(), QJsonArray());
    const QJsonArray refused = run.json()["refused"].toArray();
    ASSERT_EQ(refused.size(), 1);
    EXPECT_EQ(refused[0].toArray(),
              QJsonArray({"img_01.jpg", "IMG_02.jpg", "the new name already exists"}));
    EXPECT_TRUE(run.errors.contains("Nothing was renamed: row 0")) << qPrintable(run.errors);

    // With --case the search is case sensitive, so of the jpg files only IMG_02.jpg contains IMG;
    // img_01.jpg keeps its name.
    run =
        runCli({"rename", "apply", m_dir.path(), "--replace", "IMG", "--by", "Holiday", "--case"});
    ASSERT_EQ(run.exitCode, 0) << qPrintable(run.errors);
    EXPECT_EQ(run.json()["renamed"].toArray(),
              QJsonArray({QJsonArray({"IMG_02.jpg", "Holiday_02.jpg"})}));
    // Each file's content is its original name, so this shows the file was moved rather than
    // written anew.
    EXPECT_EQ(fileBytes(path("Holiday_02.jpg")), "IMG_02.jpg");
    // --replace without --by is a usage error.
    EXPECT_EQ(runCli({"rename", "apply", m_dir.path(), "--replace", "x"}).exitCode, 2);
}

TEST_F(CliMedia, ThumbsMakePrintsWrittenPathsAndRefusesToReplaceASource) {
    QImage image(60, 40, QImage::Format_RGB32);
    image.fill(Qt::red);
    ASSERT_TRUE(image.save(path("photo.jpg"), "JPEG"));
    ASSERT_TRUE(QDir(m_dir.path()).mkdir("out"));
    // The printed array lists each written path, and the written thumbnail must measure exactly
    // the asked width and height.
    CliRun run = runCli({"thumbs", "make", "--width", "30", "--height", "20", "--fill", "#000000",
                         "--prefix", "s_", "--out", path("out"), path("photo.jpg")});
    ASSERT_EQ(run.exitCode, 0) << qPrintable(run.errors);
    EXPECT_EQ(run.json().array(), QJsonArray({QDir(path("out")).filePath("s_photo.jpg")}));
    EXPECT_EQ(QImage(path("out/s_photo.jpg")).size(), QSize(30, 20));

    const QByteArray before = fileBytes(path("photo.jpg"));
    // With an empty prefix and no --out the thumbnail would take the source's own path, so it is
    // refused: status 1, an empty list, and the picture's bytes unchanged.
    run = runCli(
        {"thumbs", "make", "--width", "30", "--height", "20", "--prefix", "", path("photo.jpg")});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.json().array(), QJsonArray());
    EXPECT_TRUE(run.errors.contains("would replace the picture itself")) << qPrintable(run.errors);
    EXPECT_EQ(fileBytes(path("photo.jpg")), before);
    // A zero width is a usage error.
    EXPECT_EQ(
        runCli({"thumbs", "make", "--width", "0", "--height", "20", path("photo.jpg")}).exitCode,
        2);
}

} // namespace
