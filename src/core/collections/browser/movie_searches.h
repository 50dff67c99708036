#pragma once

#include "collections/browser/web_search_table.h"

#include <QString>
#include <QUrl>
#include <QVector>

namespace norvane::collections {

// The web-search buttons of the movie side bar, by their control names.
enum class MovieSearchButton {
    Trailer /*m1*/,
    Cover /*m2*/,
    Info /*m3*/,
    FilmArchive /*m4*/,
    Imdb /*m5m6*/
};

// What one search button does to the browser page: the first tab's caption, which tabs stay on
// screen, and the address each pane opens (pane 1 is "z1").
struct MovieSearchPlan {
    struct Load {
        int pane;
        QUrl url;
    };
    QString caption;
    bool allTabs = false; // m3 keeps all four tabs; the others show the first alone
    QVector<Load> loads;
};

// The searches of the movie side bar: the query texts are fixed, the addresses come from the
// search table. `text` is the button's copy field, `releaseDate` the movie's release date.
MovieSearchPlan planMovieSearch(const WebSearchTable& table, MovieSearchButton button,
                                const QString& text, const QString& releaseDate);

// The button of a control name ("m1"); false for a name that is none of them.
bool movieSearchButton(const QString& controlName, MovieSearchButton* button);

} // namespace norvane::collections
