/*
 * Drives the MP3 player page through its widgets, named menu actions and a temporary music folder,
 * then checks what the page shows and what ends up on disc. Each test starts from init, which sets
 * up a harness with music and xdg folders and builds a new page; cleanup removes the message log
 * and the folder hook again. Fixtures are raw bytes: filler audio with an optional ID3v1 tag
 * appended, and saves are checked by reading the file back with media::Id3v1File. The helpers list
 * the folder and wait for the model to fill, select a file by path, and read edits or fire actions
 * by object name.
 */
#include "core/media/mp3/mp3_test_audio.h"
#include "gui/media/mp3/mp3_file_list.h"
#include "gui/media/mp3/mp3_player_page.h"
#include "gui/widgets/file_dialogs.h"
#include "media/mp3/id3v1_file.h"
#include "support/page_harness.h"

#include <QComboBox>
#include <QCryptographicHash>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLabel>
#include <QMediaPlayer>
#include <QMenu>
#include <QPushButton>
#include <QtTest>

using namespace norvane;
using media::Id3v1Tag;

namespace {

// Bytes standing in for audio where only the tag matters.
const QByteArray kAudio = QByteArray(3000, '\x55') + QByteArray("end of audio");

// Appends the tag's bytes when a tag is given and otherwise returns the audio alone. The same call
// writes a fixture and builds the exact bytes a file must still hold after a refused save.
QByteArray taggedBytes(const QByteArray& audio, const Id3v1Tag* tag) {
    return tag ? audio + tag->toBytes() : audio;
}

// Fixes every text field so that tests vary only track and genre. In the data rows below, track 0
// reads back as version "1.0" and any other track reads back as "1.1".
Id3v1Tag sampleTag(int track, int genre) {
    Id3v1Tag tag;
    tag.title = QStringLiteral("Song");
    tag.artist = QStringLiteral("Band");
    tag.album = QStringLiteral("Album");
    tag.year = QStringLiteral("1999");
    tag.comment = QStringLiteral("nice");
    tag.track = track;
    tag.genre = genre;
    return tag;
}

} // namespace

class Mp3PlayerPageTest : public QObject, public test::PageHarness {
    Q_OBJECT
private:
    // Parented to m_main when init creates it.
    gui::Mp3PlayerPage* m_page = nullptr;
    // Absolute path of the harness's music folder, with no trailing slash, so file paths are built
    // as m_music + "/" + name.
    QString m_music;

    QWidget* searchRoot() const override { return m_page; }

    // qFatal ends the whole run if the file cannot be written, because every later check would
    // then run against a missing file.
    QString writeMp3(const QString& name, const QByteArray& bytes) {
        const QString path = m_music + QLatin1Char('/') + name;
        if (!test::writeFile(path, bytes))
            qFatal("cannot write %s", qPrintable(path));
        return path;
    }
    // The main list is "FileList". The search result list, "FileList1", goes through the same
    // helpers when its name is passed.
    gui::Mp3FileList* list(const char* name = "FileList") { return find<gui::Mp3FileList>(name); }
    // Lists the folder and waits until the model has every file.
    void showMusic(int expectedRows, const char* name = "FileList") {
        m_page->showFolder(m_music);
        auto* l = list(name);
        // QFileSystemModel fills its rows in the background, so the count is polled for up to
        // 20000 ms. Rows are counted under the list's root index, which is the folder itself, not
        // under the model's top level.
        QTRY_COMPARE_WITH_TIMEOUT(l->model()->rowCount(l->rootIndex()), expectedRows, 20000);
    }
    void select(const QString& path, const char* name = "FileList") {
        auto* l = list(name);
        // The list's model is a QFileSystemModel, so index(path) finds the row for an absolute
        // file path.
        auto* model = qobject_cast<QFileSystemModel*>(l->model());
        QVERIFY(model);
        l->setCurrentIndex(model->index(path));
        // Confirms that the page took the selection; the tag and stream fields are checked only
        // after this.
        QCOMPARE(l->currentPath(), path);
    }
    QString text(const char* name) const { return find<QLineEdit>(name)->text(); }
    void trigger(const char* action) { find<QAction>(action)->trigger(); }

private Q_SLOTS:
    // Asks the harness for music and xdg folders inside the test's temporary folder.
    void init() {
        startHarness({"music", "xdg"});
        // Files moved to the trash land in the test's own folder, not the user's.
        qputenv("XDG_DATA_HOME", m_dir->filePath("xdg").toUtf8());
        test::MessageLog::install();
        m_music = m_dir->filePath("music");
        m_page = new gui::Mp3PlayerPage(*m_shell, m_main.get());
    }
    void cleanup() {
        test::MessageLog::uninstall();
        // Clears the folder dialog hook that searchListsTheChosenFolder sets, so it cannot answer
        // a dialog in the next test.
        gui::setDirectoryHookForTests({});
        stopHarness();
    }

