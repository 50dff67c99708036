#pragma once

#include "calendar/planner/appointment.h"
#include "gui/calendar/planner/item_editor_dialog.h"

#include <QDateTime>
#include <QObject>
#include <QVector>
#include <functional>
#include <utility>

class QWidget;

namespace norvane::calendar {
class PlannerStore;
}

namespace norvane::gui {

// The appointments a planner view shows and the one way every edit of them goes: written to the
// view's store at once, the shown dates read again, a store error shown over the view. The
// day/week planner and the month planner both edit their items through it, so they behave alike.
class PlannerItems : public QObject {
    Q_OBJECT
public:
    // The shown dates, from the first moment up to (not including) the second.
    using Range = std::pair<QDateTime, QDateTime>;

    PlannerItems(QWidget* view, ItemEditorDialog::Mode editorMode,
                 std::function<Range()> shownRange);

    void setStore(calendar::PlannerStore* store);
    calendar::PlannerStore* store() const { return m_store; }
    // Reads the shown dates from the store again (one query).
    void reload();

    const QVector<calendar::Appointment>& all() const { return m_items; }
    const calendar::Appointment* find(const QString& key) const;
    // The shown copy of an item, which a drag moves on screen before the change is written.
    calendar::Appointment* shownCopy(const QString& key);

    QString selectedKey() const { return m_selectedKey; }
    void select(const QString& key);
    void clearSelected() { m_selectedKey.clear(); }

    // Returns the new key, or an empty key when there is no store or it refused the item.
    QString create(calendar::Appointment appointment);
    // Takes a copy: the appointment may be one of the shown items, which the write reloads.
    bool update(calendar::Appointment appointment);
    // Writes the shown copy of `before` when a drag changed its start or end.
    bool updateIfMoved(const calendar::Appointment& before);
    bool remove(const QString& key);
    // The simple item editor; true when it closed with OK and the change was written.
    bool openEditor(const QString& key);

Q_SIGNALS:
    // The shown items or the selected one changed: the view repaints.
    void shownChanged();
    void itemSelected(const norvane::calendar::Appointment& appointment);
    void storeChanged();

private:
    QWidget* m_view;
    ItemEditorDialog::Mode m_editorMode;
    std::function<Range()> m_shownRange;
    calendar::PlannerStore* m_store = nullptr;
    QVector<calendar::Appointment> m_items;
    QString m_selectedKey;
};

} // namespace norvane::gui
