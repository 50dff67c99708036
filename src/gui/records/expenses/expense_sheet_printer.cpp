/*
 * Paints the expense sheet's table onto a paged device as a grid of outlined, filled cells, with
 * each cell's text elided to fit. Column widths keep the table's proportions but are stretched to
 * the page width. Row 0, the captions, is painted again at the top of every new page. The function
 * returns the number of pages used, or 0 when painting cannot start on the device.
 */
#include "gui/records/expenses/expense_sheet_printer.h"

#include "records/expenses/expense_sheet.h"

#include <QFontMetrics>
#include <QPagedPaintDevice>
#include <QPainter>

namespace norvane::gui {

using records::ExpenseSheet;

int paintExpenseSheet(QPagedPaintDevice& device, const ExpenseSheet& sheet) {
    const auto& table = sheet.table();
    QPainter painter(&device);
    // 0 pages tells the caller that nothing was painted.
    if (!painter.isActive())
        return 0;
    QFont font = painter.font();
    font.setPointSizeF(8);
    painter.setFont(font);
    const QRect page = painter.viewport();
    const QFontMetrics metrics(font, &device);
    // One and a half text lines, in integer arithmetic: a 13-pixel line gives 19.
    const int rowHeight = metrics.height() * 3 / 2;

    // Column widths in proportion to the sheet's, stretched to the page width.
    QVector<double> widths;
    double total = 0;
    for (int c = 0; c < table.columnCount(); ++c) {
        // A width of 0 or less counts as 1, so every column keeps some share of the page.
        const int w = std::max(table.columnWidth(c), 1);
        widths.append(w);
        total += w;
    }
    // Widths 100 and 300 on an 800-pixel page become 200 and 600.
    for (double& w : widths)
        w = w * page.width() / total;

    auto paintRow = [&](int row, int y) {
        double x = page.left();
        // An invalid colour from rowColour leaves the cell unfilled.
        const QColor fill = row == 0 ? QColor(230, 230, 230) : ExpenseSheet::rowColour(row);
        for (int c = 0; c < table.columnCount(); ++c) {
            const QRectF cell(x, y, widths[c], rowHeight);
            if (fill.isValid())
                painter.fillRect(cell, fill);
            painter.setPen(QColor(160, 160, 160));
            painter.drawRect(cell);
            painter.setPen(Qt::black);
            painter.drawText(cell.adjusted(2, 0, -2, 0), Qt::AlignVCenter | Qt::AlignLeft,
                             metrics.elidedText(table.cell(c, row).trimmed(), Qt::ElideRight,
                                                int(widths[c]) - 4));
            x += widths[c];
        }
    };

    int pages = 1;
    paintRow(0, page.top());
    int y = page.top() + rowHeight;
    for (int row = 1; row < table.rowCount(); ++row) {
        // A row that would cross the page's bottom edge starts a new page, which begins with the
        // captions again.
        if (y + rowHeight > page.bottom()) {
            device.newPage();
            ++pages;
            paintRow(0, page.top());
            y = page.top() + rowHeight;
        }
        paintRow(row, y);
        y += rowHeight;
    }
    return pages;
}

} // namespace norvane::gui
