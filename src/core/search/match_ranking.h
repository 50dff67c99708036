#pragma once

#include "search/search_source.h"

#include <algorithm>
#include <vector>

namespace norvane::search {

inline SearchHit::Rank titleRank(bool atStart) {
    return atStart ? SearchHit::Rank::TitleStart : SearchHit::Rank::Title;
}

// The order every source of folded records answers in: title matches ranked among themselves
// (a short text matches thousands of titles, so only the best `limit` are ordered), then body
// matches in record order filling what room is left. An Entry has `foldedTitle` and
// `foldedBody`; `titleHit(entry, atStart)` and `bodyHit(entry, at)` make the hits.
template <typename Entry, typename TitleHit, typename BodyHit>
QVector<SearchHit> rankMatches(const QVector<Entry>& entries, const SearchQuery& query, int limit,
                               TitleHit titleHit, BodyHit bodyHit) {
    struct TitleMatch {
        bool atStart;
        const Entry* entry;
    };
    std::vector<TitleMatch> titles;
    QVector<SearchHit> body;
    for (const Entry& entry : entries) {
        const qsizetype inTitle = entry.foldedTitle.indexOf(query.folded);
        if (inTitle >= 0)
            titles.push_back({inTitle == 0, &entry});
        else if (body.size() < limit)
            if (const qsizetype at = entry.foldedBody.indexOf(query.folded); at >= 0)
                body.append(bodyHit(entry, at));
    }
    const auto better = [](const TitleMatch& a, const TitleMatch& b) {
        if (a.atStart != b.atStart)
            return a.atStart;
        return a.entry->foldedTitle < b.entry->foldedTitle;
    };
    const auto kept = titles.begin() + std::min<qsizetype>(limit, qsizetype(titles.size()));
    std::partial_sort(titles.begin(), kept, titles.end(), better);
    QVector<SearchHit> hits;
    for (auto it = titles.begin(); it != kept; ++it)
        hits.append(titleHit(*it->entry, it->atStart));
    for (qsizetype i = 0; hits.size() < limit && i < body.size(); ++i)
        hits.append(body[i]);
    return hits;
}

} // namespace norvane::search
