#pragma once

#include <QPoint>
#include <QSize>

class QPrinter;
class QWidget;

namespace norvane::storage {
class RecordTable;
}

namespace norvane::gui {

// Where the preview window opens: at a place on the screen, or centred on its parent.
struct PreviewPlacement {
    QSize size{800, 600};
    QPoint at{100, 100};
    bool centred = false;
};

// The print preview of a record table ("Preview") with printer set-up; it prints the columns the
// table shows (0-wide columns left out), laid out by the table's kept print settings, which its
// "Print Settings" button changes. The settings are kept under the table's object name, else the
// parent page's. NORVANE_SKIP_DIALOGS=1 leaves it closed (tests).
void showTablePrintPreview(const storage::RecordTable& table, QWidget* parent,
                           const PreviewPlacement& placement = {});
// What the preview prints with the default print settings, sent straight to a printer (or a PDF
// file through one).
void printTable(const storage::RecordTable& table, QPrinter* printer);

} // namespace norvane::gui
