/*
 * Shows a Qt print preview of a record table, or prints the table straight to a given printer.
 * showTablePrintPreview loads the print settings kept under a key taken from the table or its
 * parent, then sizes and places the dialog. The preview's paintRequested signal runs
 * RecordTablePrinter with a local settings object. An added tool-bar action edits that same object
 * and repaints the preview. printTable skips the preview and prints with default settings.
 */
#include "gui/widgets/table_print_preview.h"

#include "gui/widgets/print_settings_dialog.h"
#include "gui/widgets/record_table_printer.h"
#include "gui/widgets/table_printing.h"
#include "storage/record_table.h"

#include <QAction>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QScreen>
#include <QToolBar>

namespace norvane::gui {

namespace {

// Tables are told apart by their own name, else by the page that prints them.
QString settingsKey(const storage::RecordTable& table, const QWidget* parent) {
    // An empty table name falls through to the parent's name; with no parent either, the key is an
    // empty QString.
    if (!table.objectName().isEmpty())
        return table.objectName();
    return parent ? parent->objectName() : QString();
}

// The preview's tool bar gets "Print Settings", which opens the settings dialog for the table
// and shows the preview again with what it confirmed.
void addSettingsAction(QPrintPreviewDialog& dialog, const storage::RecordTable& table,
                       const QString& key, storage::TablePrintSettings& settings) {
    // findChild looks up the preview dialog's own tool bar and preview widget; if either is not
    // found, the dialog opens without the action.
    auto* bar = dialog.findChild<QToolBar*>();
    auto* preview = dialog.findChild<QPrintPreviewWidget*>();
    if (!bar || !preview)
        return;
    bar->addSeparator();
    QAction* action = bar->addAction(QStringLiteral("Print Settings"));
    action->setObjectName(QStringLiteral("PrintSettingsAction"));
    QObject::connect(action, &QAction::triggered, &dialog,
                     [&dialog, &table, key, &settings, preview] {
                         // The settings dialog starts from the current title rather than a default
                         // one.
                         PrintSettingsDialog settingsDialog(table, key, settings.title, &dialog);
                         if (settingsDialog.exec() != QDialog::Accepted)
                             return;
                         // The paintRequested handler reads this same object, so updatePreview
                         // redraws the pages with the confirmed settings.
                         settings = settingsDialog.settings();
                         preview->updatePreview();
                     });
}

} // namespace

void printTable(const storage::RecordTable& table, QPrinter* printer) {
    // A null printer prints nothing.
    if (printer)
        RecordTablePrinter(table, storage::TablePrintSettings()).print(*printer);
}

void showTablePrintPreview(const storage::RecordTable& table, QWidget* parent,
                           const PreviewPlacement& placement) {
    // When the variable is 1, the function returns before any settings are loaded or any window is
    // built.
    if (qEnvironmentVariableIntValue("NORVANE_SKIP_DIALOGS") == 1)
        return;
    const QString key = settingsKey(table, parent);
    // The default title is empty, so a table that has never been printed gets an empty title here.
    storage::TablePrintSettings settings = loadTablePrintSettings(key, QString());
    QPrinter printer(QPrinter::HighResolution);
    QPrintPreviewDialog dialog(&printer, parent);
    dialog.setWindowTitle(QStringLiteral("Preview"));
    // Example: the default placement gives an 800x600 frame with its top left at (100,100).
    QRect frame(placement.at, placement.size);
    if (placement.centred) {
        // Centring uses the parent's top-level window geometry, else the screen's available area,
        // else a rectangle of the frame's own size at the origin. That last case moves the frame
        // back to about (0,0).
        const QWidget* around = parent ? parent->window() : nullptr;
        const QRect area = around ? around->geometry()
                                  : (dialog.screen() ? dialog.screen()->availableGeometry()
                                                     : QRect(QPoint(), placement.size));
        frame.moveCenter(area.center());
    }
    dialog.setGeometry(frame);
    // The handler runs each time the preview renders, always with the settings as they are at that
    // moment.
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                     [&table, &settings](QPrinter* target) {
                         RecordTablePrinter(table, settings).print(*target);
                     });
    addSettingsAction(dialog, table, key, settings);
    dialog.exec();
}

} // namespace norvane::gui
