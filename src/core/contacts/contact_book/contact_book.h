#pragma once

#include "storage/html_export.h"
#include "storage/io_result.h"
#include "storage/record_outcome.h"
#include "storage/record_table.h"
#include "storage/stored_table.h"
#include "storage/table_import.h"

#include <QStringList>

namespace norvane::contacts {

// The two places an import starts from; they differ in how the rows are ordered afterwards.
enum class ImportForm { Menu, SidePanel };

// The contact book: the 94-column contact table, the free notes memo, and every operation of
// the Contacts page on them.
class ContactBook {
public:
    // `contactsFile` is the real path of "Contacts\\Contacts.dat", saved after each change.
    explicit ContactBook(QString contactsFile);

    storage::RecordTable& table() { return m_table; }
    const storage::RecordTable& table() const { return m_table; }
    const QString& contactsFile() const { return m_store.file(); }
    int contactCount() const;
    // "Few Contact Fields - Total Contacts  - " and the number of data rows.
    QString fewFieldsCaption() const;

    // Start-up: the ID column layout is set first, then the grid file is read over it.
    storage::IoResult loadFile(const QString& path);
    // A Contacts.dat that exists but could not be read is never overwritten.
    storage::IoResult saveFile(const QString& path) const;
    bool contactsFileUnreadable() const;
    // The save of a row click: skipped when nothing changed since the file was last written.
    storage::IoResult saveIfChanged();

    // The free notes memo of the search panel ("photo\\photo1\\memo_Info.txt").
    const QStringList& notes() const { return m_notes; }
    void setNotes(const QStringList& lines) { m_notes = lines; }
    storage::IoResult loadNotes(const QString& path);
    storage::IoResult saveNotes(const QString& path) const;

    // The 93 values are columns 1 to 93 in order.
    storage::RecordOutcome addContact(const QStringList& values);
    storage::RecordOutcome editContact(int row, const QStringList& values);
    // Adds many contacts as one change: each goes where an add puts it, the table is numbered
    // and saved once. When the save fails the table is as it was before and the outcome says why.
    storage::RecordOutcome addContacts(const QVector<QStringList>& contacts,
                                       const QString& confirmation);
    storage::RecordOutcome deleteContact(int row);                // the top menu's form
    storage::RecordOutcome deleteRows(int topRow, int bottomRow); // the side panel's block form
    void clearAllRows(); // "Clear All": data cells only, unsaved
    void wipe();         // "Clear All Contact": every cell
    void sortOn(int column);
    void search(const QString& text);
    storage::RecordOutcome importFile(const QString& path,
                                      const storage::TableImportOptions& options, ImportForm form);
    storage::RecordOutcome exportCsv(const QString& path);
    storage::RecordOutcome exportHtml(const QString& path,
                                      const storage::HtmlSettings& settings) const;
    // One contact as a page of field names and values.
    storage::RecordOutcome exportContactHtml(int row, const QString& path,
                                             const storage::HtmlSettings& settings) const;

    // The views of one row.
    QString summaryText(int row) const;
    QString headCaption(int row) const;
    QString cardTitle(int row) const;
    QStringList cardLabels(int row) const; // Label1_Cont .. Label13_Cont
    QStringList rowCells(int row) const;   // cells 0..93 for the detail grid

private:
    void applyIdLayout();
    void renumber();
    storage::RecordOutcome saveWith(const QString& confirmation, int row);
    bool sortedOnFirstName() const;

    storage::RecordTable m_table;
    storage::StoredTable m_store;
    QStringList m_notes;
    mutable bool m_changedSinceSave = true;
    mutable QVector<int> m_savedWidths;
    bool m_knownSorted = false;
};

} // namespace norvane::contacts
