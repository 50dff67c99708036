/*
 * Wraps a RecordCollection in diary terms: a DiaryEntry becomes two cells, the date text and its
 * lines joined into comma text. The reverse split happens when an entry is read back. Loading,
 * saving, adding, editing, deleting and HTML export all pass straight to the collection, which
 * holds the diary's description and rules; only clearAll works on the table directly.
 */
#include "records/diary/diary_book.h"

#include "storage/comma_text.h"

#include <QLocale>

namespace norvane::records {

using collections::CollectionRules;
using storage::RecordField;
using storage::RecordOutcome;

namespace {

// Built once by the lambda: the date field is read-only, and the note field has no caption, is
// hidden and stores comma text.
const storage::RecordDescription& diaryDescription() {
    static const storage::RecordDescription description = [] {
        storage::RecordDescription d;
        d.tableName = QStringLiteral("DBAdvStringGrid1");
        d.columnCount = 2;
        d.fixedColumns = 0;
        d.fields = {
            RecordField(DiaryBook::DateColumn, QStringLiteral("Date Created:"),
                        QStringLiteral("AdvSmoothPanel83"))
                .readOnly(),
            RecordField(DiaryBook::NoteColumn, {}, QStringLiteral("AdvMemo2")).commaMemo().hidden(),
        };
        return d;
    }();
    return description;
}

CollectionRules diaryRules() {
    CollectionRules rules;
    rules.sortColumn = -1; // entries stay in the order they were written
    rules.numbered = false;
    rules.captionColumn = -1;
    rules.layout = {200, 0};
    rules.unreadableWhat = QStringLiteral("the diary");
    rules.format = storage::StoredTable::Format::Csv;
    rules.messages.htmlSaved = QStringLiteral("Confirmation, You have saved your file as HTML");
    rules.messages.noRecord = QStringLiteral("Choose a diary entry in the Diary List first.");
    return rules;
}

// The cell order must match DateColumn then NoteColumn.
QStringList cells(const DiaryEntry& entry) {
    return {entry.date, storage::commaTextJoin(entry.lines)};
}

} // namespace

DiaryBook::DiaryBook(QString file) : m_entries(diaryDescription(), std::move(file), diaryRules()) {}

QString DiaryBook::dateText(const QDate& day) {
    return QLocale(QLocale::English, QLocale::UnitedStates)
        .toString(day, QStringLiteral("dddd, MMMM, d, yyyy"));
}

storage::IoResult DiaryBook::load(const QString& path) {
    return m_entries.loadFile(path);
}

storage::IoResult DiaryBook::save(const QString& path) const {
    return m_entries.saveFile(path);
}

RecordOutcome DiaryBook::addEntry(const DiaryEntry& entry) {
    return m_entries.addRecord(cells(entry));
}

RecordOutcome DiaryBook::editEntry(int row, const DiaryEntry& entry) {
    return m_entries.editRecord(row, cells(entry));
}

RecordOutcome DiaryBook::deleteEntry(int row) {
    return m_entries.deleteRecord(row, collections::CommandForm::Toolbar);
}

void DiaryBook::clearAll() {
    storage::RecordTable& t = table();
    // With fewer than two rows there is only the caption row, so there is nothing to empty.
    if (t.rowCount() < 2)
        return;
    // Emptied rows would only sit above the next entry as blank lines of the list.
    t.beginBulkChange();
    t.ClearDataRows();
    // Keeps one blank data row under the captions: a table of 1 caption row and 5 entries goes
    // from 6 rows to 2.
    t.setRowCount(t.fixedRows() + 1);
    t.endBulkChange();
}

bool DiaryBook::isEntryRow(int row) const {
    return row >= table().fixedRows() && row < table().rowCount();
}

DiaryEntry DiaryBook::entry(int row) const {
    if (!isEntryRow(row))
        return {};
    const QString note = table().cell(NoteColumn, row);
    // An empty note gives no lines instead of being passed to the splitter.
    return {table().cell(DateColumn, row),
            note.isEmpty() ? QStringList() : storage::commaTextSplit(note)};
}

RecordOutcome DiaryBook::exportHtml(const QString& path) const {
    return m_entries.exportHtml(path, {});
}

} // namespace norvane::records
