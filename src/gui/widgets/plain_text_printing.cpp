/*
 * Prints a list of text lines in one font, on a given printer or on one picked in the print
 * dialog. It starts a new page when the next baseline would fall below the page.
 */
#include "gui/widgets/plain_text_printing.h"

#include "gui/widgets/message_boxes.h"

#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

namespace norvane::gui {

bool printPlainText(QWidget* parent, QPrinter* printer, const PlainTextPrintJob& job) {
    QPrinter ownPrinter;
    if (!printer) {
        if (qEnvironmentVariableIntValue("NORVANE_SKIP_DIALOGS") == 1)
            return false;
        QPrintDialog dialog(&ownPrinter, parent);
        dialog.setWindowTitle(job.dialogTitle);
        if (dialog.exec() != QDialog::Accepted)
            return false;
        printer = &ownPrinter;
    }
    printer->setDocName(job.documentName);
    QPainter painter;
    if (!painter.begin(printer)) {
        showError(parent, QStringLiteral("The printer could not be started."));
        return false;
    }
    painter.setFont(QFont(job.font, printer));
    const QFontMetrics metrics = painter.fontMetrics();
    const QRect page = painter.viewport();
    // The first baseline sits one ascent down, so the first line's tops reach the page's top edge.
    int y = metrics.ascent();
    for (const QString& line : job.lines) {
        if (y > page.height()) {
            printer->newPage();
            y = metrics.ascent();
        }
        painter.drawText(0, y,
                         job.elideLongLines ? metrics.elidedText(line, Qt::ElideRight, page.width())
                                            : line);
        y += metrics.lineSpacing();
    }
    painter.end();
    return true;
}

} // namespace norvane::gui
