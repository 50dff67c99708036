#include "gui/calendar/planner/day_week_planner.h"

#include "calendar/planner/planner_store.h"
#include "calendar/planner/week_html_export.h"
#include "gui/calendar/planner/item_editor_dialog.h"
#include "gui/widgets/message_boxes.h"

#include <QApplication>
#include <QDrag>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeyEvent>
#include <QLocale>
#include <QMimeData>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QScrollBar>

namespace norvane::gui {

using calendar::Appointment;

namespace {

constexpr int kEdgeGrip = 5;

// Wall-clock seconds: comparing these is far cheaper than comparing local QDateTimes, which
// matters when a week holds many appointments.
qint64 wall(const QDateTime& t) {
    return t.date().toJulianDay() * 86400 + t.time().msecsSinceStartOfDay() / 1000;
}

qint64 wall(const QDate& d) {
    return d.toJulianDay() * 86400;
}

struct Span {
    qint64 start;
    qint64 end;
};

QVector<Span> spansOf(const QVector<norvane::calendar::Appointment>& items) {
    QVector<Span> out;
    out.reserve(items.size());
    for (const auto& a : items)
        out.append({wall(a.start), wall(a.end)});
    return out;
}

QString sideBarHourText(const QTime& time) {
    const int h12 = time.hour() % 12 == 0 ? 12 : time.hour() % 12;
    return QString::number(h12);
}

} // namespace

DayWeekPlanner::DayWeekPlanner(QWidget* parent)
    : QAbstractScrollArea(parent), m_clock([] { return QDateTime::currentDateTime(); }),
      m_firstDay(QDate::currentDate()) {
    setObjectName(QStringLiteral("DBPlanner1"));
    setToolTip(QStringLiteral("Right Click To Add A Task"));
    setFocusPolicy(Qt::StrongFocus);
    setAcceptDrops(true);
    viewport()->setAcceptDrops(true);
    viewport()->setMouseTracking(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setMinimumSize(300, 200);
    updateScrollBar();
    scrollToRow(8 * 60 / m_slotMinutes);
    // Insert with nothing selected makes the appointment at the start of the working day.
    m_current = {0, 8 * 60 / m_slotMinutes, 8 * 60 / m_slotMinutes};
}

void DayWeekPlanner::setStore(calendar::PlannerStore* store) {
    m_store = store;
    reload();
}

void DayWeekPlanner::setClock(std::function<QDateTime()> clock) {
    m_clock = std::move(clock);
    viewport()->update();
}

void DayWeekPlanner::setFirstDay(const QDate& day) {
    if (!day.isValid() || day == m_firstDay)
        return;
    cancelInplaceEdit();
    m_firstDay = day;
    m_selections.clear();
    reload();
    Q_EMIT rangeChanged();
}

void DayWeekPlanner::setDays(int days) {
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
    const QTime top =
        QTime(0, 0).addSecs(verticalScrollBar()->value() / kRowHeight * m_slotMinutes * 60);
    m_slotMinutes = minutes;
    m_selections.clear();
    m_current.firstRow = m_current.lastRow = qMin(m_current.firstRow, rowCount() - 1);
    updateScrollBar();
    scrollToRow((top.hour() * 60 + top.minute()) / m_slotMinutes);
    viewport()->update();
}

void DayWeekPlanner::reload() {
    m_items.clear();
    if (m_store && m_store->isOpen()) {
        storage::IoResult result;
        m_items = m_store->between(QDateTime(m_firstDay, QTime(0, 0)),
                                   QDateTime(m_firstDay.addDays(m_days), QTime(0, 0)), &result);
        if (!result)
            reportError(result.message);
    }
    if (!m_selectedKey.isEmpty() && !item(m_selectedKey))
        m_selectedKey.clear();
    viewport()->update();
}

const Appointment* DayWeekPlanner::item(const QString& key) const {
    for (const Appointment& a : m_items)
        if (a.key == key)
            return &a;
    return nullptr;
}

DayWeekPlanner::Geometry DayWeekPlanner::viewGeometry() const {
    return {viewport()->size(), kRowHeight, verticalScrollBar()->value()};
}

int DayWeekPlanner::columnWidth(const Geometry& g) const {
    return qMax(10, (g.size.width() - kSideBarWidth) / m_days);
}

QRect DayWeekPlanner::cellRect(const Geometry& g, int day, int row) const {
    const int w = columnWidth(g);
    return QRect(kSideBarWidth + day * w, kHeaderHeight + row * g.rowHeight - g.scroll, w,
                 g.rowHeight);
}

QRect DayWeekPlanner::cellRect(int day, int row) const {
    return cellRect(viewGeometry(), day, row);
}

QDateTime DayWeekPlanner::cellStart(int day, int row) const {
    return QDateTime(m_firstDay.addDays(day), QTime(0, 0))
        .addSecs(qint64(row) * m_slotMinutes * 60);
}

bool DayWeekPlanner::cellAt(const QPoint& pos, int* day, int* row) const {
    const Geometry g = viewGeometry();
    if (pos.x() < kSideBarWidth || pos.y() < kHeaderHeight ||
        pos.y() >= g.size.height() - kFooterHeight)
        return false;
    const int d = (pos.x() - kSideBarWidth) / columnWidth(g);
    const int r = (pos.y() - kHeaderHeight + g.scroll) / g.rowHeight;
    if (d < 0 || d >= m_days || r < 0 || r >= rowCount())
        return false;
    *day = d;
    *row = r;
    return true;
}

void DayWeekPlanner::scrollToRow(int row) {
    verticalScrollBar()->setValue(row * kRowHeight);
}

void DayWeekPlanner::updateScrollBar() {
    const int gridHeight = viewport()->height() - kHeaderHeight - kFooterHeight;
    verticalScrollBar()->setRange(0, qMax(0, rowCount() * kRowHeight - gridHeight));
    verticalScrollBar()->setPageStep(qMax(1, gridHeight));
    verticalScrollBar()->setSingleStep(kRowHeight);
}

void DayWeekPlanner::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    updateScrollBar();
}

void DayWeekPlanner::scrollContentsBy(int, int) {
    if (m_inplace)
        commitInplaceEdit();
    viewport()->update();
}

QVector<DayWeekPlanner::Segment> DayWeekPlanner::segments(const Geometry& g) const {
    QVector<Segment> out;
    const int w = columnWidth(g);
    const double pixelsPerSecond = double(g.rowHeight) / (m_slotMinutes * 60);
    const QVector<Span> spans = spansOf(m_items);
    for (int d = 0; d < m_days; ++d) {
        const qint64 dayStart = wall(m_firstDay.addDays(d));
        const qint64 dayEnd = dayStart + 86400;
        // Items that overlap share the column in lanes.
        QVector<int> indexes;
        for (int i = 0; i < spans.size(); ++i) {
            const Span& a = spans[i];
            if ((a.start < dayEnd && a.end > dayStart) ||
                (a.start == a.end && a.start >= dayStart && a.start < dayEnd))
                indexes << i;
        }
        QVector<qint64> laneEnds;
        QVector<int> lanes;
        for (int i : indexes) {
            const Span& a = spans[i];
            int lane = 0;
            while (lane < laneEnds.size() && laneEnds[lane] > a.start)
                ++lane;
            if (lane == laneEnds.size())
                laneEnds.append(a.end);
            else
                laneEnds[lane] = a.end;
            lanes << lane;
        }
        const int laneCount = qMax(1, int(laneEnds.size()));
        for (int k = 0; k < indexes.size(); ++k) {
            const Span& a = spans[indexes[k]];
            const qint64 from = qMax(a.start, dayStart);
            const qint64 to = qMin(a.end, dayEnd);
            const int top = kHeaderHeight - g.scroll + int((from - dayStart) * pixelsPerSecond);
            const int bottom = kHeaderHeight - g.scroll + int((to - dayStart) * pixelsPerSecond);
            const int laneWidth = (w - 6) / laneCount;
            QRect r(kSideBarWidth + d * w + 2 + lanes[k] * laneWidth, top + 1, laneWidth - 2,
                    qMax(g.rowHeight / 2, bottom - top - 2));
            out.append({indexes[k], d, r});
        }
    }
    return out;
}

QRect DayWeekPlanner::itemRect(const QString& key) const {
    const Geometry g = viewGeometry();
    for (const Segment& s : segments(g))
        if (m_items[s.itemIndex].key == key)
            return s.rect;
    return {};
}

int DayWeekPlanner::itemIndexAt(const QPoint& pos, QRect* rect) const {
    if (pos.y() < kHeaderHeight || pos.y() >= viewport()->height() - kFooterHeight)
        return -1;
    const QVector<Segment> all = segments(viewGeometry());
    for (auto it = all.crbegin(); it != all.crend(); ++it) {
        if (it->rect.adjusted(0, -2, 0, 2).contains(pos)) {
            if (rect)
                *rect = it->rect;
            return it->itemIndex;
        }
    }
    return -1;
}

void DayWeekPlanner::paintEvent(QPaintEvent*) {
    QPainter p(viewport());
    paintPlanner(p, viewGeometry(), false);
}

void DayWeekPlanner::render(QPainter& painter, const QRect& target, int firstRow,
                            int lastRow) const {
    if (lastRow < 0 || lastRow >= rowCount())
        lastRow = rowCount() - 1;
    firstRow = qBound(0, firstRow, lastRow);
    Geometry g;
    g.size = target.size();
    g.rowHeight =
        qMax(1, (target.height() - kHeaderHeight - kFooterHeight) / (lastRow - firstRow + 1));
    g.scroll = firstRow * g.rowHeight;
    g.size.setHeight(kHeaderHeight + kFooterHeight + (lastRow - firstRow + 1) * g.rowHeight);
    painter.save();
    painter.translate(target.topLeft());
    painter.setClipRect(QRect(QPoint(0, 0), g.size));
    paintPlanner(painter, g, true);
    painter.restore();
}

std::pair<int, int> DayWeekPlanner::printedRows() const {
    int first = 8 * 60 / m_slotMinutes;
    int last = 18 * 60 / m_slotMinutes - 1;
    const QDateTime begin(m_firstDay, QTime(0, 0));
    for (const Appointment& a : m_items) {
        const qint64 from = qMax<qint64>(0, begin.secsTo(a.start)) % 86400;
        const qint64 to = begin.secsTo(a.end);
        first = qMin(first, int(from / 60 / m_slotMinutes));
        if (a.start.date() == a.end.date())
            last = qMax(last, int(((to % 86400) / 60 + m_slotMinutes - 1) / m_slotMinutes) - 1);
        else
            last = rowCount() - 1;
    }
    return {qMax(0, first), qMin(rowCount() - 1, last)};
}

void DayWeekPlanner::paintPlanner(QPainter& p, const Geometry& g, bool printing) const {
    const QPalette pal = palette();
    const int w = columnWidth(g);
    const int gridBottom = g.size.height() - kFooterHeight;
    const QDateTime current = m_clock();
    const QVector<Span> spans = spansOf(m_items);
    p.fillRect(QRect(QPoint(0, 0), g.size), Qt::white);

    // Cells, with working hours lighter and selections marked.
    p.save();
    p.setClipRect(QRect(0, kHeaderHeight, g.size.width(), gridBottom - kHeaderHeight));
    const int firstRow = qMax(0, g.scroll / g.rowHeight);
    const int lastRow = qMin(rowCount() - 1, (g.scroll + gridBottom - kHeaderHeight) / g.rowHeight);
    for (int d = 0; d < m_days; ++d) {
        for (int r = firstRow; r <= lastRow; ++r) {
            const QRect cell = cellRect(g, d, r);
            const int minute = r * m_slotMinutes;
            const bool working = minute >= 8 * 60 && minute < 17 * 60;
            QColor fill = working ? QColor(255, 255, 244) : QColor(247, 240, 216);
            if (!printing) {
                for (const CellRange& s : m_selections)
                    if (s.day == d && r >= s.firstRow && r <= s.lastRow)
                        fill = QColor(182, 206, 240);
                if (hasFocus() && m_selections.isEmpty() && m_current.day == d &&
                    m_current.firstRow == r)
                    fill = QColor(214, 228, 248);
            }
            p.fillRect(cell, fill);
            p.setPen(QColor(220, 210, 180));
            p.drawLine(cell.bottomLeft(), cell.bottomRight());
        }
        p.setPen(QColor(160, 160, 160));
        p.drawLine(kSideBarWidth + d * w, kHeaderHeight, kSideBarWidth + d * w, gridBottom);
    }

    // The 12-hour side bar, with a mark beside every occupied row.
    p.fillRect(QRect(0, kHeaderHeight, kSideBarWidth, gridBottom - kHeaderHeight),
               QColor(232, 238, 247));
    QFont small = p.font();
    small.setPointSizeF(qMax(6.0, small.pointSizeF() * 0.75));
    QFont big = p.font();
    big.setPointSizeF(big.pointSizeF() * 1.3);
    for (int r = firstRow; r <= lastRow; ++r) {
        const QRect cell = cellRect(g, 0, r);
        const QRect bar(0, cell.top(), kSideBarWidth - 6, cell.height());
        const QTime t = QTime(0, 0).addSecs(r * m_slotMinutes * 60);
        p.setPen(QColor(120, 130, 150));
        if (t.minute() == 0 || r == firstRow) {
            p.drawLine(bar.left() + 4, bar.top(), kSideBarWidth, bar.top());
            p.setPen(Qt::black);
            p.setFont(big);
            p.drawText(bar.adjusted(2, 0, -18, 0), Qt::AlignRight | Qt::AlignTop,
                       sideBarHourText(t));
            p.setFont(small);
            p.drawText(bar.adjusted(0, 1, 0, 0), Qt::AlignRight | Qt::AlignTop,
                       t.minute() == 0
                           ? (t.hour() < 12 ? QStringLiteral("am") : QStringLiteral("pm"))
                           : QStringLiteral("%1").arg(t.minute(), 2, 10, QLatin1Char('0')));
        } else {
            p.setFont(small);
            p.drawText(bar, Qt::AlignRight | Qt::AlignTop,
                       QStringLiteral(":%1").arg(t.minute(), 2, 10, QLatin1Char('0')));
        }
        const qint64 rowStart = wall(m_firstDay) + t.msecsSinceStartOfDay() / 1000;
        bool occupied = false;
        for (int d = 0; d < m_days && !occupied; ++d) {
            const qint64 s = rowStart + d * 86400;
            const qint64 e = s + m_slotMinutes * 60;
            for (const Span& a : spans)
                if (a.start < e && a.end > s) {
                    occupied = true;
                    break;
                }
        }
        if (occupied)
            p.fillRect(QRect(kSideBarWidth - 5, cell.top(), 4, cell.height()),
                       QColor(65, 105, 225));
    }
    p.setFont(QFont());

    // Appointments: rounded (or chosen shape), with a shadow.
    for (const Segment& s : segments(g)) {
        const Appointment& a = m_items[s.itemIndex];
        const QRect r = s.rect;
        const bool selected = !printing && a.key == m_selectedKey;
        QColor base = a.color.isValid() ? a.color : QColor(255, 255, 255);
        QPainterPath path;
        switch (a.shape) {
        case calendar::ItemShape::Rectangular:
            path.addRect(r);
            break;
        case calendar::ItemShape::Hexagon: {
            const int cut = qMin(8, r.height() / 2);
            path.addPolygon(
                QPolygon({QPoint(r.left() + cut, r.top()), QPoint(r.right() - cut, r.top()),
                          QPoint(r.right(), r.center().y()), QPoint(r.right() - cut, r.bottom()),
                          QPoint(r.left() + cut, r.bottom()), QPoint(r.left(), r.center().y())}));
            path.closeSubpath();
            break;
        }
        case calendar::ItemShape::Custom:
            path.addRoundedRect(r, 12, 12);
            break;
        case calendar::ItemShape::Rounded:
            path.addRoundedRect(r, 6, 6);
            break;
        }
        p.setRenderHint(QPainter::Antialiasing, true);
        p.fillPath(path.translated(3, 3), QColor(0, 0, 0, 60));
        p.fillPath(path, base);
        QRect captionRect(r.left(), r.top(), r.width(), qMin(r.height(), g.rowHeight - 2));
        p.save();
        p.setClipPath(path);
        p.fillRect(captionRect, selected ? QColor(255, 200, 90) : QColor(190, 210, 240));
        p.restore();
        p.setPen(QPen(selected ? QColor(200, 120, 0) : QColor(80, 100, 140), selected ? 2 : 1));
        p.drawPath(path);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(Qt::black);
        QFont bold = p.font();
        bold.setBold(true);
        p.setFont(bold);
        const QString caption = a.subject + QStringLiteral("  ") + calendar::timeSpanText(a, false);
        p.drawText(captionRect.adjusted(4, 0, -4, 0), Qt::AlignLeft | Qt::AlignVCenter,
                   p.fontMetrics().elidedText(caption, Qt::ElideRight, captionRect.width() - 8));
        p.setFont(QFont());
        if (r.height() > captionRect.height() + 4)
            p.drawText(r.adjusted(4, captionRect.height() + 1, -4, -2),
                       Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, a.notes);
    }

    // Current-time line across the shown days.
    const int today = m_firstDay.daysTo(current.date());
    if (today >= 0 && today < m_days) {
        const int y = kHeaderHeight - g.scroll +
                      int(current.time().msecsSinceStartOfDay() / 1000.0 / (m_slotMinutes * 60) *
                          g.rowHeight);
        if (y >= kHeaderHeight && y < gridBottom) {
            p.setPen(QPen(QColor(220, 30, 30), 2));
            p.drawLine(0, y, g.size.width(), y);
        }
    }
    p.restore();

    // Headers "ddd,mmm,dd,yyyy".
    p.fillRect(QRect(0, 0, g.size.width(), kHeaderHeight), QColor(208, 222, 242));
    for (int d = 0; d < m_days; ++d) {
        const QDate day = m_firstDay.addDays(d);
        const QRect h(kSideBarWidth + d * w, 0, w, kHeaderHeight);
        if (day == current.date())
            p.fillRect(h, QColor(255, 222, 140));
        p.setPen(QColor(120, 140, 170));
        p.drawRect(h.adjusted(0, 0, -1, -1));
        p.setPen(Qt::black);
        QFont f = p.font();
        f.setBold(true);
        p.setFont(f);
        p.drawText(
            h, Qt::AlignCenter,
            p.fontMetrics().elidedText(calendar::plannerDayHeader(day), Qt::ElideRight, w - 4));
        p.setFont(QFont());
    }

    // Footer: completion of each day's appointments (those already ended).
    const QRect footer(0, gridBottom, g.size.width(), kFooterHeight);
    p.fillRect(footer, QColor(208, 222, 242));
    for (int d = 0; d < m_days; ++d) {
        const qint64 dayStart = wall(m_firstDay.addDays(d));
        const qint64 dayEnd = dayStart + 86400;
        const qint64 nowWall = wall(current);
        int total = 0, done = 0;
        for (const Span& a : spans)
            if (a.start >= dayStart && a.start < dayEnd) {
                ++total;
                if (a.end <= nowWall)
                    ++done;
            }
        const int percent = total ? done * 100 / total : 0;
        const QRect f(kSideBarWidth + d * w, gridBottom, w, kFooterHeight);
        QRect bar = f.adjusted(3, 3, -3, -3);
        p.fillRect(bar, Qt::white);
        p.fillRect(QRect(bar.topLeft(), QSize(bar.width() * percent / 100, bar.height())),
                   QColor(120, 190, 120));
        p.setPen(QColor(100, 100, 100));
        p.drawRect(bar);
        p.setPen(Qt::black);
        p.drawText(f, Qt::AlignCenter, QString::asprintf("%d%%", percent));
    }
    p.setPen(pal.color(QPalette::Mid));
}

// --- selection -------------------------------------------------------------------------------

void DayWeekPlanner::setSelection(int day, int firstRow, int lastRow) {
    m_selections.clear();
    addSelection(day, firstRow, lastRow);
}

void DayWeekPlanner::addSelection(int day, int firstRow, int lastRow) {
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
    m_selectedKey = key;
    viewport()->update();
    if (const Appointment* a = item(key))
        Q_EMIT itemSelected(*a);
}

// --- changes ---------------------------------------------------------------------------------

void DayWeekPlanner::reportError(const QString& message) {
    showError(this, message);
}

QString DayWeekPlanner::createAppointment(Appointment appointment) {
    if (!m_store || !m_store->isOpen())
        return {};
    const storage::IoResult result = m_store->insert(appointment);
    if (!result) {
        reportError(result.message);
        reload();
        return {};
    }
    reload();
    Q_EMIT storeChanged();
    return appointment.key;
}

QStringList DayWeekPlanner::createAtSelection(const calendar::AppointmentAlarm& alarm) {
    QVector<CellRange> ranges = m_selections;
    if (ranges.isEmpty())
        ranges.append({m_current.day, m_current.firstRow, m_current.firstRow});
    QStringList keys;
    for (const CellRange& range : ranges) {
        Appointment a;
        a.start = cellStart(range.day, range.firstRow);
        a.end = cellStart(range.day, range.lastRow + 1);
        a.subject = QStringLiteral("Your Task");
        a.shape = calendar::ItemShape::Rounded;
        a.alarm = alarm;
        const QString key = createAppointment(a);
        if (key.isEmpty())
            break;
        keys << key;
    }
    m_selections.clear();
    viewport()->update();
    return keys;
}

bool DayWeekPlanner::writeUpdate(const Appointment& appointment) {
    if (!m_store)
        return false;
    const storage::IoResult result = m_store->update(appointment);
    if (!result)
        reportError(result.message);
    reload();
    if (result) {
        Q_EMIT storeChanged();
        if (appointment.key == m_selectedKey)
            if (const Appointment* a = item(appointment.key))
                Q_EMIT itemSelected(*a);
    }
    return result.ok;
}

bool DayWeekPlanner::updateAppointment(const Appointment& appointment) {
    return writeUpdate(appointment);
}

bool DayWeekPlanner::deleteAppointment(const QString& key, bool ask) {
    if (!m_store || !item(key))
        return false;
    if (ask && !askYesNo(this, QStringLiteral("Confirm"),
                         QStringLiteral("Do you want to Delete this item?")))
        return false;
    if (m_inplaceKey == key)
        cancelInplaceEdit();
    const storage::IoResult result = m_store->remove(key);
    if (!result)
        reportError(result.message);
    if (m_selectedKey == key)
        m_selectedKey.clear();
    reload();
    if (result)
        Q_EMIT storeChanged();
    return result.ok;
}

bool DayWeekPlanner::openItemEditor(const QString& key) {
    const Appointment* current = item(key);
    if (!current)
        return false;
    Appointment edited = *current;
    if (!ItemEditorDialog::edit(this, edited, ItemEditorDialog::Mode::DayWeek))
        return false;
    return writeUpdate(edited);
}

void DayWeekPlanner::startInplaceEdit(const QString& key) {
    cancelInplaceEdit();
    const Appointment* a = item(key);
    if (!a)
        return;
    QRect r = itemRect(key);
    if (r.isNull()) {
        scrollToRow(int(QTime(0, 0).secsTo(a->start.time()) / 60 / m_slotMinutes));
        r = itemRect(key);
    }
    if (r.isNull())
        return;
    m_inplaceKey = key;
    m_inplace = new QPlainTextEdit(viewport());
    m_inplace->setObjectName(QStringLiteral("PlannerInplaceEditor"));
    m_inplace->setPlainText(a->notes);
    m_inplace->setGeometry(
        r.adjusted(1, kRowHeight - 2, -1, -1)
            .united(QRect(r.left() + 1, r.top() + kRowHeight - 2, qMax(r.width() - 2, 120), 60)));
    m_inplace->installEventFilter(this);
    m_inplace->show();
    m_inplace->setFocus();
}

void DayWeekPlanner::commitInplaceEdit() {
    if (!m_inplace)
        return;
    QPlainTextEdit* editor = m_inplace;
    m_inplace = nullptr;
    const QString key = m_inplaceKey;
    m_inplaceKey.clear();
    const QString text = editor->toPlainText();
    editor->removeEventFilter(this);
    editor->hide();
    editor->deleteLater();
    if (const Appointment* a = item(key); a && a->notes != text) {
        Appointment changed = *a;
        changed.notes = text;
        writeUpdate(changed);
    }
    setFocus();
}

void DayWeekPlanner::cancelInplaceEdit() {
    if (!m_inplace)
        return;
    QPlainTextEdit* editor = m_inplace;
    m_inplace = nullptr;
    m_inplaceKey.clear();
    editor->removeEventFilter(this);
    editor->hide();
    editor->deleteLater();
}

bool DayWeekPlanner::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_inplace) {
        if (event->type() == QEvent::KeyPress) {
            auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() == Qt::Key_Escape) {
                cancelInplaceEdit();
                setFocus();
                return true;
            }
            if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
                (key->modifiers() & Qt::ControlModifier)) {
                commitInplaceEdit();
                return true;
            }
        } else if (event->type() == QEvent::FocusOut) {
            QMetaObject::invokeMethod(this, &DayWeekPlanner::commitInplaceEdit,
                                      Qt::QueuedConnection);
        }
    }
    return QAbstractScrollArea::eventFilter(watched, event);
}

