/*
 * Tests SearchEngine over sources registered in one fixture: RecordTableSearch over movie, contact
 * and vault tables, and a RecordListSearch whose records come from a collector callback. search()
 * returns one SearchGroup for each source that has hits, capped per source and ranked by title
 * prefix, then title substring, then body text. open() passes a hit to the callback registered
 * with its source, which records the hit's record number. Table sources read the live table at
 * each search, while the list source keeps what it collected until invalidate() is called.
 */
#include "search/record_list_search.h"
#include "search/record_table_search.h"
#include "search/search_engine.h"
#include "storage/record_field.h"
#include "storage/record_table.h"

#include <gtest/gtest.h>

using namespace norvane;
using search::SearchEngine;
using search::SearchGroup;

namespace {

// Row 0 holds captions, as in every record table of the program.
std::unique_ptr<storage::RecordTable> table(const QVector<QStringList>& rows) {
    // Three columns and one row, with setFixedRows(1) marking row 0 as the caption row; appended
    // records go to rows 1 onward.
    auto made = std::make_unique<storage::RecordTable>(3, 1);
    made->setFixedRows(1);
    made->setRowCells(0, {"No.", "Title", "Notes"});
    for (const QStringList& row : rows)
        made->AppendRecord(row);
    return made;
}

// Movies (numbered: the title is column 1), contacts (title column 0), a vault that can lock.
class SearchFixture : public testing::Test {
protected:
    void SetUp() override {
        // Records land in rows 1 to 3, so Summer Rain is row 3, the number that opening its hit
        // reports.
        m_movies = table({{"1", "The Long Winter", "snow, a cabin"},
                          {"2", "Winterlight", ""},
                          {"3", "Summer Rain", "a winter sequel is planned"}});
        m_contacts =
            table({{"Ann Winterbottom", "", "Oak Street"}, {"Bob Stone", "", "Winter Lane 4"}});
        // The fourth column is added after building, and only Bob Stone in row 2 gets text there,
        // so his body cells run empty, "Winter Lane 4", then this text.
        m_contacts->setColumnCount(4);
        m_contacts->setCell(3, 2, "likes ice skating");
        m_vault = table({{"Bank", "winter-password", ""}});
        // Description fields as used here are name, caption, title columns, body columns and an
        // optional gate; movies take titles from column 1 and bodies from column 2, leaving the
        // number column unsearched.
        m_engine.add(
            std::make_shared<search::RecordTableSearch>(
                *m_movies,
                search::RecordTableSearch::Description{"Movie_Manager", "Movies", {1}, {2}, {}}),
            [this](const search::SearchHit& hit) { m_opened.append(hit.record); });
        m_engine.add(
            std::make_shared<search::RecordTableSearch>(
                *m_contacts,
                search::RecordTableSearch::Description{"Contacts", "Contacts", {0}, {1, 2, 3}, {}}),
            {});
        // Only titles of the vault, and only while it is unlocked.
        m_engine.add(std::make_shared<search::RecordTableSearch>(
                         *m_vault,
                         search::RecordTableSearch::Description{
                             "Passwords", "Passwords", {0}, {}, [this] { return m_unlocked; }}),
                     {});
        // Records that are no table: handed over as texts, collected again when told.
        m_todo = std::make_shared<search::RecordListSearch>(
            search::RecordListSearch::Description{"ToDoList_Main", "To-do", [this] {
                                                      // Counts each collection, so tests can tell when the
                                                      // list is fetched again.
                                                      ++m_collected;
                                                      return m_todoItems;
                                                  }});
        m_engine.add(m_todo, [this](const search::SearchHit& hit) { m_opened.append(hit.record); });
    }

    // "Caption: title | title ..." per group, the way the user reads the list.
    QStringList shown(const QString& text, int perModule = 20) const {
        QStringList lines;
        for (const SearchGroup& group : m_engine.search(text, perModule)) {
            QStringList titles;
            for (const search::SearchHit& hit : group.hits)
                titles << hit.title;
            lines << group.caption + ": " + titles.join(" | ");
        }
        return lines;
    }

