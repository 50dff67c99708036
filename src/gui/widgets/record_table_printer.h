#pragma once

#include "storage/table_paginator.h"
#include "storage/table_print_settings.h"

#include <QFont>

class QPainter;
class QPrinter;

namespace norvane::storage {
class RecordTable;
}

namespace norvane::gui {

// Paints a record table on a printer, a PDF file or the print preview, page by page as the
// paginator lays it out from the table's print settings.
class RecordTablePrinter {
public:
    RecordTablePrinter(const storage::RecordTable& table,
                       const storage::TablePrintSettings& settings);

    // The layout on this printer's paper; also turns the printer to the layout's orientation and
    // makes its whole sheet paintable (the settings' margins apply instead).
    storage::TablePageLayout prepare(QPrinter& printer) const;
    // Prepares the printer and paints every page. Fails with a message when nothing is to be
    // printed or the printer cannot start.
    bool print(QPrinter& printer, QString* error = nullptr) const;

    QFont font(storage::TextMeasure::Role role) const;

private:
    void paintPage(QPainter& painter, const storage::TablePageLayout& layout, int index) const;
    void paintMarginLines(QPainter& painter, const storage::TablePageLayout& layout,
                          int index) const;
    void paintTable(QPainter& painter, const storage::TablePageLayout& layout,
                    const storage::TablePageLayout::Page& page) const;

    const storage::RecordTable& m_table;
    storage::TablePrintSettings m_settings;
};

} // namespace norvane::gui
