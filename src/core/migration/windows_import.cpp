/*
 * Runs the whole import of a copied Windows data folder into our data folder. importWindowsFolder
 * builds a Run, whose go first checks both folders and creates the target, then walks the import
 * plan item by item. Next it copies files of the module folders that no plan item covers. Last it
 * copies files that records named by Windows path during the earlier steps. Each step checks the
 * cancel flag and reports progress, and every result lands in a per-module report. The other free
 * functions answer questions before a run: whether it can run, which of our files meet a Windows
 * version, and whether a password is needed.
 */
#include "migration/windows_import.h"

#include "calendar/planner/planner_store.h"
#include "calendar/todo/todo_lists.h"
#include "migration/card_merge.h"
#include "migration/import_plan.h"
#include "migration/planner_import.h"
#include "migration/secure_import.h"
#include "migration/table_file_import.h"
#include "migration/windows_folder.h"
#include "storage/data_files.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

namespace norvane::migration {

namespace {

using Kind = calendar::PlannerStore::Kind;

// Compared by key, so case and separators do not matter; a file at the root of the copy is never
// in a sub-folder.
bool inSubFolder(const QString& relative) {
    const QString key = WindowsFolder::key(relative);
    for (const QString& folder : storage::DataFolder::subFolders())
        if (key.startsWith(WindowsFolder::key(folder) + QLatin1Char('/')))
            return true;
    return false;
}

// Pictures, recordings and other files of the module folders that no listed file covers.
QStringList otherFiles(const WindowsFolder& source, const QSet<QString>& planned) {
    // Files named by a plan item and .mdb files, in any letter case, are left out.
    QStringList files;
    for (const QString& file : source.files())
        if (inSubFolder(file) && !planned.contains(WindowsFolder::key(file)) &&
            !file.endsWith(QLatin1String(".mdb"), Qt::CaseInsensitive))
            files << file;
    return files;
}

// The import writes into the target only; a target inside the source would change the source.
bool overlaps(const QString& source, const QString& target) {
    // The target may not exist yet, so without a canonical path its cleaned absolute path is used.
    // The check fails when the target is the source or lies below it; a source inside the target
    // passes.
    const QString from = QFileInfo(source).canonicalFilePath();
    QString to = QFileInfo(target).canonicalFilePath();
    if (to.isEmpty())
        to = QDir::cleanPath(QFileInfo(target).absoluteFilePath());
    return to == from || to.startsWith(from + QLatin1Char('/'));
}

// One import run: the options by reference, the indexed source, the placement over the target, and
// the report filled as it goes. m_done and m_total feed the progress callback.
class Run {
public:
    explicit Run(const WindowsImportOptions& options)
        : m_options(options), m_source(options.source),
          m_placement(options.target, options.startingContent, options.existing) {}

    ImportReport go() {
        m_report.fatal = foldersProblem(m_options.source, m_options.target.root());
        if (!m_report.fatal.isEmpty())
            return m_report;
        if (!QDir().mkpath(m_options.target.root())) {
            m_report.fatal =
                QStringLiteral("The data folder %1 cannot be made.").arg(m_options.target.root());
            return m_report;
        }
        QSet<QString> planned;
        for (const ImportItem& item : importPlan())
            planned.insert(WindowsFolder::key(QString::fromLatin1(item.relativePath)));
        const QStringList others = otherFiles(m_source, planned);
        // The total starts as the plan plus the other files; referenced files are added one at a
        // time, since they are known only once earlier steps have rewritten paths.
        m_total = int(importPlan().size() + others.size());
        for (const ImportItem& item : importPlan()) {
            // Each step reports progress before its work, and a cancel returns the report as it
            // stands.
            if (!step(QString::fromLatin1(item.relativePath)))
                return m_report;
            importItem(item);
        }
        for (const QString& file : others) {
            if (!step(file))
                return m_report;
            copyOther(file);
        }
        // Files that records name outside the module folders (recordings beside the program).
        for (const QString& file : m_source.referencedFiles()) {
            // Skipped when already copied as an other file, covered by a plan item, or a .mdb
            // file.
            if (others.contains(file) || planned.contains(WindowsFolder::key(file)) ||
                file.endsWith(QLatin1String(".mdb"), Qt::CaseInsensitive))
                continue;
            ++m_total;
            if (!step(file))
                return m_report;
            copyOther(file);
        }
        // The final call reports done equal to total with no file at hand.
        report(m_total, QString());
        return m_report;
    }

private:
    bool step(const QString& file) {
        // A null cancel pointer means the run cannot be cancelled.
        if (m_options.cancel && m_options.cancel->load()) {
            m_report.cancelled = true;
            return false;
        }
        // m_done is passed before the increment, so the first step reports 0 of m_total.
        report(m_done++, file);
        return true;
    }

    void report(int done, const QString& file) const {
        if (m_options.progress)
            m_options.progress(done, m_total, file);
    }

