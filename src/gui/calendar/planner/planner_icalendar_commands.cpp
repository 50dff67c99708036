/*
 * Adds the iCalendar export and import actions to a menu and runs them over the day/week store and
 * the month store together. Each command asks for a date range and a file, then calls the export
 * or import function and reports the result in a message box. The file chooser set for tests is
 * file-wide, so it replaces the dialogs for every instance.
 */
#include "gui/calendar/planner/planner_icalendar_commands.h"

#include "calendar/planner/planner_ical_export.h"
#include "calendar/planner/planner_ical_import.h"
#include "gui/calendar/planner/icalendar_range_dialog.h"
#include "gui/widgets/message_boxes.h"

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QProgressDialog>

namespace norvane::gui {

namespace {

PlannerICalendarCommands::FileChooser g_fileChooser;

const QString kFilter = QStringLiteral("iCalendar files (*.ics *.ical *.icalendar);;All files (*)");

} // namespace

// The page is the QObject parent, so these commands are deleted along with it.
PlannerICalendarCommands::PlannerICalendarCommands(calendar::PlannerStore* dayWeek,
                                                   calendar::PlannerStore* month, QWidget* page)
    : QObject(page), m_dayWeek(dayWeek), m_month(month), m_page(page),
      m_today([] { return QDate::currentDate(); }) {}

void PlannerICalendarCommands::setFileChooserForTests(FileChooser chooser) {
    g_fileChooser = std::move(chooser);
}

// With prefix "Planner", the actions are named "Planner_ExportICalendar" and
// "Planner_ImportICalendar".
void PlannerICalendarCommands::addTo(QMenu* menu, const QString& prefix) {
    menu->addSeparator();
    QAction* exportAction = menu->addAction(QStringLiteral("Export iCalendar…"));
    exportAction->setObjectName(prefix + QStringLiteral("_ExportICalendar"));
    exportAction->setToolTip(QStringLiteral("Save the appointments as an iCalendar (.ics) file"));
    connect(exportAction, &QAction::triggered, this, &PlannerICalendarCommands::exportICalendar);
    QAction* importAction = menu->addAction(QStringLiteral("Import iCalendar…"));
    importAction->setObjectName(prefix + QStringLiteral("_ImportICalendar"));
    importAction->setToolTip(QStringLiteral("Add the appointments of an iCalendar (.ics) file"));
    connect(importAction, &QAction::triggered, this, &PlannerICalendarCommands::importICalendar);
}

// An empty path means no file was chosen, and both commands stop on it.
QString PlannerICalendarCommands::chooseFile(bool save) const {
    if (g_fileChooser)
        return g_fileChooser(m_page, save);
    if (save)
        return QFileDialog::getSaveFileName(m_page, QStringLiteral("Export iCalendar"),
                                            QDir::home().filePath(QStringLiteral("Calendar.ics")),
                                            kFilter);
    return QFileDialog::getOpenFileName(m_page, QStringLiteral("Import iCalendar"),
                                        QDir::homePath(), kFilter);
}

// The export asks for the range first and the file second.
void PlannerICalendarCommands::exportICalendar() {
    const QDate today = m_today();
    // The range starts as the current month: on 14 March, from is 1 March and to is 1 April minus
    // one day, 31 March.
    QDate from = QDate(today.year(), today.month(), 1);
    QDate to = from.addMonths(1).addDays(-1);
    if (!ICalendarRangeDialog::ask(m_page, ICalendarRangeDialog::Purpose::Export, from, to))
        return;
    const QString path = chooseFile(true);
    if (path.isEmpty())
        return;
    const calendar::PlannerExportResult r =
        calendar::exportPlannerICalendar(*m_dayWeek, *m_month, path, from, to);
    if (!r.result) {
        showError(m_page, r.result.message);
        return;
    }
    // The count reported is the sum of the two stores' exported appointments.
    showConfirmation(m_page,
                     QStringLiteral("Confirmation, You have exported %1 appointments to "
                                    "\"%2\"")
                         .arg(QString::number(r.dayWeek + r.month), QFileInfo(path).fileName()));
}

// The import asks for the file first and the range second.
void PlannerICalendarCommands::importICalendar() {
    const QString path = chooseFile(false);
    if (path.isEmpty())
        return;
    const QDate today = m_today();
    // The range starts at one year back and ends two years ahead of today.
    QDate from = today.addYears(-1);
    QDate to = today.addYears(2);
    if (!ICalendarRangeDialog::ask(m_page, ICalendarRangeDialog::Purpose::Import, from, to))
        return;
    // The maximum of 1 is a placeholder until the callback sets the real total. Because the
    // minimum duration is 700 ms, a short import shows no dialog.
    QProgressDialog progress(QStringLiteral("Importing appointments…"), QStringLiteral("Cancel"), 0,
                             1, m_page);
    progress.setObjectName(QStringLiteral("ICalendarImportProgress"));
    progress.setWindowTitle(QStringLiteral("Import iCalendar"));
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(700);
    const calendar::PlannerImportResult r = calendar::importPlannerICalendar(
        *m_dayWeek, *m_month, path, from, to, [&progress](int done, int total) {
            progress.setMaximum(total);
            progress.setValue(done);
            // Processing events keeps the dialog painted and its Cancel button live; returning
            // false asks the import to stop.
            QApplication::processEvents();
            return !progress.wasCanceled();
        });
    progress.reset();
    // Views are told to reload whenever anything was added or updated, even if the import then
    // reports an error.
    if (r.added + r.updated > 0)
        Q_EMIT imported();
    const QString counts = r.countsText();
    if (!r.ok) {
        showError(m_page, r.message + QStringLiteral("\n\n") + counts);
        return;
    }
    showInformation(m_page, QStringLiteral("Import iCalendar"),
                    QStringLiteral("Confirmation, You have imported \"%1\": %2")
                        .arg(QFileInfo(path).fileName(), counts));
}

} // namespace norvane::gui