// --- mouse -----------------------------------------------------------------------------------

void DayWeekPlanner::mousePressEvent(QMouseEvent* event) {
    setFocus();
    if (m_inplace)
        commitInplaceEdit();
    const QPoint pos = event->position().toPoint();
    m_pressPos = pos;
    m_dragMoved = false;
    m_dragMode = DragMode::None;
    QRect rect;
    const int index = itemIndexAt(pos, &rect);
    int day = 0, row = 0;
    const bool onCell = cellAt(pos, &day, &row);
    if (event->button() == Qt::RightButton) {
        if (index >= 0)
            selectItem(m_items[index].key);
        return;
    }
    if (event->button() != Qt::LeftButton)
        return;
    if (index >= 0) {
        const Appointment& a = m_items[index];
        selectItem(a.key);
        m_dragKey = a.key;
        m_dragOriginal = a;
        if (pos.y() >= rect.bottom() - kEdgeGrip)
            m_dragMode = DragMode::ResizeEnd;
        else if (pos.y() <= rect.top() + kEdgeGrip)
            m_dragMode = DragMode::ResizeStart;
        else
            m_dragMode = DragMode::Move;
        m_dragAnchor = onCell ? cellStart(day, row) : QDateTime();
        m_selections.clear();
        return;
    }
    if (!onCell)
        return;
    m_selectedKey.clear();
    if (event->modifiers() & Qt::ControlModifier)
        addSelection(day, row, row);
    else if ((event->modifiers() & Qt::ShiftModifier) && m_current.day == day)
        setSelection(day, m_current.firstRow, row);
    else
        setSelection(day, row, row);
    m_dragMode = DragMode::Select;
    m_dragAnchor = cellStart(day, m_selections.last().firstRow);
}