    void startsWithListsGridAndPanels() {
        auto* genres = find<QComboBox>("ComboBox3");
        // There are 149 entries: a blank first entry, then the genre names. Entry n therefore
        // shows genre n - 1, so genre 0, Blues, sits at entry 1.
        QCOMPARE(genres->count(), 149);
        QCOMPARE(genres->itemText(0), QString());
        QCOMPARE(genres->itemText(1), QStringLiteral("Blues"));
        QVERIFY(!genres->isEditable());
        // The first drive list entry is the user's home folder.
        QCOMPARE(find<QComboBox>("DriveList")->itemText(0), QDir::homePath());
        QCOMPARE(find<QLabel>("txtFolder")->text(), QStringLiteral("MP3 Folder"));
        // Edit38 stays hidden, yet it holds the selected file's path, which later tests read.
        QVERIFY(find<QLineEdit>("Edit38")->isHidden());
        // The grid's first row holds the two headings, and "Title" and "Image Cover" are field
        // labels. Later tests read the selected file's title from cell (1, 1) and its genre from
        // cell (1, 6).
        auto& grid = m_page->overview();
        QCOMPARE(grid.rowCells(0), (QStringList{"MP3 Title:", "MP3 Tag  Information:"}));
        QCOMPARE(grid.columnWidth(1), 700);
        QCOMPARE(grid.cell(0, 1), QStringLiteral("Title"));
        QCOMPARE(grid.cell(0, 7), QStringLiteral("Image Cover"));
        // The page fills these stream fields from the file, and the user cannot edit them.
        for (const char* field :
             {"ValidMPEGText", "FileSizeText", "MPEGTypeText", "BitRateText", "SampleRateText",
              "ChannelModeText", "DurationText", "FirstFrameAtText", "TotalFramesText",
              "CRCProtectionText", "CopyrightText", "OriginalText", "EmphasisText", "EncoderText"})
            QVERIFY2(find<QLineEdit>(field)->isReadOnly(), field);
        // These are the actions that later tests fire through trigger(), so each one must be found
        // by its object name under the popup menu.
        const QStringList items{"ChangMP3Tag1", "ChangMP3FileName1", "ClearMP3List1",
                                "PlayTag2",     "StopPlay1",         "RemoveDeleteMP3File1"};
        for (const QString& item : items)
            QVERIFY2(find<QMenu>("AdvPopupMenu_MP3")->findChild<QAction*>(item), qPrintable(item));
    }

    // The list is a model over the folder: a large folder lists whole, and only ".mp3" files.
    void listsOnlyMp3Files() {
        // Writes 20000 empty files, t00000 to t19999: the number is padded with zeros to five
        // digits, which is why t00000 exists for the final check.
        for (int i = 0; i < 20000; ++i)
            writeMp3(QStringLiteral("t%1.mp3").arg(i, 5, 10, QLatin1Char('0')), {});
        // The filter ignores the case of the extension: upper.MP3 is listed and notes.txt is not,
        // which gives 20000 + 1 rows.
        writeMp3("upper.MP3", {});
        writeMp3("notes.txt", "x");
        showMusic(20001);
        QCOMPARE(list()->paths().size(), 20001);
        // Clearing empties only the view, and the files stay on disc.
        trigger("ClearMP3List1");
        QVERIFY(list()->isCleared());
        QCOMPARE(list()->model()->rowCount(), 0);
        QVERIFY(QFileInfo::exists(m_music + "/t00000.mp3"));
    }

