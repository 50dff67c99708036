/*
 * Converts one file of the Windows program into the bytes our program writes for it and places
 * that file in the data folder. importTableFile reads the file and picks a converter through
 * convertWindowsFile: tables, text lists and to-do lists are converted, and any other kind is
 * passed through unchanged. It then merges a to-do list into one the user has changed, or hands
 * the bytes to FilePlacement, and finally keeps the original. Along the way, Windows paths naming
 * files of the copied folder become paths in our data folder, which also marks those files as
 * referenced in the WindowsFolder. Every outcome is written into the ModuleReport.
 */
#include "migration/table_file_import.h"

#include "calendar/todo/todo_file.h"
#include "storage/csv_file.h"
#include "storage/file_text.h"
#include "storage/grid_file.h"
#include "storage/record_table.h"
#include "storage/text_list.h"

#include <QFileInfo>

namespace norvane::migration {

using storage::IoResult;

namespace {

// Counts the non-empty rows from row 1 on, so blank rows are not reported as records.
int filledRows(const storage::RecordTable& table) {
    int count = 0;
    for (int row = 1; row < table.rowCount(); ++row)
        if (!table.isRowEmpty(row))
            ++count;
    return count;
}

// Each line ends in CR LF, the last one included; an empty list gives empty text.
QByteArray textListBytes(const QStringList& lines) {
    QString text;
    for (const QString& line : lines)
        text += line + QStringLiteral("\r\n");
    return storage::encodeFileText(text);
}

ConvertedFile convertTable(ImportKind kind, const QByteArray& bytes, const QString& path,
                           const WindowsFolder& source, const storage::DataFolder& target) {
    ConvertedFile out;
    storage::RecordTable table;
    // Line breaks inside cells survive the round trip whichever module reads the file.
    table.setMultiLine(true);
    // The Grid kind reads and writes the grid format; Csv, the only other kind routed here, uses
    // the comma-separated one.
    const IoResult read = kind == ImportKind::Grid ? storage::readGridBytes(table, bytes, path)
                                                   : storage::readCsvBytes(table, bytes, path);
    if (!read) {
        out.problem = read.message;
        return out;
    }
    // Paths are rewritten before the bytes are produced, so the written file holds data-folder
    // paths.
    out.pathsRewritten = rewriteWindowsPaths(table, source, target);
    out.records = filledRows(table);
    out.bytes =
        kind == ImportKind::Grid ? storage::gridFileBytes(table) : storage::csvFileBytes(table);
    out.ok = true;
    return out;
}

ConvertedFile convertLines(const QByteArray& bytes, const QString& path,
                           const WindowsFolder& source, const storage::DataFolder& target) {
    ConvertedFile out;
    QStringList lines;
    if (IoResult read = storage::readTextListBytes(lines, bytes, path); !read) {
        out.problem = read.message;
        return out;
    }
    // A line that is a Windows path to a file of the copy is replaced by that file's full path in
    // our folder; other lines stay as read.
    for (QString& line : lines) {
        const QString relative = source.relativeOfWindowsPath(line);
        if (!relative.isEmpty()) {
            line = target.path(relative);
            ++out.pathsRewritten;
        }
    }
    // Each line read counts as one record.
    out.records = int(lines.size());
    out.bytes = textListBytes(lines);
    out.ok = true;
    return out;
}

// To-do items are decoded and encoded again with no path rewriting.
ConvertedFile convertTodo(const QByteArray& bytes, const QString& path) {
    ConvertedFile out;
    calendar::TodoItems items;
    if (IoResult read = calendar::decodeTodoItems(bytes, items, path); !read) {
        out.problem = read.message;
        return out;
    }
    out.records = int(items.size());
    out.bytes = calendar::encodeTodoItems(items);
    out.ok = true;
    return out;
}

// The user's own list with the Windows items it lacks added at its end.
bool mergeTodo(const QString& ourPath, const QByteArray& theirs, QByteArray& merged, int& added) {
    // Returns false when either list cannot be read, and `added` is then left untouched, so the
    // caller places the converted bytes and keeps its converted record count.
    calendar::TodoItems ours;
    calendar::TodoItems imported;
    if (!calendar::ReadTodoFile(ours, ourPath) || !calendar::decodeTodoItems(theirs, imported, {}))
        return false;
    added = 0;
    for (const calendar::TodoItem& item : std::as_const(imported))
        if (!ours.contains(item)) {
            ours.append(item);
            ++added;
        }
    merged = calendar::encodeTodoItems(ours);
    return true;
}

QString shown(const ImportItem& item) {
    return QString::fromUtf8(item.relativePath);
}

} // namespace

int rewriteWindowsPaths(storage::RecordTable& table, const WindowsFolder& source,
                        const storage::DataFolder& target) {
    int count = 0;
    for (int row = 1; row < table.rowCount(); ++row)
        for (int column = 0; column < table.columnCount(); ++column) {
            const QStringView cell = table.cellView(column, row);
            // Only cells of four or more characters with a colon second are tried, a quick test
            // for drive-letter paths such as "C:\a". Cells starting with two backslashes never
            // pass it.
            if (cell.size() < 4 || cell.at(1) != QLatin1Char(':'))
                continue;
            const QString relative = source.relativeOfWindowsPath(cell);
            if (relative.isEmpty())
                continue;
            table.setCell(column, row, target.path(relative));
            ++count;
        }
    return count;
}

ConvertedFile convertWindowsFile(ImportKind kind, const QByteArray& bytes, const QString& path,
                                 const WindowsFolder& source, const storage::DataFolder& target) {
    switch (kind) {
    case ImportKind::Grid:
    case ImportKind::Csv:
        return convertTable(kind, bytes, path, source, target);
    case ImportKind::TextList:
        return convertLines(bytes, path, source, target);
    case ImportKind::Todo:
        return convertTodo(bytes, path);
    // Any other kind comes back as ok, with the bytes unchanged and zero records and paths.
    default:
        return {true, {}, bytes, 0, 0};
    }
}

void importTableFile(const ImportItem& item, const QString& sourcePath, const WindowsFolder& source,
                     FilePlacement& placement, ModuleReport& report,
                     const QString& targetRelative) {
    // `original` is the Windows name, used for the kept-aside and kept-original copies; `relative`
    // is where our file goes and differs only when targetRelative is given.
    const QString original = slashed(shown(item));
    const QString relative = targetRelative.isEmpty() ? original : slashed(targetRelative);
    QByteArray bytes;
    if (IoResult read = storage::readFileBytes(sourcePath, bytes); !read) {
        report.notBroughtIn << QStringLiteral("%1: %2").arg(shown(item), read.message);
        return;
    }
    // An empty source is only noted: it is not placed and no original is kept.
    if (bytes.isEmpty()) {
        report.notes << QStringLiteral("%1 is empty; nothing to bring in").arg(shown(item));
        return;
    }
    const ConvertedFile converted =
        convertWindowsFile(item.kind, bytes, sourcePath, source, placement.target());
    // A file our readers cannot parse is copied aside under its Windows name instead of being
    // placed.
    if (!converted.ok) {
        QString aside;
        const IoResult kept = placement.keepAside(original, sourcePath, &aside);
        report.keptAside
            << (kept
                    ? QStringLiteral("%1: %2 (copy: %3)").arg(shown(item), converted.problem, aside)
                    : QStringLiteral("%1: %2 (no copy could be made: %3)")
                          .arg(shown(item), converted.problem, kept.message));
        return;
    }

    int records = converted.records;
    FilePlacement::Result placed;
    QByteArray merged;
    const QString ourPath = placement.target().path(relative);
    // A to-do list is merged only when our file is no longer untouched and both lists read;
    // `records` then becomes the number of items the merge added. Every other case goes through
    // place with the converted bytes.
    if (item.kind == ImportKind::Todo && !placement.isUntouched(relative) &&
        mergeTodo(ourPath, converted.bytes, merged, records))
        placed = placement.replaceMerged(relative, merged);
    else
        placed = placement.place(relative, converted.bytes);

    // Failed and AlreadyThere end here, with no path note and no original kept. KeptBeside goes on
    // to both but counts no file or records.
    switch (placed.placed) {
    case FilePlacement::Placed::Failed:
        report.notBroughtIn << QStringLiteral("%1: %2").arg(shown(item), placed.message);
        return;
    case FilePlacement::Placed::AlreadyThere:
        report.notes << QStringLiteral("%1 is already in the data folder").arg(shown(item));
        return;
    case FilePlacement::Placed::KeptBeside:
        report.notes << QStringLiteral("%1: your own file was kept; the Windows version is in %2")
                            .arg(shown(item), placed.message);
        break;
    case FilePlacement::Placed::Written:
        ++report.files;
        report.records += records;
        break;
    }
    if (converted.pathsRewritten > 0)
        report.notes << QStringLiteral("%1: %2 Windows path(s) now point into the data folder")
                            .arg(shown(item))
                            .arg(converted.pathsRewritten);
    // Copy items keep no original, because for them the placed bytes are the source bytes
    // unchanged.
    if (item.kind != ImportKind::Copy)
        if (IoResult kept = placement.keepOriginal(original, sourcePath); !kept)
            report.notes << kept.message;
}

} // namespace norvane::migration
