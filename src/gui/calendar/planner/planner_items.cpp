/*
 * Keeps the appointments a view shows, read from a store over the range shownRange() returns,
 * together with the selected key. Create, update and remove each write to the store, show any
 * error in a box over the view, then reload. storeChanged is emitted only after a successful
 * write. shownCopy lets a view change an item in memory during a drag, and updateIfMoved writes
 * that change.
 */
#include "gui/calendar/planner/planner_items.h"

#include "calendar/planner/planner_store.h"
#include "gui/widgets/message_boxes.h"

#include <QWidget>

namespace norvane::gui {

using calendar::Appointment;

PlannerItems::PlannerItems(QWidget* view, ItemEditorDialog::Mode editorMode,
                           std::function<Range()> shownRange)
    : m_view(view), m_editorMode(editorMode), m_shownRange(std::move(shownRange)) {}

void PlannerItems::setStore(calendar::PlannerStore* store) {
    m_store = store;
    reload();
}

// The list is cleared first, so a missing or closed store shows nothing. The selection is dropped
// once its item is no longer shown.
void PlannerItems::reload() {
    m_items.clear();
    if (m_store && m_store->isOpen()) {
        storage::IoResult result;
        const Range range = m_shownRange();
        m_items = m_store->between(range.first, range.second, &result);
        if (!result)
            showError(m_view, result.message);
    }
    if (!m_selectedKey.isEmpty() && !find(m_selectedKey))
        m_selectedKey.clear();
    Q_EMIT shownChanged();
}

const Appointment* PlannerItems::find(const QString& key) const {
    for (const Appointment& a : m_items)
        if (a.key == key)
            return &a;
    return nullptr;
}

// The pointer points into m_items and is valid only until the next reload clears the list.
Appointment* PlannerItems::shownCopy(const QString& key) {
    return const_cast<Appointment*>(find(key));
}

void PlannerItems::select(const QString& key) {
    m_selectedKey = key;
    Q_EMIT shownChanged();
    if (const Appointment* a = find(key))
        Q_EMIT itemSelected(*a);
}

// Returns an empty key when there is no open store or the insert fails; the list is reloaded
// either way.
QString PlannerItems::create(Appointment appointment) {
    if (!m_store || !m_store->isOpen())
        return {};
    const storage::IoResult result = m_store->insert(appointment);
    if (!result)
        showError(m_view, result.message);
    reload();
    if (!result)
        return {};
    Q_EMIT storeChanged();
    return appointment.key;
}

bool PlannerItems::update(Appointment appointment) {
    if (!m_store)
        return false;
    const storage::IoResult result = m_store->update(appointment);
    if (!result)
        showError(m_view, result.message);
    reload();
    if (result) {
        Q_EMIT storeChanged();
        // itemSelected is sent again so listeners see the selected item's new values.
        if (appointment.key == m_selectedKey)
            if (const Appointment* a = find(appointment.key))
                Q_EMIT itemSelected(*a);
    }
    return result.ok;
}

// Only start and end are compared, so an unmoved item causes no write.
bool PlannerItems::updateIfMoved(const Appointment& before) {
    const Appointment* now = find(before.key);
    if (!now || (now->start == before.start && now->end == before.end))
        return false;
    return update(*now);
}

bool PlannerItems::remove(const QString& key) {
    if (!m_store || !find(key))
        return false;
    const storage::IoResult result = m_store->remove(key);
    if (!result)
        showError(m_view, result.message);
    if (key == m_selectedKey)
        m_selectedKey.clear();
    reload();
    if (result)
        Q_EMIT storeChanged();
    return result.ok;
}

// The editor works on a copy, so cancelling it leaves the store unchanged and returns false.
bool PlannerItems::openEditor(const QString& key) {
    const Appointment* current = find(key);
    if (!current)
        return false;
    Appointment edited = *current;
    if (!ItemEditorDialog::edit(m_view, edited, m_editorMode))
        return false;
    return update(edited);
}

} // namespace norvane::gui
