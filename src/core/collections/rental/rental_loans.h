#pragma once

#include "storage/io_result.h"
#include "storage/record_table.h"
#include "storage/stored_table.h"

#include <QDate>
#include <QStringList>

namespace norvane::collections {

// The loan list of the movie rental window: who borrowed which movie on which date, kept in
// "photo\\photo1\\Movie_Rental.csv" and saved after every change.
class RentalLoans {
public:
    enum Column { Name = 0, MovieTitle, DateLoaned, Cover, ColumnCount };

    // `file` is the real path of the loan file.
    explicit RentalLoans(QString file);

    storage::RecordTable& table() { return m_table; }
    const storage::RecordTable& table() const { return m_table; }
    const QString& file() const { return m_store.file(); }

    // Reads the loan file into the table, replacing its rows. A missing file is an empty list.
    storage::IoResult load();
    // A loan file that exists but could not be read is not overwritten.
    storage::IoResult save() const;

    // The four values are name, movie title, date loaned and cover path. Each saves the file;
    // the result's message is the error, or "Delete Entry" for a delete.
    storage::IoResult addLoan(const QStringList& values);
    storage::IoResult updateLoan(int row, const QStringList& values);
    storage::IoResult deleteLoan(int row);

    // "MMMM/DD/YYYY" with the process date separator: "March-07-2024".
    static QString loanDateText(const QDate& date);

private:
    void setDesignState();

    storage::RecordTable m_table;
    storage::StoredTable m_store;
};

} // namespace norvane::collections