void DayWeekPlanner::mouseMoveEvent(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    if (m_dragMode == DragMode::None) {
        QRect rect;
        const int index = itemIndexAt(pos, &rect);
        if (index >= 0 &&
            (pos.y() >= rect.bottom() - kEdgeGrip || pos.y() <= rect.top() + kEdgeGrip))
            viewport()->setCursor(Qt::SizeVerCursor);
        else
            viewport()->unsetCursor();
        return;
    }
    if (!m_dragMoved && (pos - m_pressPos).manhattanLength() < QApplication::startDragDistance())
        return;
    m_dragMoved = true;
    if (m_dragMode == DragMode::Move && !viewport()->rect().contains(pos)) {
        startExternalDrag();
        return;
    }
    int day = 0, row = 0;
    if (!cellAt(pos, &day, &row))
        return;
    if (m_dragMode == DragMode::Select) {
        CellRange& last = m_selections.last();
        const int anchorRow = int(QTime(0, 0).secsTo(m_dragAnchor.time()) / 60 / m_slotMinutes);
        last.firstRow = qMin(anchorRow, row);
        last.lastRow = qMax(anchorRow, row);
        m_current = last;
        viewport()->update();
        return;
    }
    for (Appointment& a : m_items) {
        if (a.key != m_dragKey)
            continue;
        const QDateTime cell = cellStart(day, row);
        const qint64 step = qint64(m_slotMinutes) * 60;
        switch (m_dragMode) {
        case DragMode::Move:
            if (m_dragAnchor.isValid()) {
                const qint64 delta = m_dragAnchor.secsTo(cell);
                a.start = m_dragOriginal.start.addSecs(delta);
                a.end = m_dragOriginal.end.addSecs(delta);
            }
            break;
        case DragMode::ResizeEnd:
            a.end = qMax(cell.addSecs(step), a.start.addSecs(step));
            break;
        case DragMode::ResizeStart:
            a.start = qMin(cell, a.end.addSecs(-step));
            break;
        default:
            break;
        }
    }
    viewport()->update();
}

