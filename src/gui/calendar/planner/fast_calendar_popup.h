#pragma once

#include "gui/calendar/planner/navigation_calendar_panel.h"

#include <QFrame>
#include <QPointer>
#include <QRect>

class QLabel;
class QVBoxLayout;

namespace norvane::gui {

// The fast calendar popup `AdvSmoothPopup1`: borrows the navigation calendar while it is open and
// puts it back, at its old place and size, when it closes.
class FastCalendarPopup : public QFrame {
    Q_OBJECT
public:
    explicit FastCalendarPopup(NavigationCalendarPanel* panel, QWidget* parent = nullptr);

    void setFooterText(const QString& text);
    QString headerText() const;
    QString footerText() const;
    // Moves the calendar in and shows the popup at `globalPos`.
    void popupAt(const QPoint& globalPos);
    bool holdsCalendar() const { return m_holding; }

Q_SIGNALS:
    void closed();

protected:
    void hideEvent(QHideEvent* event) override;

private:
    QPointer<NavigationCalendarPanel> m_panel;
    QLabel* m_header;
    QLabel* m_footer;
    QVBoxLayout* m_layout;
    QRect m_savedGeometry;
    bool m_holding = false;
};

} // namespace norvane::gui
