/*
 * Lets the search look through both planner stores. find asks each store for items containing the
 * trimmed text, turns each item into a hit with hitFor, and sorts subject matches ahead of notes
 * matches. Each store may return up to `limit` items, so the merged list is cut back to `limit`
 * after the sort. That way subject matches from the month store can displace notes matches from
 * the day store.
 */
#include "gui/calendar/planner/planner_search_source.h"

#include "calendar/planner/planner_store.h"

#include <QLocale>

namespace norvane::gui {

using calendar::Appointment;
using calendar::PlannerStore;
using search::SearchHit;

namespace {

// A match at position 0 of the case-folded subject ranks TitleStart, and a match elsewhere in the
// subject ranks Title; both show only the date. Any other item counts as a notes match and shows
// the date plus an excerpt of the notes.
SearchHit hitFor(const Appointment& item, int store, const search::SearchQuery& query) {
    const QString title =
        item.subject.isEmpty() ? QStringLiteral("(no subject)") : item.subject.simplified();
    const qsizetype inSubject = item.subject.toCaseFolded().indexOf(query.folded);
    const QString when =
        QLocale(QLocale::English).toString(item.start, QStringLiteral("ddd d MMM yyyy"));
    SearchHit hit;
    hit.title = title;
    hit.record = store;
    hit.key = item.key;
    if (inSubject >= 0) {
        hit.rank = inSubject == 0 ? SearchHit::Rank::TitleStart : SearchHit::Rank::Title;
        hit.matched = when;
    } else {
        // If the notes don't contain the folded text either, the excerpt starts at position 0.
        const qsizetype at = item.notes.toCaseFolded().indexOf(query.folded);
        hit.rank = SearchHit::Rank::Body;
        hit.matched = when + QStringLiteral(": ") +
                      search::excerpt(item.notes, std::max<qsizetype>(at, 0), query.folded.size());
    }
    return hit;
}

} // namespace

PlannerSearchSource::PlannerSearchSource(const PlannerStore& dayStore,
                                         const PlannerStore& monthStore)
    : m_dayStore(dayStore), m_monthStore(monthStore) {}

bool PlannerSearchSource::available() const {
    return m_dayStore.isOpen() && m_monthStore.isOpen();
}

QVector<SearchHit> PlannerSearchSource::find(const search::SearchQuery& query, int limit) const {
    QVector<SearchHit> hits;
    const QString text = query.text.trimmed();
    int store = 0;
    for (const PlannerStore* planner : {&m_dayStore, &m_monthStore}) {
        for (const Appointment& item : planner->containing(text, limit))
            hits.append(hitFor(item, store, query));
        ++store;
    }
    // Subject matches of both stores before notes matches; each store gave its newest first.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const SearchHit& a, const SearchHit& b) { return a.rank < b.rank; });
    hits.resize(std::min<qsizetype>(hits.size(), limit));
    return hits;
}

} // namespace norvane::gui
