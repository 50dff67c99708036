#pragma once

#include <QObject>
#include <QPointer>
#include <functional>

class QMenu;
class QWidget;

namespace norvane::calendar {
class PlannerStore;
}

namespace norvane::gui {

// "Export iCalendar…" and "Import iCalendar…" of the calendar page: choose a file and a range,
// run the export or import over both planner stores and tell the user what came of it.
class PlannerICalendarCommands : public QObject {
    Q_OBJECT
public:
    PlannerICalendarCommands(calendar::PlannerStore* dayWeek, calendar::PlannerStore* month,
                             QWidget* page);

    // Adds the two commands at the end of `menu`; their object names start with `prefix`.
    void addTo(QMenu* menu, const QString& prefix);
    void setToday(std::function<QDate()> today) { m_today = std::move(today); }

    void exportICalendar();
    void importICalendar();

    // Tests answer the file dialogs: `save` is true for the export's.
    using FileChooser = std::function<QString(QWidget* parent, bool save)>;
    static void setFileChooserForTests(FileChooser chooser);

Q_SIGNALS:
    // Appointments were added or changed: the views read their stores again.
    void imported();

private:
    QString chooseFile(bool save) const;

    calendar::PlannerStore* m_dayWeek;
    calendar::PlannerStore* m_month;
    QPointer<QWidget> m_page;
    std::function<QDate()> m_today;
};

} // namespace norvane::gui
