#pragma once

#include "storage/html_export.h"
#include "storage/io_result.h"
#include "storage/record_field.h"
#include "storage/record_outcome.h"
#include "storage/record_table.h"
#include "storage/stored_table.h"
#include "storage/table_import.h"
#include "storage/workbook_export.h"

#include <QStringList>
#include <QVector>
#include <algorithm>

namespace norvane::collections {

// Several commands come in a tool-bar form and a menu form that differ in the captions they write.
enum class CommandForm { Toolbar, Menu };

// The confirmations of a collection's commands; an empty one shows nothing.
struct CollectionMessages {
    QString added;
    QString edited;
    QString deleted;
    QString sorted;
    QString cleared;
    QString csvSaved;
    QString htmlSaved;
    QString noRecord; // the error of a command that names no record
};

// How a collection keeps its table: the order, the running number, the layouts and captions.
struct CollectionRules {
    int sortColumn = 1;   // add and edit keep the records ordered on it; -1: added at the bottom
    bool numbered = true; // column 0 holds "1".."N"
    // -1: no caption is written; the captions read from the file stand.
    int captionColumn = 1;
    QString countPrefix;         // tool-bar form caption of captionColumn: prefix + count
    QString clearedCaption;      // that caption after "Clear All" (empty: the count caption)
    QString pagerSuffix;         // menu form pager caption: count + suffix
    QVector<int> layout;         // widths of the first columns, later ones hidden (empty: none)
    QVector<int> importedLayout; // widths of the first columns after an import, the rest kept
    int columnWidth = 0;         // width of every column of a new table (0: the table's own)
    QVector<int> hiddenColumns;  // set to 0 wide after every change; other widths stay the user's
    QString unreadableWhat;      // "the list": what a refused save asks to move aside for
    storage::StoredTable::Format format = storage::StoredTable::Format::Grid;
    CollectionMessages messages;
    QString savedMessage;    // the save command's confirmation
    QString workbookMessage; // the workbook export's confirmation
};

// A record collection: one table described by its fields, kept in one file that every change
// saves, and the commands every collection page offers. A module adds only its own commands.
class RecordCollection {
public:
    RecordCollection(const storage::RecordDescription& description, QString file,
                     CollectionRules rules);

    storage::RecordTable& table() { return m_table; }
    const storage::RecordTable& table() const { return m_table; }
    const storage::RecordDescription& description() const { return m_description; }
    const CollectionRules& rules() const { return m_rules; }
    int recordCount() const;
    // The column a changed record is shown at: the caption column, else the first field.
    int keyColumn() const;
    QString countCaption() const;
    QString pagerCaption() const;

    // Reads a grid file over the table, then writes the count caption and the layout.
    storage::IoResult loadFile(const QString& path);
    // The whole table as a grid file; the collection's own file is not overwritten when it
    // exists but could not be read.
    storage::IoResult saveFile(const QString& path) const;
    bool fileUnreadable() const { return m_store.fileUnreadable(); }
    const QString& file() const { return m_store.file(); }

    // `values` are the columns after the fixed ones, in order.
    storage::RecordOutcome addRecord(const QStringList& values);
    storage::RecordOutcome editRecord(int row, const QStringList& values);
    storage::RecordOutcome deleteRecord(int row, CommandForm form);
    // Renumbers and sorts on the number column, which keeps the order.
    storage::RecordOutcome sortRecords(CommandForm form);
    // Sorts the records ascending on one column and saves.
    storage::RecordOutcome sortOnColumn(int column);
    // Saves the collection's own file and confirms.
    storage::RecordOutcome saveRecords();
    storage::RecordOutcome clearRecords();
    // Replaces the rows with a file's; saves nothing.
    storage::RecordOutcome importFile(const QString& path,
                                      const storage::TableImportOptions& options, CommandForm form);
    storage::RecordOutcome exportCsv(const QString& path) const;
    storage::RecordOutcome exportHtml(const QString& path,
                                      const storage::HtmlSettings& settings) const;
    // A real ".xlsx" workbook; no spreadsheet program is needed.
    storage::RecordOutcome
    exportWorkbook(const QString& path,
                   storage::HiddenColumns hidden = storage::HiddenColumns::Hide) const;
    void search(const QString& text);

    // The number column's "#" and the caption column's caption in the form's wording.
    void writeCaptions(CommandForm form);
    void applyLayout(const QVector<int>& widths);

private:
    bool sortedKnown() const;
    bool isRecordRow(int row) const;
    // Numbers, captions and layout after a change from `changedFrom` down.
    void finishChange(int changedFrom, CommandForm form);
    storage::RecordOutcome saved(const QString& confirmation, int row);

    const storage::RecordDescription& m_description;
    CollectionRules m_rules;
    storage::RecordTable m_table;
    storage::StoredTable m_store;
    bool m_knownSorted = false;
};

} // namespace norvane::collections
