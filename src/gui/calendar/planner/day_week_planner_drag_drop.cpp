// Drag and drop between the day/week planner and the to-do lists.
#include "gui/calendar/planner/day_week_planner.h"

#include <QDrag>
#include <QDragEnterEvent>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMimeData>

namespace norvane::gui {

using calendar::Appointment;

// Format under which to-do items arrive. dragEnterEvent, dragMoveEvent and dropTodoItem accept
// only data that carries it.
QString DayWeekPlanner::todoMimeType() {
    return QStringLiteral("application/x-norvane-todo-item");
}

// Format that mimeDataFor writes for drags leaving the planner. The planner's own drag handlers
// test only for the to-do format, so they do not accept this one.
QString DayWeekPlanner::appointmentMimeType() {
    return QStringLiteral("application/x-norvane-appointment");
}

// Returns null for a key with no item. Otherwise the caller gets a new QMimeData to own;
// startExternalDrag hands it to the QDrag. Start and end go out as ISO text, and the subject also
// goes out as plain text for targets that read only text.
QMimeData* DayWeekPlanner::mimeDataFor(const QString& key) const {
    const Appointment* a = item(key);
    if (!a)
        return nullptr;
    QJsonObject json;
    json.insert(QStringLiteral("subject"), a->subject);
    json.insert(QStringLiteral("notes"), a->notes);
    json.insert(QStringLiteral("start"), a->start.toString(Qt::ISODate));
    json.insert(QStringLiteral("end"), a->end.toString(Qt::ISODate));
    json.insert(QStringLiteral("key"), a->key);
    auto* mime = new QMimeData;
    mime->setData(appointmentMimeType(), QJsonDocument(json).toJson(QJsonDocument::Compact));
    mime->setText(a->subject);
    return mime;
}

// A copy leaves the appointment in place; only a move deletes it, since the target now holds it.
void DayWeekPlanner::finishExternalDrag(const QString& key, Qt::DropAction result) {
    if (result == Qt::MoveAction)
        deleteAppointment(key, false);
}

// Reached from mouseMoveEvent when a Move drag leaves the viewport. The drag mode is cleared
// first, so mouse events during and after the drag do not go on moving the item inside the
// planner.
void DayWeekPlanner::startExternalDrag() {
    const QString key = m_dragKey;
    m_dragMode = DragMode::None;
    // The item goes back to where it was while it travels elsewhere.
    if (Appointment* a = m_items.shownCopy(key))
        *a = m_dragOriginal;
    viewport()->update();
    QMimeData* mime = mimeDataFor(key);
    if (!mime)
        return;
    auto* drag = new QDrag(this);
    drag->setMimeData(mime);
    // exec blocks until the drop ends. Copy is the default action, so only a target that asks for
    // a move makes finishExternalDrag delete.
    const Qt::DropAction result = drag->exec(Qt::CopyAction | Qt::MoveAction, Qt::CopyAction);
    finishExternalDrag(key, result);
}

// Returns the key of the new appointment, or an empty string when the format is missing or the
// point is on no cell. The item fills exactly the dropped row: with 30-minute slots, a drop on row
// 18 runs from 9:00 to 9:30.
QString DayWeekPlanner::dropTodoItem(const QMimeData* mime, const QPoint& viewportPos) {
    if (!mime || !mime->hasFormat(todoMimeType()))
        return {};
    int day = 0, row = 0;
    if (!cellAt(viewportPos, &day, &row))
        return {};
    const QJsonObject json = QJsonDocument::fromJson(mime->data(todoMimeType())).object();
    Appointment a;
    a.start = cellStart(day, row);
    a.end = cellStart(day, row + 1);
    // The to-do lists write every field of the item by name ("Subject", "Notes" as lines); plain
    // lower-case keys with a text are taken as well.
    auto field = [&json](const char* lower, const char* upper) {
        // When both spellings are present, the lower-case key wins. An array is joined with
        // newlines, and a value that is not a string yields an empty text.
        const QJsonValue v = json.contains(QLatin1String(lower)) ? json.value(QLatin1String(lower))
                                                                 : json.value(QLatin1String(upper));
        if (v.isArray()) {
            QStringList lines;
            for (const QJsonValue& line : v.toArray())
                lines << line.toString();
            return lines.join(QLatin1Char('\n'));
        }
        return v.toString();
    };
    a.subject = field("subject", "Subject");
    a.notes = field("notes", "Notes");
    a.alarm = calendar::AppointmentAlarm::newAppointmentDefault();
    return createAppointment(a);
}

void DayWeekPlanner::dragEnterEvent(QDragEnterEvent* event) {
    if (event->mimeData()->hasFormat(todoMimeType()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void DayWeekPlanner::dragMoveEvent(QDragMoveEvent* event) {
    int day = 0, row = 0;
    if (event->mimeData()->hasFormat(todoMimeType()) &&
        cellAt(event->position().toPoint(), &day, &row)) {
        // The cell under the cursor becomes the only selection, so the user sees the target row
        // while dragging.
        setSelection(day, row, row);
        event->acceptProposedAction();
    } else {
        event->ignore();
    }
}

void DayWeekPlanner::dropEvent(QDropEvent* event) {
    const QPoint pos = event->position().toPoint();
    const QString key = dropTodoItem(event->mimeData(), pos);
    // Cleared whether or not the drop succeeded, which removes the highlight that dragMoveEvent
    // drew.
    m_selections.clear();
    if (key.isEmpty()) {
        event->ignore();
        return;
    }
    // The list that gave the item removes it when the drop is a move.
    event->setDropAction(Qt::MoveAction);
    event->accept();
    selectItem(key);
}

} // namespace norvane::gui
