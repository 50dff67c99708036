/*
 * Handles the day/week planner's state: the shown range (first day, day count, minutes per row),
 * the cell selections, and appointment creation, update and deletion, which are delegated to
 * PlannerItems. The in-place notes editor is delegated to InplaceItemEditor. PlannerItems reads
 * the shown range through a lambda over m_firstDay and m_days, so each reload fetches exactly the
 * shown days. Changing the range or row size first cancels any in-place edit and clears the
 * selections, since both refer to cell positions the change moves. Scrolling commits the edit
 * instead.
 */
#include "gui/calendar/planner/day_week_planner.h"

#include "calendar/planner/planner_store.h"
#include "gui/widgets/message_boxes.h"

#include <QPlainTextEdit>
#include <QScrollBar>

namespace norvane::gui {

using calendar::Appointment;

// Members are built in declaration order, so m_firstDay and m_days are set before m_items, and
// m_items is complete before m_inplace, which takes it by reference.
DayWeekPlanner::DayWeekPlanner(QWidget* parent)
    : QAbstractScrollArea(parent), m_clock([] { return QDateTime::currentDateTime(); }),
      m_firstDay(QDate::currentDate()),
      m_items(this, ItemEditorDialog::Mode::DayWeek,
              [this] {
                  // The range is half-open from midnight of the first day to midnight after the
                  // last, e.g. 7 days covers day 0 00:00 up to day 7 00:00.
                  return PlannerItems::Range{QDateTime(m_firstDay, QTime(0, 0)),
                                             QDateTime(m_firstDay.addDays(m_days), QTime(0, 0))};
              }),
      m_inplace(this, m_items, &Appointment::notes) {
    setObjectName(QStringLiteral("DBPlanner1"));
    setToolTip(QStringLiteral("Right Click To Add A Task"));
    setFocusPolicy(Qt::StrongFocus);
    setAcceptDrops(true);
    viewport()->setAcceptDrops(true);
    viewport()->setMouseTracking(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setMinimumSize(300, 200);
    connect(&m_items, &PlannerItems::shownChanged, viewport(), qOverload<>(&QWidget::update));
    connect(&m_items, &PlannerItems::itemSelected, this, &DayWeekPlanner::itemSelected);
    connect(&m_items, &PlannerItems::storeChanged, this, &DayWeekPlanner::storeChanged);
    // The scroll bar's range must be set before scrolling. With 30-minute rows, 8*60/30 = row 16,
    // giving a scroll value of 16*22 = 352 px, so 08:00 is at the top.
    updateScrollBar();
    scrollToRow(8 * 60 / m_slotMinutes);
    // Insert with nothing selected makes the appointment at the start of the working day.
    m_current = {0, 8 * 60 / m_slotMinutes, 8 * 60 / m_slotMinutes};
}

void DayWeekPlanner::setStore(calendar::PlannerStore* store) {
    m_items.setStore(store);
}

void DayWeekPlanner::setClock(std::function<QDateTime()> clock) {
    m_clock = std::move(clock);
    viewport()->update();
}

void DayWeekPlanner::setFirstDay(const QDate& day) {
    // An invalid date or the same first day changes nothing: there is no reload and no
    // rangeChanged.
    if (!day.isValid() || day == m_firstDay)
        return;
    cancelInplaceEdit();
    m_firstDay = day;
    m_selections.clear();
    reload();
    Q_EMIT rangeChanged();
}

void DayWeekPlanner::setDays(int days) {
    // Out-of-range counts are clamped, e.g. 20 becomes 14 and 0 becomes 1. The current cell's day
    // is then pulled inside the new range, e.g. day 6 becomes day 2 when 3 days are shown.
    days = qBound(1, days, 14);
    if (days == m_days)
        return;
    cancelInplaceEdit();
    m_days = days;
    m_selections.clear();
    m_current.day = qMin(m_current.day, m_days - 1);
    reload();
    Q_EMIT rangeChanged();
}

void DayWeekPlanner::setSlotMinutes(int minutes) {
    if (minutes <= 0 || minutes > 24 * 60 || minutes == m_slotMinutes)
        return;
    cancelInplaceEdit();
    // The top visible time is taken with the old row size, e.g. scroll 352 / 22 = row 16, times 30
    // minutes = 08:00. With 15-minute rows the view then scrolls to row 32. Integer division drops
    // a partly shown top row.
    const QTime top =
        QTime(0, 0).addSecs(verticalScrollBar()->value() / kRowHeight * m_slotMinutes * 60);
    m_slotMinutes = minutes;
    m_selections.clear();
    // The current cell collapses to a single row clamped to the new row count, e.g. row 40 becomes
    // row 23 when hourly rows leave only 24.
    m_current.firstRow = m_current.lastRow = qMin(m_current.firstRow, rowCount() - 1);
    updateScrollBar();
    scrollToRow((top.hour() * 60 + top.minute()) / m_slotMinutes);
    viewport()->update();
}

void DayWeekPlanner::reload() {
    m_items.reload();
}

QDateTime DayWeekPlanner::cellStart(int day, int row) const {
    // qint64 keeps the seconds product from overflowing int. row == rowCount() gives the next
    // day's midnight, which createAtSelection uses as the end after the last row.
    return QDateTime(m_firstDay.addDays(day), QTime(0, 0))
        .addSecs(qint64(row) * m_slotMinutes * 60);
}

void DayWeekPlanner::scrollToRow(int row) {
    verticalScrollBar()->setValue(row * kRowHeight);
}

void DayWeekPlanner::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    updateScrollBar();
}

// The in-place editor sits at fixed viewport coordinates, so any scroll commits it. The whole
// viewport is repainted rather than shifted by dx/dy.
void DayWeekPlanner::scrollContentsBy(int, int) {
    commitInplaceEdit();
    viewport()->update();
}

// --- selection -------------------------------------------------------------------------------

void DayWeekPlanner::setSelection(int day, int firstRow, int lastRow) {
    m_selections.clear();
    addSelection(day, firstRow, lastRow);
}

void DayWeekPlanner::addSelection(int day, int firstRow, int lastRow) {
    // A day outside the shown columns is silently ignored. Rows are clamped and put in order, e.g.
    // (2, 40, 4) with 48 rows selects rows 4 to 40, and that range also becomes the current cell.
    if (day < 0 || day >= m_days)
        return;
    firstRow = qBound(0, firstRow, rowCount() - 1);
    lastRow = qBound(0, lastRow, rowCount() - 1);
    if (lastRow < firstRow)
        std::swap(firstRow, lastRow);
    m_selections.append({day, firstRow, lastRow});
    m_current = {day, firstRow, lastRow};
    viewport()->update();
}

void DayWeekPlanner::clearSelections() {
    m_selections.clear();
    viewport()->update();
}

void DayWeekPlanner::selectItem(const QString& key) {
    m_items.select(key);
}

// --- changes ---------------------------------------------------------------------------------

QString DayWeekPlanner::createAppointment(Appointment appointment) {
    return m_items.create(std::move(appointment));
}

QStringList DayWeekPlanner::createAtSelection(const calendar::AppointmentAlarm& alarm) {
    QVector<CellRange> ranges = m_selections;
    // With no selections, a one-row appointment is made at the current cell's first row.
    if (ranges.isEmpty())
        ranges.append({m_current.day, m_current.firstRow, m_current.firstRow});
    QStringList keys;
    for (const CellRange& range : ranges) {
        Appointment a;
        a.start = cellStart(range.day, range.firstRow);
        // The end is the start of the row after lastRow, e.g. rows 16 to 17 at 30 minutes give
        // 08:00 to 09:00.
        a.end = cellStart(range.day, range.lastRow + 1);
        a.subject = QStringLiteral("Your Task");
        a.shape = calendar::ItemShape::Rounded;
        a.alarm = alarm;
        const QString key = createAppointment(a);
        // The first refused creation stops the loop; the keys made so far are returned, and the
        // selections are cleared either way.
        if (key.isEmpty())
            break;
        keys << key;
    }
    m_selections.clear();
    viewport()->update();
    return keys;
}

bool DayWeekPlanner::updateAppointment(const Appointment& appointment) {
    return m_items.update(appointment);
}

bool DayWeekPlanner::deleteAppointment(const QString& key, bool ask) {
    // Returns false without asking when there is no store or the key is unknown, and also when the
    // user declines.
    if (!store() || !item(key))
        return false;
    if (ask && !askYesNo(this, QStringLiteral("Confirm"),
                         QStringLiteral("Do you want to Delete this item?")))
        return false;
    // An in-place edit of this item is cancelled before removal so it is not left open on a
    // removed appointment.
    if (m_inplace.key() == key)
        cancelInplaceEdit();
    return m_items.remove(key);
}

bool DayWeekPlanner::openItemEditor(const QString& key) {
    return m_items.openEditor(key);
}

// --- in-place editing of the notes -----------------------------------------------------------

void DayWeekPlanner::startInplaceEdit(const QString& key) {
    cancelInplaceEdit();
    const Appointment* a = item(key);
    if (!a)
        return;
    QRect r = itemRect(key);
    // A null rect means no piece of the item is visible. The view scrolls to the item's start row
    // and tries again, e.g. a 14:30 start with 30-minute rows scrolls to row 29. If the rect is
    // still null, the item is outside the shown days and no editor opens.
    if (r.isNull()) {
        scrollToRow(int(QTime(0, 0).secsTo(a->start.time()) / 60 / m_slotMinutes));
        r = itemRect(key);
    }
    if (r.isNull())
        return;
    auto* editor = new QPlainTextEdit(viewport());
    editor->setObjectName(QStringLiteral("PlannerInplaceEditor"));
    editor->setPlainText(a->notes);
    // The editor starts just below the item's first row and is united with a box at least 120 px
    // wide and 60 px tall, so short or narrow items still get a usable editor.
    editor->setGeometry(
        r.adjusted(1, kRowHeight - 2, -1, -1)
            .united(QRect(r.left() + 1, r.top() + kRowHeight - 2, qMax(r.width() - 2, 120), 60)));
    m_inplace.start(key, editor);
}

QPlainTextEdit* DayWeekPlanner::inplaceEditor() const {
    return qobject_cast<QPlainTextEdit*>(m_inplace.editor());
}

void DayWeekPlanner::commitInplaceEdit() {
    m_inplace.commit();
}

void DayWeekPlanner::cancelInplaceEdit() {
    m_inplace.cancel();
}

} // namespace norvane::gui
