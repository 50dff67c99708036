#pragma once

#include <QWidget>

class QStackedWidget;
class QTextEdit;
class QToolButton;

namespace norvane::gui {

class YearCalendarGroup;

// The calendar page's slide-out side panel `AdvToolPanel_Notes`: "Day Notes", "Year Calendar" and
// "Week Appointments". Collapsed it shows only its three tab buttons, captions turned on end so
// the strip is one line of text wide.
class PlannerSidePanel : public QWidget {
    Q_OBJECT
public:
    enum Section { DayNotes = 0, YearCalendar = 1, WeekAppointments = 2 };

    explicit PlannerSidePanel(QWidget* parent = nullptr);

    QTextEdit* dayNotes() const { return m_notes; }
    YearCalendarGroup* yearCalendar() const { return m_year; }
    QWidget* weekAppointmentsHost() const { return m_weekHost; }

    void slideOut(Section section);
    void slideIn();
    bool isSlidOut() const;
    Section currentSection() const;

Q_SIGNALS:
    void printDocumentRequested();

private:
    QStackedWidget* m_stack;
    QWidget* m_strip;
    QToolButton* m_buttons[3];
    QTextEdit* m_notes;
    YearCalendarGroup* m_year;
    QWidget* m_weekHost;
};

} // namespace norvane::gui
