#pragma once

#include "storage/io_result.h"
#include "storage/record_table.h"

#include <QDate>
#include <QObject>
#include <QStringList>
#include <optional>

namespace norvane::records {

// The bill tracker: one record per bill (due date, payee, amount, category, date paid, notes)
// kept in "Budget\Budget.csv", and the payee and category pick lists kept in their own files.
// Every change is written at once; the file paths are set by the page from the data folder.
class BillTracker : public QObject {
    Q_OBJECT
public:
    enum Column { DueDate = 0, Payee, Amount, Category, DatePaid, Notes, ColumnCount };
    enum class PickList { Payees, Categories };
    static constexpr int kColumnWidth = 103;

    static QStringList columnCaptions();
    // Dates are kept as month/day/year ("8/10/2013").
    static QString dateText(const QDate& date);
    static QDate parseDate(const QString& text);

    explicit BillTracker(QObject* parent = nullptr);

    storage::RecordTable& table() { return m_table; }
    const storage::RecordTable& table() const { return m_table; }
    const QStringList& list(PickList which) const;

    void setTablePath(const QString& path) { m_tablePath = path; }
    void setListPath(PickList which, const QString& path);

    // Start-up and shutdown.
    storage::IoResult loadTable(const QString& path);
    storage::IoResult saveTable(const QString& path);
    storage::IoResult loadList(PickList which, const QString& path);
    storage::IoResult saveList(PickList which, const QString& path);

    // "&Add": one record from the six field texts, saved at once.
    storage::IoResult addBill(const QStringList& fields);
    // "&Edit": the six field texts into the current record, saved at once. False result when
    // no bill is selected (the caption row is never overwritten).
    storage::IoResult editBill(const QStringList& fields);
    // "&Delete": removes the current record, saved at once.
    storage::IoResult deleteBill();
    bool hasCurrentBill() const;
    // The table click: the six texts of the row when the clicked cell holds text, else nothing
    // (the fields stay as they are).
    std::optional<QStringList> pickBill(int column, int row) const;
    // "Clear All": empties the records; nothing is saved until the next change or shutdown.
    void clearAll();

    // A non-empty item goes to the end of the list and the list file is rewritten; an empty
    // answer changes nothing and writes nothing. Returns whether the list changed in `added`.
    storage::IoResult addListItem(PickList which, const QString& item, bool* added = nullptr);
    // Removes item `index` and rewrites the list file. `nextIndex` becomes the item that now has
    // the same index, or -1 when the last one was removed.
    storage::IoResult deleteListItem(PickList which, int index, int* nextIndex = nullptr);

    // A bill whose due date has passed and that has no date paid.
    bool isOverdue(int row, const QDate& today) const;
    // Sum of the amounts of these rows; amounts that cannot be read are skipped and counted.
    double sumAmounts(const QVector<int>& rows, int* unreadable = nullptr) const;

Q_SIGNALS:
    void listChanged(norvane::records::BillTracker::PickList which);

private:
    storage::IoResult saveTableNow();
    storage::IoResult saveListNow(PickList which);
    QStringList& listRef(PickList which);
    void normaliseTable();

    storage::RecordTable m_table;
    QStringList m_payees;
    QStringList m_categories;
    QString m_tablePath;
    QString m_payeePath;
    QString m_categoryPath;
    // Files that exist but could not be read: the first save keeps a copy of them first.
    QStringList m_unreadable;
};

} // namespace norvane::records
