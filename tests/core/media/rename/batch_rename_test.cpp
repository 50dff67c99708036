/*
 * Checks batch renaming in one folder. listFolder lists the entries a mask matches, replaceInName
 * builds new names, and BatchRenamer::apply renames a table of rows and keeps the step for undo.
 * apply refuses the whole table, touching nothing, at the first row whose new name is duplicate,
 * existing, empty or not a file name. Once renaming starts, it stops at the first failure and
 * keeps what it has done. Tests compare the full listing and contents.
 */
#include "media/rename/batch_renamer.h"
#include "media/rename/folder_listing.h"
#include "media/rename/name_replace.h"
#include "storage/date_format.h"
#include "support/test_files.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace norvane::media;
using norvane::test::fileBytes;

namespace {

class RenameFolder : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* name : {"img_01.jpg", "IMG_02.JPG", "notes.txt", ".hidden.jpg"})
            ASSERT_TRUE(norvane::test::writeFile(path(name), QByteArray("bytes of ") + name));
        ASSERT_TRUE(QDir(m_dir.path()).mkdir("Photos"));
        // The link names notes.txt relatively, and ::symlink returns 0 on success.
        ASSERT_EQ(::symlink("notes.txt", QFile::encodeName(path("link.txt")).constData()), 0);
    }
    QString path(const QString& name) const { return m_dir.filePath(name); }
    // Hidden and system entries are listed too, so comparisons cover everything in the folder.
    QStringList names() const {
        return QDir(m_dir.path())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System,
                       QDir::Name);
    }
    static QStringList listed(const QVector<ListedEntry>& entries) {
        QStringList out;
        for (const ListedEntry& e : entries)
            out.append(e.name);
        return out;
    }
    // The rename table after "Make New Names".
    QVector<RenameRow> rowsFor(const QString& mask, const QString& search, const QString& by,
                               bool caseSensitive) const {
        QVector<RenameRow> rows;
        for (const ListedEntry& e : listFolder(m_dir.path(), mask))
            rows.append({e.name, replaceInName(e.name, search, by, caseSensitive)});
        // The trailing empty row must be skipped, since apply ignores rows whose old name is
        // empty.
        rows.append(RenameRow{}); // the table's trailing empty row
        return rows;
    }

    QTemporaryDir m_dir;
};

TEST_F(RenameFolder, ListingFollowsTheMaskAndLeavesLinksOut) {
    // Masks match regardless of case, so img* takes IMG_02.JPG. "*.*" also takes the dotless
    // folder Photos, hidden files are included, and link.txt never appears. An empty mask lists
    // nothing.
    const std::pair<const char*, QStringList> rows[] = {
        {"*.*", {".hidden.jpg", "img_01.jpg", "IMG_02.JPG", "notes.txt", "Photos"}},
        {"*.jpg", {".hidden.jpg", "img_01.jpg", "IMG_02.JPG"}},
        {"img*", {"img_01.jpg", "IMG_02.JPG"}},
        {"*.png", {}},
        {"", {}}};
    for (const auto& [mask, expected] : rows)
        EXPECT_EQ(listed(listFolder(m_dir.path(), mask)), expected) << mask;
    // rowsText puts two blanks between the count and "Files".
    EXPECT_EQ(rowsText(5), "5  Files");
}

TEST_F(RenameFolder, ListingDateIsTheShortDateText) {
    const QVector<ListedEntry> entries = listFolder(m_dir.path(), "notes.txt");
    ASSERT_EQ(entries.size(), 1);
    EXPECT_EQ(entries[0].dateText(),
              norvane::storage::shortDateText(QFileInfo(path("notes.txt")).lastModified().date()));
}

// Without the case switch, "IMG" matches "img". Every occurrence is replaced. An empty search
// leaves the name unchanged, while replacing the whole name leaves it empty.
TEST(RenameReplace, CaseSwitchDecidesWhetherImgMatchesIMG) {
    const std::tuple<const char*, const char*, const char*, bool, const char*> rows[] = {
        {"img_01.jpg", "IMG", "Holiday", false, "Holiday_01.jpg"},
        {"img_01.jpg", "IMG", "Holiday", true, "img_01.jpg"},
        {"a_a_a.txt", "a_", "b-", true, "b-b-a.txt"},
        {"name.txt", "", "x", false, "name.txt"},
        {"name.txt", "name.txt", "", false, ""}};
    for (const auto& [name, search, by, caseSensitive, expected] : rows)
        EXPECT_EQ(replaceInName(name, search, by, caseSensitive), expected) << name;
}

TEST_F(RenameFolder, RenamesEveryRowAndUndoTakesThemBack) {
    BatchRenamer renamer;
    const RenameOutcome done =
        renamer.apply(m_dir.path(), rowsFor("img*", "IMG", "Holiday", false));
    EXPECT_TRUE(done.ok()) << qPrintable(done.message);
    EXPECT_EQ(done.renamed.size(), 2);
    EXPECT_EQ(fileBytes(path("Holiday_01.jpg")), "bytes of img_01.jpg");
    EXPECT_EQ(fileBytes(path("Holiday_02.JPG")), "bytes of IMG_02.JPG");
    ASSERT_TRUE(renamer.canUndo());

    const RenameOutcome undone = renamer.undo();
    EXPECT_TRUE(undone.ok()) << qPrintable(undone.message);
    EXPECT_EQ(fileBytes(path("img_01.jpg")), "bytes of img_01.jpg");
    EXPECT_EQ(fileBytes(path("IMG_02.JPG")), "bytes of IMG_02.JPG");
    // Undo uses up the step, so canUndo turns false.
    EXPECT_FALSE(renamer.canUndo());
}

