/*
 * Draws and edits a six-week month grid of day cells, with appointments shown as bars. All
 * geometry is computed on demand from the widget size. firstShownDay anchors 42 days, dayRect and
 * dayAt map between days and cells, and bars packs each item into lanes per week row. itemRect,
 * itemAt and onResizeGrip all search that bar list. Item changes and selection go through
 * PlannerItems, whose load range follows the shown weeks, and caption edits go through
 * InplaceItemEditor on the subject. Navigation reloads items only when the month changes.
 */
#include "gui/calendar/planner/month_view.h"

#include "calendar/planner/planner_store.h"

#include <QLineEdit>
#include <QToolButton>

namespace norvane::gui {

using calendar::Appointment;

namespace {

constexpr int kBarHeight = 16;
constexpr int kDayNumberHeight = 18;
// How near to the end of an item's last bar a press resizes instead of moving it.
constexpr int kEndGrip = 5;

// Gives the last day an item covers. An end at exactly midnight after its start day does not count
// that day, so 3 Mar 10:00 to 5 Mar 00:00 ends on 4 Mar. qMax keeps the result no earlier than the
// start day.
QDate lastDayOf(const Appointment& a) {
    QDate last = a.end.date();
    if (a.end.time() == QTime(0, 0) && last > a.start.date())
        last = last.addDays(-1);
    return qMax(last, a.start.date());
}

} // namespace

const QStringList& MonthView::monthNames() {
    static const QStringList names = {
        QStringLiteral("Jannuary"), QStringLiteral("February"), QStringLiteral("March"),
        QStringLiteral("April"),    QStringLiteral("May"),      QStringLiteral("June"),
        QStringLiteral("July"),     QStringLiteral("August"),   QStringLiteral("September"),
        QStringLiteral("October"),  QStringLiteral("November"), QStringLiteral("December")};
    return names;
}

const QStringList& MonthView::dayNames() {
    static const QStringList names = {QStringLiteral("Monday"),    QStringLiteral("Tuesday"),
                                      QStringLiteral("Wednesday"), QStringLiteral("Thursday"),
                                      QStringLiteral("Friday"),    QStringLiteral("Saturday"),
                                      QStringLiteral("Sunday")};
    return names;
}

MonthView::MonthView(QWidget* parent)
    : QWidget(parent), m_today([] { return QDate::currentDate(); }),
      m_items(this, ItemEditorDialog::Mode::Month,
              [this] {
                  // A day earlier so items ending at midnight of the first shown day are still
                  // seen.
                  const QDate first = firstShownDay();
                  // The range runs from midnight one day before the first cell to midnight after
                  // the 42nd cell.
                  return PlannerItems::Range{QDateTime(first.addDays(-1), QTime(0, 0)),
                                             QDateTime(first.addDays(42), QTime(0, 0))};
              }),
      m_inplace(this, m_items, &Appointment::subject) {
    setObjectName(QStringLiteral("DBPlannerMonthView1"));
    setToolTip(QStringLiteral("To add task, click on Insert on keyboard or Right Click"));
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    setMinimumSize(300, 240);
    connect(&m_items, &PlannerItems::shownChanged, this, qOverload<>(&QWidget::update));
    connect(&m_items, &PlannerItems::itemSelected, this, &MonthView::itemSelected);
    connect(&m_items, &PlannerItems::storeChanged, this, &MonthView::storeChanged);
    // Each button shifts m_date by whole years or months, applies it through setDate and reports
    // it. QDate::addMonths clamps the day, so 31 Jan plus one month gives the last day of
    // February.
    auto button = [this](const char* name, const char* text, const char* hint, int years,
                         int months) {
        auto* b = new QToolButton(this);
        b->setObjectName(QString::fromLatin1(name));
        b->setText(QString::fromLatin1(text));
        b->setToolTip(QString::fromLatin1(hint));
        b->setAutoRaise(true);
        // The buttons take no focus, so clicking one leaves keyboard focus on the view.
        b->setFocusPolicy(Qt::NoFocus);
        connect(b, &QToolButton::clicked, this, [this, years, months] {
            const QDate d = m_date.addYears(years).addMonths(months);
            setDate(d);
            Q_EMIT dateSelected(d);
        });
        return b;
    };
    m_prevYear = button("PreviousYear", "<<", "Previous Year", -1, 0);
    m_prevMonth = button("PreviousMonth", "<", "Previous Month", 0, -1);
    m_nextMonth = button("NextMonth", ">", "Next Month", 0, 1);
    m_nextYear = button("NextYear", ">>", "Next Year", 1, 0);
    m_date = m_today();
    m_selFrom = m_selTo = m_date;
}

void MonthView::setStore(calendar::PlannerStore* store) {
    m_items.setStore(store);
}

void MonthView::setClock(std::function<QDate()> today) {
    m_today = std::move(today);
    update();
}

void MonthView::reload() {
    m_items.reload();
}

void MonthView::setDate(const QDate& date) {
    if (!date.isValid())
        return;
    // Only a change of year or month reloads items and emits monthChanged; another day in the same
    // month just repaints.
    const bool monthChange = date.year() != m_date.year() || date.month() != m_date.month();
    m_date = date;
    m_selFrom = m_selTo = date;
    if (monthChange) {
        reload();
        Q_EMIT monthChanged(date.year(), date.month());
    }
    update();
}

void MonthView::setMonth(int year, int month) {
    const QDate first(year, month, 1);
    if (!first.isValid())
        return;
    // The current day is clamped to the new month's length, so from 31 Jan, setMonth(2024, 2)
    // gives 29 Feb 2024.
    setDate(QDate(year, month, qMin(m_date.day(), first.daysInMonth())));
}

void MonthView::selectRange(const QDate& from, const QDate& to) {
    m_selFrom = qMin(from, to);
    m_selTo = qMax(from, to);
    update();
}

void MonthView::setFirstWeekday(int day) {
    // Values are clamped to 1..7. A change reloads, because it moves firstShownDay and so the
    // loaded range.
    day = qBound(1, day, 7);
    if (day == m_firstWeekday)
        return;
    m_firstWeekday = day;
    reload();
}

void MonthView::setShowWeekNumbers(bool show) {
    // No reload is needed: the week column changes only the grid's left edge.
    m_showWeeks = show;
    update();
}

QDate MonthView::firstShownDay() const {
    const QDate first(m_date.year(), m_date.month(), 1);
    // Days back from the first of the month to the chosen weekday. If the 1st is a Wednesday (3):
    // with Monday first, (3-1+7)%7 = 2; with Sunday first, (3-7+7)%7 = 3.
    const int offset = (first.dayOfWeek() - m_firstWeekday + 7) % 7;
    return first.addDays(-offset);
}

QString MonthView::titleText() const {
    return monthNames().at(m_date.month() - 1) + QLatin1Char(' ') + QString::number(m_date.year());
}

// --- where days and bars lie -----------------------------------------------------------------

QRect MonthView::gridRect(const QSize& size) const {
    // The grid lies below the title and day-name strips, right of the week column when it is
    // shown.
    const int left = m_showWeeks ? kWeekColumnWidth : 0;
    return QRect(left, kHeaderHeight + kDayNamesHeight, size.width() - left,
                 size.height() - kHeaderHeight - kDayNamesHeight);
}

QRect MonthView::dayRect(const QSize& size, const QDate& day) const {
    // Days outside the 42 cells give a null rect, which callers test with isNull.
    const int index = firstShownDay().daysTo(day);
    if (index < 0 || index >= 42)
        return {};
    const QRect grid = gridRect(size);
    const int col = index % 7, row = index / 7;
    // Each edge is computed from the grid size, so cells tile with no gap or overlap. With width
    // 703, column 0 spans 0–100 and column 6 spans 602–703.
    const int x0 = grid.left() + grid.width() * col / 7,
              x1 = grid.left() + grid.width() * (col + 1) / 7;
    const int y0 = grid.top() + grid.height() * row / 6,
              y1 = grid.top() + grid.height() * (row + 1) / 6;
    return QRect(x0, y0, x1 - x0, y1 - y0);
}

QRect MonthView::dayRect(const QDate& day) const {
    return dayRect(size(), day);
}

QDate MonthView::dayAt(const QPoint& pos) const {
    const QRect grid = gridRect(size());
    if (!grid.contains(pos))
        return {};
    // qBound keeps the last pixel of the grid inside column 6 and row 5.
    const int col = qBound(0, (pos.x() - grid.left()) * 7 / grid.width(), 6);
    const int row = qBound(0, (pos.y() - grid.top()) * 6 / grid.height(), 5);
    return firstShownDay().addDays(row * 7 + col);
}

QVector<MonthView::Bar> MonthView::bars(const QSize& size) const {
    QVector<Bar> out;
    const QDate first = firstShownDay();
    for (int row = 0; row < 6; ++row) {
        const QDate rowStart = first.addDays(row * 7);
        const QDate rowEnd = rowStart.addDays(6);
        QVector<QVector<bool>> used; // lanes x 7 days
        const QRect firstCell = dayRect(size, rowStart);
        // The lane count is how many bars fit below the day number in a cell. For a 70-pixel-high
        // cell, (70-18-2)/16 gives 3.
        const int lanes = qMax(0, (firstCell.height() - kDayNumberHeight - 2) / kBarHeight);
        // Items are taken in list order, and each gets the lowest lane free on all of its columns
        // in this row, so earlier items take the upper lanes.
        for (int i = 0; i < items().size(); ++i) {
            const Appointment& a = items()[i];
            const QDate from = qMax(a.start.date(), rowStart);
            const QDate to = qMin(lastDayOf(a), rowEnd);
            if (from > to)
                continue;
            const int c0 = rowStart.daysTo(from), c1 = rowStart.daysTo(to);
            int lane = 0;
            // The loop always ends, because a lane appended at the end is empty.
            for (;; ++lane) {
                if (lane == used.size())
                    used.append(QVector<bool>(7, false));
                bool free = true;
                for (int c = c0; c <= c1; ++c)
                    free &= !used[lane][c];
                if (free)
                    break;
            }
            // Lanes are marked even for items that will not be drawn, so later items keep stacking
            // below. Items past the last lane get no bar in this row.
            for (int c = c0; c <= c1; ++c)
                used[lane][c] = true;
            if (lane >= lanes)
                continue;
            const QRect r0 = dayRect(size, from), r1 = dayRect(size, to);
            const QRect bar(r0.left() + 2, r0.top() + kDayNumberHeight + lane * kBarHeight,
                            r1.right() - r0.left() - 3, kBarHeight - 2);
            // An item crossing weeks gets one Bar per row, and only the row holding its final day
            // has last set.
            out.append({i, bar, to == lastDayOf(a)});
        }
    }
    return out;
}

QRect MonthView::itemRect(const QString& key) const {
    // Bars come row by row, so the first match is the item's earliest shown bar.
    for (const Bar& b : bars(size()))
        if (items()[b.itemIndex].key == key)
            return b.rect;
    return {};
}

QString MonthView::itemAt(const QPoint& pos) const {
    for (const Bar& b : bars(size()))
        if (b.rect.contains(pos))
            return items()[b.itemIndex].key;
    return {};
}

void MonthView::layoutButtons() {
    const int h = kHeaderHeight - 4;
    m_prevYear->setGeometry(2, 2, 30, h);
    m_prevMonth->setGeometry(34, 2, 30, h);
    m_nextMonth->setGeometry(width() - 64, 2, 30, h);
    m_nextYear->setGeometry(width() - 32, 2, 30, h);
}

bool MonthView::onResizeGrip(const QString& key, const QPoint& pos) const {
    for (const Bar& b : bars(size()))
        if (items()[b.itemIndex].key == key && b.last)
            return b.rect.contains(pos) && pos.x() >= b.rect.right() - kEndGrip;
    return false;
}

void MonthView::resizeEvent(QResizeEvent*) {
    // The left buttons sit at fixed positions, while the right pair follows the width.
    layoutButtons();
}

// --- changes ---------------------------------------------------------------------------------

QString MonthView::createAppointment(Appointment appointment) {
    return m_items.create(std::move(appointment));
}

bool MonthView::updateAppointment(const Appointment& appointment) {
    return m_items.update(appointment);
}

bool MonthView::deleteAppointment(const QString& key) {
    return m_items.remove(key);
}

bool MonthView::openItemEditor(const QString& key) {
    return m_items.openEditor(key);
}

void MonthView::selectItem(const QString& key) {
    m_items.select(key);
}

// --- in-place editing of the caption ---------------------------------------------------------

void MonthView::startInplaceEdit(const QString& key) {
    // An open edit is dropped, and the view takes the focus back from the closed editor.
    if (m_inplace.cancel())
        setFocus();
    const Appointment* a = item(key);
    const QRect bar = itemRect(key);
    // With no bar, the item is not visible (outside the grid or past the last lane), so there is
    // nothing to edit.
    if (!a || bar.isNull())
        return;
    auto* editor = new QLineEdit(a->subject, this);
    editor->setObjectName(QStringLiteral("MonthInplaceEditor"));
    // The editor grows 2 pixels up and down and is at least 140 wide, so a one-day bar still gives
    // room to type.
    editor->setGeometry(
        bar.adjusted(0, -2, 0, 2).united(QRect(bar.topLeft(), QSize(140, bar.height()))));
    m_inplace.start(key, editor);
    editor->selectAll();
}

QLineEdit* MonthView::inplaceEditor() const {
    // The cast yields null when no edit is open.
    return qobject_cast<QLineEdit*>(m_inplace.editor());
}

} // namespace norvane::gui
