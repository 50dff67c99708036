/*
 * Checks that the diary book keeps its entries in a comma-text file and gives them back unchanged.
 * Row 0 of its table holds the caption and entries start at row 1. Every add, edit and delete
 * writes the file at once, which the tests prove by reading the file with a fresh diary. Also
 * covered: the English date text, refusal of edits outside the entries, clearing in memory only,
 * and HTML escaping of dates and notes.
 */
#include "records/diary/diary_book.h"
#include "storage/file_text.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

using norvane::records::DiaryBook;
using norvane::records::DiaryEntry;

namespace {

// A failed read is ignored and leaves an empty array, which the later comparisons then catch.
QByteArray fileBytes(const QString& path) {
    QByteArray bytes;
    norvane::storage::readFileBytes(path, bytes);
    return bytes;
}

// A diary on a file of its own, and the same file read by a fresh diary as at the next start.
class DiaryBookTest : public testing::Test {
protected:
    // Each call loads the file anew, so a call made after further edits sees those edits.
    std::unique_ptr<DiaryBook> restarted() const {
        auto again = std::make_unique<DiaryBook>(path);
        EXPECT_TRUE(again->load(path).ok);
        return again;
    }
    QStringList dates(const DiaryBook& diary) const {
        QStringList out;
        // Starts at 1 to skip the caption row.
        for (int r = 1; r < diary.table().rowCount(); ++r)
            out.append(diary.entry(r).date);
        return out;
    }

