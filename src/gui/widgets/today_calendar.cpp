/*
 * A calendar widget that marks one date as today with a green fill, white bold text and a "Today"
 * tooltip. setToday moves the mark by clearing the old date's text format before setting the new
 * one. paintCell draws that one date itself, so the fill survives selection. It adds a small
 * "Today" line only when status text is on and the cell has room.
 */
#include "gui/widgets/today_calendar.h"

#include "gui/widgets/readable_colour.h"

#include <QPainter>
#include <QTextCharFormat>

namespace norvane::gui {

namespace {
const QString kStatusText = QStringLiteral("Today");
} // namespace

TodayCalendar::TodayCalendar(QWidget* parent) : QCalendarWidget(parent) {
    keepWeekendsReadable(this);
    // Starts on the system date; callers can move it later with setToday.
    setToday(QDate::currentDate());
}

void TodayCalendar::setToday(const QDate& today) {
    // On the first call m_today is invalid and there is nothing to clear; an empty QTextCharFormat
    // removes the old date's fill, colour and tooltip.
    if (m_today.isValid())
        setDateTextFormat(m_today, QTextCharFormat());
    m_today = today;
    QTextCharFormat format;
    format.setBackground(kTodayFill);
    format.setForeground(Qt::white);
    format.setToolTip(kStatusText);
    setDateTextFormat(today, format);
    // Asks for the new today cell to be repainted so that paintCell draws it.
    updateCell(today);
}

void TodayCalendar::setShowsStatusText(bool on) {
    m_statusText = on;
    // Only today's cell ever carries the label, so only that cell is repainted.
    updateCell(m_today);
}

void TodayCalendar::paintCell(QPainter* painter, const QRect& rect, QDate date) const {
    if (date != m_today) {
        QCalendarWidget::paintCell(painter, rect, date);
        return;
    }
    // Today stays filled green even while it is the selected day (the selection would otherwise
    // paint over it); a frame in the highlight colour shows the selection.
    painter->save();
    painter->fillRect(rect, kTodayFill);
    if (date == selectedDate()) {
        painter->setPen(QPen(palette().color(QPalette::Highlight), 2));
        // Shrinking by one pixel on each side keeps the 2-pixel pen inside the cell.
        painter->drawRect(rect.adjusted(1, 1, -1, -1));
    }
    QFont bold = painter->font();
    bold.setBold(true);
    painter->setFont(bold);
    painter->setPen(Qt::white);
    const QFontMetrics metrics(bold);
    QFont small = bold;
    // The label font is three quarters of the bold day font; for example, 12 pt becomes 9 pt.
    small.setPointSizeF(bold.pointSizeF() * 0.75);
    const QFontMetrics smallMetrics(small);
    // The label is drawn only if the cell is tall enough for both lines and wider than the label
    // text; otherwise only the day number is drawn, centred.
    const bool roomy = m_statusText && rect.height() >= metrics.height() + smallMetrics.height() &&
                       rect.width() > smallMetrics.horizontalAdvance(kStatusText);
    if (!roomy) {
        painter->drawText(rect, Qt::AlignCenter, QString::number(date.day()));
    } else {
        const int top = rect.top() + (rect.height() - metrics.height() - smallMetrics.height()) / 2;
        painter->drawText(QRect(rect.left(), top, rect.width(), metrics.height()), Qt::AlignCenter,
                          QString::number(date.day()));
        painter->setFont(small);
        painter->drawText(
            QRect(rect.left(), top + metrics.height(), rect.width(), smallMetrics.height()),
            Qt::AlignCenter, kStatusText);
    }
    // Undoes the fill, pen and font changes so the painter's state is unchanged for whatever it
    // paints next.
    painter->restore();
}

} // namespace norvane::gui