void DayWeekPlanner::mouseReleaseEvent(QMouseEvent*) {
    const DragMode mode = m_dragMode;
    m_dragMode = DragMode::None;
    if (mode == DragMode::Move || mode == DragMode::ResizeEnd || mode == DragMode::ResizeStart) {
        const Appointment* now = item(m_dragKey);
        if (now && (now->start != m_dragOriginal.start || now->end != m_dragOriginal.end))
            writeUpdate(*now);
    }
}

void DayWeekPlanner::mouseDoubleClickEvent(QMouseEvent* event) {
    m_dragMode = DragMode::None;
    const int index = itemIndexAt(event->position().toPoint());
    if (index >= 0)
        openItemEditor(m_items[index].key);
}

void DayWeekPlanner::contextMenuEvent(QContextMenuEvent* event) {
    const QPoint pos = event->pos();
    const int index = itemIndexAt(pos);
    m_popupKey = index >= 0 ? m_items[index].key : QString();
    int day = 0, row = 0;
    if (index < 0 && cellAt(pos, &day, &row)) {
        bool inSelection = false;
        for (const CellRange& s : m_selections)
            inSelection |= s.day == day && row >= s.firstRow && row <= s.lastRow;
        if (!inSelection) {
            m_selections.clear();
            m_current = {day, row, row};
            viewport()->update();
        }
    }
    Q_EMIT popupRequested(event->globalPos());
}