    QTemporaryDir dir;
    QString path = dir.filePath("Diary.csv");
    DiaryBook diary{path};
};

TEST(DiaryDateText, WritesWeekdayMonthDayAndYearInEnglish) {
    // The day has no zero padding: 1 January 2027 gives "1", not "01".
    EXPECT_EQ(DiaryBook::dateText(QDate(2026, 12, 13)), "Sunday, December, 13, 2026");
    EXPECT_EQ(DiaryBook::dateText(QDate(2024, 2, 29)), "Thursday, February, 29, 2024");
    EXPECT_EQ(DiaryBook::dateText(QDate(2027, 1, 1)), "Friday, January, 1, 2027");
}

TEST_F(DiaryBookTest, NewDiaryShowsOnlyTheDateColumn) {
    EXPECT_EQ(diary.table().cell(0, 0), "Date Created:");
    EXPECT_EQ(diary.table().columnWidth(DiaryBook::DateColumn), 200);
    // Width 0 keeps the note column hidden, so only the dates show.
    EXPECT_EQ(diary.table().columnWidth(DiaryBook::NoteColumn), 0);
}

// Notes that the comma text has to quote: commas, quotes, blanks, empty and several lines.
TEST_F(DiaryBookTest, NotesComeBackUnchangedThroughRestarts) {
    const QVector<DiaryEntry> entries = {
        {"Monday, March, 2, 2026", {"Bought milk, eggs, and \"good\" bread"}},
        {"Tuesday, March, 3, 2026", {"first line", "", "  indented, with comma", "\"quoted\""}},
        {"Tuesday, March, 3, 2026", {"same day twice, kept twice"}},
        {"Wednesday, March, 4, 2026", {}},
        {"Thursday, March, 5, 2026", {"trailing blank line", ""}},
        {"Friday, March, 6, 2026", {"Ünïcödé — 日記"}},
    };
    for (const DiaryEntry& e : entries)
        ASSERT_TRUE(diary.addEntry(e).ok());

    const auto again = restarted();
    // One row per entry plus the caption row. The second entry on the same date is kept as an
    // entry of its own.
    ASSERT_EQ(again->table().rowCount(), entries.size() + 1);
    for (int i = 0; i < entries.size(); ++i) {
        EXPECT_EQ(again->entry(i + 1).date, entries[i].date) << i;
        EXPECT_EQ(again->entry(i + 1).lines, entries[i].lines) << i;
    }
    EXPECT_EQ(again->table().columnWidth(DiaryBook::NoteColumn), 0);
}

TEST_F(DiaryBookTest, EditAndDeleteSaveAtOnceAndKeepTheOrder) {
    for (const char* day : {"A", "B", "C"})
        ASSERT_TRUE(diary.addEntry({day, {QString("note ") + day}}).ok());

    // Rows count from 1, so row 2 is "B". Its place and the order of the other entries stay as
    // they were.
    ASSERT_TRUE(diary.editEntry(2, {"B2", {"changed, \"twice\"", "second"}}).ok());
    EXPECT_EQ(dates(*restarted()), QStringList({"A", "B2", "C"}));
    EXPECT_EQ(restarted()->entry(2).lines, QStringList({"changed, \"twice\"", "second"}));

    ASSERT_TRUE(diary.deleteEntry(1).ok());
    EXPECT_EQ(dates(*restarted()), QStringList({"B2", "C"}));
    // After row 1 is deleted, "B2" is row 1 and "C" is row 2. Deleting row 2 and then row 1
    // removes both and leaves only the caption row.
    ASSERT_TRUE(diary.deleteEntry(2).ok());
    ASSERT_TRUE(diary.deleteEntry(1).ok());
    EXPECT_EQ(restarted()->table().rowCount(), 1);

    // Adding to an emptied diary starts a fresh first row.
    ASSERT_TRUE(diary.addEntry({"D", {"again"}}).ok());
    EXPECT_EQ(dates(*restarted()), QStringList({"D"}));
}

TEST_F(DiaryBookTest, TheCaptionRowIsNeverAnEntry) {
    ASSERT_TRUE(diary.addEntry({"A", {"a"}}).ok());
    // Row 0 is the caption and row 5 lies past the single entry. Both edits fail and leave the
    // file unchanged.
    EXPECT_FALSE(diary.editEntry(0, {"over the caption", {}}).ok());
    EXPECT_FALSE(diary.editEntry(5, {"past the end", {}}).ok());
    EXPECT_EQ(diary.table().cell(0, 0), "Date Created:");
    // Reading outside the entries gives an empty entry instead of failing.
    EXPECT_TRUE(diary.entry(0).date.isEmpty());
    EXPECT_TRUE(diary.entry(9).lines.isEmpty());
    EXPECT_EQ(dates(*restarted()), QStringList({"A"}));
}

TEST_F(DiaryBookTest, ClearAllEmptiesTheRowsInMemoryOnly) {
    ASSERT_TRUE(diary.addEntry({"A", {"a"}}).ok());
    ASSERT_TRUE(diary.addEntry({"B", {"b"}}).ok());
    const QByteArray saved = fileBytes(path);

    diary.clearAll();
    // clearAll leaves one blank entry row, unlike deleting every entry, which leaves none.
    EXPECT_EQ(dates(diary), QStringList({""}));
    EXPECT_EQ(diary.table().cell(0, 0), "Date Created:");
    // The file still holds A and B, because clearing is not saved.
    EXPECT_EQ(fileBytes(path), saved);

    // The next add fills the emptied first row.
    ASSERT_TRUE(diary.addEntry({"C", {"c"}}).ok());
    EXPECT_EQ(diary.entry(1).date, "C");
}

TEST_F(DiaryBookTest, HtmlExportEscapesTheNotes) {
    ASSERT_TRUE(
        diary.addEntry({"<b>day</b> & night", {"1 < 2", "\"tags\" <script>x</script>"}}).ok());
    const QString html = dir.filePath("Diary.html");
    const auto out = diary.exportHtml(html);
    ASSERT_TRUE(out.ok());
    EXPECT_EQ(out.confirmation, "Confirmation, You have saved your file as HTML");
    const QString text = QString::fromUtf8(fileBytes(html));
    // <, > and & come out as entities, in the date as well as in the note lines.
    EXPECT_TRUE(text.contains("&lt;b&gt;day&lt;/b&gt; &amp; night")) << text.toStdString();
    EXPECT_TRUE(text.contains("Date Created:"));
    EXPECT_FALSE(text.contains("<script>"));
    EXPECT_FALSE(text.contains("<b>day"));
}

} // namespace