struct RefusalCase {
    const char* name;
    QVector<RenameRow> rows;
    int refusedRow;
    const char* reason;
};

class RenameRefusals : public RenameFolder, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(RenameRefusals, WholePlanRefusedBeforeAnythingIsRenamed) {
    const RefusalCase& c = GetParam();
    const QStringList before = names();
    BatchRenamer renamer;
    const RenameOutcome outcome = renamer.apply(m_dir.path(), c.rows);
    // Each refusal names the first bad row and its reason, and leaves names and contents exactly
    // as before.
    ASSERT_FALSE(outcome.refused.isEmpty());
    EXPECT_EQ(outcome.refused.first().row, c.refusedRow);
    EXPECT_EQ(outcome.refused.first().reason, c.reason);
    EXPECT_TRUE(outcome.message.startsWith(
        QStringLiteral("Nothing was renamed: row %1 ").arg(c.refusedRow)))
        << qPrintable(outcome.message);
    EXPECT_TRUE(outcome.renamed.isEmpty());
    EXPECT_EQ(names(), before);
    EXPECT_EQ(fileBytes(path("notes.txt")), "bytes of notes.txt");
}

// "Go Rename !" before "Make New Names" has each row's date as its new name.
QVector<RenameRow> dateRows() {
    // Both rows get today's date, so row 1 clashes with row 0.
    const QString date = norvane::storage::shortDateText(QDate::currentDate());
    return {{"img_01.jpg", date}, {"IMG_02.JPG", date}};
}

// A duplicate is blamed on the later row, and the reason names the earlier one. notes.txt stays in
// place, so its name is taken. link.txt counts as existing even though it is a link.
INSTANTIATE_TEST_SUITE_P(
    Rows, RenameRefusals,
    ::testing::Values(
        RefusalCase{"two_rows_one_name",
                    {{"img_01.jpg", "a.jpg"}, {"IMG_02.JPG", "b.jpg"}, {"notes.txt", "a.jpg"}},
                    2,
                    "row 0 gets the same new name"},
        RefusalCase{"name_exists_on_disc",
                    {{"img_01.jpg", "new.jpg"}, {"IMG_02.JPG", "notes.txt"}},
                    1,
                    "the new name already exists"},
        RefusalCase{"dangling_link_counts_as_existing",
                    {{"img_01.jpg", "link.txt"}},
                    0,
                    "the new name already exists"},
        RefusalCase{
            "empty_name", {{"img_01.jpg", "x.jpg"}, {"notes.txt", ""}}, 1, "the new name is empty"},
        RefusalCase{"slash", {{"img_01.jpg", "Photos/img.jpg"}}, 0, "the new name holds \"/\""},
        RefusalCase{"dot_dot", {{"img_01.jpg", ".."}}, 0, "the new name is not a file name"},
        RefusalCase{"dates_before_new_names", dateRows(), 1, "row 0 gets the same new name"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RenameFolder, StopsAtTheFirstFailureAndKeepsWhatWasDone) {
    const QVector<RenameRow> rows = {
        {"img_01.jpg", "one.jpg"}, {"gone.jpg", "two.jpg"}, {"notes.txt", "three.txt"}};
    BatchRenamer renamer;
    const RenameOutcome outcome = renamer.apply(m_dir.path(), rows);
    // gone.jpg is missing, so row 1 fails after row 0 is done. Row 2 is never tried, and undo
    // restores the one rename that was made.
    EXPECT_EQ(outcome.message, "could not rename " + path("gone.jpg"));
    ASSERT_EQ(outcome.renamed.size(), 1);
    EXPECT_TRUE(QFile::exists(path("one.jpg")));
    EXPECT_TRUE(QFile::exists(path("notes.txt")));
    EXPECT_TRUE(renamer.undo().ok());
    EXPECT_TRUE(QFile::exists(path("img_01.jpg")));
}

TEST_F(RenameFolder, UnchangedRowsAndFoldersAreFine) {
    BatchRenamer renamer;
    // An unchanged name is not counted, a folder is renamed like a file, and an empty old name is
    // ignored, so only Photos counts.
    const RenameOutcome outcome = renamer.apply(
        m_dir.path(), {{"notes.txt", "notes.txt"}, {"Photos", "Pictures"}, {"", "ignored"}});
    EXPECT_TRUE(outcome.ok()) << qPrintable(outcome.message);
    EXPECT_EQ(outcome.renamed.size(), 1);
    EXPECT_TRUE(QFileInfo(path("Pictures")).isDir());
}

TEST_F(RenameFolder, UndoNeverReplacesAFileThatTookTheOldName) {
    BatchRenamer renamer;
    ASSERT_TRUE(renamer.apply(m_dir.path(), {{"notes.txt", "renamed.txt"}}).ok());
    // A new file at the old name blocks undo. Both files keep their contents, and the step stays
    // for another try.
    ASSERT_TRUE(norvane::test::writeFile(path("notes.txt"), "a new file"));
    const RenameOutcome undone = renamer.undo();
    EXPECT_EQ(undone.message, "could not rename " + path("renamed.txt"));
    EXPECT_EQ(fileBytes(path("notes.txt")), "a new file");
    EXPECT_EQ(fileBytes(path("renamed.txt")), "bytes of notes.txt");
    EXPECT_TRUE(renamer.canUndo()) << "the step stays for another try";
}

} // namespace
