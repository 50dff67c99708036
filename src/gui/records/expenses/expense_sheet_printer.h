#pragma once

class QPagedPaintDevice;

namespace norvane::records {
class ExpenseSheet;
}

namespace norvane::gui {

// Paints the whole expenses sheet on pages (captions repeated on each page, row colours kept),
// for the print preview and for printing. Returns the number of pages.
int paintExpenseSheet(QPagedPaintDevice& device, const records::ExpenseSheet& sheet);

} // namespace norvane::gui
