/*
 * Turns a module's records into a search source. collect() is called only when the cache is stale.
 * Each record is stored with its case-folded title and a folded body in which every body text ends
 * with '\n' and has its start offset recorded. Watched model signals and invalidate() only mark
 * the cache stale; the next find() rebuilds it. rankMatches then orders the hits, and bodyHit maps
 * a match offset back to the text it lies in.
 */
#include "search/record_list_search.h"

#include "search/match_ranking.h"

#include <QAbstractItemModel>
#include <algorithm>

namespace norvane::search {

RecordListSearch::RecordListSearch(Description description, QObject* parent)
    : QObject(parent), m_description(std::move(description)) {}

void RecordListSearch::watch(const QAbstractItemModel* model) {
    const auto stale = [this] { m_stale = true; };
    connect(model, &QAbstractItemModel::modelReset, this, stale);
    connect(model, &QAbstractItemModel::rowsInserted, this, stale);
    connect(model, &QAbstractItemModel::rowsRemoved, this, stale);
    connect(model, &QAbstractItemModel::rowsMoved, this, stale);
    connect(model, &QAbstractItemModel::dataChanged, this, stale);
    connect(model, &QAbstractItemModel::layoutChanged, this, stale);
}

bool RecordListSearch::available() const {
    return m_description.collect && (!m_description.available || m_description.available());
}

void RecordListSearch::rebuild() const {
    m_entries.clear();
    for (Record& record : m_description.collect()) {
        Entry entry;
        entry.foldedTitle = record.title.toCaseFolded();
        for (const QString& text : record.body) {
            entry.starts.append(entry.foldedBody.size());
            // A text's own line breaks must not join the match of a word across two of them.
            entry.foldedBody.append(
                text.toCaseFolded().replace(QLatin1Char('\n'), QLatin1Char(' ')));
            entry.foldedBody.append(QLatin1Char('\n'));
        }
        entry.record = std::move(record);
        m_entries.append(std::move(entry));
    }
    m_stale = false;
}

SearchHit RecordListSearch::bodyHit(const Entry& entry, const SearchQuery& query,
                                    qsizetype at) const {
    // upper_bound finds the first text starting after the match, and the text before it holds the
    // match. Example: starts {0, 6} and a match at 7 give index 1 and offset 7 - 6 = 1 within that
    // text.
    const auto next = std::upper_bound(entry.starts.begin(), entry.starts.end(), at);
    const qsizetype index = std::distance(entry.starts.begin(), next) - 1;
    const QString& text = entry.record.body.at(index);
    return {SearchHit::Rank::Body, entry.record.title,
            excerpt(text, at - entry.starts.at(index), query.folded.size()), entry.record.record,
            entry.record.key};
}

QVector<SearchHit> RecordListSearch::find(const SearchQuery& query, int limit) const {
    // An empty query or a zero limit returns nothing without collecting the records.
    if (!available() || query.folded.isEmpty() || limit <= 0)
        return {};
    if (m_stale)
        rebuild();
    return rankMatches(
        m_entries, query, limit,
        [&](const Entry& entry, bool atStart) {
            const Record& r = entry.record;
            return SearchHit{titleRank(atStart), r.title, r.title, r.record, r.key};
        },
        [&](const Entry& entry, qsizetype at) { return bodyHit(entry, query, at); });
}

} // namespace norvane::search