// --- keyboard --------------------------------------------------------------------------------

void DayWeekPlanner::moveSelectedBy(int slots, int days) {
    const Appointment* a = item(m_selectedKey);
    if (!a)
        return;
    Appointment moved = *a;
    const qint64 delta = qint64(slots) * m_slotMinutes * 60 + qint64(days) * 86400;
    moved.start = moved.start.addSecs(delta);
    moved.end = moved.end.addSecs(delta);
    writeUpdate(moved);
}

void DayWeekPlanner::resizeSelectedBy(int slots) {
    const Appointment* a = item(m_selectedKey);
    if (!a)
        return;
    Appointment resized = *a;
    const qint64 step = qint64(m_slotMinutes) * 60;
    resized.end = qMax(resized.end.addSecs(slots * step), resized.start.addSecs(step));
    writeUpdate(resized);
}

void DayWeekPlanner::keyPressEvent(QKeyEvent* event) {
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    const bool shift = event->modifiers() & Qt::ShiftModifier;
    switch (event->key()) {
    case Qt::Key_Insert: {
        const QStringList keys =
            createAtSelection(calendar::AppointmentAlarm::newAppointmentDefault());
        if (!keys.isEmpty()) {
            selectItem(keys.last());
            startInplaceEdit(keys.last());
        }
        return;
    }
    case Qt::Key_Delete:
        if (!m_selectedKey.isEmpty())
            deleteAppointment(m_selectedKey, true);
        return;
    case Qt::Key_F2:
        if (!m_selectedKey.isEmpty())
            startInplaceEdit(m_selectedKey);
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (!m_selectedKey.isEmpty())
            openItemEditor(m_selectedKey);
        return;
    case Qt::Key_Escape:
        m_selectedKey.clear();
        clearSelections();
        return;
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right: {
        const int dRow = event->key() == Qt::Key_Up ? -1 : event->key() == Qt::Key_Down ? 1 : 0;
        const int dDay = event->key() == Qt::Key_Left ? -1 : event->key() == Qt::Key_Right ? 1 : 0;
        if (ctrl && !m_selectedKey.isEmpty()) {
            if (shift)
                resizeSelectedBy(dRow);
            else
                moveSelectedBy(dRow, dDay);
            return;
        }
        m_selectedKey.clear();
        const int row =
            qBound(0, (dRow < 0 ? m_current.firstRow : m_current.lastRow) + dRow, rowCount() - 1);
        const int day = qBound(0, m_current.day + dDay, m_days - 1);
        if (shift && dRow != 0 && !m_selections.isEmpty()) {
            CellRange& last = m_selections.last();
            if (dRow > 0)
                last.lastRow = qMin(last.lastRow + 1, rowCount() - 1);
            else
                last.firstRow = qMax(last.firstRow - 1, 0);
            m_current = last;
        } else {
            setSelection(day, row, row);
        }
        const QRect cell =
            cellRect(m_current.day, dRow < 0 ? m_current.firstRow : m_current.lastRow);
        if (cell.top() < kHeaderHeight)
            scrollToRow(m_current.firstRow);
        else if (cell.bottom() > viewport()->height() - kFooterHeight)
            verticalScrollBar()->setValue(verticalScrollBar()->value() + cell.bottom() -
                                          (viewport()->height() - kFooterHeight) + 1);
        viewport()->update();
        return;
    }
    default:
        break;
    }
    QAbstractScrollArea::keyPressEvent(event);
}