    void importItem(const ImportItem& item) {
        const QString relative = QString::fromLatin1(item.relativePath);
        // Contact cards are imported when the copy has either a Windows card database or Load.dat;
        // otherwise the item is skipped without a report entry.
        if (item.kind == ImportKind::CardDatabase) {
            if (windowsCardDatabase(m_source).isEmpty() && m_source.find(u"Load.dat").isEmpty())
                return;
            ModuleReport& module = m_report.module(QString::fromLatin1(item.module));
            importContactCards(m_source, m_placement, module);
            return;
        }
        // Files the copy lacks are skipped silently, before any module report is asked for.
        const QString path = m_source.find(relative);
        if (path.isEmpty())
            return;
        ModuleReport& module = m_report.module(QString::fromLatin1(item.module));
        switch (item.kind) {
        case ImportKind::DayPlanner:
            importPlannerDatabase(path, relative, Kind::DayWeek, m_placement, module);
            break;
        case ImportKind::MonthPlanner:
            importPlannerDatabase(path, relative, Kind::Month, m_placement, module);
            break;
        case ImportKind::Passwords:
        case ImportKind::CreditCards:
            importSecureTable(item.kind, path, relative, m_options.password, m_options.limits,
                              m_placement, module);
            break;
        case ImportKind::Todo:
            importTodo(item, path, module);
            break;
        // The plain password file is never read, only noted.
        case ImportKind::PlainPassword:
            module.notes << QStringLiteral("%1 (the Windows program's plain password) is not "
                                           "carried over")
                                .arg(relative);
            break;
        default:
            importTableFile(item, path, m_source, m_placement, module);
        }
    }

    // The Windows program read its "Appointments" list from "ToDoList.dat" and wrote it to
    // "ToDoList\ToDoList1a.dat", the file our list reads: the newer of the two is brought there.
    void importTodo(const ImportItem& item, const QString& path, ModuleReport& module) {
        const QString written =
            QString::fromLatin1(storage::dataFilePath(storage::DataFile::AppointmentsList));
        // To-do files other than the legacy appointments file take the ordinary path.
        if (QLatin1String(item.relativePath) != QLatin1String(calendar::LegacyAppointmentsFile)) {
            importTableFile(item, path, m_source, m_placement, module);
            return;
        }
        // When the copy also holds the file our list reads, the legacy file is skipped with a
        // note.
        if (!m_source.find(written).isEmpty()) {
            module.notes << QStringLiteral("%1: the newer %2 is brought in instead")
                                .arg(QLatin1String(item.relativePath), written);
            return;
        }
        // Otherwise the legacy file is placed under the name our list reads.
        importTableFile(item, path, m_source, m_placement, module, written);
    }

    void copyOther(const QString& file) {
        const ImportItem item{nullptr, ImportKind::Copy, kOtherFilesModule};
        ModuleReport& module = m_report.module(QString::fromLatin1(kOtherFilesModule));
        const QByteArray relative = file.toUtf8();
        ImportItem named = item;
        // relativePath points into the buffer of `relative`, which lives until importTableFile
        // returns. With kind Copy, the bytes are placed unchanged and no original is kept.
        named.relativePath = relative.constData();
        importTableFile(named, m_source.root() + QLatin1Char('/') + file, m_source, m_placement,
                        module);
    }

    const WindowsImportOptions& m_options;
    WindowsFolder m_source;
    FilePlacement m_placement;
    ImportReport m_report;
    int m_done = 0;
    int m_total = 0;
};

} // namespace

QString foldersProblem(const QString& source, const QString& target) {
    if (!QFileInfo(source).isDir())
        return QStringLiteral("The folder %1 does not exist.").arg(source);
    if (overlaps(source, target))
        return QStringLiteral("The folder %1 is the data folder or holds it; choose the folder "
                              "copied from Windows.")
            .arg(source);
    return {};
}

ImportReport importWindowsFolder(const WindowsImportOptions& options) {
    return Run(options).go();
}

// Only kinds placed as whole files are listed, since merged, sealed and to-do kinds do not simply
// replace ours. A file is listed when the copy has it and our version is no longer untouched.
QStringList filesWithOwnRecords(const WindowsImportOptions& options) {
    const WindowsFolder source(options.source);
    const FilePlacement placement(options.target, options.startingContent, options.existing);
    QStringList files;
    for (const ImportItem& item : importPlan()) {
        const bool placedWhole = item.kind == ImportKind::Grid || item.kind == ImportKind::Csv ||
                                 item.kind == ImportKind::TextList || item.kind == ImportKind::Copy;
        const QString relative = QString::fromLatin1(item.relativePath);
        if (placedWhole && !source.find(relative).isEmpty() && !placement.isUntouched(relative))
            files << relative;
    }
    return files;
}

// Checks only whether the files are present; none is read.
bool needsPassword(const QString& source) {
    const WindowsFolder folder(source);
    for (const ImportItem& item : importPlan())
        if ((item.kind == ImportKind::Passwords || item.kind == ImportKind::CreditCards) &&
            !folder.find(QString::fromLatin1(item.relativePath)).isEmpty())
            return true;
    return false;
}

} // namespace norvane::migration
