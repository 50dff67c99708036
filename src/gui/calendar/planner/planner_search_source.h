#pragma once

#include "search/search_source.h"

namespace norvane::calendar {
class PlannerStore;
}

namespace norvane::gui {

// The appointments of both planner stores as the search sees them: found by subject or notes,
// subject matches first. A hit's `record` says the store (0 day/week, 1 month), `key` the item.
class PlannerSearchSource : public search::SearchSource {
public:
    PlannerSearchSource(const calendar::PlannerStore& dayStore,
                        const calendar::PlannerStore& monthStore);

    QString pageName() const override { return QStringLiteral("Calendar"); }
    QString caption() const override { return QStringLiteral("Appointments"); }
    bool available() const override;
    QVector<search::SearchHit> find(const search::SearchQuery& query, int limit) const override;

private:
    const calendar::PlannerStore& m_dayStore;
    const calendar::PlannerStore& m_monthStore;
};

} // namespace norvane::gui