    void selectingShowsTheTag_data() {
        QTest::addColumn<int>("track");
        QTest::addColumn<int>("genre");
        QTest::addColumn<QString>("version");
        QTest::addColumn<int>("genreEntry");
        QTest::addColumn<QString>("genreName");
        // The genre entry is the genre number plus one because of the blank first entry. Genre 255
        // selects no entry (-1) and leaves the grid's genre cell empty.
        QTest::newRow("1.0, Blues") << 0 << 0 << "1.0" << 1 << "Blues";
        QTest::newRow("1.1, track 7, Rock") << 7 << 17 << "1.1" << 18 << "Rock";
        QTest::newRow("no genre") << 3 << 255 << "1.1" << -1 << "";
    }
    void selectingShowsTheTag() {
        QFETCH(int, track);
        QFETCH(int, genre);
        QFETCH(QString, version);
        QFETCH(int, genreEntry);
        QFETCH(QString, genreName);
        const Id3v1Tag tag = sampleTag(track, genre);
        const QString path = writeMp3("song.mp3", taggedBytes(kAudio, &tag));
        showMusic(1);
        select(path);
        // Edit38 shows the selected path even while it is hidden.
        QCOMPARE(text("Edit38"), path);
        QCOMPARE(text("TagExistsValue"), QStringLiteral("Yes"));
        QCOMPARE(text("TagVersionValue"), version);
        QCOMPARE(text("TitleEdit"), QStringLiteral("Song"));
        QCOMPARE(text("ArtistEdit"), QStringLiteral("Band"));
        QCOMPARE(text("YearEdit"), QStringLiteral("1999"));
        QCOMPARE(text("TrackEdit"), QString::number(track));
        QCOMPARE(text("CommentEdit"), QStringLiteral("nice"));
        QCOMPARE(find<QComboBox>("ComboBox3")->currentIndex(), genreEntry);
        QCOMPARE(m_page->overview().cell(1, 1), QStringLiteral("Song"));
        QCOMPARE(m_page->overview().cell(1, 6), genreName);
    }

    void fileWithoutTagKeepsPreviousValues() {
        const Id3v1Tag tag = sampleTag(2, 5);
        const QString tagged = writeMp3("a.mp3", taggedBytes(kAudio, &tag));
        // Holds the same audio as a.mp3 but has no tag.
        const QString bare = writeMp3("b.mp3", kAudio);
        showMusic(2);
        select(tagged);
        select(bare);
        // Only the path changes. The edits still show a.mp3's title and track, because a file with
        // no tag does not clear them.
        QCOMPARE(text("Edit38"), bare);
        QCOMPARE(text("TitleEdit"), QStringLiteral("Song"));
        QCOMPARE(text("TrackEdit"), QStringLiteral("2"));
    }

    // Saving asks first, writes what the edits say and never touches the audio bytes.
    void savingWritesTheTag_data() {
        QTest::addColumn<bool>("hadTag");
        QTest::addColumn<QString>("trackText");
        QTest::addColumn<int>("genreEntry");
        QTest::addColumn<bool>("answerYes");
        QTest::addColumn<int>("track");
        QTest::addColumn<int>("genre");
        // Track text becomes a number: "abc" and "0" both give track 0, which saves as version
        // 1.0. Entry 0, the blank genre, saves as 255, and entry 18 saves genre 17.
        QTest::newRow("append, track and genre") << false << "9" << 18 << true << 9 << 17;
        QTest::newRow("replace, empty genre") << true << "4" << 0 << true << 4 << 255;
        QTest::newRow("track abc: version 1.0") << true << "abc" << 1 << true << 0 << 0;
        QTest::newRow("track 0: version 1.0") << false << "0" << 1 << true << 0 << 0;
        // With the answer "no", the file keeps its old tag of track 2 and genre 5. The expected
        // track and genre columns go unused because the test returns early.
        QTest::newRow("answered no") << true << "9" << 18 << false << 2 << 5;
    }
    void savingWritesTheTag() {
        QFETCH(bool, hadTag);
        QFETCH(QString, trackText);
        QFETCH(int, genreEntry);
        QFETCH(bool, answerYes);
        QFETCH(int, track);
        QFETCH(int, genre);
        // Installs the log again so that it answers the save question with answerYes.
        test::MessageLog::install(answerYes);
        const Id3v1Tag old = sampleTag(2, 5);
        const QString path = writeMp3("song.mp3", taggedBytes(kAudio, hadTag ? &old : nullptr));
        showMusic(1);
        select(path);
        // This title is 32 characters long. An ID3v1 title holds 30, so the saved title is "A
        // title longer than thirty cha".
        find<QLineEdit>("TitleEdit")->setText(QStringLiteral("A title longer than thirty chars"));
        find<QLineEdit>("TrackEdit")->setText(trackText);
        find<QComboBox>("ComboBox3")->setCurrentIndex(genreEntry);
        // MP3_Delete acts as the save button on this page: the test expects the save question, not
        // a delete.
        find<QPushButton>("MP3_Delete")->click();
        QCOMPARE(messages().size(), 1);
        QVERIFY(messages()[0].contains("Do you want to Save this Tag Change on your MP3."));
        const QByteArray bytes = test::fileBytes(path);
        // Whatever the answer, the first kAudio.size() bytes are still the audio.
        QCOMPARE(bytes.left(kAudio.size()), kAudio);
        const auto read = media::Id3v1File::read(path);
        if (!answerYes) {
            // After "no", the file matches what was written byte for byte, with or without a tag.
            QCOMPARE(bytes, taggedBytes(kAudio, hadTag ? &old : nullptr));
            return;
        }
        // Appending a tag and replacing one both end at the audio plus exactly one tag, so an old
        // tag is overwritten in place and never stacked.
        QCOMPARE(bytes.size(), kAudio.size() + Id3v1Tag::kSize);
        QVERIFY(read.hasTag);
        QCOMPARE(read.tag.title, QStringLiteral("A title longer than thirty cha"));
        QCOMPARE(read.tag.track, track);
        QCOMPARE(read.tag.genre, genre);
        // TitleEdit is refreshed from the file after the save, so it shows the truncated
        // 30-character title.
        QCOMPARE(text("TitleEdit"), read.tag.title); // read back after saving
    }

