#pragma once

class QWidget;

namespace norvane::storage {
class RecordTable;
}

namespace norvane::gui {

// The print preview of a record table ("Preview", 800 x 600 at 100, 100) with printer set-up.
// NORVANE_SKIP_DIALOGS=1 leaves it closed (tests).
void showTablePrintPreview(const storage::RecordTable& table, QWidget* parent);

} // namespace norvane::gui
