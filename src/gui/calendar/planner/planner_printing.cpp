/*
 * Prints the planner views and the Day Notes. Each planner function hands printPage a drawing
 * lambda. printPage sets a landscape page, scales the painter to a fixed logical width, draws a
 * bold title and calls the lambda with the area below it. The Day Notes go through QTextEdit's own
 * printing. askPrinter only runs the print dialog, so a caller asks first and then prints.
 */
#include "gui/calendar/planner/planner_printing.h"

#include "calendar/planner/week_html_export.h"
#include "gui/calendar/planner/day_week_planner.h"
#include "gui/calendar/planner/month_view.h"

#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QTextEdit>

namespace norvane::gui {

namespace {

// Paints `draw` into the printable page below a one-line title, at screen-like proportions.
template <typename Draw> void printPage(QPrinter& printer, const QString& title, Draw draw) {
    printer.setPageOrientation(QPageLayout::Landscape);
    QPainter painter(&printer);
    // A painter that fails to start on the printer leaves the page unprinted.
    if (!painter.isActive())
        return;
    const QRect page = painter.viewport();
    // Work in a logical page about a screen wide so fonts keep their size relative to the grid.
    const int logicalWidth = 1100;
    // The logical height keeps the page's aspect ratio: a 2200 by 1600 viewport gives 1600 * 1100
    // / 2200 = 800 units. qMax keeps a zero-width viewport from dividing by zero.
    const int logicalHeight = page.height() * logicalWidth / qMax(1, page.width());
    painter.setWindow(0, 0, logicalWidth, logicalHeight);
    QFont f = painter.font();
    f.setPointSize(14);
    f.setBold(true);
    painter.setFont(f);
    painter.drawText(QRect(0, 0, logicalWidth, 30), Qt::AlignCenter, title);
    painter.setFont(QFont());
    draw(painter, QRect(0, 36, logicalWidth, logicalHeight - 36));
}

} // namespace

void printWeekPlanner(const DayWeekPlanner& planner, QPrinter& printer) {
    const QString title =
        calendar::plannerDayHeader(planner.firstDay()) + QStringLiteral(" - ") +
        calendar::plannerDayHeader(planner.firstDay().addDays(planner.days() - 1));
    printer.setDocName(QStringLiteral("Week Planner"));
    const auto [firstRow, lastRow] = planner.printedRows();
    printPage(printer, title,
              [&](QPainter& p, const QRect& r) { planner.render(p, r, firstRow, lastRow); });
}

void printMonthPlanner(const MonthView& view, QPrinter& printer) {
    printer.setDocName(QStringLiteral("Month Planner"));
    // The month has no title, so its area is pulled up by 30 units into the empty title row,
    // starting at y = 6 instead of 36.
    printPage(printer, QString(),
              [&](QPainter& p, const QRect& r) { view.render(p, r.adjusted(0, -30, 0, 0)); });
}

void printDayNotes(QTextEdit& notes, QPrinter& printer) {
    printer.setDocName(QStringLiteral("My Calendar Notes"));
    notes.print(&printer);
}

bool askPrinter(QPrinter& printer, QWidget* parent, const QString& title) {
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(title);
    return dialog.exec() == QDialog::Accepted;
}

} // namespace norvane::gui