    std::unique_ptr<storage::RecordTable> m_movies, m_contacts, m_vault;
    SearchEngine m_engine;
    QVector<int> m_opened;
    bool m_unlocked = false;
    // Each record has a title, its body texts and the record number handed to open; "Buy skates"
    // has a body with a line break.
    QVector<search::RecordListSearch::Record> m_todoItems = {
        {"Buy skates", {"town rink\nSaturday", "Sports shop"}, 7, {}},
        {"Dentist", {"bring the card"}, 8, {}}};
    std::shared_ptr<search::RecordListSearch> m_todo;
    int m_collected = 0;
};

struct QueryCase {
    const char* name;
    const char* text;
    QStringList expected;
};

class SearchQueries : public SearchFixture, public testing::WithParamInterface<QueryCase> {};

TEST_P(SearchQueries, GroupsByModuleBestFirst) {
    EXPECT_EQ(shown(GetParam().text), GetParam().expected);
}

// "  SNOW " is trimmed and case-folded and matches one body. "3" would only hit the unsearched
// number column. "skat" finds Bob's body and a to-do title. "rink saturday" spans the line break
// inside a list body.
INSTANTIATE_TEST_SUITE_P(
    Queries, SearchQueries,
    testing::Values(
        // Title starting with the text, then title containing it, then a body match.
        QueryCase{"RankedTitleThenBody",
                  "winter",
                  {"Movies: Winterlight | The Long Winter | Summer Rain",
                   "Contacts: Ann Winterbottom | Bob Stone"}},
        QueryCase{"CaseAndSpaceIgnored", "  SNOW ", {"Movies: The Long Winter"}},
        QueryCase{"NothingFound", "tornado", {}}, QueryCase{"BlankFindsNothing", "   ", {}},
        QueryCase{"NumberColumnNotSearched", "3", {}},
        QueryCase{"BodyAfterEmptyCells", "skating", {"Contacts: Bob Stone"}},
        QueryCase{"ListTitleAfterTableBody", "skat", {"Contacts: Bob Stone", "To-do: Buy skates"}},
        QueryCase{"ListBodyAcrossALineBreak", "rink saturday", {"To-do: Buy skates"}},
        QueryCase{"ListLaterBodyText", "card", {"To-do: Dentist"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SearchFixture, LockedVaultGivesNothingAndOpenVaultOnlyTitles) {
    // While m_unlocked is false the gate hides the vault entirely; once unlocked only column 0 is
    // searched, so "winter-password" in column 1 is never found.
    EXPECT_EQ(shown("bank"), QStringList());
    m_unlocked = true;
    EXPECT_EQ(shown("bank"), QStringList{"Passwords: Bank"});
    EXPECT_EQ(shown("password"), QStringList()) << "secrets are never searched";
}

TEST_F(SearchFixture, ChangedRecordsAreFoundAtTheNextKeystroke) {
    EXPECT_EQ(shown("heat"), QStringList());
    // Column 1 of row 2 turns Winterlight into Heat, and the next search sees the change without
    // the engine being told.
    m_movies->setCell(1, 2, "Heat");
    EXPECT_EQ(shown("heat"), QStringList{"Movies: Heat"});
    m_movies->AppendRecord({"4", "Heatwave", ""});
    EXPECT_EQ(shown("heat"), QStringList{"Movies: Heat | Heatwave"});
}

TEST_F(SearchFixture, BodyHitShowsTheTextAroundTheMatchAndOpensItsRow) {
    // Row 3's note gets 100 characters on each side of the match, so the shown text is cut, marked
    // with an ellipsis at both ends and kept to at most 62 characters.
    m_movies->setCell(2, 3, QString(100, 'x') + " a winter sequel " + QString(100, 'y'));
    const QVector<SearchGroup> groups = m_engine.search("sequel");
    ASSERT_EQ(groups.size(), 1);
    const search::SearchHit& hit = groups[0].hits[0];
    EXPECT_TRUE(hit.matched.contains("a winter sequel"));
    EXPECT_TRUE(hit.matched.startsWith(QChar(0x2026)) && hit.matched.endsWith(QChar(0x2026)));
    EXPECT_LE(hit.matched.size(), 62);
    m_engine.open(groups[0], hit);
    // Opening the hit calls the movies callback with its row, 3.
    EXPECT_EQ(m_opened, QVector<int>{3});
}

TEST_F(SearchFixture, BodyHitShowsItsOwnCellAfterEmptyOnes) {
    const QVector<SearchGroup> groups = m_engine.search("ice");
    ASSERT_EQ(groups.size(), 1);
    // Bob's empty column 1 and his column 2 are passed over, and the snippet is exactly the column
    // 3 cell, with no ellipsis added.
    EXPECT_EQ(groups[0].hits[0].matched, "likes ice skating");
}

TEST(SearchDescription, TakesTheFieldsAPageShows) {
    using F = storage::RecordField;
    const storage::RecordDescription fields{
        "Grid",
        5,
        1,
        {F(0, "No.", "n"), F(1, "Title:", "t"), F(2, "Notes:", "m").memo(),
         F(3, "Cover:", "c").picture("*.jpg", "photo", "none.jpg"), F(4, "Key", "k"),
         F(5, "Steps:", "s").commaMemo()}};
    // With numbered set to true, column 0 is skipped and column 1 becomes the title. The picture
    // column 3 is left out, the other fields become body, and the comma-memo column 5 is also
    // listed as comma text.
    const auto numbered =
        search::RecordTableSearch::describe(fields, "Movie_Manager", "Movies", {}, true);
    EXPECT_EQ(numbered.titleColumns, QVector<int>{1});
    EXPECT_EQ(numbered.bodyColumns, (QVector<int>{2, 4, 5}));
    EXPECT_EQ(numbered.commaTextColumns, QVector<int>{5});
    // The given title columns {4, 1} keep their order and are removed from the body, and column 0
    // now counts as body.
    const auto named = search::RecordTableSearch::describe(fields, "Contacts", "Contacts", {4, 1});
    EXPECT_EQ(named.titleColumns, (QVector<int>{4, 1}));
    EXPECT_EQ(named.bodyColumns, (QVector<int>{0, 2, 5}));
}

TEST_F(SearchFixture, EachModuleKeepsToItsLimit) {
    // Fifty extra movie titles start with "Winter", yet only five movie hits come back while
    // contacts still give their two.
    for (int i = 0; i < 50; ++i)
        m_movies->AppendRecord({QString::number(5 + i), QStringLiteral("Winter %1").arg(i), ""});
    const QVector<SearchGroup> groups = m_engine.search("winter", 5);
    ASSERT_EQ(groups.size(), 2);
    EXPECT_EQ(groups[0].hits.size(), 5);
    EXPECT_EQ(groups[1].hits.size(), 2);
}

TEST_F(SearchFixture, MemoLineBreaksDoNotShiftTheShownCell) {
    // Bob's column 1, which comes before the matching column 3, gains a CRLF, and the hit must
    // still show column 3 exactly rather than text shifted by the line break.
    m_contacts->setCell(1, 2, "line one\r\nline two");
    const QVector<SearchGroup> groups = m_engine.search("ice");
    ASSERT_EQ(groups.size(), 1);
    EXPECT_EQ(groups[0].hits[0].matched, "likes ice skating");
}

TEST_F(SearchFixture, ListHitShowsItsOwnTextAndOpensItsRecord) {
    const QVector<SearchGroup> groups = m_engine.search("shop");
    ASSERT_EQ(groups.size(), 1);
    // The matched text is the second body entry alone, and opening reports the record's number, 7.
    EXPECT_EQ(groups[0].hits[0].matched, "Sports shop");
    m_engine.open(groups[0], groups[0].hits[0]);
    EXPECT_EQ(m_opened, QVector<int>{7});
}

TEST_F(SearchFixture, ListIsCollectedOnceUntilItChanges) {
    // Two searches in a row share a single collection.
    m_engine.search("skates");
    m_engine.search("dentist");
    EXPECT_EQ(m_collected, 1);
    m_todoItems.append({"Skates sharpened", {}, 9, {}});
    // The new item stays unseen until invalidate(). After that the list is collected again, and
    // the item, whose title starts with the text, ranks before "Buy skates".
    EXPECT_EQ(shown("skates"), QStringList{"To-do: Buy skates"}) << "not yet told of the change";
    m_todo->invalidate();
    EXPECT_EQ(shown("skates"), QStringList{"To-do: Skates sharpened | Buy skates"});
    EXPECT_EQ(m_collected, 2);
}

TEST(SearchCommaText, LinesAreSearchedAndShownWithoutTheirQuotes) {
    storage::RecordTable table(3, 1);
    table.setFixedRows(1);
    // The notes cell holds two quoted comma-text lines, and the sixth Description field marks
    // column 2 as comma text.
    table.AppendRecord({"1", "Soup", R"("Boil water","Add salt, then stir")"});
    search::RecordTableSearch source(table, {"Food_Recipes", "Recipes", {1}, {2}, {}, {2}});
    const QVector<search::SearchHit> hits = source.find(search::SearchQuery("water add"), 5);
    ASSERT_EQ(hits.size(), 1);
    // The lines are shown unquoted and joined with a space, so "water add" matches across them,
    // while a quote in the query finds nothing.
    EXPECT_EQ(hits[0].matched, "Boil water Add salt, then stir");
    EXPECT_TRUE(source.find(search::SearchQuery("\"boil"), 5).isEmpty());
}

} // namespace
