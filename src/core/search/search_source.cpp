/*
 * Builds the folded query, cuts the excerpt shown under a hit, and orders hits best first.
 */
#include "search/search_source.h"

#include <algorithm>

namespace norvane::search {

SearchQuery::SearchQuery(const QString& input)
    : text(input), folded(input.trimmed().toCaseFolded()) {}

QString excerpt(const QString& text, qsizetype at, qsizetype length, int width) {
    QString flat = text;
    flat.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    if (flat.size() <= width)
        return flat;
    // The match sits roughly centred: width 60, length 10, at 100 in 200 characters gives before
    // 25 and start 75, so characters 75 to 134 are kept with an ellipsis on each side.
    const qsizetype before = std::max<qsizetype>(0, (width - length) / 2);
    const qsizetype start = std::clamp<qsizetype>(at - before, 0, flat.size() - width);
    QString cut = flat.mid(start, width);
    if (start > 0)
        cut.prepend(QChar(0x2026));
    if (start + width < flat.size())
        cut.append(QChar(0x2026));
    return cut;
}

void sortHits(QVector<SearchHit>& hits) {
    // Stable, so hits with equal rank and title keep the order the source found them in.
    std::stable_sort(hits.begin(), hits.end(), [](const SearchHit& a, const SearchHit& b) {
        if (a.rank != b.rank)
            return a.rank < b.rank;
        return QString::localeAwareCompare(a.title, b.title) < 0;
    });
}

} // namespace norvane::search
