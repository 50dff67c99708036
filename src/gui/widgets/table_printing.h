#pragma once

#include "storage/table_print_settings.h"

#include <QString>

class QPrinter;
class QWidget;

namespace norvane::storage {
class RecordTable;
}

namespace norvane::gui {

// A record table's print settings live in the program's settings file (organizer.ini in the
// user's config folder), one group per table: [PrintSettings/<key>]. A table printed for the first
// time gets the defaults with `defaultTitle` as its title.
storage::TablePrintSettings loadTablePrintSettings(const QString& key, const QString& defaultTitle);
void saveTablePrintSettings(const QString& key, const storage::TablePrintSettings& settings);

// Printing a record table settings first (the contact list): the "Print Settings" dialog with
// its preview, then
// the print dialog, where a printer or a PDF file is chosen. With `printer` given, nothing asks:
// the table is printed to it with its kept settings (tests, PDF files). Returns false when the
// user cancelled or printing failed (the error is shown). NORVANE_SKIP_DIALOGS=1 opens nothing.
bool printRecordTable(QWidget* parent, const storage::RecordTable& table, const QString& key,
                      const QString& defaultTitle, QPrinter* printer = nullptr);

} // namespace norvane::gui
