#pragma once

#include <QImage>
#include <QRectF>
#include <QString>

class QPainter;
class QPrinter;
class QWidget;

namespace norvane::gui {

// Draws the window's own contents (never what covers it on screen) into `target`, scaled.
void paintCalendarPage(QWidget* window, QPainter* painter, const QRectF& target);

// Prints the window on one page in full colour at the printer's resolution, at the page's
// top-left corner with the size of the calendar scaling rule; false when printing failed.
bool printCalendarPage(QWidget* window, QPrinter* printer);
// The same into a PDF file (A4 portrait); false when it could not be written.
bool saveCalendarPdf(QWidget* window, const QString& path);
// The window as a picture of its own size.
QImage calendarPageImage(QWidget* window);

} // namespace norvane::gui
