/*
 * Keeps the registered sources with their openers in registration order, runs one folded query
 * through every available source, and sends an opened hit back to the opener of the source that
 * produced it.
 */
#include "search/search_engine.h"

namespace norvane::search {

SearchEngine::~SearchEngine() = default;

void SearchEngine::add(std::shared_ptr<SearchSource> source, Opener open) {
    m_sources.push_back({std::move(source), std::move(open)});
}

void SearchEngine::remove(const SearchSource* source) {
    std::erase_if(m_sources, [source](const Registered& r) { return r.source.get() == source; });
}

QVector<SearchGroup> SearchEngine::search(const QString& text, int perModule) const {
    QVector<SearchGroup> groups;
    const SearchQuery query(text);
    // A query that is blank after trimming gives no groups, and no source is asked.
    if (query.folded.isEmpty())
        return groups;
    for (int i = 0; i < sourceCount(); ++i) {
        const SearchSource& source = *m_sources[i].source;
        if (!source.available())
            continue;
        QVector<SearchHit> hits = source.find(query, perModule);
        if (!hits.isEmpty())
            groups.append({source.pageName(), source.caption(), std::move(hits), &source});
    }
    return groups;
}

void SearchEngine::open(const SearchGroup& group, const SearchHit& hit) const {
    // Matches by source pointer, so a group whose source was removed since the search opens
    // nothing.
    for (const Registered& registered : m_sources)
        if (registered.source.get() == group.source && registered.open)
            registered.open(hit);
}

} // namespace norvane::search
