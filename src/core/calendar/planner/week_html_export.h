#pragma once

#include "calendar/planner/appointment.h"
#include "storage/io_result.h"

#include <QDate>
#include <QVector>

namespace norvane::calendar {

// How the shown days of the day/week planner are laid out as an HTML page.
struct WeekHtmlOptions {
    int widthPercent = 80;
    bool boldSideBar = true;
    bool boldHeader = true;
    QString prefixTag = QStringLiteral("<CENTER>");
};

// The column header text of a day: "ddd,mmm,dd,yyyy" ("Sat,Dec,12,2026").
QString plannerDayHeader(const QDate& day);
// The side bar text of a row start in the 12-hour bar ("9:00 AM").
QString plannerSideBarText(const QTime& time);

// The page of the shown days: one column per day, one row per slot, each appointment's time and
// subject in the slots it covers.
QString weekHtml(const QVector<Appointment>& appointments, const QDate& firstDay, int days,
                 int slotMinutes, const WeekHtmlOptions& options = {});
storage::IoResult writeWeekHtml(const QString& path, const QVector<Appointment>& appointments,
                                const QDate& firstDay, int days, int slotMinutes,
                                const WeekHtmlOptions& options = {});

} // namespace norvane::calendar
