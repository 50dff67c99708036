#pragma once

#include "alerts/alert.h"

#include <QMenu>
#include <QPointer>
#include <functional>

namespace norvane::gui {

// The tray icon's menu: Show or Hide for the main window, the next three alarms (each opens its
// item), and Quit. Built afresh each time it opens.
class AlertTrayMenu : public QMenu {
    Q_OBJECT
public:
    static constexpr int kAlarmCount = 3;
    using Upcoming = std::function<QVector<alerts::Alert>(int count)>;

    AlertTrayMenu(QWidget* window, Upcoming upcoming, QWidget* parent = nullptr);

    // "10:30  Dentist", with the weekday when it is not today.
    static QString entryText(const alerts::Alert& alert, const QDate& today);
    void rebuild();
    void toggleWindow();

Q_SIGNALS:
    void openRequested(const norvane::alerts::Alert& alert);
    void quitRequested();

private:
    QPointer<QWidget> m_window;
    Upcoming m_upcoming;
};

} // namespace norvane::gui
