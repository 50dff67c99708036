/*
 * Implements "table dump" and "table convert". It reads a .dat grid file, or a CSV file for any
 * other name, into a RecordTable prepared like a new module page table. dump streams the table to
 * standard output as JSON; convert writes it in the format chosen by the output file's extension.
 * --multiline may appear anywhere and is removed before the positional arguments are counted. A
 * usage error returns 2, and a read or write failure prints the message and returns 1.
 */
#include "cli/table/table_command.h"

#include "cli/json_output.h"
#include "storage/csv_file.h"
#include "storage/grid_file.h"
#include "storage/html_export.h"
#include "storage/record_table.h"
#include "storage/workbook_export.h"

#include <QFileInfo>
#include <cstdio>

namespace norvane::cli {

using storage::IoResult;
using storage::RecordTable;

namespace {

void printTableUsage() {
    std::fprintf(stderr, "usage: organizer-cli table dump FILE [--multiline]\n"
                         "       organizer-cli table convert IN OUT [--multiline]\n"
                         "OUT is written by its extension: .dat, .csv, .html, .xlsx\n");
}

// The comparison ignores case, so "DATA.DAT" counts as a grid file.
bool hasSuffix(const QString& path, const char* suffix) {
    return path.endsWith(QLatin1String(suffix), Qt::CaseInsensitive);
}

// Any input not ending in .dat is read as CSV, whatever its extension.
IoResult readTable(RecordTable& table, const QString& path) {
    return hasSuffix(path, ".dat") ? storage::ReadGridFile(table, path)
                                   : storage::ReadCsvFile(table, path);
}

IoResult writeTable(const RecordTable& table, const QString& path) {
    if (hasSuffix(path, ".dat"))
        return storage::WriteGridFile(table, path);
    if (hasSuffix(path, ".csv"))
        return storage::WriteCsvFile(table, path);
    if (hasSuffix(path, ".html") || hasSuffix(path, ".htm")) {
        storage::HtmlSettings settings;
        // The page title is the file name without its last extension: "sales.q1.html" gives
        // "sales.q1".
        settings.title = QFileInfo(path).completeBaseName();
        return storage::ExportHtmlPage(table, path, settings);
    }
    if (hasSuffix(path, ".xlsx"))
        return storage::ExportWorkbook(table, path);
    // An unknown extension fails only after the input has been read, and nothing is written.
    return IoResult::failure(
        QStringLiteral("Unknown output type (use .dat, .csv, .html or .xlsx): ") + path);
}

void appendJsonString(QString& out, QStringView text) {
    out += QLatin1Char('"');
    for (QChar ch : text) {
        switch (ch.unicode()) {
        case u'"':
            out += QLatin1String("\\\"");
            break;
        case u'\\':
            out += QLatin1String("\\\\");
            break;
        case u'\n':
            out += QLatin1String("\\n");
            break;
        case u'\r':
            out += QLatin1String("\\r");
            break;
        case u'\t':
            out += QLatin1String("\\t");
            break;
        default:
            if (ch.unicode() < 0x20)
                out += QStringLiteral("\\u%1").arg(ch.unicode(), 4, 16, QLatin1Char('0'));
            else
                out += ch;
        }
    }
    out += QLatin1Char('"');
}

// Clearing the buffer after writing lets printTable reuse one buffer for the whole table.
void flush(QString& out) {
    const QByteArray bytes = out.toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
    out.clear();
}

// Written by hand, row by row, so the keys keep their documented order and a 100,000-row table
// does not need a JSON document in memory.
void printTable(const RecordTable& table) {
    QString out;
    // Keys appear in the order columns, rows, widths, cells. cells is an array of rows, each
    // holding one string per column.
    out += QStringLiteral("{\"columns\":%1,\"rows\":%2,\"widths\":[")
               .arg(table.columnCount())
               .arg(table.rowCount());
    for (int c = 0; c < table.columnCount(); ++c) {
        if (c)
            out += QLatin1Char(',');
        out += QString::number(table.columnWidth(c));
    }
    out += QLatin1String("],\"cells\":[");
    for (int r = 0; r < table.rowCount(); ++r) {
        out += QLatin1String(r ? ",[" : "[");
        for (int c = 0; c < table.columnCount(); ++c) {
            if (c)
                out += QLatin1Char(',');
            // cellView takes the column first and the row second.
            appendJsonString(out, table.cellView(c, r));
        }
        out += QLatin1Char(']');
        // The buffer is checked only after a complete row, so it can grow past 65,536 characters
        // by up to one row before it is written.
        if (out.size() > 1 << 16)
            flush(out);
    }
    out += QLatin1String("]}\n");
    flush(out);
    // The final flush makes sure the closing "]}" reaches standard output before the command
    // returns.
    std::fflush(stdout);
}

} // namespace

int runTableCommand(const CommandInput& input) {
    QStringList args = input.arguments;
    // Every occurrence of --multiline is removed, so it does not count toward the argument totals
    // checked below.
    const bool multiLine = args.removeAll(QStringLiteral("--multiline")) > 0;
    const QString action = args.value(0);
    // The counts include the action word: dump takes exactly one file, and convert takes exactly
    // an input and an output.
    if (!((action == QLatin1String("dump") && args.size() == 2) ||
          (action == QLatin1String("convert") && args.size() == 3))) {
        printTableUsage();
        return 2;
    }
    // A new table as a module page starts it: one column of width 64, one row, the caption row
    // fixed, no fixed column.
    RecordTable table(1, 1);
    table.setColumnWidth(0, 64);
    table.setFixedRows(1);
    table.setFixedColumns(0);
    table.setMultiLine(multiLine);
    // Both actions read the input first, so an unreadable input fails before any output is
    // produced.
    if (const IoResult read = readTable(table, args.at(1)); !read) {
        printError(read.message);
        return 1;
    }
    if (action == QLatin1String("dump")) {
        printTable(table);
        return 0;
    }
    // Only convert reaches this point; the write format depends solely on the extension of the
    // second path.
    if (const IoResult written = writeTable(table, args.at(2)); !written) {
        printError(written.message);
        return 1;
    }
    return 0;
}

} // namespace norvane::cli
