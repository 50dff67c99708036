/*
 * Maps the movie side bar's search buttons to what the browser page loads. movieSearchButton turns
 * a control name into a button. planMovieSearch then builds the query texts and asks the
 * WebSearchTable for each pane's address. The addresses can therefore be edited in the settings
 * while the query wording stays fixed here.
 */
#include "collections/browser/movie_searches.h"

namespace norvane::collections {

namespace {

using S = WebSearchTable::Service;

QString withDate(const QString& text, const QString& date) {
    return text + QLatin1Char(' ') + date;
}

} // namespace

MovieSearchPlan planMovieSearch(const WebSearchTable& table, MovieSearchButton button,
                                const QString& text, const QString& releaseDate) {
    MovieSearchPlan plan;
    // With text "Alien" and date "1979", dated is "Alien 1979", and the trailer query becomes
    // "Alien 1979 Trailer".
    const QString dated = withDate(text, releaseDate);
    switch (button) {
    case MovieSearchButton::Trailer:
        plan.caption = QStringLiteral("    YouTube Trailers    ");
        plan.loads = {{1, table.searchUrl(S::YouTubeTrailers, dated + QStringLiteral(" Trailer"))}};
        break;
    case MovieSearchButton::Cover:
        plan.caption = QStringLiteral("    Google Images    ");
        plan.loads = {{1, table.searchUrl(S::GoogleImages, dated + QStringLiteral(" DVD"))}};
        break;
    case MovieSearchButton::FilmArchive:
        plan.caption = QStringLiteral("    Public Domain Film Archive    ");
        plan.loads = {{1, table.searchUrl(S::FilmArchive, dated)}};
        break;
    case MovieSearchButton::Imdb:
        plan.caption = QStringLiteral("    IMDb Movie Information    ");
        // The IMDb find takes the bare text, without the release date.
        plan.loads = {{1, table.searchUrl(S::ImdbFind, text)}};
        break;
    case MovieSearchButton::Info:
        plan.caption = QStringLiteral("    Yahoo    ");
        // Only this button fills panes 2 to 4, so only it keeps every tab on screen.
        plan.allTabs = true;
        plan.loads = {{1, table.searchUrl(S::YahooMovies, dated)},
                      {2, table.searchUrl(S::ImdbFind, text)},
                      {3, table.searchUrl(S::Mrqe, dated)},
                      {4, table.searchUrl(S::MovieWeb, dated)}};
        break;
    }
    return plan;
}

bool movieSearchButton(const QString& controlName, MovieSearchButton* button) {
    static const struct {
        const char* name;
        MovieSearchButton button;
    } names[] = {{"m1", MovieSearchButton::Trailer},
                 {"m2", MovieSearchButton::Cover},
                 {"m3", MovieSearchButton::Info},
                 {"m4", MovieSearchButton::FilmArchive},
                 {"m5m6", MovieSearchButton::Imdb}};
    // Matching is exact and case-sensitive; when no name matches, `button` is left unchanged.
    for (const auto& n : names)
        if (controlName == QLatin1String(n.name)) {
            *button = n.button;
            return true;
        }
    return false;
}

} // namespace norvane::collections
