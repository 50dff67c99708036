#pragma once

#include <QHash>
#include <QString>

namespace norvane::storage {
class RecordTable;
}

namespace norvane::contacts {

// The columns the print preview hid in the contact table, so that every one can come back:
// a hidden column is a width of 0 in the table itself, and the width it had is kept here.
class ContactPrintLayout {
public:
    explicit ContactPrintLayout(storage::RecordTable* table = nullptr);

    void setTable(storage::RecordTable* table);
    storage::RecordTable* table() const { return m_table; }

    // Sets the column's width to 0 (the grid neither shows nor prints it).
    void hideColumn(int column);
    // Shows every column again: with the width it had before the preview hid it, or the book's
    // usual width for a column that came hidden (from an earlier session's file).
    void restoreColumns();
    int hiddenCount() const;

    // The table's visible columns and visible rows as one HTML table, captions first.
    static QString visibleColumnsHtml(const storage::RecordTable& table, const QString& title);

private:
    storage::RecordTable* m_table = nullptr;
    QHash<int, int> m_widthsBeforeHiding;
};

} // namespace norvane::contacts