    // The menu save takes title and year from the overview grid, not from the edits. The comment
    // typed into CommentEdit is not saved, and the file keeps "nice".
    void menuSaveTakesTitlesFromTheGrid() {
        const Id3v1Tag old = sampleTag(0, 1);
        const QString path = writeMp3("song.mp3", taggedBytes(kAudio, &old));
        showMusic(1);
        select(path);
        m_page->overview().setCell(1, 1, QStringLiteral("Grid title"));
        m_page->overview().setCell(1, 4, QStringLiteral("2024"));
        find<QLineEdit>("CommentEdit")->setText(QStringLiteral("typed, not saved"));
        trigger("ChangMP3Tag1");
        const auto read = media::Id3v1File::read(path);
        QCOMPARE(read.tag.title, QStringLiteral("Grid title"));
        QCOMPARE(read.tag.year, QStringLiteral("2024"));
        QCOMPARE(read.tag.artist, QStringLiteral("Band"));
        QCOMPARE(read.tag.comment, QStringLiteral("nice"));
        // TitleEdit follows the saved grid title once the save is done.
        QCOMPARE(text("TitleEdit"), QStringLiteral("Grid title"));
    }

    void renamesByPattern_data() {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QStringList>("after");
        QTest::addColumn<QString>("message");
        // A star stands for each file's own base name, so "* (live)" turns Song.mp3 into "Song
        // (live).mp3".
        QTest::newRow("star keeps each name")
            << "* (live)" << QStringList{"Other (live).mp3", "Song (live).mp3"}
            << "all files were renamed";
        // Without a star every file would get the same name, so only Other.mp3 becomes same.mp3
        // and Song.mp3 keeps its name. The name sort respects case, which puts "Song.mp3" before
        // "same.mp3".
        QTest::newRow("no star: only the first, nothing lost")
            << "same" << QStringList{"Song.mp3", "same.mp3"} << "some files count not be renamed";
    }
    void renamesByPattern() {
        QFETCH(QString, pattern);
        QFETCH(QStringList, after);
        QFETCH(QString, message);
        writeMp3("Other.mp3", "other");
        writeMp3("Song.mp3", "song");
        showMusic(2);
        // ComboBox2 holds the rename pattern; a single click on a list item also writes that
        // item's path into it.
        find<QComboBox>("ComboBox2")->setEditText(pattern);
        find<QPushButton>("MP3_Change1")->click();
        QCOMPARE(QDir(m_music).entryList(QDir::Files, QDir::Name), after);
        QCOMPARE(messages().size(), 1);
        QVERIFY2(messages()[0].endsWith(message), qPrintable(messages()[0]));
        QByteArrayList contents;
        for (const QString& name : after)
            contents.append(test::fileBytes(m_music + "/" + name));
        // The contents are sorted, so whichever name each file ended under, the bytes of both
        // files must still exist. This shows that no rename overwrote the other file.
        std::sort(contents.begin(), contents.end());
        QCOMPARE(contents, (QByteArrayList{"other", "song"}));
    }

    void removeAsksThenMovesToTrash_data() {
        QTest::addColumn<bool>("answerYes");
        QTest::newRow("yes") << true;
        QTest::newRow("no") << false;
    }
    void removeAsksThenMovesToTrash() {
        QFETCH(bool, answerYes);
        test::MessageLog::install(answerYes);
        const QString path = writeMp3("gone.mp3", "keep me");
        showMusic(1);
        select(path);
        trigger("RemoveDeleteMP3File1");
        QCOMPARE(messages().size(), 1);
        // The question names the full path of the file being removed.
        QVERIFY(messages()[0].contains(path));
        QCOMPARE(QFileInfo::exists(path), !answerYes);
        // Because init sets XDG_DATA_HOME, the trash lives under xdg/Trash/files inside the test
        // folder.
        const QString trashed = m_dir->filePath("xdg/Trash/files/gone.mp3");
        QCOMPARE(QFileInfo::exists(trashed), answerYes);
        if (answerYes)
            QCOMPARE(test::fileBytes(trashed), QByteArray("keep me"));
    }