// --- drag and drop ---------------------------------------------------------------------------

QString DayWeekPlanner::todoMimeType() {
    return QStringLiteral("application/x-norvane-todo-item");
}

QString DayWeekPlanner::appointmentMimeType() {
    return QStringLiteral("application/x-norvane-appointment");
}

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

void DayWeekPlanner::finishExternalDrag(const QString& key, Qt::DropAction result) {
    if (result == Qt::MoveAction)
        deleteAppointment(key, false);
}

void DayWeekPlanner::startExternalDrag() {
    const QString key = m_dragKey;
    m_dragMode = DragMode::None;
    // The item goes back to where it was while it travels elsewhere.
    for (Appointment& a : m_items)
        if (a.key == key)
            a = m_dragOriginal;
    viewport()->update();
    QMimeData* mime = mimeDataFor(key);
    if (!mime)
        return;
    auto* drag = new QDrag(this);
    drag->setMimeData(mime);
    const Qt::DropAction result = drag->exec(Qt::CopyAction | Qt::MoveAction, Qt::CopyAction);
    finishExternalDrag(key, result);
}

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
        setSelection(day, row, row);
        event->acceptProposedAction();
    } else {
        event->ignore();
    }
}

void DayWeekPlanner::dropEvent(QDropEvent* event) {
    const QPoint pos = event->position().toPoint();
    const QString key = dropTodoItem(event->mimeData(), pos);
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
