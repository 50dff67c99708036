/*
 * Lends the navigation panel's calendar widget to a popup frame and returns it when the popup
 * hides. While open, the calendar sits between a bold header label and a footer label. popupAt
 * saves the calendar's geometry and moves it into the layout; hideEvent gives that geometry back
 * through takeBackCalendar and emits closed. m_holding links the two steps, and the guarded panel
 * pointer turns both into no-ops once the panel is gone.
 */
#include "gui/calendar/planner/fast_calendar_popup.h"

#include "gui/calendar/planner/navigation_calendar_panel.h"

#include <QLabel>
#include <QVBoxLayout>

namespace norvane::gui {

FastCalendarPopup::FastCalendarPopup(NavigationCalendarPanel* panel, QWidget* parent)
    : QFrame(parent, Qt::Popup), m_panel(panel) {
    setObjectName(QStringLiteral("AdvSmoothPopup1"));
    setFrameShape(QFrame::StyledPanel);
    m_layout = new QVBoxLayout(this);
    m_header = new QLabel(QStringLiteral("Norvane OrganiZer Calendar"), this);
    m_header->setObjectName(QStringLiteral("AdvSmoothPopup1_Header"));
    m_header->setAlignment(Qt::AlignCenter);
    QFont f = m_header->font();
    f.setBold(true);
    m_header->setFont(f);
    m_footer = new QLabel(this);
    m_footer->setObjectName(QStringLiteral("AdvSmoothPopup1_Footer"));
    m_footer->setAlignment(Qt::AlignCenter);
    m_layout->addWidget(m_header);
    m_layout->addStretch(1);
    m_layout->addWidget(m_footer);
    resize(400, 450);
}

void FastCalendarPopup::setFooterText(const QString& text) {
    m_footer->setText(text);
}

QString FastCalendarPopup::headerText() const {
    return m_header->text();
}

QString FastCalendarPopup::footerText() const {
    return m_footer->text();
}

void FastCalendarPopup::popupAt(const QPoint& globalPos) {
    if (!m_panel)
        return;
    QCalendarWidget* calendar = m_panel->calendar();
    // The geometry is saved only on the first call while the popup does not hold the calendar. A
    // second popupAt while open would otherwise record the calendar's place inside the popup.
    if (!m_holding) {
        m_savedGeometry = calendar->geometry();
        m_holding = true;
        // Index 1 puts the calendar after the header and before the stretch, so it takes the spare
        // height.
        m_layout->insertWidget(1, calendar, 1);
        calendar->show();
    }
    resize(400, 450);
    move(globalPos);
    show();
    calendar->setFocus();
}

void FastCalendarPopup::hideEvent(QHideEvent* event) {
    QFrame::hideEvent(event);
    // The calendar is handed back only when it was borrowed, but closed is emitted on every hide.
    if (m_holding && m_panel) {
        m_holding = false;
        m_panel->takeBackCalendar(m_savedGeometry);
    }
    Q_EMIT closed();
}

} // namespace norvane::gui
