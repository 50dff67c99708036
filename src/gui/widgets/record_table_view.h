#pragma once

#include <QTableView>

namespace norvane::storage {
class RecordTable;
}

namespace norvane::gui {

class RecordTableModel;

// The one table view every module page uses over its RecordTable: width-0 columns hidden, the
// table's current cell kept as the view's current cell, uniform row heights for big tables.
class RecordTableView : public QTableView {
    Q_OBJECT
public:
    explicit RecordTableView(QWidget* parent = nullptr);

    void setRecordTable(storage::RecordTable* table);
    storage::RecordTable* recordTable() const { return m_table; }
    RecordTableModel* recordModel() const { return m_model; }

    // Table row of the current record, or -1.
    int currentTableRow() const;

Q_SIGNALS:
    // A row was clicked: the table's current cell is already set.
    void recordClicked(int column, int tableRow);
    void recordDoubleClicked(int column, int tableRow);

private:
    void applyColumnWidths();
    void followCurrentCell();

    storage::RecordTable* m_table = nullptr;
    RecordTableModel* m_model = nullptr;
};

} // namespace norvane::gui