    // No sound device here: only the player's wiring is checked.
    void playbackWiring() {
        const QString path = writeMp3("song.mp3", kAudio);
        showMusic(1);
        select(path);
        // The window must be shown and exposed so that visualRect and the mouse events land on the
        // real item.
        m_main->resize(1200, 800);
        m_page->resize(1200, 800);
        m_main->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_main.get()));
        auto* l = list();
        const QRect item = l->visualRect(l->currentIndex());
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, item.center());
        // A single click puts the file's path into ComboBox2.
        QCOMPARE(find<QComboBox>("ComboBox2")->currentText(), path);
        QTest::mouseDClick(l->viewport(), Qt::LeftButton, {}, item.center());
        QCOMPARE(m_page->player()->source(), QUrl::fromLocalFile(path));
        // Clearing the source first shows that PlayTag2 sets it again, rather than leaving an old
        // value in place.
        m_page->player()->setSource({});
        trigger("PlayTag2");
        QCOMPARE(m_page->player()->source(), QUrl::fromLocalFile(path));
        trigger("StopPlay1");
        // Stop leaves the player in the stopped state even though no sound could play.
        QCOMPARE(m_page->player()->playbackState(), QMediaPlayer::StoppedState);
    }

    void searchListsTheChosenFolder() {
        writeMp3("one.mp3", {});
        writeMp3("two.mp3", {});
        writeMp3("cover.jpg", {});
        const QString folder = m_music;
        // The hook answers only the dialog with this caption. Any other folder dialog gets an
        // empty string.
        gui::setDirectoryHookForTests([folder](const QString& caption, auto&&...) {
            return caption == "Choose a folder with mp3 files" ? folder : QString();
        });
        find<QPushButton>("AdvGlow_Search_MP3")->click();
        // The label shows the chosen folder with a trailing slash added.
        QCOMPARE(find<QLabel>("txtFolder")->text(), m_music + "/");
        auto* found = list("FileList1");
        // The results go to FileList1. cover.jpg is left out, so the list has two rows.
        QTRY_COMPARE(found->model()->rowCount(found->rootIndex()), 2);
        // A double click plays the file from this list too.
        m_main->resize(1200, 800);
        m_page->resize(1200, 800);
        m_main->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_main.get()));
        select(m_music + "/one.mp3", "FileList1");
        const QRect item = found->visualRect(found->currentIndex());
        QTest::mouseClick(found->viewport(), Qt::LeftButton, {}, item.center());
        QTest::mouseDClick(found->viewport(), Qt::LeftButton, {}, item.center());
        QCOMPARE(m_page->player()->source(), QUrl::fromLocalFile(m_music + "/one.mp3"));
    }

    void streamPanelDescribesTheFile() {
        // lame encodes a real MP3 file; when lame is missing, the test is skipped rather than
        // failed.
        if (!test::haveTool("lame"))
            QSKIP("lame is not installed");
        QTemporaryDir work;
        // Encodes one second of tone at a constant 128 kbit/s.
        const QByteArray mp3 = test::lameEncode(work.path(), test::toneWav(1.0), {"-b", "128"});
        QVERIFY(!mp3.isEmpty());
        const QString path = writeMp3("tone.mp3", mp3);
        // These 5000 'x' bytes carry an .mp3 name but hold no MPEG frames.
        const QString other = writeMp3("text.mp3", QByteArray(5000, 'x'));
        showMusic(2);
        select(path);
        QCOMPARE(text("ValidMPEGText"), QStringLiteral("Yes"));
        QCOMPARE(text("FileSizeText"), QStringLiteral("%1 bytes").arg(mp3.size()));
        QCOMPARE(text("MPEGTypeText"), QStringLiteral("MPEG 1 Layer III"));
        QCOMPARE(text("BitRateText"), QStringLiteral("CBR 128 kbit/s"));
        QCOMPARE(text("SampleRateText"), QStringLiteral("44100 hz"));
        QCOMPARE(text("EncoderText"), QStringLiteral("LAME"));
        select(other);
        QCOMPARE(text("ValidMPEGText"), QStringLiteral("No"));
        // Only the validity field changes. The bit rate from tone.mp3 stays, just as the tag edits
        // stay for a file with no tag.
        QCOMPARE(text("BitRateText"), QStringLiteral("CBR 128 kbit/s"));
    }
};

QTEST_MAIN(Mp3PlayerPageTest)
#include "mp3_player_page_test.moc"
