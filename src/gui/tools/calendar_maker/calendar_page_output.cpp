/*
 * Renders the calendar maker window through a painter for printing, PDF and PNG output.
 * paintCalendarPage maps the window's coordinates onto a target rectangle; the other three
 * functions only differ in the device and target size they give it. The PDF path sets up an A4
 * printer and reuses the print path, while the PNG path paints at one-to-one scale.
 */
#include "gui/tools/calendar_maker/calendar_page_output.h"

#include "tools/calendar_maker/calendar_print_scale.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QWidget>

namespace norvane::gui {

void paintCalendarPage(QWidget* window, QPainter* painter, const QRectF& target) {
    painter->save();
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->translate(target.topLeft());
    // Maps window pixels onto the target: a 660-pixel-wide window drawn into a 330-unit-wide
    // target is scaled by 0.5.
    painter->scale(target.width() / window->width(), target.height() / window->height());
    // Renders the widget tree itself, so windows covering it on screen never appear in the output.
    window->render(painter, QPoint(), QRegion(),
                   QWidget::DrawWindowBackground | QWidget::DrawChildren);
    painter->restore();
}

bool printCalendarPage(QWidget* window, QPrinter* printer) {
    QPainter painter;
    if (!painter.begin(printer))
        return false;
    const QRectF page = printer->pageRect(QPrinter::DevicePixel);
    // The target size comes from calendarPrintSize, given the printable area and the window size.
    const QSizeF size = tools::calendarPrintSize(page.size(), window->size());
    // The painter's origin is already the printable area's top-left corner.
    paintCalendarPage(window, &painter, QRectF(QPointF(0, 0), size));
    return painter.end();
}

bool saveCalendarPdf(QWidget* window, const QString& path) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                      QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter));
    return printCalendarPage(window, &printer);
}

QImage calendarPageImage(QWidget* window) {
    QImage image(window->size(), QImage::Format_ARGB32_Premultiplied);
    // The image starts white, so any part the render leaves unpainted comes out white rather than
    // holding leftover data.
    image.fill(Qt::white);
    QPainter painter(&image);
    paintCalendarPage(window, &painter, QRectF(QPointF(0, 0), QSizeF(window->size())));
    painter.end();
    return image;
}

} // namespace norvane::gui
