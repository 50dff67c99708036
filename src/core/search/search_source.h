#pragma once

#include <QString>
#include <QVector>

namespace norvane::search {

// What the user typed, folded once for every source.
struct SearchQuery {
    explicit SearchQuery(const QString& text);
    QString text;
    QString folded; // case-folded, trimmed; empty: nothing to find
};

// One record that matched. Title matches come before body matches.
struct SearchHit {
    enum class Rank { TitleStart, Title, Body };
    Rank rank = Rank::Body;
    QString title;   // the record's title
    QString matched; // the text around the match (the title itself for a title match)
    int record = -1; // the source's own number for the record (a table row)
    QString key;     // or its own key (a database record's)
};

// A module's records as the search sees them. A source answers from memory; it is asked on the
// interface thread after each keystroke.
class SearchSource {
public:
    virtual ~SearchSource() = default;
    virtual QString pageName() const = 0; // the page that opens a hit
    virtual QString caption() const = 0;  // the group heading ("Movies")
    // False while the records are not to be searched (a locked vault).
    virtual bool available() const { return true; }
    // At most `limit` hits, best first.
    virtual QVector<SearchHit> find(const SearchQuery& query, int limit) const = 0;
};

// The text around the first occurrence of `folded` in `text`, at most about `width` characters,
// with "…" where it was cut.
QString excerpt(const QString& text, qsizetype at, qsizetype length, int width = 60);
// Orders hits best first: rank, then title.
void sortHits(QVector<SearchHit>& hits);

} // namespace norvane::search
