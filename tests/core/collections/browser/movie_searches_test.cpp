/*
 * Tests how each movie search button becomes a tab caption, a flag for showing every tab, and a
 * list of addresses loaded into numbered panes, all built from a WebSearchTable of service
 * addresses. A second test shows that settings rows override the table's defaults, that rows which
 * are not addresses are dropped, and that the table writes back every row.
 */
#include "collections/browser/movie_searches.h"

#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace norvane::collections;

namespace {

// One button press: the title and date typed, then the expected caption, the allTabs flag and the
// pane and address pairs in load order.
struct SearchCase {
    const char* name;
    MovieSearchButton button;
    const char* text;
    const char* date;
    const char* caption;
    bool allTabs;
    std::vector<std::pair<int, const char*>> loads;
};

// Lets gtest print only the case name when a case fails.
void PrintTo(const SearchCase& c, std::ostream* os) {
    *os << c.name;
}

class MovieSearchTest : public testing::TestWithParam<SearchCase> {};

TEST_P(MovieSearchTest, CaptionAndAddressesFollowTheButton) {
    const SearchCase& c = GetParam();
    // A default WebSearchTable supplies the built-in addresses.
    const MovieSearchPlan plan = planMovieSearch(
        WebSearchTable(), c.button, QString::fromUtf8(c.text), QString::fromUtf8(c.date));
    EXPECT_EQ(plan.caption.toStdString(), c.caption);
    EXPECT_EQ(plan.allTabs, c.allTabs);
    ASSERT_EQ(plan.loads.size(), qsizetype(c.loads.size()));
    for (size_t i = 0; i < c.loads.size(); ++i) {
        EXPECT_EQ(plan.loads[i].pane, c.loads[i].first);
        // Addresses are compared fully encoded, so spaces appear as %20 and non-ASCII text as
        // UTF-8 escapes.
        EXPECT_EQ(plan.loads[i].url.toString(QUrl::FullyEncoded).toStdString(), c.loads[i].second);
    }
}

// A query is the title, a space and the date, with a suffix for some buttons, so an empty title
// leaves the query starting with %20. The cover case shows é sent as UTF-8 and & escaped so it
// stays inside the query. The title-only search drops the date and escapes the question mark.
// four_panes fills panes 1 to 4 and is the only case with allTabs set.
const SearchCase kSearches[] = {
    {"trailer",
     MovieSearchButton::Trailer,
     "Blade Runner",
     "1982",
     "    YouTube Trailers    ",
     false,
     {{1, "https://www.youtube.com/results?search_query=Blade%20Runner%201982%20Trailer"}}},
    {"trailer_without_title",
     MovieSearchButton::Trailer,
     "",
     "1982",
     "    YouTube Trailers    ",
     false,
     {{1, "https://www.youtube.com/results?search_query=%201982%20Trailer"}}},
    {"cover",
     MovieSearchButton::Cover,
     "Amélie & co",
     "2001",
     "    Google Images    ",
     false,
     {{1, "https://www.google.com/search?tbm=isch&q=Am%C3%A9lie%20%26%20co%202001%20DVD"}}},
    {"archive",
     MovieSearchButton::FilmArchive,
     "Nosferatu",
     "1922",
     "    Public Domain Film Archive    ",
     false,
     {{1, "https://archive.org/search?query=Nosferatu%201922&and%5B%5D=mediatype%3A%22movies%22"}}},
    {"imdb_title_alone",
     MovieSearchButton::Imdb,
     "Alien?",
     "1979",
     "    IMDb Movie Information    ",
     false,
     {{1, "https://www.imdb.com/find?q=Alien%3F"}}},
    {"four_panes",
     MovieSearchButton::Info,
     "Heat",
     "1995",
     "    Yahoo    ",
     true,
     {{1, "https://search.yahoo.com/search?p=Heat%201995"},
      {2, "https://www.imdb.com/find?q=Heat"},
      {3, "https://www.mrqe.com/search?q=Heat%201995"},
      {4, "https://movieweb.com/search/?search=Heat%201995"}}},
};

INSTANTIATE_TEST_SUITE_P(Buttons, MovieSearchTest, testing::ValuesIn(kSearches),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(WebSearchTableTest, SettingsRowsReplaceDefaultsAndBadRowsAreIgnored) {
    QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("settings.ini"));
    {
        QSettings s(ini, QSettings::IniFormat);
        s.setValue(QStringLiteral("WebSearches/YouTubeTrailers"),
                   QStringLiteral("http://127.0.0.1:8080/find/{query}/now"));
        s.setValue(QStringLiteral("WebSearches/ImdbFind"), QStringLiteral("not a url at all"));
        s.setValue(QStringLiteral("WebSearches/Mrqe"), QStringLiteral("https://mrqe.example/?q="));
        s.setValue(QStringLiteral("WebSearches/UpdateFile"), QString());
    }
    QSettings s(ini, QSettings::IniFormat);
    WebSearchTable table;
    table.read(s);
    // Builds the search address for a service and query, and returns it fully encoded.
    const auto encoded = [&table](WebSearchTable::Service s, const char* query) {
        return table.searchUrl(s, QString::fromUtf8(query))
            .toString(QUrl::FullyEncoded)
            .toStdString();
    };
    // The {query} marker is replaced by the encoded query where it stands, not appended.
    EXPECT_EQ(encoded(WebSearchTable::YouTubeTrailers, "a b"),
              "http://127.0.0.1:8080/find/a%20b/now");
    // The row that is not an address is ignored, and the default stays in its place.
    EXPECT_EQ(table.address(WebSearchTable::ImdbFind).toStdString(),
              WebSearchTable::defaultAddress(WebSearchTable::ImdbFind).toStdString());
    // A row without the marker takes the query at its end.
    EXPECT_EQ(encoded(WebSearchTable::Mrqe, "x y"), "https://mrqe.example/?q=x%20y");
    // The user switched the update check off.
    EXPECT_TRUE(table.pageUrl(WebSearchTable::UpdateFile).isEmpty());

    // Written back whole, so every row is there to edit.
    QSettings out(dir.filePath(QStringLiteral("out.ini")), QSettings::IniFormat);
    table.write(out);
    out.sync();
    WebSearchTable again;
    again.read(out);
    // Every service compares equal after the round trip, including the defaults that the first
    // file never set.
    for (int i = 0; i < WebSearchTable::ServiceCount; ++i)
        EXPECT_EQ(again.address(WebSearchTable::Service(i)),
                  table.address(WebSearchTable::Service(i)));
}

} // namespace
