#pragma once

#include <QString>

class QPrinter;
class QTextEdit;
class QWidget;

namespace norvane::gui {

class DayWeekPlanner;
class MonthView;

// Printing of the calendar page: the shown days of the day/week planner, the month planner and
// the Day Notes, each on a printer already set up (a print dialog's or a PDF printer).
void printWeekPlanner(const DayWeekPlanner& planner, QPrinter& printer);
void printMonthPlanner(const MonthView& view, QPrinter& printer);
void printDayNotes(QTextEdit& notes, QPrinter& printer);
// Shows the print dialog; true when the user chose to print.
bool askPrinter(QPrinter& printer, QWidget* parent, const QString& title);

} // namespace norvane::gui
