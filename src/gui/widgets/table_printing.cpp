/*
 * Keeps each record table's print settings in its own group of the program settings, and prints a
 * table with them. Loading first checks that the key's group exists, so an unknown table gets
 * defaults with the given title. printRecordTable either asks through the settings dialog and then
 * the system print dialog, or prints straight to a supplied printer. In both cases a print failure
 * is reported in an error box.
 */
#include "gui/widgets/table_printing.h"

#include "gui/widgets/message_boxes.h"
#include "gui/widgets/print_settings_dialog.h"
#include "gui/widgets/record_table_printer.h"
#include "storage/program_settings.h"

#include <QPrintDialog>
#include <QPrinter>
#include <QSettings>
#include <memory>

namespace norvane::gui {

namespace {

QString group(const QString& key) {
    // Example: key "Contacts" becomes the group "PrintSettings/Contacts".
    return QStringLiteral("PrintSettings/") + key;
}

} // namespace

storage::TablePrintSettings loadTablePrintSettings(const QString& key,
                                                   const QString& defaultTitle) {
    const auto settings = storage::openProgramSettings();
    settings->beginGroup(QStringLiteral("PrintSettings"));
    // childGroups is read inside PrintSettings so that the test matches the key as a direct
    // subgroup; endGroup restores the root before load is given the full group name.
    const bool known = settings->childGroups().contains(key);
    settings->endGroup();
    if (known)
        return storage::TablePrintSettings::load(*settings, group(key));
    storage::TablePrintSettings defaults;
    defaults.title = defaultTitle;
    return defaults;
}

void saveTablePrintSettings(const QString& key, const storage::TablePrintSettings& settings) {
    settings.save(*storage::openProgramSettings(), group(key));
}

bool printRecordTable(QWidget* parent, const storage::RecordTable& table, const QString& key,
                      const QString& defaultTitle, QPrinter* printer) {
    storage::TablePrintSettings settings = loadTablePrintSettings(key, defaultTitle);
    // Built up front so that printer can point at it after the dialogs; it stays unused when a
    // printer is passed in.
    QPrinter ownPrinter(QPrinter::HighResolution);
    if (!printer) {
        // The variable only stops the interactive path; a supplied printer still prints.
        if (qEnvironmentVariableIntValue("NORVANE_SKIP_DIALOGS") == 1)
            return false;
        PrintSettingsDialog dialog(table, key, defaultTitle, parent);
        if (dialog.exec() != QDialog::Accepted)
            return false;
        settings = dialog.settings();
        // An empty title in the confirmed settings falls back to defaultTitle for the document
        // name.
        ownPrinter.setDocName(settings.title.isEmpty() ? defaultTitle : settings.title);
        // Turned now so the print dialog shows the paper the way it will be printed.
        RecordTablePrinter(table, settings).prepare(ownPrinter);
        QPrintDialog chooser(&ownPrinter, parent);
        if (chooser.exec() != QDialog::Accepted)
            return false;
        printer = &ownPrinter;
    }
    QString error;
    // Both paths end here: on failure, print fills error, and that text is shown before returning
    // false.
    if (!RecordTablePrinter(table, settings).print(*printer, &error)) {
        showError(parent, error);
        return false;
    }
    return true;
}

} // namespace norvane::gui
