/*
 * Keeps two QCalendarWidgets one month apart, sharing one selected date. A click in either
 * calendar selects that date in both. Paging either calendar moves both through showMonths and
 * keeps m_date's day, clamped to the new month. m_syncing is set around every programmatic change
 * so the signals those changes raise are ignored instead of looping back. On resize, the layout
 * switches between a row and a column.
 */
#include "gui/calendar/planner/year_calendar_group.h"

#include "gui/widgets/readable_colour.h"

#include <QBoxLayout>
#include <QCalendarWidget>

namespace norvane::gui {

YearCalendarGroup::YearCalendarGroup(const QString& objectName, Qt::Orientation orientation,
                                     QWidget* parent)
    : QWidget(parent), m_layout(new QBoxLayout(QBoxLayout::TopToBottom, this)),
      m_canStandSideBySide(orientation == Qt::Horizontal), m_date(QDate::currentDate()) {
    setObjectName(objectName);
    auto* layout = m_layout;
    layout->setContentsMargins(4, 4, 4, 4);
    m_left = new QCalendarWidget(this);
    m_left->setObjectName(objectName + QStringLiteral("_Left"));
    m_right = new QCalendarWidget(this);
    m_right->setObjectName(objectName + QStringLiteral("_Right"));
    for (QCalendarWidget* c : {m_left, m_right}) {
        c->setGridVisible(true);
        c->setVerticalHeaderFormat(QCalendarWidget::ISOWeekNumbers);
        keepWeekendsReadable(c);
        layout->addWidget(c);
        // The guard stops the signals that the two setSelectedDate calls may raise from being
        // handled as fresh user actions.
        connect(c, &QCalendarWidget::clicked, this, [this](const QDate& d) {
            if (m_syncing)
                return;
            m_date = d;
            m_syncing = true;
            m_left->setSelectedDate(d);
            m_right->setSelectedDate(d);
            m_syncing = false;
            Q_EMIT dateSelected(d);
        });
    }
    connect(m_left, &QCalendarWidget::currentPageChanged, this, [this](int year, int month) {
        if (m_syncing)
            return;
        showMonths(year, month);
        const QDate first(year, month, 1);
        // The day is kept where it fits: on 31 January, paging the left calendar to February gives
        // 28 or 29 February.
        m_date = QDate(year, month, qMin(m_date.day(), first.daysInMonth()));
        Q_EMIT monthChanged(m_date);
    });
    connect(m_right, &QCalendarWidget::currentPageChanged, this, [this](int year, int month) {
        if (m_syncing)
            return;
        // Paging the right calendar puts the left one a month before it: moving the right calendar
        // to March 2024 shows February and March 2024.
        const QDate left = QDate(year, month, 1).addMonths(-1);
        showMonths(left.year(), left.month());
        m_date = QDate(left.year(), left.month(), qMin(m_date.day(), left.daysInMonth()));
        Q_EMIT monthChanged(m_date);
    });
    setDate(m_date);
}

bool YearCalendarGroup::sideBySide() const {
    return m_layout->direction() == QBoxLayout::LeftToRight;
}

QSize YearCalendarGroup::minimumSizeHint() const {
    // One calendar wide: a narrow group puts its months one above the other.
    const QMargins m = m_layout->contentsMargins();
    const QSize one = m_left->minimumSizeHint().expandedTo(m_right->minimumSizeHint());
    return {one.width() + m.left() + m.right(),
            2 * one.height() + m_layout->spacing() + m.top() + m.bottom()};
}

void YearCalendarGroup::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    const QMargins m = m_layout->contentsMargins();
    const int both = m_left->minimumSizeHint().width() + m_right->minimumSizeHint().width() +
                     m_layout->spacing() + m.left() + m.right();
    // The calendars stand side by side only in a horizontal group that is wide enough for both
    // minimum widths plus spacing and margins. A vertical group stays a column at any width.
    const bool wide = m_canStandSideBySide && width() >= both;
    m_layout->setDirection(wide ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
}

void YearCalendarGroup::showMonths(int year, int month) {
    m_syncing = true;
    m_left->setCurrentPage(year, month);
    const QDate next = QDate(year, month, 1).addMonths(1);
    m_right->setCurrentPage(next.year(), next.month());
    m_syncing = false;
}

void YearCalendarGroup::setDate(const QDate& date) {
    // An invalid date is ignored and changes nothing.
    if (!date.isValid())
        return;
    m_date = date;
    m_syncing = true;
    m_left->setSelectedDate(date);
    m_right->setSelectedDate(date);
    m_syncing = false;
    // showMonths runs after the selection so both pages end with the left calendar on date's
    // month.
    showMonths(date.year(), date.month());
}

} // namespace norvane::gui
